#pragma once

#include <string>

namespace Zyvo::Simulator::Mathematics {

// The kernel's double-precision vector: positions and orientations of world objects and of the material flow.
struct Vector3 {
    double X = 0;
    double Y = 0;
    double Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(double x, double y, double z) : X(x), Y(y), Z(z) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 unitX;
    static const Vector3 unitY;
    static const Vector3 unitZ;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 right;
    static const Vector3 left;
    static const Vector3 forward;
    static const Vector3 backward;

    // Exact component equality: no tolerance, and a NaN component never equals anything.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }

    // "{X:1.5 Y:0 Z:-2}"
    std::string ToString() const;
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::unitX{1, 0, 0};
inline constexpr Vector3 Vector3::unitY{0, 1, 0};
inline constexpr Vector3 Vector3::unitZ{0, 0, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, -1};
inline constexpr Vector3 Vector3::backward{0, 0, 1};

}  // namespace Zyvo::Simulator::Mathematics
