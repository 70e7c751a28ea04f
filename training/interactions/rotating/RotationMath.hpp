#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Vector3.hpp"

namespace Zyvo::Interactions::RotationMath {

// Degrees between two vectors; 0 when either has (nearly) no length.
inline float Angle(Engine::Vector3 u, Engine::Vector3 v) {
    float root = std::sqrt(u.SqrMagnitude() * v.SqrMagnitude());
    if (root < 1e-15f) return 0;
    return std::acos(std::clamp(Engine::Vector3::Dot(u, v) / root, -1.0f, 1.0f)) * 57.29578f;
}

// Positive when (u x v) points along n or is zero.
inline float SignedAngle(Engine::Vector3 u, Engine::Vector3 v, Engine::Vector3 n) {
    float sign = Engine::Vector3::Dot(Engine::Vector3::Cross(u, v), n) >= 0 ? 1.0f : -1.0f;
    return Angle(u, v) * sign;
}

inline Engine::Vector3 ProjectOnPlane(Engine::Vector3 v, Engine::Vector3 n) {
    float length2 = n.SqrMagnitude();
    if (length2 == 0) return v;
    return v - n * (Engine::Vector3::Dot(v, n) / length2);
}

// Into (-180, 180].
inline float Wrap(float x) {
    float r = std::clamp(x - std::floor(x / 360) * 360, 0.0f, 360.0f);
    return r > 180 ? r - 360 : r;
}

inline bool Same(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

}  // namespace Zyvo::Interactions::RotationMath
