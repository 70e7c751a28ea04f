#pragma once

#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Holds two bodies together; kept as data.
class FixedJoint : public Joint {
    ZYVO_COMPONENT(FixedJoint, Joint)
  public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
};

}  // namespace Zyvo::Engine
