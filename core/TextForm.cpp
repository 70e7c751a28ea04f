/*
 * Converts numbers and booleans to text and back without consulting the locale. Formatting takes
 * scientific digits from std::to_chars, separates them into sign, digits and exponent, and lays
 * them out again in fixed or scientific form. Parsing trims white space, settles signs and named
 * values first, then lets std::from_chars read the number, which must use up all the remaining
 * text. Text that cannot be read gives an empty optional, not an exception.
 */
#include "core/TextForm.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/Text.hpp"

namespace Zyvo {
namespace {

template <class F>
std::string FloatText(F value, int scientificFrom) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Without a precision argument std::to_chars writes the fewest digits that read back to the
    // same value, far fewer than 64 characters for a float or double.
    std::array<char, 64> buffer{};
    auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    std::size_t e = sci.find('e');
    // The digits lose their point while the exponent remembers its place: 1500 arrives as
    // "1.5e+03" and becomes digits "15" with exponent 3.
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent >= scientificFrom || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        // Exponent -4 needs three zeros after the point, so 0.00025 is built from "0.", "000" and
        // "25".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // Exponent 3 means four integer digits: "15" is padded to "1500", while "12345" is split into
    // "1234.5".
    std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, integerDigits);
        out.push_back('.');
        out.append(digits, integerDigits);
    }
    return out;
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A sign before NaN is accepted and dropped.
    if (EqualsIgnoreCase(body, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    if (EqualsIgnoreCase(body, "Infinity")) {
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    }
    // std::from_chars takes a minus sign of its own, so without this check "--1" would be read as
    // 1.
    if (body.empty() || body.front() == '+' || body.front() == '-') return std::nullopt;
    // std::from_chars also knows spellings such as "inf"; limiting the characters leaves the words
    // matched above as the only named values.
    for (char c : body) {
        if (!IsNumberChar(c)) return std::nullopt;
    }
    F value{};
    auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Trim(text);
    // std::from_chars refuses a leading plus, so it is removed here; a minus behind it is
    // rejected, or "+-5" would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value out of range sets ec, and unread characters leave end short of the text's end, so
    // "4.2" is refused instead of read as 4.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(double value) { return FloatText(value, 15); }
std::string ToText(float value) { return FloatText(value, 7); }
std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(std::int64_t value) { return std::to_string(value); }

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Zyvo
