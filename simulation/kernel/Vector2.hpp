#pragma once

#include <string>

namespace Zyvo::Simulator::Mathematics {

// The kernel's double-precision two-component vector.
struct Vector2 {
    double X = 0;
    double Y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(double x, double y) : X(x), Y(y) {}

    static const Vector2 zeroVector;
    static const Vector2 unitVector;
    static const Vector2 unitXVector;
    static const Vector2 unitYVector;

    friend constexpr bool operator==(const Vector2& a, const Vector2& b) { return a.X == b.X && a.Y == b.Y; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.X - b.X, a.Y - b.Y}; }

    // "{X:1.5 Y:2}"
    std::string ToString() const;
};

inline constexpr Vector2 Vector2::zeroVector{0, 0};
inline constexpr Vector2 Vector2::unitVector{1, 1};
inline constexpr Vector2 Vector2::unitXVector{1, 0};
inline constexpr Vector2 Vector2::unitYVector{0, 1};

}  // namespace Zyvo::Simulator::Mathematics
