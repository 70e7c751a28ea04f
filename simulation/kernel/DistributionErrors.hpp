#pragma once

#include <string>

#include "core/Exceptions.hpp"

namespace Zyvo::Util::Distributions {

// An argument-out-of-range error naming the parameter, its offending value and the message text.
ArgumentOutOfRangeException RangeError(const std::string& parameter, double value, const std::string& text);

}  // namespace Zyvo::Util::Distributions
