#pragma once

#include <cmath>
#include <cstdint>

#include "engine/Color.hpp"

namespace Zyvo::Engine {

// A colour of four 8-bit channels, the form pixels are stored in.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], times 255, rounded to nearest with halves to even.
    static Color32 From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    static std::uint8_t Channel(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
    }
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace Zyvo::Engine
