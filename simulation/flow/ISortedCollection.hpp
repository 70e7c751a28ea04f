#pragma once

#include <functional>
#include <vector>

namespace Zyvo::Util::Collections {

// The ordering of a sorted collection: negative, zero or positive as a is smaller than, equal to or
// greater than b.
template <class T>
using Comparer = std::function<int(const T&, const T&)>;

template <class T>
Comparer<T> DefaultComparer() {
    return [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); };
}

// A collection of unique elements in ascending order, with predecessor and successor queries.
template <class T>
class ISortedCollection {
public:
    virtual ~ISortedCollection() = default;

    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) = 0;
    // Fails without writing when the array is null or has no room for every element from index on.
    virtual void CopyTo(std::vector<T>* array, int index) = 0;
    virtual bool Remove(const T& item) = 0;
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const { return false; }

    virtual T Min() = 0;
    virtual T DeleteMin() = 0;
    virtual T Max() = 0;
    virtual T DeleteMax() = 0;
    virtual const Comparer<T>& GetComparer() const = 0;
    virtual bool TryPredecessor(const T& item, T& res) = 0;
    virtual bool TrySuccessor(const T& item, T& res) = 0;
    virtual bool TryWeakPredecessor(const T& item, T& res) = 0;
    virtual bool TryWeakSuccessor(const T& item, T& res) = 0;
    virtual T Predecessor(const T& item) = 0;
    virtual T Successor(const T& item) = 0;
    virtual T WeakPredecessor(const T& item) = 0;
    virtual T WeakSuccessor(const T& item) = 0;
    virtual void RemoveRangeFrom(const T& low) = 0;
    virtual void RemoveRangeFromTo(const T& low, const T& high) = 0;
    virtual void RemoveRangeTo(const T& high) = 0;
};

// Removes every element >= low: all when the smallest qualifies, else the largest one at a time.
template <class T>
void RemoveSortedRangeFrom(ISortedCollection<T>& collection, const T& low) {
    const Comparer<T>& comparer = collection.GetComparer();
    if (comparer(collection.Min(), low) >= 0) {
        collection.Clear();
        return;
    }
    T s;
    if (collection.TryWeakSuccessor(low, s)) {
        while (collection.Count() > 0 && comparer(collection.Max(), s) >= 0) collection.DeleteMax();
    }
}

// Removes every element < high; when the largest equals high, high itself (the argument) is kept.
template <class T>
void RemoveSortedRangeTo(ISortedCollection<T>& collection, const T& high) {
    const Comparer<T>& comparer = collection.GetComparer();
    int c = comparer(collection.Max(), high);
    if (c < 0) {
        collection.Clear();
    } else if (c == 0) {
        collection.Clear();
        collection.Add(high);
    } else {
        T p;
        if (collection.TryPredecessor(high, p)) {
            while (collection.Count() > 0 && comparer(collection.Min(), p) <= 0) collection.DeleteMin();
        }
    }
}

}  // namespace Zyvo::Util::Collections
