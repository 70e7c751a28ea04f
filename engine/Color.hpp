/*
 * Holds a colour as four floats, with constants, conversions and arithmetic that work on each
 * channel. Alpha is treated like the other channels in the operators and in Lerp, but Grayscale
 * ignores it and HSVToRGB sets it to 1. Results are not clamped, so sums can leave the range from
 * 0 to 1.
 */
#pragma once

#include <cstdint>

#include "engine/Mathf.hpp"
#include "engine/Vector4.hpp"

namespace Zyvo::Engine {

// RGBA colour with components in [0, 1] by convention (not clamped).
struct Color {
    // A default colour is fully transparent black, whereas the constructor from three channels
    // makes an opaque one.
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not the plain mix of full red and green: green is a little lower and blue a little above 0.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // From 8-bit channels.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color x, Color y, float t) {
        // Keeps the result between the two colours: t = 1.5 gives y, not a point beyond it.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From hue, saturation and value, each in [0, 1] (hue wraps).
    static Color HSVToRGB(float h, float s, float v) {
        // The cast drops the whole turns towards zero, so 1.25 becomes 0.25 and then 1.5 on the
        // six-part wheel. A hue of -0.25 gives -1.5, which the next line lifts to 4.5.
        h = (h - static_cast<float>(static_cast<int>(h))) * 6.0f;
        if (h < 0) h += 6.0f;
        // A tiny negative hue can round to exactly 6 after the lift; the remainder brings it back
        // to sector 0.
        const int sector = static_cast<int>(h) % 6;
        const float f = h - static_cast<float>(static_cast<int>(h));
        // Within a sector p is the lowest channel, q falls and t rises. Hue 0.25 with full
        // saturation and value lands in sector 1 with f = 0.5, so q = 0.5 and the result is (0.5,
        // 1, 0).
        const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
            case 0:
                return {v, t, p, 1};
            case 1:
                return {q, v, p, 1};
            case 2:
                return {p, v, t, 1};
            case 3:
                return {p, q, v, 1};
            case 4:
                return {t, p, v, 1};
            default:
                return {v, p, q, 1};
        }
    }
    // The weights add up to 1, so white gives 1 and equal channels keep their value.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Vector4 ToVector4() const { return {r, g, b, a}; }

    friend Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Equal within the vector tolerance.
    friend bool operator==(Color x, Color y) {
        return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
    }
};

}  // namespace Zyvo::Engine
