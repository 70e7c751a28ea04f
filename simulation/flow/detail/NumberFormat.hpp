#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Util::Spreadsheet {

// The text a number shows through a spreadsheet number format code, in the invariant culture ("." before the
// decimals, "," between thousands, English month and day names). Understood: General; the digit placeholders
// 0 # ?, decimals, thousands separators and scaling commas, percent, scientific notation; literal text
// ("...", \c, _c, *c); up to four sections (positive; negative; zero; text); colour, condition and locale
// tags, which are ignored, and currency tags ([$€-407] shows €); dates and times from the 1900 or the 1904
// date system (y, m, d, h, s, AM/PM, A/P, elapsed [h] [m] [s], fractions of seconds). A date outside the
// years 1900 to 9999, a code longer than 255 characters and anything else not understood show the number
// as General does.
std::string FormatNumber(double value, std::string_view code, bool date1904 = false);

// The format code of a built-in number format id; empty (General) for an id without one.
std::string BuiltinFormat(int id);

}  // namespace Zyvo::Util::Spreadsheet
