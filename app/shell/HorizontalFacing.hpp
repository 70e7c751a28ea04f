#pragma once

#include "app/shell/util/ExtensionMethods.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Shell {

// The upright rotation that faces the horizontal part of the rotation's forward axis. Looking straight up or
// down leaves no horizontal part; the rotation's own yaw stands in then.
inline Engine::Quaternion HorizontalFacing(const Engine::Quaternion& rotation) {
    Engine::Vector3 flat = ExtensionMethods::FlatForward(rotation);
    if (flat.SqrMagnitude() < 1e-10f) return Engine::Quaternion::Euler(0, rotation.EulerAngles().y, 0);
    return Engine::Quaternion::LookRotation(flat, Engine::Vector3::Up());
}

}  // namespace Zyvo::Shell
