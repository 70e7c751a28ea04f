/*
 * Pairs each collider on this object with each listed one, once at start; empty references,
 * disabled colliders and self-pairs are skipped.
 */
#include "platform/vr/IgnoreColliders.hpp"

#include "engine/physics/Physics.hpp"

namespace Zyvo::Platform::Vr {

void IgnoreColliders::Start() {
    for (Engine::Collider* own : GetComponents<Engine::Collider>()) {
        for (const auto& ref : collidersToIgnore) {
            Engine::Collider* other = ref.Get();
            if (other && other != own && other->Enabled()) Engine::Physics::IgnoreCollision(*own, *other);
        }
    }
}

}  // namespace Zyvo::Platform::Vr
