/*
 * Stores a mesh and its convex flag, and reports each change through ShapeChanged().
 */
#include "engine/physics/MeshCollider.hpp"

namespace Zyvo::Engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

detail::WorldShape MeshCollider::BuildShape(const Matrix4x4& m) const {
    // _mesh keeps ownership; without a mesh this passes null.
    return detail::WorldShape::Mesh(_mesh.get(), _convex, m);
}

}  // namespace Zyvo::Engine
