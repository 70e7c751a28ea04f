#include "engine/Quaternion.hpp"

#include <cmath>

namespace Zyvo::Engine {
namespace {

float WrapDegrees(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360.0f;
    // A tiny negative angle rounds up to 360, which is not in [0, 360).
    if (angle >= 360.0f) angle = 0;
    return angle;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Z first, then X, then Y: q = qy * qx * qz.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rotation matrix entries of R = Ry * Rx * Rz: m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x),
    // m10 = cos(x)sin(z), m11 = cos(x)cos(z).
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) < 0.9999999f) {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z is taken as 0.
        ex = sinX > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.Normalized(), t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    Quaternion q(c.x, c.y, c.z, 1.0f + d);
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Up parallel to forward: turn the forward axis onto the wanted direction the shortest way.
        return FromToRotation(Vector3::Forward(), f);
    }
    r.Normalize();
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 basis(r.ToGlm(), u.ToGlm(), f.ToGlm());
    return Normalize(Quaternion(glm::quat_cast(basis)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return Quaternion(glm::slerp(a.ToGlm(), b.ToGlm(), t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(Normalize(a), Normalize(b), Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    axis = s < 1e-6f ? Vector3::Right() : Vector3(q.x / s, q.y / s, q.z / s);
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

std::string Quaternion::ToString() const {
    std::string text = "(";
    text += FixedText(x, 5);
    text += ", ";
    text += FixedText(y, 5);
    text += ", ";
    text += FixedText(z, 5);
    text += ", ";
    text += FixedText(w, 5);
    text += ")";
    return text;
}

}  // namespace Zyvo::Engine
