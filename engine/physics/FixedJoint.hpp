#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Holds the two sides together in the pose they had when the joint started.
class FixedJoint : public Joint {
    ZYVO_COMPONENT(FixedJoint, Joint)
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
};

}  // namespace Zyvo::Engine
