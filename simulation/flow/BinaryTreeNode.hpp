#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Zyvo::Util::Collections {

enum class TraversalMethod : int { Preorder = 0, Inorder = 1, Postorder = 2 };

// A node of a binary tree: it owns its children and points back at its parent. Setting a child makes
// this node the child's parent; the constructors store the links as given.
template <class T>
class BinaryTreeNode {
public:
    using Ptr = std::shared_ptr<BinaryTreeNode>;

    BinaryTreeNode() = default;
    explicit BinaryTreeNode(T data) : data(std::move(data)) {}
    BinaryTreeNode(T data, Ptr left, Ptr right)
        : data(std::move(data)), leftchild(std::move(left)), rightchild(std::move(right)) {}
    BinaryTreeNode(T data, Ptr left, Ptr right, BinaryTreeNode* parent)
        : data(std::move(data)), leftchild(std::move(left)), rightchild(std::move(right)), parent(parent) {}
    BinaryTreeNode(const BinaryTreeNode&) = delete;
    BinaryTreeNode& operator=(const BinaryTreeNode&) = delete;
    virtual ~BinaryTreeNode() = default;

    const T& Data() const { return data; }
    void SetData(T value) { data = std::move(value); }
    const Ptr& Left() const { return leftchild; }
    void SetLeft(Ptr child) {
        leftchild = std::move(child);
        if (leftchild) leftchild->parent = this;
    }
    const Ptr& Right() const { return rightchild; }
    void SetRight(Ptr child) {
        rightchild = std::move(child);
        if (rightchild) rightchild->parent = this;
    }
    BinaryTreeNode* Parent() const { return parent; }
    void SetParent(BinaryTreeNode* node) { parent = node; }

    // Takes a subtree apart one node at a time, so that a deep one is not freed by deep recursion.
    static void Dismantle(Ptr node) {
        std::vector<Ptr> pending;
        if (node) pending.push_back(std::move(node));
        while (!pending.empty()) {
            Ptr n = std::move(pending.back());
            pending.pop_back();
            if (n->leftchild) pending.push_back(std::move(n->leftchild));
            if (n->rightchild) pending.push_back(std::move(n->rightchild));
            n->parent = nullptr;
        }
    }

private:
    T data{};
    Ptr leftchild;
    Ptr rightchild;
    BinaryTreeNode* parent = nullptr;
};

// A holder of one root node.
template <class T>
class BinaryTree {
public:
    ~BinaryTree() { Clear(); }
    const typename BinaryTreeNode<T>::Ptr& Root() const { return root; }
    void SetRoot(typename BinaryTreeNode<T>::Ptr node) { root = std::move(node); }
    void Clear() { BinaryTreeNode<T>::Dismantle(std::move(root)); }

private:
    typename BinaryTreeNode<T>::Ptr root;
};

}  // namespace Zyvo::Util::Collections
