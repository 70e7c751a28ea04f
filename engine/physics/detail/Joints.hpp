#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "engine/Vector3.hpp"

namespace Zyvo::Engine {
class Joint;
class Rigidbody;
}  // namespace Zyvo::Engine

namespace Zyvo::Engine::detail {

// A joint's constraint: one six-degree-of-freedom constraint whose first frame sits on the connected side
// (or the world) and whose second sits on the own body, both with the joint's axis as their X axis. Bullet
// counts its angles the other way round from the joints' (the connected side against the own one), so
// angles, limits and targets change sign on the way in and out. The frames are kept in the objects' frames
// (not Bullet's centre-of-mass frames), so rebuilding a body keeps the joint's resting pose.
struct JointNative {
    Joint* joint = nullptr;
    const Rigidbody* own = nullptr;
    const Rigidbody* connected = nullptr;
    btTransform frameOwn = btTransform::getIdentity();
    btTransform frameConnected = btTransform::getIdentity();
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    bool started = false;
    bool inWorld = false;
    bool framesDirty = true;
    // What the frames were made from; a change starts the joint again.
    Vector3 anchor, axis, secondary, connectedAnchor;
    bool autoConfigure = true;
    bool enableCollision = false;
};

}  // namespace Zyvo::Engine::detail
