#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zyvo {

// A 128-bit identifier. New ones are random (version 4); the text form is 32 lower-case hexadecimal digits
// in 8-4-4-4-12 groups.
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    static Guid NewGuid();
    static Guid Empty() { return Guid(); }
    // Reads the grouped form, with or without braces, or 32 plain digits; any case.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;           // "0f8fad5b-d9cb-469f-a165-70867728950e"
    std::string ToStringNoHyphens() const;  // "0f8fad5bd9cb469fa16570867728950e"
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }
    bool IsEmpty() const { return *this == Guid(); }

    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

// Shorthand for Guid::NewGuid().ToString().
std::string NewGuidText();

}  // namespace Zyvo
