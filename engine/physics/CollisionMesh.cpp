/*
 * Validates a triangle mesh and builds a tree of bounding boxes over it, so that a ray tests only
 * triangles in boxes it crosses. The constructor checks the input, computes the bounds and
 * triangle centres, and lets Build sort _order and fill _nodes. Vertices and triangles stay as
 * given; only _order is rearranged, and each leaf covers a run of it. Raycast walks the tree and
 * reports original triangle numbers, which Interpolate can use to look up texture coordinates.
 */
#include "engine/physics/CollisionMesh.hpp"

#include <algorithm>
#include <string>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

std::shared_ptr<const CollisionMesh> CollisionMesh::Create(std::vector<Vector3> vertices,
                                                           std::vector<int> triangles,
                                                           std::vector<Vector2> uv,
                                                           std::vector<Vector2> uv2) {
    return std::make_shared<const CollisionMesh>(std::move(vertices), std::move(triangles), std::move(uv),
                                                 std::move(uv2));
}

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<int> triangles,
                             std::vector<Vector2> uv, std::vector<Vector2> uv2)
    : _vertices(std::move(vertices)),
      _triangles(std::move(triangles)),
      _uv(std::move(uv)),
      _uv2(std::move(uv2)) {
    if (_triangles.size() % 3 != 0) {
        throw ArgumentException("The triangle index count of a collision mesh must be a multiple of three.");
    }
    // GetTriangle reads the vertices without checks, so every index has to be proven valid here,
    // before the tree is built.
    for (int index : _triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size()) {
            throw ArgumentException("The collision mesh has a triangle index " + std::to_string(index) +
                                    " outside its " + std::to_string(_vertices.size()) + " vertices.");
        }
    }
    if (!_uv.empty() && _uv.size() != _vertices.size()) {
        throw ArgumentException(
            "The first texture-coordinate set of a collision mesh must have one entry per vertex.");
    }
    if (!_uv2.empty() && _uv2.size() != _vertices.size()) {
        throw ArgumentException(
            "The second texture-coordinate set of a collision mesh must have one entry per vertex.");
    }
    if (!_vertices.empty()) {
        Vector3 min = _vertices[0], max = _vertices[0];
        for (Vector3 v : _vertices) {
            min = Vector3::Min(min, v);
            max = Vector3::Max(max, v);
        }
        _bounds.SetMinMax(min, max);
    }
    int count = TriangleCount();
    // A mesh without triangles is accepted and leaves _nodes empty, which the queries test for
    // first.
    if (count == 0) return;
    // Indexed by triangle number, not by position in _order, so the centres stay valid while Build
    // reorders.
    std::vector<Vector3> centres(static_cast<std::size_t>(count));
    _order.resize(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
        Vector3 a, b, c;
        GetTriangle(t, a, b, c);
        centres[static_cast<std::size_t>(t)] = (a + b + c) / 3.0f;
        _order[static_cast<std::size_t>(t)] = t;
    }
    // A binary tree with at most one leaf per triangle has fewer than twice as many nodes as
    // triangles.
    _nodes.reserve(static_cast<std::size_t>(count) * 2);
    Build(0, count, centres);
}

// Expects a triangle from 0 to TriangleCount() - 1 and does not check it.
void CollisionMesh::GetTriangle(int triangle, Vector3& a, Vector3& b, Vector3& c) const {
    std::size_t i = static_cast<std::size_t>(triangle) * 3;
    a = _vertices[static_cast<std::size_t>(_triangles[i])];
    b = _vertices[static_cast<std::size_t>(_triangles[i + 1])];
    c = _vertices[static_cast<std::size_t>(_triangles[i + 2])];
}

// Splits at the median of the triangle centres along the longest side of their box; leaves of up to four.
int CollisionMesh::Build(int begin, int end, std::vector<Vector3>& centres) {
    // The node is addressed by index throughout, because the recursive calls append to _nodes and
    // a reference could be left dangling if it grew.
    int self = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    detail::Aabb box;
    detail::Aabb centreBox;
    for (int i = begin; i < end; ++i) {
        int t = _order[static_cast<std::size_t>(i)];
        Vector3 a, b, c;
        GetTriangle(t, a, b, c);
        Vector3 centre = centres[static_cast<std::size_t>(t)];
        // Both boxes start from a real point, so their default value does not count towards the
        // result.
        if (i == begin) {
            box = detail::Aabb::Around(a);
            centreBox = detail::Aabb::Around(centre);
        }
        box.Add(a);
        box.Add(b);
        box.Add(c);
        centreBox.Add(centre);
    }
    _nodes[static_cast<std::size_t>(self)].box = box;
    if (end - begin <= 4) {
        _nodes[static_cast<std::size_t>(self)].first = begin;
        _nodes[static_cast<std::size_t>(self)].count = end - begin;
        return self;
    }
    // The axis comes from the spread of the centres, not of the whole triangles, since the centres
    // are what gets divided.
    Vector3 extent = centreBox.max - centreBox.min;
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Splitting by count keeps both halves non-empty even when all centres coincide, so the
    // recursion ends and the depth stays logarithmic. Ten triangles split into 5 and 5, then each
    // half into leaves of 2 and 3.
    int middle = (begin + end) / 2;
    std::nth_element(
        _order.begin() + begin, _order.begin() + middle, _order.begin() + end, [&](int x, int y) {
            return centres[static_cast<std::size_t>(x)][axis] < centres[static_cast<std::size_t>(y)][axis];
        });
    // The left half must be built first: its root then lands at self + 1, which is where the
    // queries look for it, and only the right child's index needs storing. For ten triangles the
    // left subtree takes nodes 1 to 3 and the right child is node 4.
    Build(begin, middle, centres);
    int right = Build(middle, end, centres);
    _nodes[static_cast<std::size_t>(self)].first = right;
    _nodes[static_cast<std::size_t>(self)].count = 0;
    return self;
}

std::optional<detail::SurfaceHit> CollisionMesh::Raycast(Vector3 origin, Vector3 direction,
                                                         float maxT) const {
    std::optional<detail::SurfaceHit> best;
    if (_nodes.empty()) return best;
    Vector3 inverse = detail::SafeInverse(direction);
    // Each inner node takes one entry off and puts two on, so the stack grows by one per level.
    // The median split keeps the depth far below 64 for any count an int can hold.
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        int index = stack[--top];
        const Node& node = _nodes[static_cast<std::size_t>(index)];
        float entry = 0;
        // Once something is hit, its t replaces maxT as the limit, so boxes that begin beyond the
        // nearest hit are skipped.
        if (!node.box.Slab(origin, inverse, best ? best->t : maxT, entry)) continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                int t = _order[static_cast<std::size_t>(i)];
                Vector3 a, b, c;
                GetTriangle(t, a, b, c);
                auto hit = detail::RayTriangle(origin, direction, best ? best->t : maxT, a, b, c);
                // On equal distances the triangle found first stays.
                if (hit && (!best || hit->t < best->t)) {
                    best = hit;
                    best->triangle = t;
                }
            }
        } else {
            // The left child is pushed last and is therefore visited first.
            stack[top++] = node.first;
            stack[top++] = index + 1;
        }
    }
    return best;
}

Vector2 CollisionMesh::Interpolate(const std::vector<Vector2>& set, const std::vector<int>& triangles,
                                   int triangle, Vector3 barycentric) {
    // A negative triangle number gives zero, just as an empty set does. Otherwise corners (0,0),
    // (1,0) and (0,1) with weights 0.5, 0.25 and 0.25 give (0.25, 0.25).
    if (set.empty() || triangle < 0) return {};
    std::size_t i = static_cast<std::size_t>(triangle) * 3;
    return set[static_cast<std::size_t>(triangles[i])] * barycentric.x +
           set[static_cast<std::size_t>(triangles[i + 1])] * barycentric.y +
           set[static_cast<std::size_t>(triangles[i + 2])] * barycentric.z;
}

}  // namespace Zyvo::Engine
