#pragma once

#include <tuple>

#include "engine/Component.hpp"
#include "engine/Mathf.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Engine {

// Angle limits of a hinge, in degrees from the pose the joint started from.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
    float bounceMinVelocity = 0.2f;
    float contactDistance = 0;
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;
};

// A limit of a configurable or character joint: a distance in metres or an angle in degrees.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
};

// Makes a limit soft: past it a spring (newtons per metre or newton-metres per radian) and a damper pull back
// instead of a hard stop; a spring of 0 keeps the limit hard.
struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
};

// Drives one freedom of a configurable joint toward the joint's target position (spring) and target velocity
// (damper), with at most maximumForce.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 3.402823466e+38f;
};

// What a joint that has drifted too far is put back by after a step: nothing, its position and rotation, or
// its position.
enum class JointProjectionMode { None = 0, PositionAndRotation = 1, PositionOnly = 2 };
// Whether a configurable joint's angular drives act per axis (X, then Y and Z together) or as one (slerp).
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

namespace detail {
class PhysicsWorld;
}

// Ties the rigid body on its object to `connectedBody`, or to the world when that is empty, as a constraint
// of the solver. Anchors are in the local space of each side (the connected anchor in world space without a
// connected body); with `autoConfigureConnectedAnchor` the connected anchor is taken where the own anchor is
// when the joint starts. The joint starts at the first physics step after it is enabled: the two sides' poses
// then are its resting pose (angles count from it). Changing the bodies, anchors or axes starts it again;
// limits, springs and motors are read in every fixed step. With `enableCollision` the two sides' colliders
// touch each other.
class Joint : public Component {
    ZYVO_COMPONENT(Joint, Component)
public:
    void OnEnable() final;
    void OnDisable() final;

    using RequireComponents = std::tuple<Rigidbody>;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::Right();
    Vector3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    float breakForce = Mathf::Infinity;
    float breakTorque = Mathf::Infinity;
    bool enableCollision = false;
    // Kept as data: the solver has no per-joint scaling of the two sides' masses, and no preprocessing step.
    float massScale = 1;
    float connectedMassScale = 1;
    bool enablePreprocessing = true;

protected:
    Joint() = default;
    Joint(const Joint&) = default;

private:
    friend class detail::PhysicsWorld;
};

}  // namespace Zyvo::Engine
