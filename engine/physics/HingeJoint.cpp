#include "engine/physics/HingeJoint.hpp"

namespace Zyvo::Engine {

HingeJoint::HingeJoint(const HingeJoint& other)
    : Joint(other),
      useLimits(other.useLimits),
      limits(other.limits),
      useSpring(other.useSpring),
      spring(other.spring),
      useMotor(other.useMotor),
      motor(other.motor) {}

HingeJoint::~HingeJoint() = default;

}  // namespace Zyvo::Engine
