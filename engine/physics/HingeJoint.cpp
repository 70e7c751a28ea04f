#include "engine/physics/HingeJoint.hpp"

#include "engine/physics/detail/PhysicsWorld.hpp"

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

void HingeJoint::OnEnable() { detail::PhysicsWorld::Get().Add(*this); }

void HingeJoint::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->Remove(*this);
}

}  // namespace Zyvo::Engine
