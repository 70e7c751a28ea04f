#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// A ball joint: the own side twists about `axis` within [lowTwistLimit, highTwistLimit] and swings about
// `swingAxis` within ±swing1Limit and about the third axis within ±swing2Limit (degrees).
class CharacterJoint : public Joint {
    ZYVO_COMPONENT(CharacterJoint, Joint)
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint&) = default;

    Vector3 swingAxis = Vector3::Up();
    SoftJointLimit lowTwistLimit{-20, 0, 0};
    SoftJointLimit highTwistLimit{70, 0, 0};
    SoftJointLimit swing1Limit{40, 0, 0};
    SoftJointLimit swing2Limit{40, 0, 0};
    SoftJointLimitSpring twistLimitSpring;
    SoftJointLimitSpring swingLimitSpring;
    // After each step an anchor drifted farther than projectionDistance is put back within it (the angle is
    // kept as data).
    bool enableProjection = false;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;
};

}  // namespace Zyvo::Engine
