#pragma once

#include "engine/Quaternion.hpp"
#include "engine/physics/Joint.hpp"

namespace Zyvo::Engine {

// Lets the two sides turn against each other only about `axis` (own local space) through the anchors; with
// `useLimits` the angle stays within `limits` (degrees, bouncing by `limits.bounciness`). `useSpring` pulls
// the angle toward `spring.targetPosition` (`spring.spring` newton-metres per radian, `spring.damper` per
// radian per second); `useMotor` drives the turn at `motor.targetVelocity` degrees per second with at most
// `motor.force` newton-metres (with `freeSpin` it only speeds the turn up, never brakes it).
class HingeJoint : public Joint {
    ZYVO_COMPONENT(HingeJoint, Joint)
public:
    HingeJoint() = default;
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

private:
    friend class detail::PhysicsWorld;

    // Read back from the physics world; a copy starts at rest.
    NotCopied<float> _angle;
    NotCopied<float> _velocity;
};

}  // namespace Zyvo::Engine
