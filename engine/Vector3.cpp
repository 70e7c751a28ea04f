/*
 * Holds the longer vector operations: interpolation and stepping, angles, projection and text
 * output. Each handles degenerate input, such as a zero-length vector, before it divides by a
 * length.
 */
#include "engine/Vector3.hpp"

#include "engine/Quaternion.hpp"

namespace Zyvo::Engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.Magnitude(), lengthB = b.Magnitude();
    // A near-zero vector has no direction to turn, so the blend is linear; t is already clamped
    // here.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 ua = a / lengthA, ub = b / lengthB;
    float angle = Angle(ua, ub);
    Vector3 axis = Cross(ua, ub);
    // The helper axis must not be nearly parallel to ua, or this cross product would vanish as
    // well: for ua = (1, 0, 0), Up is used and gives (0, 0, 1).
    if (axis.SqrMagnitude() < 1e-12f) {
        // Parallel or opposite: any perpendicular axis will do.
        axis = Cross(ua, std::fabs(ua.x) < 0.9f ? Right() : Up());
    }
    Vector3 direction = Quaternion::AngleAxis(angle * t, axis) * ua;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction turns 45 degrees and the length becomes
    // 3.
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // A zero vector always returns here, so the division below never sees sq == 0.
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    // The axis decides only the sign; the size stays the full angle between the vectors, not one
    // measured around the axis. Forward to Right about Up gives +90, the reverse -90.
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Zero();
    // Dividing by sq makes the length of onNormal irrelevant: (3, 4, 0) onto (2, 0, 0) gives 6 / 4
    // * (2, 0, 0) = (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sq = Dot(planeNormal, planeNormal);
    // Without a usable normal there is no part to remove, so v comes back unchanged, while Project
    // returns zero.
    if (sq < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sq);
}

std::string Vector3::ToString() const {
    std::string text = "(";
    text += FixedText(x, 2);
    text += ", ";
    text += FixedText(y, 2);
    text += ", ";
    text += FixedText(z, 2);
    text += ")";
    return text;
}

}  // namespace Zyvo::Engine
