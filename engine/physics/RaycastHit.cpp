/*
 * Resolves a hit's body and transform from its collider handle at the time of the call, so neither
 * is stored in the hit.
 */
#include "engine/physics/RaycastHit.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Engine {

Rigidbody* RaycastHit::GetRigidbody() const {
    const Collider* hit = collider.Get();
    return hit ? hit->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    const Collider* hit = collider.Get();
    if (!hit) return nullptr;
    // A collider on a child object yields its body's transform.
    if (Rigidbody* body = hit->AttachedRigidbody()) return &body->GetTransform();
    return &hit->GetTransform();
}

}  // namespace Zyvo::Engine
