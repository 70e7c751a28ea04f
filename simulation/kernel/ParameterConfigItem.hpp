#pragma once

#include <optional>
#include <string>

namespace Zyvo::Simulator::Util {

// One simulation parameter: its name, a type text ("int", "bool", "float" in lower or upper case, anything
// else for plain text) and its value as text.
struct ParameterConfigItem {
    std::string ParameterName;
    std::optional<std::string> ParameterType;
    std::string Value;

    friend bool operator==(const ParameterConfigItem&, const ParameterConfigItem&) = default;
};

}  // namespace Zyvo::Simulator::Util
