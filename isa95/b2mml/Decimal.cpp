#include "isa95/b2mml/Decimal.hpp"

#include <charconv>
#include <string_view>

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The coefficient with trailing fraction zeros removed, for numeric comparison.
std::pair<std::string_view, int> Normalized(std::string_view digits, int scale) {
    // 1.50 (150, scale 2) becomes 15, scale 1. Zeros before the point stay, since the loop ends at
    // scale 0.
    while (scale > 0 && !digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        --scale;
    }
    // Makes zeros of different scales equal, such as 0.00 and 0.
    if (digits.empty()) scale = 0;
    return {digits, scale};
}

}  // namespace

Decimal::Decimal(std::int64_t value) {
    _negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // does not fit the signed type.
    std::uint64_t magnitude =
        _negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) _digits = std::to_string(magnitude);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    std::string_view integer = text.substr(integerStart, i - integerStart);
    if (integer.empty()) return std::nullopt;
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
        if (fraction.empty()) return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponentStart) return std::nullopt;
        // Anything beyond a few thousand cannot fit the coefficient limit anyway.
        std::string_view digits = text.substr(exponentStart, i - exponentStart);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        // At most six digits remain after leading zeros are dropped, so the conversion and the
        // negation below cannot overflow.
        if (digits.size() > 6) return std::nullopt;
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (exponentNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    std::string coefficient;
    coefficient.reserve(integer.size() + fraction.size());
    coefficient.append(integer).append(fraction);
    // 1.25e1 has two fraction digits and exponent 1: coefficient 125, scale 1, that is 12.5.
    long scale = static_cast<long>(fraction.size()) - exponent;
    std::size_t leading = coefficient.find_first_not_of('0');
    coefficient.erase(0, leading == std::string::npos ? coefficient.size() : leading);
    if (scale < 0) {
        if (!coefficient.empty()) {
            // The length is tested before the zeros are appended, so a large exponent takes no
            // memory. Zero skips this and stays zero whatever the exponent.
            if (coefficient.size() + static_cast<std::size_t>(-scale) > MaxDigits) return std::nullopt;
            coefficient.append(static_cast<std::size_t>(-scale), '0');
        }
        scale = 0;
    }
    // This limit also makes the narrowing of the scale to 16 bits lossless.
    if (coefficient.size() > MaxDigits || scale > static_cast<long>(MaxDigits)) return std::nullopt;

    Decimal result;
    // A zero read with a minus sign loses it, so that it equals plain 0.
    result._negative = negative && !coefficient.empty();
    result._digits = std::move(coefficient);
    result._scale = static_cast<std::uint16_t>(scale);
    return result;
}

std::string Decimal::ToString() const {
    std::string text;
    if (_negative) text.push_back('-');
    if (_scale == 0) {
        text.append(_digits.empty() ? "0" : _digits);
        return text;
    }
    // Ensures a digit before the point: coefficient 1 with scale 3 is padded to 0001 and becomes
    // 0.001.
    std::size_t width = static_cast<std::size_t>(_scale) + 1;
    if (_digits.size() < width) text.append(width - _digits.size(), '0');
    text.append(_digits);
    // Counting from the end keeps the place right whether or not a minus sign stands in front.
    text.insert(text.size() - _scale, 1, '.');
    return text;
}

double Decimal::ToDouble() const {
    std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool operator==(const Decimal& a, const Decimal& b) {
    if (a._negative != b._negative) return false;
    return Normalized(a._digits, a._scale) == Normalized(b._digits, b._scale);
}

}  // namespace Zyvo::Isa95::B2MML::v0600
