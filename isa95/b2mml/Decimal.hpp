#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zyvo::Isa95::B2MML::v0600 {

// An exact decimal number: a coefficient of decimal digits and the number of those digits that follow the
// point. It keeps the digits it was given, trailing zeros included, so "0.1000" is written back as "0.1000";
// equality is numeric ("1.0" equals "1"). New values are 0.
class Decimal {
public:
    // Longest coefficient and largest scale accepted; longer texts are rejected rather than rounded.
    static constexpr std::size_t MaxDigits = 128;

    Decimal() = default;
    explicit Decimal(std::int64_t value);

    // Culture-invariant: optional sign, digits, optionally "." and digits, optionally an exponent
    // ("e" or "E", optional sign, digits). No white space, no group separators, nothing after the number.
    static std::optional<Decimal> Parse(std::string_view text);

    // Plain notation, never an exponent: "-12.50", "0.001", "1500".
    std::string ToString() const;
    double ToDouble() const;

    bool IsZero() const noexcept { return _digits.empty(); }
    bool IsNegative() const noexcept { return _negative; }
    // Number of digits after the point.
    int Scale() const noexcept { return _scale; }

    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    bool _negative = false;
    std::string _digits;  // coefficient without leading zeros; empty for zero
    std::uint16_t _scale = 0;
};

}  // namespace Zyvo::Isa95::B2MML::v0600
