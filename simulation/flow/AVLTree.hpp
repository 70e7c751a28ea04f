#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "simulation/flow/BinarySearchTree.hpp"

namespace Zyvo::Util::Collections {

// A tree node that also keeps the height of its subtree (a leaf has height 1).
template <class T>
class AVLTreeNode : public BinaryTreeNode<T> {
    using Base = BinaryTreeNode<T>;

public:
    using Ptr = std::shared_ptr<AVLTreeNode>;

    AVLTreeNode() = default;
    explicit AVLTreeNode(T data) : Base(std::move(data)) {}
    AVLTreeNode(T data, Ptr left, Ptr right) : Base(std::move(data), std::move(left), std::move(right)) {}
    AVLTreeNode(T data, Ptr left, Ptr right, AVLTreeNode* parent)
        : Base(std::move(data), std::move(left), std::move(right), parent) {}

    Ptr Left() const { return std::static_pointer_cast<AVLTreeNode>(Base::Left()); }
    Ptr Right() const { return std::static_pointer_cast<AVLTreeNode>(Base::Right()); }
    AVLTreeNode* Parent() const { return static_cast<AVLTreeNode*>(Base::Parent()); }

    int Height = 1;
};

// A search tree that rebalances after every insertion and, unlike the plain tree, after every removal.
// Heights are kept in the nodes and brought up to date along the changed path.
template <class T>
class AVLTree : public BinarySearchTree<T> {
    using Base = BinarySearchTree<T>;
    using Node = BinaryTreeNode<T>;

public:
    using AVLNode = AVLTreeNode<T>;

    AVLTree() = default;
    explicit AVLTree(Comparer<T> comparer) : Base(std::move(comparer)) {}

    AVLNode* Root() const { return static_cast<AVLNode*>(this->root.get()); }

    void Add(const T& data) override { Base::Add(std::make_shared<AVLNode>(data)); }
    // Only AVL nodes go into the tree: another node gives its element.
    void Add(typename Node::Ptr node) override {
        if (std::dynamic_pointer_cast<AVLNode>(node)) {
            Base::Add(std::move(node));
        } else if (node) {
            Add(node->Data());
        }
    }

    virtual void balanceAt(AVLNode* node, int balance) {
        if (Base::DebugOn()) Base::Debug("balanceAt of " + ItemText(node->Data()));
        if (balance == -2) {
            int left = getBalance(node->Left().get());
            if (left == -1 || left == 0) {
                rotateRight(node);
            } else if (left == 1) {
                rotateLeft(node->Left().get());
                rotateRight(node);
            }
        } else if (balance == 2) {
            int right = getBalance(node->Right().get());
            if (right == 0 || right == 1) {
                rotateLeft(node);
            } else if (right == -1) {
                rotateRight(node->Right().get());
                rotateLeft(node);
            }
        }
    }
    virtual int getBalance(AVLNode* node) const {
        if (node == nullptr) return 0;
        return GetHeight(node->Right().get()) - GetHeight(node->Left().get());
    }
    virtual int GetHeight() const { return GetHeight(Root()); }
    virtual int GetHeight(const T& value) const {
        return GetHeight(static_cast<AVLNode*>(this->Find(value)));
    }
    virtual int GetHeight(AVLNode* node) const { return node == nullptr ? 0 : node->Height; }
    virtual void rotateLeft(AVLNode* node) {
        if (node == nullptr || !node->Right()) return;
        Rotate(node, false);
    }
    virtual void rotateRight(AVLNode* node) {
        if (node == nullptr || !node->Left()) return;
        Rotate(node, true);
    }
    virtual int GetDepth(const T& value) const { return GetDepth(static_cast<AVLNode*>(this->Find(value))); }
    virtual int GetDepth(AVLNode* node) const {
        int depth = 0;
        for (Node* n = node != nullptr ? node->Parent() : nullptr; n != nullptr; n = n->Parent()) ++depth;
        return depth;
    }

protected:
    void Added(Node* node) override { Rebalance(static_cast<AVLNode*>(node)->Parent()); }
    void Removed(Node* node) override { Rebalance(static_cast<AVLNode*>(node)); }

private:
    // Walks up from node, following the parent links as each rotation leaves them.
    void Rebalance(AVLNode* node) {
        for (AVLNode* n = node; n != nullptr; n = n->Parent()) {
            Update(n);
            int balance = getBalance(n);
            if (std::abs(balance) >= 2) balanceAt(n, balance);
        }
    }
    void Update(AVLNode* node) const {
        node->Height = 1 + std::max(GetHeight(node->Left().get()), GetHeight(node->Right().get()));
    }
    // The child on the given side takes the node's place; the node goes beneath it on the other side.
    void Rotate(AVLNode* node, bool right) {
        typename Node::Ptr& link = this->LinkOf(node);
        typename Node::Ptr self = link;
        Node* parent = node->Parent();
        typename Node::Ptr child = right ? self->Left() : self->Right();
        if (right) {
            self->SetLeft(child->Right());
            child->SetRight(self);
        } else {
            self->SetRight(child->Left());
            child->SetLeft(self);
        }
        child->SetParent(parent);
        link = child;
        Update(node);
        Update(static_cast<AVLNode*>(child.get()));
    }
};

}  // namespace Zyvo::Util::Collections
