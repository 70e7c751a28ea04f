/*
 * Stores ordered elements in linked nodes and finds them, or their neighbours, by comparing from
 * the root downward. Add and Remove relink the tree and keep count, _min and _max in step with it,
 * so Min, Max and the early range tests of the Try methods need no walk. The Try methods report a
 * missing neighbour by returning false, while Predecessor, Successor and their weak forms go
 * through Require and throw. A derived tree can rebalance in Added and Removed, which run after
 * links and bookkeeping are done.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/BinaryTreeNode.hpp"
#include "simulation/flow/ISortedCollection.hpp"
#include "simulation/flow/NoSuchItemException.hpp"
#include "simulation/flow/detail/ItemText.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Util::Collections {

// An unbalanced search tree of unique elements that remembers its smallest and largest node. Traversals
// walk the tree as it is while they run; the tree must not change under one.
template <class T>
class BinarySearchTree : public ISortedCollection<T> {
public:
    using Node = BinaryTreeNode<T>;
    using NodePtr = typename Node::Ptr;

    // One of the three orders, with an explicit stack.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        // Advances once, so a new iterator already stands on its first element. For an empty tree
        // _current stays null, which equals end().
        iterator(Node* root, TraversalMethod method) : _method(method) {
            if (root == nullptr) return;
            if (method == TraversalMethod::Inorder) {
                PushLeftSpine(root);
            } else {
                _stack.push_back({root, false});
            }
            Advance();
        }
        reference operator*() const { return _current->Data(); }
        pointer operator->() const { return &_current->Data(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            Advance();
            return before;
        }
        // Only the current node counts, so two finished iterators are equal whatever their tree or
        // order.
        friend bool operator==(const iterator& a, const iterator& b) { return a._current == b._current; }

    private:
        // Stacks a node and its chain of left children, leaving the smallest on top.
        void PushLeftSpine(Node* node) {
            for (; node != nullptr; node = node->Left().get()) _stack.push_back({node, false});
        }
        void Advance() {
            _current = nullptr;
            while (!_stack.empty()) {
                auto [node, processed] = _stack.back();
                _stack.pop_back();
                switch (_method) {
                    case TraversalMethod::Preorder:
                        // Right goes on first so that left comes off first: a root 2 with children
                        // 1 and 3 gives 2, 1, 3.
                        if (node->Right()) _stack.push_back({node->Right().get(), false});
                        if (node->Left()) _stack.push_back({node->Left().get(), false});
                        _current = node;
                        return;
                    case TraversalMethod::Inorder:
                        // The left subtree has been given out by now, so the right one must come
                        // before the ancestors still on the stack.
                        PushLeftSpine(node->Right().get());
                        _current = node;
                        return;
                    case TraversalMethod::Postorder:
                        if (processed) {
                            _current = node;
                            return;
                        }
                        // On its first visit the node goes back, flagged, beneath its children,
                        // and is given out when it comes off again: 2 with children 1 and 3 gives
                        // 1, 3, 2.
                        _stack.push_back({node, true});
                        if (node->Right()) _stack.push_back({node->Right().get(), false});
                        if (node->Left()) _stack.push_back({node->Left().get(), false});
                        // Leaves only the switch; the loop goes on with a child, or with the
                        // flagged node itself if it is a leaf.
                        break;
                }
            }
        }

        TraversalMethod _method = TraversalMethod::Inorder;
        // Nodes still to visit. The flag matters to Postorder alone, and the raw pointers keep no
        // node alive.
        std::vector<std::pair<Node*, bool>> _stack;
        Node* _current = nullptr;
    };

    // A traversal order over the tree, evaluated as it is enumerated.
    class Traversal {
    public:
        // Keeps a bare pointer, so the tree must outlive it. The root is read in begin, so each
        // loop starts from the tree as it is then.
        Traversal(const BinarySearchTree* tree, TraversalMethod method) : _tree(tree), _method(method) {}
        iterator begin() const { return iterator(_tree->root.get(), _method); }
        iterator end() const { return iterator(); }

    private:
        const BinarySearchTree* _tree;
        TraversalMethod _method;
    };

    BinarySearchTree() : comparer(DefaultComparer<T>()) {}
    // An empty comparer falls back on the default order. Inside the initializer the name means the
    // parameter, not the member.
    explicit BinarySearchTree(Comparer<T> comparer)
        : comparer(comparer ? std::move(comparer) : DefaultComparer<T>()) {}
    BinarySearchTree(const BinarySearchTree&) = delete;
    BinarySearchTree& operator=(const BinarySearchTree&) = delete;
    ~BinarySearchTree() override { Node::Dismantle(std::move(root)); }

    iterator begin() const { return GetEnumerator(); }
    iterator end() const { return iterator(); }
    virtual iterator GetEnumerator() const { return iterator(root.get(), TraversalMethod::Inorder); }
    virtual iterator GetEnumerator(TraversalMethod method) const { return iterator(root.get(), method); }
    Traversal Preorder() const { return Traversal(this, TraversalMethod::Preorder); }
    Traversal Inorder() const { return Traversal(this, TraversalMethod::Inorder); }
    Traversal Postorder() const { return Traversal(this, TraversalMethod::Postorder); }

    const NodePtr& Root() const { return root; }

    void Add(const T& data) override { Add(std::make_shared<Node>(data)); }

    // Links in the given node itself, which must not be null and must have no children, because
    // count rises by one.
    virtual void Add(NodePtr node) {
        if (!root) {
            root = node;
            // The first node is both smallest and largest, and it returns without a call to Added.
            _min = _max = node.get();
            ++count;
            return;
        }
        Node* current = root.get();
        Node* parent = nullptr;
        int c = 0;
        while (current != nullptr) {
            // Negative means the current element is the smaller one, so the new node belongs to
            // its right. A duplicate throws before anything is linked or counted.
            c = comparer(current->Data(), node->Data());
            if (c == 0) {
                throw Zyvo::ArgumentException("BinarySearchTree.Add no duplicates allowed" +
                                              ItemText(node->Data()));
            }
            parent = current;
            current = c < 0 ? current->Right().get() : current->Left().get();
        }
        ++count;
        if (c < 0) {
            parent->SetRight(node);
            // The largest node has no right child, so _max changes only when the new node hangs
            // there. With 5 and 8 stored, 9 lands right of 8 and becomes _max, while 6 lands left
            // of 8 and changes neither end.
            if (parent == _max) _max = node.get();
        } else {
            parent->SetLeft(node);
            if (parent == _min) _min = node.get();
        }
        Added(node.get());
    }

    bool Contains(const T& data) override { return Find(data) != nullptr; }

    Node* Find(const T& data) const {
        Node* current = root.get();
        while (current != nullptr) {
            int c = comparer(current->Data(), data);
            if (c == 0) return current;
            current = c > 0 ? current->Left().get() : current->Right().get();
        }
        return nullptr;
    }

    // Finds the node and its parent, picks a replacement from the node's subtrees, links it in and
    // then repairs _min and _max. An absent element returns false and leaves the tree as it was.
    bool Remove(const T& data) override {
        if (DebugOn()) Debug("BST.Remove(" + ItemText(data) + ")");
        Node* current = root.get();
        Node* parent = nullptr;
        while (current != nullptr) {
            int c = comparer(current->Data(), data);
            if (c == 0) break;
            parent = current;
            current = c > 0 ? current->Left().get() : current->Right().get();
        }
        if (current == nullptr) return false;
        --count;
        // Holds a share in the node until the end, since relinking could otherwise free it while
        // it is still read below.
        NodePtr removed =
            parent == nullptr ? root : (parent->Left().get() == current ? parent->Left() : parent->Right());
        NodePtr replacement;
        // The lowest node whose subtree changed.
        Node* changed = parent;
        if (!removed->Right()) {
            // Without a right subtree the left child moves up; it is null for a leaf.
            replacement = removed->Left();
        } else if (!removed->Right()->Left()) {
            // The right child is the next larger element, so it moves up and takes over the left
            // subtree.
            replacement = removed->Right();
            replacement->SetLeft(removed->Left());
            changed = replacement.get();
        } else {
            // The next larger element is the leftmost node of the right subtree. Removing 5 from 5
            // (3, 8 (6, 9)) puts 6 in its place, with 3 on its left and 8 on its right, and
            // changed is 8.
            NodePtr successorparent = removed->Right();
            NodePtr successor = successorparent->Left();
            while (successor->Left()) {
                successorparent = successor;
                successor = successor->Left();
            }
            // Must come before SetRight below, which overwrites the successor's own right subtree.
            successorparent->SetLeft(successor->Right());
            successor->SetLeft(removed->Left());
            successor->SetRight(removed->Right());
            replacement = successor;
            changed = successorparent.get();
        }
        bool wasmin = removed.get() == _min;
        bool wasmax = removed.get() == _max;
        if (parent == nullptr) {
            root = replacement;
            // LinkOf recognises the root by its null parent.
            if (root) root->SetParent(nullptr);
        } else if (parent->Left() == removed) {
            parent->SetLeft(replacement);
        } else {
            parent->SetRight(replacement);
        }
        if (count == 0) {
            _min = _max = nullptr;
        } else if (wasmax) {
            // The largest node leaves at most a left subtree, so the new maximum is found by
            // walking right from the parent. Removing 9 from 5 (3, 9 (7)) hangs 7 under 5, and
            // _max becomes 7.
            Node* n = parent != nullptr ? parent : root.get();
            while (n->Right()) n = n->Right().get();
            _max = n;
        }
        if (wasmin) {
            if (DebugOn()) Debug("Removing min " + ItemText(removed->Data()));
            if (count == 0) {
                if (DebugOn()) Debug("Min is null ");
            } else {
                // The mirror case: the smallest node leaves at most a right subtree, so the walk
                // goes left from the parent or the new root.
                Node* n = parent != nullptr ? parent : root.get();
                // Logs where the walk starts; the later line logs the minimum it reached.
                if (DebugOn()) Debug("New min " + ItemText(n->Data()));
                while (n->Left()) n = n->Left().get();
                _min = n;
                if (DebugOn()) Debug("2New min " + ItemText(n->Data()));
            }
        }
        // A caller of Add(NodePtr) may still share this node, so it must not go on holding or
        // pointing to parts of the tree.
        removed->SetLeft(nullptr);
        removed->SetRight(nullptr);
        removed->SetParent(nullptr);
        // Called last, when count, _min and _max are final. The argument is null only if the
        // removed root had no right child.
        Removed(changed);
        return true;
    }

    // Drops all nodes at once, without calling Removed.
    void Clear() override {
        Node::Dismantle(std::move(root));
        root = nullptr;
        count = 0;
        _min = _max = nullptr;
    }
    int Count() const override { return count; }
    const Comparer<T>& GetComparer() const override { return comparer; }

    T Min() override {
        if (_min == nullptr) throw NoSuchItemException("No Min() found");
        return _min->Data();
    }
    T DeleteMin() override {
        if (_min == nullptr) throw NoSuchItemException("No Min() found to delete");
        // Copied first, because Remove makes the tree let go of the node that holds it.
        T value = _min->Data();
        Remove(value);
        return value;
    }
    T Max() override {
        if (_max == nullptr) throw NoSuchItemException("No Max() found");
        return _max->Data();
    }
    T DeleteMax() override {
        T value = Max();
        Remove(value);
        return value;
    }

    // Strictly smaller neighbour: with 2, 5 and 8 stored, 5 gives 2, 9 gives 8, and 2 gives false.
    // T needs a default value, and res must not be the same object as item, since it is reset
    // before item is compared.
    bool TryPredecessor(const T& item, T& res) override {
        res = T{};
        // The count test has to come first, as _min is null in an empty tree.
        if (count == 0 || comparer(item, _min->Data()) <= 0) return false;
        return Below(item, res);
    }
    bool TrySuccessor(const T& item, T& res) override {
        res = T{};
        if (count == 0 || comparer(item, _max->Data()) >= 0) return false;
        return Above(item, res);
    }
    // An equal element counts as well: with 2, 5 and 8, both 5 and 6 give 5, and 1 gives false.
    bool TryWeakPredecessor(const T& item, T& res) override {
        res = T{};
        if (count == 0 || comparer(item, _min->Data()) < 0) return false;
        if (Find(item) != nullptr) {
            // Hands back the caller's value, not the stored element; the two can differ where the
            // comparer ignores part of T.
            res = item;
            return true;
        }
        return Below(item, res);
    }
    // With 2, 5 and 8, 5 gives 5, 6 gives 8, and 9 gives false.
    bool TryWeakSuccessor(const T& item, T& res) override {
        res = T{};
        if (count == 0) return false;
        if (comparer(item, _max->Data()) > 0) {
            if (DebugOn())
                Debug("TryWeakSuccessor no successor found for " + ItemText(item) +
                      " , current max = " + ItemText(_max->Data()));
            return false;
        }
        if (Find(item) != nullptr) {
            res = item;
            return true;
        }
        return Above(item, res);
    }
    T Predecessor(const T& item) override {
        return Require(&BinarySearchTree::TryPredecessor, item, "No Predecessor for item ");
    }
    T Successor(const T& item) override {
        return Require(&BinarySearchTree::TrySuccessor, item, "No Succesor for item ");
    }
    T WeakPredecessor(const T& item) override {
        return Require(&BinarySearchTree::TryWeakPredecessor, item, "No Predecessor for item ");
    }
    T WeakSuccessor(const T& item) override {
        return Require(&BinarySearchTree::TryWeakSuccessor, item, "No Predecessor for item ");
    }

    void RemoveRangeFrom(const T& low) override { RemoveSortedRangeFrom<T>(*this, low); }
    void RemoveRangeFromTo(const T&, const T&) override {
        throw Zyvo::NotSupportedException("The method or operation is not implemented.");
    }
    void RemoveRangeTo(const T& high) override { RemoveSortedRangeTo<T>(*this, high); }

    // Checks for room before writing anything.
    void CopyTo(std::vector<T>* array, int index) override { CopyTo(array, index, TraversalMethod::Inorder); }
    void CopyTo(std::vector<T>* array, int index, TraversalMethod method) {
        if (array == nullptr) throw Zyvo::ArgumentNullException::For("array", "array is null");
        // The first two tests keep the unsigned subtraction from wrapping. Size 5, index 3 and
        // count 3 leave 2 cells and throw; an index equal to the size passes only for an empty
        // tree.
        if (index < 0 || static_cast<std::size_t>(index) > array->size() ||
            array->size() - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
            throw Zyvo::ArgumentOutOfRangeException::For("index",
                                                         "Index was outside the bounds of the array.");
        }
        std::size_t cell = static_cast<std::size_t>(index);
        for (auto it = GetEnumerator(method); it != end(); ++it) (*array)[cell++] = *it;
    }

protected:
    // Hooks for a balancing tree: after a node was attached, and after a removal changed the subtree
    // of a node (null when the root changed).
    virtual void Added(Node*) {}
    virtual void Removed(Node*) {}

    // The owning link of a node: its parent's child link, or the root.
    NodePtr& LinkOf(Node* node) {
        // Assigning through the returned reference bypasses SetLeft and SetRight, so the caller
        // must keep the parent links right.
        Node* parent = node->Parent();
        if (parent == nullptr) return root;
        return const_cast<NodePtr&>(parent->Left().get() == node ? parent->Left() : parent->Right());
    }

    // Diagnostic lines go to the debug log, built only when it is on.
    static bool DebugOn() { return Zyvo::Utils::Environment::DebugEnabled(); }
    static void Debug(const std::string& line) {
        Zyvo::Utils::Environment::CurrentEnvironment()->DebugLog(line);
    }

    NodePtr root;
    int count = 0;
    // Non-owning pointers into the tree, both null exactly when it is empty.
    Node* _min = nullptr;
    Node* _max = nullptr;
    Comparer<T> comparer;

private:
    // The largest element below item, walking from the root once.
    bool Below(const T& item, T& res) const {
        // Each hit lies in the right subtree of the one before, so it is larger and may replace
        // it. For item 8 in 5 (2, 8), 5 is noted, 8 is not smaller, and the result is 5.
        bool found = false;
        for (Node* n = root.get(); n != nullptr;) {
            if (comparer(n->Data(), item) < 0) {
                res = n->Data();
                found = true;
                n = n->Right().get();
            } else {
                n = n->Left().get();
            }
        }
        return found;
    }
    bool Above(const T& item, T& res) const {
        bool found = false;
        // The mirror of Below: each later hit is smaller. For item 5 in 5 (2, 8), the walk passes
        // 5 and notes 8.
        for (Node* n = root.get(); n != nullptr;) {
            if (comparer(n->Data(), item) > 0) {
                res = n->Data();
                found = true;
                n = n->Left().get();
            } else {
                n = n->Right().get();
            }
        }
        return found;
    }
    // The member pointer names a virtual method, so an override in a derived tree is the one that
    // runs.
    T Require(bool (BinarySearchTree::*search)(const T&, T&), const T& item, const char* message) {
        T res;
        if (!(this->*search)(item, res)) throw NoSuchItemException(message + ItemText(item));
        return res;
    }
};

}  // namespace Zyvo::Util::Collections
