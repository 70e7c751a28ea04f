#include "engine/physics/detail/AabbTree.hpp"

#include <algorithm>
#include <cstdlib>

namespace Zyvo::Engine::detail {

namespace {
// Room for small moves, so that a leaf that jitters is not re-inserted every step.
constexpr float FatMargin = 0.05f;
}  // namespace

int AabbTree::Allocate() {
    if (_free == Null) {
        _nodes.emplace_back();
        return static_cast<int>(_nodes.size()) - 1;
    }
    int index = _free;
    _free = N(index).parent;
    N(index) = Node{};
    return index;
}

void AabbTree::Free(int node) {
    N(node).parent = _free;
    N(node).height = -1;
    _free = node;
}

int AabbTree::Insert(const Aabb& box, std::uint32_t user) {
    int leaf = Allocate();
    N(leaf).box = box.Expanded(FatMargin);
    N(leaf).user = user;
    N(leaf).height = 0;
    InsertLeaf(leaf);
    ++_leafCount;
    return leaf;
}

void AabbTree::Remove(int leaf) {
    RemoveLeaf(leaf);
    Free(leaf);
    --_leafCount;
}

bool AabbTree::Move(int leaf, const Aabb& box) {
    if (N(leaf).box.Contains(box)) return false;
    RemoveLeaf(leaf);
    N(leaf).box = box.Expanded(FatMargin);
    InsertLeaf(leaf);
    return true;
}

void AabbTree::InsertLeaf(int leaf) {
    if (_root == Null) {
        _root = leaf;
        N(leaf).parent = Null;
        return;
    }
    // Walk down toward the sibling that makes the new parent cheapest: a new parent costs twice its area,
    // and every ancestor on the way grows by the leaf.
    Aabb leafBox = N(leaf).box;
    int index = _root;
    while (!N(index).IsLeaf()) {
        const Node& node = N(index);
        float area = node.box.Area();
        float combined = Aabb::Union(node.box, leafBox).Area();
        float cost = 2 * combined;
        float inheritance = 2 * (combined - area);
        auto descend = [&](int child) {
            Aabb merged = Aabb::Union(N(child).box, leafBox);
            if (N(child).IsLeaf()) return merged.Area() + inheritance;
            return merged.Area() - N(child).box.Area() + inheritance;
        };
        float cost1 = descend(node.child1);
        float cost2 = descend(node.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    int sibling = index;
    int oldParent = N(sibling).parent;
    int newParent = Allocate();
    N(newParent).parent = oldParent;
    N(newParent).box = Aabb::Union(leafBox, N(sibling).box);
    N(newParent).height = N(sibling).height + 1;
    N(newParent).child1 = sibling;
    N(newParent).child2 = leaf;
    N(sibling).parent = newParent;
    N(leaf).parent = newParent;
    if (oldParent == Null) {
        _root = newParent;
    } else if (N(oldParent).child1 == sibling) {
        N(oldParent).child1 = newParent;
    } else {
        N(oldParent).child2 = newParent;
    }
    // Refit and rebalance the ancestors.
    for (index = N(leaf).parent; index != Null; index = N(index).parent) {
        index = Balance(index);
        Node& node = N(index);
        node.height = 1 + std::max(N(node.child1).height, N(node.child2).height);
        node.box = Aabb::Union(N(node.child1).box, N(node.child2).box);
    }
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == _root) {
        _root = Null;
        return;
    }
    int parent = N(leaf).parent;
    int grandParent = N(parent).parent;
    int sibling = N(parent).child1 == leaf ? N(parent).child2 : N(parent).child1;
    if (grandParent == Null) {
        _root = sibling;
        N(sibling).parent = Null;
        Free(parent);
        return;
    }
    if (N(grandParent).child1 == parent) {
        N(grandParent).child1 = sibling;
    } else {
        N(grandParent).child2 = sibling;
    }
    N(sibling).parent = grandParent;
    Free(parent);
    for (int index = grandParent; index != Null; index = N(index).parent) {
        index = Balance(index);
        Node& node = N(index);
        node.box = Aabb::Union(N(node.child1).box, N(node.child2).box);
        node.height = 1 + std::max(N(node.child1).height, N(node.child2).height);
    }
}

// When one child of `a` is two levels taller than the other, the taller child's taller child moves up to
// take a's place in the tree and a becomes its child. Returns the node now at a's place.
int AabbTree::Balance(int a) {
    Node& A = N(a);
    if (A.IsLeaf() || A.height < 2) return a;
    int b = A.child1, c = A.child2;
    int balance = N(c).height - N(b).height;
    if (balance > 1 || balance < -1) {
        int up = balance > 1 ? c : b;     // the taller child
        int other = balance > 1 ? b : c;  // the shorter child
        Node& U = N(up);
        int f = U.child1, g = U.child2;
        // `up` takes a's place.
        U.child1 = a;
        U.parent = A.parent;
        A.parent = up;
        if (U.parent == Null) {
            _root = up;
        } else if (N(U.parent).child1 == a) {
            N(U.parent).child1 = up;
        } else {
            N(U.parent).child2 = up;
        }
        // The taller grandchild stays under `up`, the shorter one goes to `a` beside a's shorter child.
        int keep = N(f).height > N(g).height ? f : g;
        int give = keep == f ? g : f;
        U.child2 = keep;
        A.child1 = other;
        A.child2 = give;
        N(give).parent = a;
        N(other).parent = a;
        A.box = Aabb::Union(N(other).box, N(give).box);
        A.height = 1 + std::max(N(other).height, N(give).height);
        U.box = Aabb::Union(A.box, N(keep).box);
        U.height = 1 + std::max(A.height, N(keep).height);
        return up;
    }
    return a;
}

}  // namespace Zyvo::Engine::detail
