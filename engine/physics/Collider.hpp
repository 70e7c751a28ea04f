#pragma once

#include <cstdint>
#include <optional>

#include "engine/Bounds.hpp"
#include "engine/Component.hpp"
#include "engine/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/physics/detail/Shape.hpp"

namespace Zyvo::Engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
struct ColliderNative;
}  // namespace detail

// The base of the box, sphere, capsule and mesh colliders. An enabled collider on an active object takes part
// in casts and contacts. A collider belongs to the rigid body on its object or its nearest ancestor with one;
// without one it is static.
class Collider : public Behaviour {
    ZYVO_COMPONENT(Collider, Behaviour)
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    Rigidbody* AttachedRigidbody() const;
    // The world-space box around the collider, as of now.
    Bounds GetBounds() const;
    // The collider's point nearest to `position`; the position itself when it lies inside (for a mesh
    // collider that is not convex: the nearest point of its surface).
    Vector3 ClosestPoint(Vector3 position) const;
    // This collider alone, whatever its layer and trigger flag; nothing when it is disabled or inactive.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // Called by the subclasses when a setting changes the shape.
    void ShapeChanged();
    virtual detail::WorldShape BuildShape(const Matrix4x4& localToWorld) const = 0;

private:
    friend class detail::PhysicsWorld;

    bool _isTrigger = false;
    // Bookkeeping of the physics world while registered; a copy starts unregistered.
    NotCopied<std::uint32_t> _id;
    NotCopied<int, -1> _slot;
    NotCopied<detail::ColliderNative*> _native;
    NotCopied<bool, true> _shapeDirty;
    NotCopied<const Transform*> _poseTransform;
    NotCopied<std::uint32_t> _poseVersion;
    NotCopied<Rigidbody*> _body;
    NotCopied<detail::WorldShape> _shape;
};

}  // namespace Zyvo::Engine
