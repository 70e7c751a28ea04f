/*
 * Registers a joint with the physics world while it is enabled.
 */
#include "engine/physics/Joint.hpp"

#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine {

void Joint::OnEnable() { detail::PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
    // Without a world there is nothing to leave.
    if (auto* world = detail::PhysicsWorld::Existing()) world->Remove(*this);
}

}  // namespace Zyvo::Engine
