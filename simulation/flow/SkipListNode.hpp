#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Zyvo::Util::Collections {

template <class T>
class SkipListNode;

// The forward links of a skip-list node, level 0 first. Nodes are shared, so that a node removed while an
// enumerator stands on it stays valid and still leads on.
template <class T>
class SkipListNodeList {
public:
    using NodePtr = std::shared_ptr<SkipListNode<T>>;

    SkipListNodeList() = default;
    explicit SkipListNodeList(int height) : _nodes(static_cast<std::size_t>(height < 0 ? 0 : height)) {}

    // The first entry whose data equals value by the data's own equality.
    NodePtr FindByValue(const T& value) const {
        for (const NodePtr& node : _nodes) {
            if (node && node->Data == value) return node;
        }
        return nullptr;
    }
    void IncrementHeight() { _nodes.emplace_back(); }
    void DecrementHeight() {
        if (!_nodes.empty()) _nodes.pop_back();
    }
    int Count() const { return static_cast<int>(_nodes.size()); }
    NodePtr& operator[](int index) { return _nodes[static_cast<std::size_t>(index)]; }
    const NodePtr& operator[](int index) const { return _nodes[static_cast<std::size_t>(index)]; }
    void Clear() { _nodes.clear(); }

private:
    std::vector<NodePtr> _nodes;
};

template <class T>
class SkipListNode {
public:
    SkipListNode() = default;
    explicit SkipListNode(int height) : Neighbors(height) {}
    SkipListNode(T value, int height) : Data(std::move(value)), Neighbors(height) {}
    explicit SkipListNode(T data, SkipListNodeList<T> neighbors)
        : Data(std::move(data)), Neighbors(std::move(neighbors)) {}

    int Height() const { return Neighbors.Count(); }
    std::shared_ptr<SkipListNode>& operator[](int level) { return Neighbors[level]; }
    const std::shared_ptr<SkipListNode>& operator[](int level) const { return Neighbors[level]; }
    void IncrementHeight() { Neighbors.IncrementHeight(); }
    void DecrementHeight() { Neighbors.DecrementHeight(); }

    T Data{};
    SkipListNodeList<T> Neighbors;
};

}  // namespace Zyvo::Util::Collections
