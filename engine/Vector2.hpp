/*
 * A two-component float vector passed by value: the static functions and operators return new
 * values, while Normalize and the compound assignments change the object in place. Distance,
 * movement and comparison are built on the subtraction operator and SqrMagnitude. Normalising and
 * angle measuring return zero for near-zero input, so neither divides by a vanishing length.
 */
#pragma once

#include <cmath>
#include <glm/vec2.hpp>

#include "engine/Mathf.hpp"

namespace Zyvo::Engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    explicit Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
    glm::vec2 ToGlm() const { return {x, y}; }

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A length of 1e-5 or less yields zero instead of a division that would blow up. A NaN
        // length fails the comparison too and also yields zero.
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // fmin and fmax return the other operand when one is NaN, so one bad component does not
    // spread.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sq = d.SqrMagnitude();
        // Comparing squares postpones the square root to a partial step, and sq == 0 returns
        // before the division below. From (0, 0) to (3, 4) with a step of 2.5, 25 exceeds 6.25, so
        // the result is (3, 4) / 5 * 2.5 = (1.5, 2). A negative step skips the arrival test and
        // moves away from the target.
        if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0;
        // Rounding can push the quotient of parallel vectors just past 1, where acos returns NaN;
        // hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign of the 2D cross product: (1, 0) to (0, 1) gives 1 and so +90. Opposite vectors
        // give 0 and count as +180.
        float sign = from.x * to.y - from.y * to.x >= 0 ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    // Equal within a distance of 1e-5.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
};

}  // namespace Zyvo::Engine
