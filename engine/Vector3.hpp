/*
 * Supplies the vector arithmetic that positions, directions and scales are computed with. Values
 * are passed by copy, and the static functions return new vectors, so inputs stay untouched. The
 * short operations are inline and build on one another: Distance and equality go through
 * subtraction and SqrMagnitude, Lerp clamps and then hands over to LerpUnclamped. Those with
 * special cases for degenerate input, such as Slerp and Project, are only declared here.
 */
#pragma once

#include <cmath>
#include <glm/vec3.hpp>
#include <string>

#include "engine/Mathf.hpp"

namespace Zyvo::Engine {

// The engine's single-precision vector: left-handed, X right, Y up, Z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Lifts a 2D position into the plane z = 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    // Explicit, so a glm vector turns into an engine vector only where the code asks for it.
    explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 ToGlm() const { return {x, y, z}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Indexes run from 0 to 2; there is no range check, and any value other than 0 or 1 selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector; zero when the length is below 1e-5.
    Vector3 Normalized() const { return Normalize(*this); }
    // Changes this vector in place, unlike Normalized and the static overload, which return the
    // result.
    void Normalize() { *this = Normalize(*this); }

    static Vector3 Normalize(Vector3 v) {
        float m = v.Magnitude();
        // The threshold keeps tiny lengths from being divided by; a NaN length fails the
        // comparison and gives zero as well.
        return m > 1e-5f ? Vector3(v.x / m, v.y / m, v.z / m) : Zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters: Cross(Right, Up) is Forward, Cross(Up, Right) is Back.
    // Parallel inputs give zero, which callers must handle before using the result as an axis.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0). Where one component is NaN, fmin returns the other.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical interpolation of directions: the angle and the length are interpolated separately.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Lands exactly on the target once it is within reach, so repeated calls do not overshoot; a
    // negative delta moves away from it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // The angle from `from` to `to`, negative when the turn is clockwise about `axis` (left-handed).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // The normal must have unit length, since nothing here divides by its length. For (1, -1, 0)
    // and normal (0, 1, 0) the dot product is -1, so 2 * normal is added and the result is (1, 1,
    // 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }

    std::string ToString() const;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Equal within a distance of 1e-5, that is a squared distance below (1e-5)^2.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
};

}  // namespace Zyvo::Engine
