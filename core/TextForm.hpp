#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zyvo {

// The shortest text that reads back as the same value; scientific form ("1E-07", "1.5E+20") for decimal
// exponents of 15 and above or below -4; "NaN", "Infinity", "-Infinity".
std::string ToText(double value);
// The same for single precision, where scientific form starts at a decimal exponent of 7.
std::string ToText(float value);
// "True" or "False".
std::string ToText(bool value);
std::string ToText(std::int64_t value);
inline std::string ToText(int value) { return ToText(static_cast<std::int64_t>(value)); }

// Culture-invariant parsing: "." decimal separator, optional sign, optional exponent, surrounding white space
// allowed, nothing else. "NaN", "Infinity" and "-Infinity" are read as well (case-insensitive).
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// "true" or "false", case-insensitive, surrounding white space allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Zyvo
