#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Pulls the anchors together by a spring (`spring` newtons per metre, `damper` per metre per second) once
// their distance leaves [minDistance, maxDistance].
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
