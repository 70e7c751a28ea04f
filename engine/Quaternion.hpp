#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

// A rotation. Euler angles are in degrees, applied Z, then X, then Y, and read back in [0, 360).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    glm::quat ToGlm() const { return glm::quat(w, x, y, z); }

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The shortest rotation that turns `from` into `to`; a half turn about a perpendicular axis when they are
    // opposite.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation whose forward axis is `forward` and whose up axis lies in the plane of `forward` and `up`.
    // Identity for a zero forward vector.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    Quaternion Normalized() const { return Normalize(*this); }
    // Angle in degrees in [0, 360] and unit axis; the axis is (1, 0, 0) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    std::string ToString() const;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // The same rotation within 1e-6: a quaternion and its negation count as different.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
};

}  // namespace Zyvo::Engine
