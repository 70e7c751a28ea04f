/*
 * Renders a number as text under a spreadsheet format code. FormatNumber picks the section of the
 * code that fits the sign of the value, Tokens breaks that section into placeholders, literals and
 * date parts, and then Date, Number or a plain General rendering draws it. Number and Date walk
 * the same token list and put out text in token order, so literals stay where the code has them.
 * Where a code or value cannot be drawn, the General text is the fallback. BuiltinFormat supplies
 * codes for numeric ids.
 */
#include "simulation/flow/detail/NumberFormat.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/flow/detail/NumberText.hpp"

namespace Zyvo::Util::Spreadsheet {

namespace {

// FormatNumber shows the value as General when the code is longer than this.
constexpr std::size_t MaxCodeLength = 255;
// Limits the rounding and the fixed text; decimal placeholders beyond it are filled with '0'.
constexpr int MaxDecimals = 30;

// Digit stands for the placeholders 0, # and ?. General stands for both the word "general" and
// '@'.
enum class Kind { Literal, Digit, Point, Comma, Percent, Exponent, Date, General };

struct Token {
    Kind kind;
    std::string text;  // the literal, the digit placeholder, the exponent sign or the date part (lower case)
};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The word must be given in lower case, as only the text is lowered. The position must not exceed
// the text length, or the unsigned subtraction wraps round.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i]) return false;
    }
    return true;
}

// Splits at ';' outside quotes, escapes and brackets.
std::vector<std::string_view> Sections(std::string_view code) {
    // The pieces are views into the code, so they last only as long as the caller's buffer. There
    // is at least one, and a trailing ';' adds an empty one.
    std::vector<std::string_view> sections;
    std::size_t begin = 0;
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after these is skipped with them, so "\;" does not split.
            ++i;
        } else if (c == ';') {
            sections.push_back(code.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    sections.push_back(code.substr(begin));
    return sections;
}

std::vector<Token> Tokens(std::string_view s) {
    std::vector<Token> tokens;
    // Neighbouring literal pieces are merged into one token. The slash test in FormatNumber relies
    // on it: in "0 / 0" a single " / " stands between the digits.
    auto literal = [&tokens](std::string text) {
        if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({Kind::Literal, std::move(text)});
        }
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        char l = Lower(c);
        if (c == '"') {
            std::size_t end = s.find('"', i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (end == std::string_view::npos) end = s.size();
            literal(std::string(s.substr(i + 1, end - i - 1)));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < s.size()) literal(std::string(1, s[++i]));
        } else if (c == '_') {
            ++i;
            // The skipped character only gives a width, and a single space stands in for it.
            literal(" ");
        } else if (c == '*') {
            ++i;  // repeated to fill the column: nothing in a text
        } else if (c == '[') {
            std::size_t end = s.find(']', i + 1);
            if (end == std::string_view::npos) end = s.size();
            std::string inner(s.substr(i + 1, end - i - 1));
            std::transform(inner.begin(), inner.end(), inner.begin(), Lower);
            i = end;
            // A bracket with one repeated letter, such as [h] or [mm], is an elapsed time. The
            // brackets stay in the token so that Date can tell it from a plain hour, minute or
            // second.
            if (!inner.empty() && (inner[0] == 'h' || inner[0] == 'm' || inner[0] == 's') &&
                inner.find_first_not_of(inner[0]) == std::string::npos) {
                tokens.push_back({Kind::Date, std::string("[").append(inner).append("]")});
            } else if (!inner.empty() && inner[0] == '$') {
                // Taken again from the source because inner was lowered. Text between '$' and '-'
                // is kept: "[$Kr-x]" gives "Kr".
                std::string_view original = s.substr(end - inner.size(), inner.size());
                std::size_t dash = original.find('-');
                literal(std::string(
                    original.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1)));
            }
            // Colours, conditions and locales change nothing in the text.
        } else if (c == '0' || c == '#' || c == '?') {
            tokens.push_back({Kind::Digit, std::string(1, c)});
        } else if (c == '.') {
            tokens.push_back({Kind::Point, "."});
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, ","});
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, "%"});
        } else if (c == '@' || StartsWithNoCase(s, i, "general")) {
            tokens.push_back({Kind::General, ""});
            // The loop adds the seventh step of the word's seven letters.
            if (c != '@') i += 6;
        } else if (l == 'e' && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            // Keeps the case of the letter and the sign, both of which Number needs when it draws
            // the exponent.
            tokens.push_back({Kind::Exponent, std::string(s.substr(i, 2))});
            ++i;
        } else if (StartsWithNoCase(s, i, "am/pm")) {
            // Read as a whole, since its m would otherwise become a month or minute token.
            tokens.push_back({Kind::Date, "am/pm"});
            i += 4;
        } else if (StartsWithNoCase(s, i, "a/p")) {
            // The case of the first letter is kept and decides the case of the marker shown.
            tokens.push_back({Kind::Date, c == 'a' ? "a/p" : "A/P"});
            i += 2;
        } else if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's') {
            // A run of one letter is a single token, and its length later selects the form: "mmm"
            // is a short month name, "mm" a two-digit number.
            std::size_t end = i;
            while (end < s.size() && Lower(s[end]) == l) ++end;
            tokens.push_back({Kind::Date, std::string(end - i, l)});
            i = end - 1;
        } else {
            literal(std::string(1, c));
        }
    }
    return tokens;
}

std::string General(double value) { return Zyvo::ToText(value); }

// Halves away from zero, as spreadsheets round for display.
double RoundForDisplay(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // When scaling overflows, as for 1e300 with 30 decimals, the value is returned unrounded.
    return std::isfinite(scaled) ? std::round(scaled) / scale : value;
}

// Takes a value without its sign; the caller says through the last parameter whether a minus goes
// in front. The value is scaled first, then rounded, and its digits are dealt out to the
// placeholders, with out holding the text for the token of the same index.
std::string Number(double value, const std::vector<Token>& tokens, bool sign) {
    for (const Token& t : tokens) {
        // Each percent sign multiplies by 100, so 0.5 under "0%" shows as 50%.
        if (t.kind == Kind::Percent) value *= 100;
    }
    // The token count stands for "no exponent", and pointAt in turn falls back to exponentAt, so
    // the position tests below need no special case.
    std::size_t exponentAt = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Exponent) {
            exponentAt = i;
            break;
        }
    }
    std::size_t pointAt = exponentAt;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (tokens[i].kind == Kind::Point) {
            pointAt = i;
            break;
        }
    }
    // Token indices of the placeholders before the point, between point and exponent, and after
    // the exponent.
    std::vector<std::size_t> whole, fraction, exponent;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Digit) continue;
        (i < pointAt ? whole : i < exponentAt ? fraction : exponent).push_back(i);
    }
    // A comma between whole-part placeholders groups thousands; one after the last scales by a thousand.
    bool grouping = false;
    // Marks commas that act as instructions and are not printed. Commas before the first whole
    // placeholder remain ordinary text.
    std::vector<bool> silent(tokens.size(), false);
    for (std::size_t i = 0; i < pointAt; ++i) {
        if (tokens[i].kind != Kind::Comma || whole.empty() || i < whole.front()) continue;
        silent[i] = true;
        if (i < whole.back()) {
            grouping = true;
        } else {
            // Applied once per comma: 12000 under "0," becomes 12, and two commas divide by a
            // million.
            value /= 1000;
        }
    }
    int decimals = std::min(static_cast<int>(fraction.size()), MaxDecimals);
    int power = 0;
    // Zero is left out because it has no logarithm; its power stays 0.
    if (exponentAt < tokens.size() && value != 0) {
        int digits = std::max<int>(1, static_cast<int>(whole.size()));
        // For 12345 under "##0.0E+0" the power is 4, which the next step lowers to 3, a multiple
        // of three placeholders. The mantissa is then 12.3 and the result "12.3E+3".
        power = static_cast<int>(std::floor(std::log10(std::abs(value))));
        // With more than one whole placeholder the exponent is a multiple of their number (##0.0E+0).
        power =
            digits > 1 ? static_cast<int>(std::floor(static_cast<double>(power) / digits)) * digits : power;
        double mantissa = RoundForDisplay(std::abs(value) / std::pow(10.0, power), decimals);
        // Rounding can push the mantissa up to 10: 9.996 under "0.00E+00" rounds to 10.00, which
        // becomes 1.00 with power 1.
        if (digits == 1 && mantissa >= 10) {
            ++power;
            mantissa /= 10;
        }
        value = value < 0 ? -mantissa : mantissa;
    }
    std::string text = Util::FixedText(RoundForDisplay(std::abs(value), decimals), decimals);
    // The placement below takes one character per digit, so a text with anything but digits and a
    // point cannot be used.
    if (text.find_first_not_of("0123456789.") != std::string::npos) return General(value);
    std::size_t point = text.find('.');
    std::string wholeDigits = text.substr(0, point);
    std::string fractionDigits = point == std::string::npos ? "" : text.substr(point + 1);
    // A lone zero counts as no digits, so only a '0' placeholder draws it: 0.5 is "0.50" under
    // "0.00" but ".50" under "#.00".
    if (wholeDigits == "0") wholeDigits.clear();

    std::vector<std::string> out(tokens.size());
    // Whole part, right to left (each piece reversed); the leftmost placeholder takes every digit left over.
    std::size_t remaining = wholeDigits.size();
    int placed = 0;
    // Digits arrive from the right, so the separator goes in before every third one. For 1234567
    // under "#,##0" the first placeholder collects ",432,1", which reversed is "1,234,", and the
    // other three add "567".
    auto put = [&](std::string& piece, char digit) {
        if (grouping && placed > 0 && placed % 3 == 0) piece.push_back(',');
        piece.push_back(digit);
        ++placed;
    };
    for (std::size_t k = whole.size(); k-- > 0;) {
        std::string& piece = out[whole[k]];
        char kind = tokens[whole[k]].text[0];
        // With the digits used up, '0' pads with a zero, '?' with a blank and '#' with nothing: 7
        // under "000" is "007".
        if (remaining == 0) {
            if (kind == '0') put(piece, '0');
            if (kind == '?') piece.push_back(' ');
        }
        while (remaining > 0) {
            put(piece, wholeDigits[--remaining]);
            if (k != 0) break;
        }
        std::reverse(piece.begin(), piece.end());  // built right to left
    }
    // Decimals, left to right; trailing zeros of # and ? placeholders are dropped or blank.
    std::size_t keep = fraction.size();
    // Stops at the first '0' placeholder or non-zero digit from the right. 1.5 under "0.0##" has
    // the digits 500, of which only the 5 is kept.
    while (keep > 0 && tokens[fraction[keep - 1]].text[0] != '0' &&
           (keep - 1 >= fractionDigits.size() || fractionDigits[keep - 1] == '0')) {
        --keep;
    }
    for (std::size_t k = 0; k < fraction.size(); ++k) {
        if (k < keep) {
            out[fraction[k]] = std::string(1, k < fractionDigits.size() ? fractionDigits[k] : '0');
        } else if (tokens[fraction[k]].text[0] == '?') {
            out[fraction[k]].push_back(' ');
        }
    }
    if (exponentAt < tokens.size()) {
        const std::string& mark = tokens[exponentAt].text;
        // "E+" shows the sign of either direction, "E-" only a minus.
        out[exponentAt] = std::string(1, mark[0]).append(power < 0 ? "-" : mark[1] == '+' ? "+" : "");
        std::string digits = Zyvo::ToText(static_cast<std::int64_t>(std::abs(power)));
        if (digits.size() < exponent.size()) digits.insert(0, exponent.size() - digits.size(), '0');
        // The first exponent placeholder carries the whole padded number and the others stay
        // empty: power 5 under "E+00" gives "E+05".
        if (!exponent.empty()) out[exponent.front()] = digits;
    }
    std::string result = sign ? "-" : "";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (i == pointAt && whole.empty()) result += wholeDigits;  // ".00" still shows the whole part
        if (t.kind == Kind::Digit || t.kind == Kind::Exponent) {
            result += out[i];
        } else if (t.kind == Kind::General) {
            result += General(std::abs(value));
        } else if (!silent[i]) {
            result += t.text;
        }
    }
    return result;
}

// Days since 1 March of year 0 to the civil date, after Howard Hinnant's algorithm.
void Civil(std::int64_t days, int& year, int& month, int& day) {
    // The argument counts days from 1 January 1970. Starting the year in March puts the leap day
    // at its end, so the month arithmetic needs no leap case.
    days += 719468;
    // Integer division truncates towards zero, so negative days are shifted first to round down to
    // the right 400-year era of 146097 days.
    std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t doe = days - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end a year that began in March, so they belong to the next civil year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The width is a minimum; longer numbers are not cut.
std::string Padded(std::int64_t value, int width) {
    std::string text = Zyvo::ToText(value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

// Draws a serial day number whose fraction is the time of day. It first scans the tokens for
// settings that affect the whole text, then converts the serial to calendar and clock values, and
// last draws token by token. Negative serials and those past the last day are shown as General.
std::string Date(double serial, const std::vector<Token>& tokens, bool date1904) {
    // 31 December 9999 is the last day either system shows.
    if (!(serial >= 0) || serial >= (date1904 ? 2957004 : 2958466)) return General(serial);
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    // One AM/PM marker anywhere switches all hour tokens to the 12-hour clock.
    bool twelve = false;
    int subsecond = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Date &&
            (tokens[i].text == "am/pm" || tokens[i].text == "a/p" || tokens[i].text == "A/P")) {
            twelve = true;
        }
        if (tokens[i].kind == Kind::Point) {
            int zeros = 0;
            for (std::size_t j = i + 1;
                 j < tokens.size() && tokens[j].kind == Kind::Digit && tokens[j].text == "0"; ++j)
                ++zeros;
            // The longest run of zeros after a point sets the precision, at most milliseconds.
            subsecond = std::max(subsecond, std::min(zeros, 3));
        }
    }
    std::int64_t scale = subsecond == 0 ? 1 : subsecond == 1 ? 10 : subsecond == 2 ? 100 : 1000;
    // Rounded to what the code shows: a time that rounds up to midnight is the next day.
    auto ticks = static_cast<std::int64_t>(std::llround(serial * 86400.0 * static_cast<double>(scale)));
    std::int64_t perDay = 86400 * scale;
    // 0.999999 under "h:mm:ss" is 86399.91 seconds, rounded to 86400: day 1, time 0.
    std::int64_t days = ticks / perDay;
    std::int64_t time = ticks % perDay;
    // Serial 0 of the 1900 system keeps these values and shows as day 0 of January 1900.
    int year = 1900, month = 1, day = 0;
    if (date1904) {
        Civil(days - 24107, year, month, day);  // from 1 January 1904
    } else if (days == 60) {
        month = 2;  // the 29 February 1900 that the 1900 system counts
        day = 29;
    } else if (days > 0) {
        // The two offsets make up for the extra day 60: 59 is 28 February 1900 and 61 is 1 March.
        Civil(days + (days < 60 ? -25568 : -25569), year, month, day);  // from 31 and 30 December 1899
    }
    // Index 0 is Sunday. In the 1900 system day 61 gives 67 % 7 = 4, a Thursday; in the 1904
    // system day 0 gives 5, a Friday.
    int weekday = static_cast<int>((days + (date1904 ? 5 : 6)) % 7);
    std::int64_t seconds = time / scale;
    std::int64_t hour = seconds / 3600;
    std::int64_t minute = seconds / 60 % 60;
    std::int64_t second = seconds % 60;

    auto isDate = [&](std::size_t i) { return tokens[i].kind == Kind::Date; };
    // Finds the nearest date token to the left, passing over literals such as ':'; its counterpart
    // looks to the right. Only the choice between month and minute uses them.
    auto previousDate = [&](std::size_t i) -> std::string {
        while (i-- > 0) {
            if (isDate(i)) return tokens[i].text;
        }
        return "";
    };
    auto nextDate = [&](std::size_t i) -> std::string {
        for (++i; i < tokens.size(); ++i) {
            if (isDate(i)) return tokens[i].text;
        }
        return "";
    };
    std::string result;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const std::string& p = t.text;
        if (t.kind == Kind::Point && i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Digit &&
            tokens[i + 1].text == "0") {
            int zeros = 0;
            while (i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Digit && tokens[i + 1].text == "0") {
                ++zeros;
                ++i;
            }
            // Padded to the common precision before it is cut to this run's zeros: 7.05 seconds
            // under "ss.00" leaves 5 hundredths, which must read "05".
            std::string digits = Padded(time % scale, subsecond);
            result += '.';
            result += digits.substr(0, static_cast<std::size_t>(std::min(zeros, subsecond)));
            continue;
        }
        if (t.kind == Kind::General) {
            result += General(serial);
            continue;
        }
        if (!isDate(i)) {
            result += t.text;
            continue;
        }
        char c = p[0];
        int n = static_cast<int>(p.size());
        if (c == '[') {
            // Elapsed units count from serial 0 and do not wrap at a day: 1.5 under "[h]:mm" shows
            // "36:00".
            std::int64_t elapsed = p[1] == 'h'   ? ticks / scale / 3600
                                   : p[1] == 'm' ? ticks / scale / 60
                                                 : ticks / scale;
            result += Padded(elapsed, n - 2);
        } else if (p == "am/pm") {
            result += hour < 12 ? "AM" : "PM";
        } else if (p == "a/p" || p == "A/P") {
            // 32 is the distance between lower and upper case letters in ASCII.
            result += std::string(1, static_cast<char>((hour < 12 ? 'a' : 'p') - (p[0] == 'A' ? 32 : 0)));
        } else if (c == 'y') {
            result += n <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
        } else if (c == 'm') {
            std::string before = previousDate(i);
            std::string after = nextDate(i);
            // An m is a minute only next to an hour on its left or a second on its right. In
            // "mm/dd/yyyy h:mm" the first is followed by dd and is the month, the last follows h
            // and is the minute.
            bool minutes = n <= 2 && (before.starts_with("h") || before.starts_with("[h") ||
                                      after.starts_with("s") || after.starts_with("[s"));
            if (minutes) {
                result += Padded(minute, n);
            } else if (n <= 2) {
                result += Padded(month, n);
            } else {
                std::string name = months[month - 1];
                // Three letters give the short name, five the initial, and other lengths above two
                // the full name.
                result += n == 3 ? name.substr(0, 3) : n == 5 ? name.substr(0, 1) : name;
            }
        } else if (c == 'd') {
            if (n <= 2) {
                result += Padded(day, n);
            } else {
                std::string name = weekdays[weekday];
                result += n == 3 ? name.substr(0, 3) : name;
            }
        } else if (c == 'h') {
            // Hours 0 and 12 both show as 12 on the 12-hour clock.
            std::int64_t shown = twelve ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            result += Padded(shown, std::min(n, 2));
        } else if (c == 's') {
            result += Padded(second, std::min(n, 2));
        }
    }
    return result;
}

}  // namespace

// The ids have gaps; one without a case here gets the default result.
std::string BuiltinFormat(int id) {
    switch (id) {
        case 1:
            return "0";
        case 2:
            return "0.00";
        case 3:
            return "#,##0";
        case 4:
            return "#,##0.00";
        case 9:
            return "0%";
        case 10:
            return "0.00%";
        case 11:
            return "0.00E+00";
        case 14:
            return "mm/dd/yyyy";
        case 15:
            return "d-mmm-yy";
        case 16:
            return "d-mmm";
        case 17:
            return "mmm-yy";
        case 18:
            return "h:mm AM/PM";
        case 19:
            return "h:mm:ss AM/PM";
        case 20:
            return "h:mm";
        case 21:
            return "h:mm:ss";
        case 22:
            return "mm/dd/yyyy h:mm";
        case 37:
            // The second section draws negative values with its own parentheses and no minus:
            // -1234 gives "(1,234)".
            return "#,##0 ;(#,##0)";
        case 38:
            return "#,##0 ;[Red](#,##0)";
        case 39:
            return "#,##0.00;(#,##0.00)";
        case 40:
            return "#,##0.00;[Red](#,##0.00)";
        case 45:
            return "mm:ss";
        case 46:
            // The bracketed hour runs past 24, unlike the plain one in the code for id 21.
            return "[h]:mm:ss";
        case 47:
            return "mm:ss.0";
        case 48:
            return "##0.0E+0";
        case 49:
            return "@";
        default:
            return "";
    }
}

std::string FormatNumber(double value, std::string_view code, bool date1904) {
    if (!std::isfinite(value) || code.empty() || code.size() > MaxCodeLength) return General(value);
    std::vector<std::string_view> sections = Sections(code);
    std::size_t section = 0;
    bool ownNegative = false;
    // A section meant for negatives draws the sign itself, so the minus is suppressed. With a
    // single section, negative values use it and get a minus in front. Zero has its own section
    // only when there are three or more.
    if (sections.size() >= 2 && value < 0) {
        section = 1;
        ownNegative = true;
    } else if (sections.size() >= 3 && value == 0) {
        section = 2;
    }
    // An empty section has no tokens: -5 under "0;;" gives an empty text.
    std::vector<Token> tokens = Tokens(sections[section]);
    bool date =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Date; });
    // Dates leave before the slash test, so the slashes in "mm/dd/yyyy" are not taken for
    // fractions. The value keeps its sign here, and Date rejects negative ones.
    if (date) return Date(value, tokens, date1904);
    // Fractions (# ?/?) are not drawn: a slash between digit placeholders shows the number as General.
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Literal && tokens[i].text.find('/') != std::string::npos &&
            tokens[i - 1].kind == Kind::Digit && tokens[i + 1].kind == Kind::Digit) {
            return General(value);
        }
    }
    bool general =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::General; });
    bool digits =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Digit; });
    // A General token without digit placeholders needs no digit layout, so the literals are simply
    // put around the number.
    if (general && !digits) {
        std::string result = value < 0 && !ownNegative ? "-" : "";
        for (const Token& t : tokens) result += t.kind == Kind::General ? General(std::abs(value)) : t.text;
        return result;
    }
    // A section with neither digits nor General also ends here and shows just its literal text.
    return Number(std::abs(value), tokens, value < 0 && !ownNegative);
}

}  // namespace Zyvo::Util::Spreadsheet
