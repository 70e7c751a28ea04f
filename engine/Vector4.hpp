/*
 * Carries four floats with component-wise arithmetic and converts to and from glm and Vector3. The
 * fourth component takes part in lengths, dot products and comparison just like the other three.
 */
#pragma once

#include <cmath>
#include <glm/vec4.hpp>

#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which a 4x4 matrix treats as a direction without translation; pass 1 for a
    // point.
    constexpr explicit Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit Vector4(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    glm::vec4 ToGlm() const { return {x, y, z, w}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it.
    Vector3 XYZ() const { return {x, y, z}; }
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // Clamped, so a t of 1.5 returns b rather than going past it.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }

    friend Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // A tolerance test is not transitive: a may equal b and b equal c while a differs from c, so
    // it does not suit hashing.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
};

}  // namespace Zyvo::Engine
