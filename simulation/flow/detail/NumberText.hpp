#pragma once

#include <string>

namespace Zyvo::Util {

// value with exactly that many decimals, "." before them; the shortest text when it does not fit.
std::string FixedText(double value, int decimals);
// The same text with "," between groups of three digits of its whole part ("1234.50" -> "1,234.50").
std::string GroupThousands(const std::string& plain);

}  // namespace Zyvo::Util
