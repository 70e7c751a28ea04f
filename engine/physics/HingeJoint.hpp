#pragma once

#include "engine/Quaternion.hpp"
#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Lets the two sides turn against each other only about `axis` (own local space) through the anchors; with
// `useLimits` the angle stays within `limits`. After every fixed step the dynamic side is put back onto the
// hinge: its rotation reduced to the turn about the axis (clamped to the limits), its anchor onto the
// connected anchor, its angular velocity to the part along the axis (none past a limit). When neither side is
// dynamic nothing moves and only the angle is read. The spring and motor settings are kept as data.
class HingeJoint : public Joint {
    ZYVO_COMPONENT(HingeJoint, Joint)
  public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other);
    ~HingeJoint() override;

    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;
    bool useMotor = false;
    JointMotor motor;

    // Degrees about the axis from the pose at the joint's first step (or since the connected body changed),
    // positive by the left-hand rule; and its rate in degrees per second.
    float Angle() const { return _angle; }
    float Velocity() const { return _velocity; }

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class detail::PhysicsWorld;

    bool _started = false;
    Quaternion _rest;  // the own rotation in the connected side's frame at the start
    const Rigidbody* _restBody = nullptr;
    float _angle = 0;
    float _velocity = 0;
    int _slot = -1;
};

}  // namespace Zyvo::Engine
