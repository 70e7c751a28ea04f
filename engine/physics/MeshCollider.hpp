#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.hpp"
#include "engine/physics/CollisionMesh.hpp"

namespace Zyvo::Engine {

// How a mesh is prepared for collisions; kept as set, it changes nothing here.
enum class MeshColliderCookingOptions : std::uint32_t {
    None = 0,
    CookForFasterSimulation = 2,
    EnableMeshCleaning = 4,
    WeldColocatedVertices = 8,
    UseFastMidphase = 16,
};

// Triangles of a collision mesh placed by the object's transform. A convex collider is the convex hull of
// the vertices: solid, so it can be a trigger and contains what is inside it. A collider that is not convex
// is a surface: rays hit either face, contacts are found with its triangles, and two such colliders never
// touch.
class MeshCollider : public Collider {
    ZYVO_COMPONENT(MeshCollider, Collider)
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);
    MeshColliderCookingOptions CookingOptions() const { return _cooking; }
    void SetCookingOptions(MeshColliderCookingOptions options) { _cooking = options; }

protected:
    detail::WorldShape BuildShape(const Matrix4x4& localToWorld) const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
    bool _convex = false;
    MeshColliderCookingOptions _cooking = MeshColliderCookingOptions::None;
};

}  // namespace Zyvo::Engine
