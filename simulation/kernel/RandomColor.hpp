#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Zyvo::Util::Distributions {

// A named colour and its value as alpha, red, green and blue.
struct NamedColor {
    std::string_view Name;
    std::uint32_t Argb = 0;

    std::uint8_t A() const { return static_cast<std::uint8_t>(Argb >> 24); }
    std::uint8_t R() const { return static_cast<std::uint8_t>(Argb >> 16); }
    std::uint8_t G() const { return static_cast<std::uint8_t>(Argb >> 8); }
    std::uint8_t B() const { return static_cast<std::uint8_t>(Argb); }
};

// Picks named colours at random from one generator shared by the whole process, seeded with 111.
class RandomColor {
public:
    static NamedColor GetRandomColor();
    static NamedColor GetRandomGrayColor();
    static NamedColor GetRandomMainColor();

    // Every named colour: 26 system colours, Transparent, the 140 web colours from AliceBlue to YellowGreen,
    // and 7 further system colours. System colours take the values of a classic light desktop theme.
    static std::span<const NamedColor> knowncolors();
    static std::span<const NamedColor> knowngraycolors();
    static std::span<const NamedColor> knownmaincolors();
};

}  // namespace Zyvo::Util::Distributions
