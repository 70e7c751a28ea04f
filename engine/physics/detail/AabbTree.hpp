#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/SmallVector.hpp"
#include "engine/physics/detail/Geometry.hpp"

namespace Zyvo::Engine::detail {

// A bounding-volume hierarchy over boxes that move: leaves hold a box enlarged by a margin, so that small
// moves need no change; inserts pick the sibling that grows the tree's surface least and rotations keep it
// balanced. Each leaf carries a user value.
class AabbTree {
  public:
    static constexpr int Null = -1;

    int Insert(const Aabb& box, std::uint32_t user);
    void Remove(int leaf);
    // Re-inserts the leaf when its box has left the enlarged one; true when it did.
    bool Move(int leaf, const Aabb& box);
    std::uint32_t User(int leaf) const { return _nodes[static_cast<std::size_t>(leaf)].user; }
    void SetUser(int leaf, std::uint32_t user) { _nodes[static_cast<std::size_t>(leaf)].user = user; }
    const Aabb& FatBox(int leaf) const { return _nodes[static_cast<std::size_t>(leaf)].box; }
    int LeafCount() const { return _leafCount; }
    int Height() const { return _root == Null ? 0 : _nodes[static_cast<std::size_t>(_root)].height; }

    // Calls visit(user) for every leaf whose box overlaps `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const;
    // Calls hit(user, maxT) -> new maxT for every leaf whose box the ray (origin, unit direction) enters
    // within maxT, nearer boxes first; the returned maxT narrows the search (return it unchanged to see all).
    // `inflate` grows every box, for swept spheres.
    template <class Hit>
    void Ray(Vector3 origin, Vector3 direction, float maxT, float inflate, Hit&& hit) const;

  private:
    struct Node {
        Aabb box;
        int parent = Null;
        int child1 = Null;
        int child2 = Null;
        int height = 0;  // leaves 0, free nodes -1
        std::uint32_t user = 0;
        bool IsLeaf() const { return child1 == Null; }
    };

    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    int Balance(int node);
    Node& N(int i) { return _nodes[static_cast<std::size_t>(i)]; }
    const Node& N(int i) const { return _nodes[static_cast<std::size_t>(i)]; }

    std::vector<Node> _nodes;
    int _root = Null;
    int _free = Null;
    int _leafCount = 0;
};

template <class Visit>
void AabbTree::Query(const Aabb& box, Visit&& visit) const {
    if (_root == Null) return;
    SmallVector<int, 64> stack;
    stack.push_back(_root);
    while (!stack.empty()) {
        int index = stack.back();
        stack.pop_back();
        const Node& node = N(index);
        if (!node.box.Overlaps(box)) continue;
        if (node.IsLeaf()) {
            visit(node.user);
        } else {
            stack.push_back(node.child1);
            stack.push_back(node.child2);
        }
    }
}

template <class Hit>
void AabbTree::Ray(Vector3 origin, Vector3 direction, float maxT, float inflate, Hit&& hit) const {
    if (_root == Null) return;
    Vector3 inverse = SafeInverse(direction);
    Vector3 grow(inflate, inflate, inflate);
    // A local stack: callbacks may start other queries on the same tree.
    SmallVector<std::pair<int, float>, 64> stack;
    float entry = 0;
    auto enters = [&](int node, float limit, float& at) {
        const Aabb& box = N(node).box;
        return Aabb{box.min - grow, box.max + grow}.Slab(origin, inverse, limit, at);
    };
    if (!enters(_root, maxT, entry)) return;
    stack.emplace_back(_root, entry);
    while (!stack.empty()) {
        auto [index, at] = stack.back();
        stack.pop_back();
        if (at > maxT) continue;
        const Node& node = N(index);
        if (node.IsLeaf()) {
            maxT = hit(node.user, maxT);
            continue;
        }
        float t1 = 0, t2 = 0;
        bool in1 = enters(node.child1, maxT, t1);
        bool in2 = enters(node.child2, maxT, t2);
        // The nearer child goes on top so that it is searched first.
        if (in1 && in2) {
            if (t1 <= t2) {
                stack.emplace_back(node.child2, t2);
                stack.emplace_back(node.child1, t1);
            } else {
                stack.emplace_back(node.child1, t1);
                stack.emplace_back(node.child2, t2);
            }
        } else if (in1) {
            stack.emplace_back(node.child1, t1);
        } else if (in2) {
            stack.emplace_back(node.child2, t2);
        }
    }
}

}  // namespace Zyvo::Engine::detail
