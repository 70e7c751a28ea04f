/*
 * Connects a collider's lifecycle to the physics world and answers queries on its shape. While
 * registered, the collider has a slot of 0 or more, and queries call Sync before they read the
 * cached shape or body; otherwise they work from the current transform.
 */
#include "engine/physics/Collider.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine {

Collider::~Collider() = default;

void Collider::OnEnable() { detail::PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->Remove(*this);
}

void Collider::OnDestroy() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->Forget(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a slot there is no cached shape to refresh, as queries then build a new one.
    if (_slot < 0) return;
    if (auto* world = detail::PhysicsWorld::Existing()) world->ShapeChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (_slot >= 0) {
        // Sync must come first, since _body may be out of date after changes to the scene.
        detail::PhysicsWorld::Get().Sync();
        return _body;
    }
    return IsAttached() ? GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::GetBounds() const {
    detail::Aabb box;
    if (_slot >= 0) {
        detail::PhysicsWorld::Get().Sync();
        box = _shape.bounds;
    } else {
        box = BuildShape(GetTransform().LocalToWorldMatrix()).bounds;
    }
    Bounds bounds;
    bounds.SetMinMax(box.min, box.max);
    return bounds;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (_slot >= 0) {
        detail::PhysicsWorld::Get().Sync();
        return detail::ClosestPointOnShape(_shape, position);
    }
    return detail::ClosestPointOnShape(BuildShape(GetTransform().LocalToWorldMatrix()), position);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Unlike the other queries, this one has no fallback for an unregistered collider.
    if (_slot < 0) return std::nullopt;
    return detail::PhysicsWorld::Get().RaycastOne(*this, ray, maxDistance);
}

}  // namespace Zyvo::Engine
