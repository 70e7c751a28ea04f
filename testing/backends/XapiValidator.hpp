#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Zyvo::Testing {

// Runs an xAPI 1.0.3 statement validator (an npm package, installed under the build folder on first use) over
// the statements; returns one line per problem, empty when all are valid. Throws std::runtime_error when the
// validator cannot be installed or run.
std::vector<std::string> ValidateXapiStatements(const std::vector<nlohmann::ordered_json>& statements);

}  // namespace Zyvo::Testing
