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

  protected:
    Joint() = default;
    Joint(const Joint&) = default;

  private:
    friend class detail::PhysicsWorld;
};

}  // namespace Zyvo::Engine
