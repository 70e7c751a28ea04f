#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Keeps two bodies within a distance range by a spring; kept as data.
class SpringJoint : public Joint {
    ZYVO_COMPONENT(SpringJoint, Joint)
  public:
    SpringJoint() = default;
    SpringJoint(const SpringJoint&) = default;

    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    float tolerance = 0.025f;
};

}  // namespace Zyvo::Engine
