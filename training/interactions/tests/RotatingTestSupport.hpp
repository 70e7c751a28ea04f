#pragma once

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions::Testing {

// Turns the hand's controller about the world z axis to `degrees`, in place, for the next frame.
inline void Twist(GrabRig& rig, Platform::Vr::Grabber& hand, float degrees) {
    rig.MoveHand(hand, hand.GetTransform().Position(), Engine::Quaternion::Euler(0, 0, degrees));
}

// The signed turn of a rotation about the z axis.
inline float AngleAboutZ(Engine::Quaternion rotation) {
    float angle;
    Engine::Vector3 axis;
    rotation.ToAngleAxis(angle, axis);
    return axis.z < 0 ? -angle : angle;
}

}  // namespace Zyvo::Interactions::Testing
