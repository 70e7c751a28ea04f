/*
 * Keeps unique elements in comparer order on a stack of linked lists, so that a search skips ahead
 * on the sparse upper levels and finishes on level 0, which links every element. Add and Remove
 * get their splice points from Locate, the neighbour queries use Walk, and Contains makes its own
 * descent that stops at the first match. The head node carries no element, and its height is the
 * height of the list. The links, _count and _max must change together, because the queries take a
 * nonzero count as proof that the links they follow exist.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/ISortedCollection.hpp"
#include "simulation/flow/NoSuchItemException.hpp"
#include "simulation/flow/SkipListNode.hpp"
#include "simulation/flow/detail/ItemText.hpp"

namespace Zyvo::Util::Collections {

// A sorted collection of unique elements on random levels (probability 0.5 per extra level). Enumeration
// follows the live level-0 links; a node removed under an enumerator stays alive until it moves on.
template <class T>
class SkipList : public ISortedCollection<T> {
    using Node = SkipListNode<T>;
    using NodePtr = std::shared_ptr<Node>;

public:
    // The negative seed makes the tower heights differ from run to run; a seed of 0 or more gives
    // a repeatable sequence of draws.
    SkipList() : SkipList(-1, nullptr) {}
    explicit SkipList(int randomSeed) : SkipList(randomSeed, nullptr) {}
    explicit SkipList(Comparer<T> comparer) : SkipList(-1, std::move(comparer)) {}
    // A negative seed seeds the generator from the clock.
    SkipList(int randomSeed, Comparer<T> comparer)
        : _head(std::make_shared<Node>(1)),
          _rndNum(randomSeed < 0 ? static_cast<std::uint64_t>(
                                       std::chrono::high_resolution_clock::now().time_since_epoch().count())
                                 : static_cast<std::uint64_t>(randomSeed)),
          comparer(comparer ? std::move(comparer) : DefaultComparer<T>()) {}
    // A memberwise copy would share the head, so a change through one list would alter the other
    // behind its _count and _max.
    SkipList(const SkipList&) = delete;
    SkipList& operator=(const SkipList&) = delete;
    // The list moved from is left with a null head. Unlink tests for that, so it can still be
    // destroyed, but most other methods would dereference the null pointer.
    SkipList(SkipList&&) noexcept = default;
    ~SkipList() override { Unlink(); }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(NodePtr node) : _node(std::move(node)) {}
        reference operator*() const { return _node->Data; }
        pointer operator->() const { return &_node->Data; }
        iterator& operator++() {
            // A node dropped by Unlink has height 0 and ends the enumeration here. A node taken
            // out by Remove keeps its links, so the enumerator goes on to the successor it had at
            // that moment.
            NodePtr next = _node->Height() > 0 ? (*_node)[0] : nullptr;
            _node = std::move(next);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._node == b._node; }

    private:
        NodePtr _node;
    };

    iterator begin() const { return iterator((*_head)[0]); }
    iterator end() const { return iterator(); }

    void Add(const T& value) override {
        // update[0] is the last node smaller than value, so its successor is either the equal
        // element or the place to insert before.
        std::vector<Node*> update = Locate(value);
        const NodePtr& next = (*update[0])[0];
        if (next && comparer(next->Data, value) == 0) {
            throw Zyvo::ArgumentException("SkipList.Add no duplicates allowed" + ItemText(value));
        }
        int headHeight = _head->Height();
        // The list grows by at most one level per insertion, which is why one IncrementHeight
        // below is enough.
        int height = ChooseRandomHeight(headHeight + 1);
        auto node = std::make_shared<Node>(value, height);
        ++_count;
        if (!_max || comparer(value, _max->Data) > 0) _max = node;
        // Growing the head may reallocate its links; update stays usable because it holds nodes
        // and not references to links. On the new top level the node has no successor, so its link
        // there stays null.
        if (height > headHeight) {
            _head->IncrementHeight();
            (*_head)[headHeight] = node;
        }
        // The node must take over the old link before its predecessor is pointed at it, or it
        // would link to itself. Putting 20 between 10 and 30, 20 first gets the link to 30, then
        // 10 gets the link to 20.
        for (int level = 0; level < height && level < headHeight; ++level) {
            (*node)[level] = (*update[level])[level];
            (*update[level])[level] = node;
        }
    }

    bool Remove(const T& value) override {
        if (_count == 0) return false;
        std::vector<Node*> update = Locate(value);
        // This owning copy keeps the node alive while its links are read below, after the list has
        // let go of it.
        NodePtr node = (*update[0])[0];
        if (!node || comparer(node->Data, value) != 0) return false;
        --_count;
        // A node occupies levels 0 up to its height without gaps, so the first level whose
        // predecessor does not link to it ends the work. The node's own links are left intact for
        // enumerators standing on it.
        for (int level = 0; level < _head->Height() && (*update[level])[level] == node; ++level) {
            (*update[level])[level] = (*node)[level];
        }
        // Drops at most one empty top level per removal and never level 0, which Locate and Min
        // index without a check.
        int top = _head->Height() - 1;
        if (top > 0 && !(*_head)[top]) _head->DecrementHeight();
        // Must follow the unlinking, or FindLast would find the removed node again. It gives null
        // once the list is empty.
        if (node == _max) _max = FindLast();
        return true;
    }

    bool Contains(const T& value) override {
        Node* current = _head.get();
        // Each pass either goes down a level or moves forward, so the loop ends. Unlike Locate it
        // can stop on an upper level, because it needs no predecessors.
        for (int level = _head->Height() - 1; level >= 0;) {
            Node* next = (*current)[level].get();
            if (next == nullptr) {
                --level;
                continue;
            }
            int c = comparer(next->Data, value);
            ++_comparisons;
            if (c == 0) return true;
            if (c > 0) {
                --level;
            } else {
                current = next;
            }
        }
        return false;
    }

    void Clear() override {
        Unlink();
        // Unlink leaves the old head with height 0, so a fresh one with level 0 is needed before
        // the next Add. The comparison counter is not reset.
        _head = std::make_shared<Node>(1);
        _count = 0;
        _max = nullptr;
    }

    int Count() const override { return _count; }
    int Height() const { return _head->Height(); }
    std::int64_t Comparisons() const { return _comparisons; }
    void ResetComparisons() { _comparisons = 0; }
    const Comparer<T>& GetComparer() const override { return comparer; }

    T Min() override {
        if (_count == 0) throw NoSuchItemException("No Min() found");
        return (*_head)[0]->Data;
    }
    T DeleteMin() override {
        if (_count == 0) throw NoSuchItemException("No Min() found to delete");
        // Copied out first, since the node may be freed as soon as Remove returns.
        T value = (*_head)[0]->Data;
        Remove(value);
        return value;
    }
    T Max() override {
        if (_count == 0 || !_max) throw NoSuchItemException("No Max() found");
        return _max->Data;
    }
    T DeleteMax() override {
        T value = Max();
        Remove(value);
        return value;
    }

    bool TryPredecessor(const T& item, T& res) override {
        res = T{};
        // An item above the minimum guarantees at least one smaller node, so Walk cannot return
        // the head with its empty Data. Passing no equal pointer makes Walk go down to level 0
        // even past a match.
        if (_count == 0 || comparer(item, Min()) <= 0) return false;
        Node* current = Walk(item, nullptr);
        res = current->Data;
        return true;
    }
    bool TrySuccessor(const T& item, T& res) override {
        res = T{};
        if (_count == 0 || comparer(item, Max()) >= 0) return false;
        Node* equal = nullptr;
        Node* current = Walk(item, &equal);
        // After a match Walk may have stopped on an upper level, where current need not be the
        // direct predecessor, so the successor is read from the equal node. In 10, 20, 30 the item
        // 20 gives 30 through its own node, and 15 gives 20 through node 10. The test against Max
        // guarantees that the link is not null.
        res = equal != nullptr ? (*equal)[0]->Data : (*current)[0]->Data;
        return true;
    }
    bool TryWeakPredecessor(const T& item, T& res) override {
        res = T{};
        if (_count == 0 || comparer(item, Min()) < 0) return false;
        Node* equal = nullptr;
        Node* current = Walk(item, &equal);
        // On a match the caller's item is returned, not the stored element, which matters when the
        // comparer calls distinguishable values equal.
        res = equal != nullptr ? item : current->Data;
        return true;
    }
    bool TryWeakSuccessor(const T& item, T& res) override {
        res = T{};
        if (_count == 0 || comparer(item, Max()) > 0) return false;
        Node* equal = nullptr;
        Node* current = Walk(item, &equal);
        res = equal != nullptr ? item : (*current)[0]->Data;
        return true;
    }
    T Predecessor(const T& item) override { return Require(&SkipList::TryPredecessor, item); }
    T Successor(const T& item) override { return Require(&SkipList::TrySuccessor, item); }
    T WeakPredecessor(const T& item) override { return Require(&SkipList::TryWeakPredecessor, item); }
    T WeakSuccessor(const T& item) override { return Require(&SkipList::TryWeakSuccessor, item); }

    void RemoveRangeFrom(const T& low) override { RemoveSortedRangeFrom<T>(*this, low); }
    void RemoveRangeFromTo(const T&, const T&) override {
        throw Zyvo::NotSupportedException("The method or operation is not implemented.");
    }
    void RemoveRangeTo(const T& high) override { RemoveSortedRangeTo<T>(*this, high); }

    void CopyTo(std::vector<T>* array) { CopyTo(array, 0); }
    void CopyTo(std::vector<T>* array, int index) override {
        if (array == nullptr) throw Zyvo::ArgumentNullException::For("array", "array is null");
        if (index < 0) throw Zyvo::ArgumentOutOfRangeException::For("index", "index is less than 0");
        if (static_cast<std::size_t>(index) > array->size()) {
            throw ArithmeticException("index is greater than the length of array");
        }
        // The check above keeps this unsigned subtraction from wrapping. With 5 cells, index 3 and
        // 3 elements, 5 - 3 = 2 is too few and it fails; an index equal to the size passes only
        // for an empty list.
        if (array->size() - static_cast<std::size_t>(index) < static_cast<std::size_t>(_count)) {
            throw Zyvo::ArgumentException(
                "insufficient space in array to store skip list starting at specified index");
        }
        std::size_t cell = static_cast<std::size_t>(index);
        for (const T& value : *this) (*array)[cell++] = value;
    }

    std::string ToString() const {
        std::string text;
        for (Node* node = (*_head)[0].get(); node != nullptr; node = (*node)[0].get()) {
            text += ItemText(node->Data) + " [ H=" + std::to_string(node->Height());
            // Links are written from the top level down, so the last one shown is the next element
            // in order.
            for (int level = node->Height() - 1; level >= 0; --level) {
                const NodePtr& next = (*node)[level];
                text += " | " + (next ? ItemText(next->Data) : std::string("NULL"));
            }
            text += " ] ; ";
        }
        return text;
    }

protected:
    // At least one draw; one more than the levels added.
    virtual int ChooseRandomHeight(int maxLevel) {
        // With maxLevel 3, draws of 0.2 and 0.7 give height 2, while 0.2 and 0.4 reach 3 and a
        // third draw is made but cannot raise it. An override must return 1 to maxLevel: with less
        // than 1, Add would count a node that it never links.
        int level = 1;
        while (true) {
            double draw = std::uniform_real_distribution<double>(0.0, 1.0)(_rndNum);
            if (level >= maxLevel || draw >= _prob) return level;
            ++level;
        }
    }

private:
    // For each level, finds the last node smaller than value, or the head if there is none. The
    // raw pointers hold only until one of those nodes is removed.
    std::vector<Node*> Locate(const T& value) {
        std::vector<Node*> update(static_cast<std::size_t>(_head->Height()));
        Node* current = _head.get();
        for (int level = _head->Height() - 1; level >= 0; --level) {
            std::int64_t steps = 0;
            while ((*current)[level] && comparer((*current)[level]->Data, value) < 0) {
                current = (*current)[level].get();
                ++steps;
            }
            // Adds the forward steps, or one for a level without any, and not the number of
            // comparer calls; Walk and Contains count each comparison.
            _comparisons += steps > 0 ? steps : 1;
            update[static_cast<std::size_t>(level)] = current;
        }
        return update;
    }

    // The last node smaller than item; *equal is set to a node equal to it when the walk meets one.
    Node* Walk(const T& item, Node** equal) {
        Node* current = _head.get();
        for (int level = _head->Height() - 1; level >= 0; --level) {
            while (Node* next = (*current)[level].get()) {
                ++_comparisons;
                int c = comparer(next->Data, item);
                if (c == 0 && equal != nullptr) {
                    *equal = next;
                    return current;
                }
                // The next node is not smaller, so the search continues one level down from the
                // same node.
                if (c >= 0) break;
                current = next;
            }
        }
        return current;
    }

    T Require(bool (SkipList::*search)(const T&, T&), const T& item) {
        T res;
        // The Try methods are virtual, so the call through the member pointer reaches an override
        // in a derived class.
        if (!(this->*search)(item, res))
            throw NoSuchItemException("No Predecessor for item " + ItemText(item));
        return res;
    }

    NodePtr FindLast() const {
        const NodePtr* last = nullptr;
        Node* current = _head.get();
        // Runs to the end of each level before going down, so it passes over most nodes of a long
        // list. It remembers the address of the link and copies the shared pointer only once, on
        // return.
        for (int level = _head->Height() - 1; level >= 0; --level) {
            while ((*current)[level]) {
                last = &(*current)[level];
                current = last->get();
            }
        }
        return last != nullptr ? *last : nullptr;
    }

    // Drops the level-0 chain one node at a time, so that a long list is not freed by deep recursion. An
    // enumerator standing on a dropped node ends there.
    void Unlink() {
        if (!_head || _head->Height() == 0) return;
        // The chain must be taken over before the head's links are cleared; otherwise dropping the
        // first node would free the rest recursively.
        NodePtr node = std::move((*_head)[0]);
        _head->Neighbors.Clear();
        _max = nullptr;
        while (node) {
            // Taken before the node's links are cleared, since that link may be the last owner of
            // the rest of the chain.
            NodePtr next = node->Height() > 0 ? (*node)[0] : nullptr;
            node->Neighbors.Clear();
            node = std::move(next);
        }
    }

    // Has at least one level except after Unlink or a move.
    NodePtr _head;
    double _prob = 0.5;
    std::int64_t _comparisons = 0;
    int _count = 0;
    std::mt19937_64 _rndNum;
    // The node with the largest element, kept so that Max needs no walk; null when the list is
    // empty.
    NodePtr _max;
    Comparer<T> comparer;
};

}  // namespace Zyvo::Util::Collections
