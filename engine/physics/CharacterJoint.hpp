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
};

}  // namespace Zyvo::Engine
