#pragma once

#include <optional>
#include <string_view>

namespace Zyvo::Utils {

class StringUtil {
public:
    // True for a text whose first character is "y" or "Y".
    static bool ParseYesNoToBool(std::optional<std::string_view> text);
    // True for a text whose first character is not "0".
    static bool ParseNumberToBool(std::optional<std::string_view> text);
    // Seconds since midnight of "h:m:s" (with an optional " AM" or " PM"), "m:s" or "s"; a part that is not
    // an integer counts as 0. Four parts or more are an ArgumentException "Wrong format for time".
    static double ParseTime(std::string_view text);
};

}  // namespace Zyvo::Utils
