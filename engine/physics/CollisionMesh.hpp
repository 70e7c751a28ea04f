#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Bounds.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/detail/Geometry.hpp"

namespace Zyvo::Engine {

// The triangles a mesh collider is made of, in the collider's local space, with the two texture-coordinate
// sets that ray hits report. Immutable once made, so colliders share one and its search tree freely.
class CollisionMesh {
public:
    // Throws ArgumentException when the index count is not a multiple of three, an index lies outside the
    // vertices, or a texture-coordinate set is neither empty nor as long as the vertices.
    static std::shared_ptr<const CollisionMesh> Create(std::vector<Vector3> vertices,
                                                       std::vector<int> triangles,
                                                       std::vector<Vector2> uv = {},
                                                       std::vector<Vector2> uv2 = {});
    // From anything with `vertices`, `triangles`, `uv` and `uv2` members, such as a rendering mesh.
    template <class MeshLike>
    static std::shared_ptr<const CollisionMesh> FromMesh(const MeshLike& mesh) {
        return Create(mesh.vertices, mesh.triangles, mesh.uv, mesh.uv2);
    }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<Vector2>& Uv() const { return _uv; }
    const std::vector<Vector2>& Uv2() const { return _uv2; }
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }
    Bounds LocalBounds() const { return _bounds; }

    // The physics world's queries, in local space; a ray's t is measured in units of its direction.
    void GetTriangle(int triangle, Vector3& a, Vector3& b, Vector3& c) const;
    std::optional<detail::SurfaceHit> Raycast(Vector3 origin, Vector3 direction, float maxT) const;
    template <class Visit>
    void ForEachTriangle(const detail::Aabb& box, Visit&& visit) const;
    // Weights of the triangle's corners applied to a texture-coordinate set; zero for an empty set.
    static Vector2 Interpolate(const std::vector<Vector2>& set, const std::vector<int>& triangles,
                               int triangle, Vector3 barycentric);

    // Validates as Create does.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv = {},
                  std::vector<Vector2> uv2 = {});

private:
    struct Node {
        detail::Aabb box;
        int first = 0;  // inner node: index of the right child (the left one follows the node)
        int count = 0;  // leaf: triangles _order[first .. first + count)
    };
    int Build(int begin, int end, std::vector<Vector3>& centres);

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector2> _uv;
    std::vector<Vector2> _uv2;
    Bounds _bounds;
    std::vector<Node> _nodes;
    std::vector<int> _order;
};

template <class Visit>
void CollisionMesh::ForEachTriangle(const detail::Aabb& box, Visit&& visit) const {
    if (_nodes.empty()) return;
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = _nodes[static_cast<std::size_t>(stack[--top])];
        if (!node.box.Overlaps(box)) continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                visit(_order[static_cast<std::size_t>(i)]);
        } else {
            int self = static_cast<int>(&node - _nodes.data());
            stack[top++] = node.first;
            stack[top++] = self + 1;
        }
    }
}

}  // namespace Zyvo::Engine
