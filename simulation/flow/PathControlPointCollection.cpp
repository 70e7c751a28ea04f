/*
 * Keeps shared control points in a vector that is sorted on demand, plus a map from each point's
 * address to its position in that vector. Membership is decided by address through the map, while
 * ordered queries go through Sorted(), which sorts the vector again and refreshes the map. The
 * searches rest on Bound(), whose result is an index into that fresh order. A method that removes
 * points must bring the map back in line with the vector, because Remove() erases at the mapped
 * position.
 */
#include "simulation/flow/PathControlPointCollection.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "simulation/flow/NoSuchItemException.hpp"
#include "simulation/flow/detail/ItemText.hpp"
#include "simulation/flow/detail/PathControlPointComparers.hpp"

namespace Zyvo::Simulator::PathMovement {

using Util::Collections::NoSuchItemException;

PathControlPointCollection::PathControlPointCollection(MovementPath* path)
    : PathControlPointCollection(path, nullptr) {}

// An empty comparer is replaced by the default one, because Sorted() and Bound() call _comparer
// without testing it.
PathControlPointCollection::PathControlPointCollection(MovementPath* path,
                                                       Util::Collections::Comparer<Point> comparer)
    : _comparer(comparer ? std::move(comparer)
                         : Util::Collections::Comparer<Point>(PathControlPointComparer{})),
      _path(path) {
    _controlpoints.reserve(4);
}

void PathControlPointCollection::Add(const Point& item) {
    // Presence goes by address, not by the comparer, so two different points that compare equal
    // can both be held.
    if (!item || _pointdict.contains(item.get())) return;
    // The size before the push is the index the new point will get: with 2 points held, the third
    // is mapped to 2.
    _pointdict.emplace(item.get(), static_cast<int>(_controlpoints.size()));
    _controlpoints.push_back(item);
}

void PathControlPointCollection::Clear() {
    _pointdict.clear();
    _controlpoints = {};
    _controlpoints.reserve(4);
}

bool PathControlPointCollection::Contains(const Point& item) {
    return item && _pointdict.contains(item.get());
}

bool PathControlPointCollection::Remove(const Point& item) {
    if (!Contains(item)) return false;
    // The map holds the place in the vector, not the rank, so it stays right when points have
    // moved since the last sort.
    _controlpoints.erase(_controlpoints.begin() + _pointdict.at(item.get()));
    _pointdict.erase(item.get());
    // Points behind the gap shift down by one: after position 1 of four is erased, old positions 2
    // and 3 become 1 and 2.
    Reindex();
    return true;
}

void PathControlPointCollection::CopyTo(std::vector<Point>* array, int index) {
    if (array == nullptr) throw Zyvo::ArgumentNullException::For("array", "array is null");
    if (index < 0) throw Zyvo::ArgumentOutOfRangeException::For("index", "index is less than 0");
    // The first test keeps the unsigned subtraction from wrapping. With 3 points, an array of 5
    // and index 3, only 2 places are left, so this throws; the array is overwritten in place and
    // never grown.
    if (static_cast<std::size_t>(index) > array->size() ||
        array->size() - static_cast<std::size_t>(index) < _controlpoints.size()) {
        throw Zyvo::ArgumentException(
            "insufficient space in array to store the control points starting at specified index");
    }
    std::copy(Sorted().begin(), Sorted().end(), array->begin() + index);
}

std::vector<PathControlPointCollection::Point> PathControlPointCollection::Items() { return Sorted(); }

const std::vector<PathControlPointCollection::Point>& PathControlPointCollection::Sorted() {
    // Points that compare equal keep their relative order, so sorting again without a change in
    // the points leaves indexes from an earlier Bound() usable.
    std::stable_sort(_controlpoints.begin(), _controlpoints.end(),
                     [this](const Point& a, const Point& b) { return _comparer(a, b) < 0; });
    Reindex();
    return _controlpoints;
}

// Overwrites the position of each held point but drops no keys, so callers erase or clear the keys
// of removed points first.
void PathControlPointCollection::Reindex() {
    for (std::size_t i = 0; i < _controlpoints.size(); ++i)
        _pointdict[_controlpoints[i].get()] = static_cast<int>(i);
}

// Sorts first, then searches by halving. For points that rank 1, 3, 3, 5 and an item of rank 3,
// the non-strict bound is 1 and the strict bound is 3; past the last point it equals the size.
std::size_t PathControlPointCollection::Bound(const Point& item, bool strict) {
    const std::vector<Point>& sorted = Sorted();
    auto it = strict
                  ? std::upper_bound(sorted.begin(), sorted.end(), item,
                                     [this](const Point& a, const Point& b) { return _comparer(a, b) < 0; })
                  : std::lower_bound(sorted.begin(), sorted.end(), item,
                                     [this](const Point& a, const Point& b) { return _comparer(a, b) < 0; });
    return static_cast<std::size_t>(it - sorted.begin());
}

PathControlPointCollection::Point PathControlPointCollection::Min() {
    if (_controlpoints.empty()) throw NoSuchItemException("No Min() found");
    return Sorted().front();
}

PathControlPointCollection::Point PathControlPointCollection::DeleteMin() {
    if (_controlpoints.empty()) throw NoSuchItemException("No Min() found to delete");
    // The local pointer keeps the point alive and unchanged while Remove() shifts the vector.
    Point item = Min();
    Remove(item);
    return item;
}

PathControlPointCollection::Point PathControlPointCollection::Max() {
    if (_controlpoints.empty()) throw NoSuchItemException("No Max() found");
    return Sorted().back();
}

PathControlPointCollection::Point PathControlPointCollection::DeleteMax() {
    // Max() throws on an empty collection, so Remove() is reached only with a held point.
    Point item = Max();
    Remove(item);
    return item;
}

bool PathControlPointCollection::TryPredecessor(const Point& item, Point& res) {
    res = nullptr;
    // The point just before the first one not below item is the nearest one strictly below it;
    // bound 0 means there is none.
    std::size_t at = Bound(item, false);
    if (at == 0) return false;
    res = _controlpoints[at - 1];
    return true;
}

bool PathControlPointCollection::TrySuccessor(const Point& item, Point& res) {
    res = nullptr;
    // The strict bound skips points equal to item: in 1, 3, 3, 5 the successor of 3 is at index 3.
    std::size_t at = Bound(item, true);
    if (at == _controlpoints.size()) return false;
    res = _controlpoints[at];
    return true;
}

bool PathControlPointCollection::TryWeakPredecessor(const Point& item, Point& res) {
    res = nullptr;
    std::size_t at = Bound(item, true);
    if (at == 0) return false;
    // On a tie the caller's own item is returned, not the stored point that compares equal to it.
    res = _comparer(_controlpoints[at - 1], item) == 0 ? item : _controlpoints[at - 1];
    return true;
}

bool PathControlPointCollection::TryWeakSuccessor(const Point& item, Point& res) {
    res = nullptr;
    std::size_t at = Bound(item, false);
    if (at == _controlpoints.size()) return false;
    res = _comparer(_controlpoints[at], item) == 0 ? item : _controlpoints[at];
    return true;
}

// Runs one of the Try searches and turns a false result into an exception, so the throwing
// variants share their search with the Try ones.
PathControlPointCollection::Point PathControlPointCollection::Require(
    bool (PathControlPointCollection::*search)(const Point&, Point&), const Point& item) {
    Point res;
    if (!(this->*search)(item, res)) {
        throw NoSuchItemException("No Predecessor for item " + Util::Collections::ItemText(item));
    }
    return res;
}

PathControlPointCollection::Point PathControlPointCollection::Predecessor(const Point& item) {
    return Require(&PathControlPointCollection::TryPredecessor, item);
}
PathControlPointCollection::Point PathControlPointCollection::Successor(const Point& item) {
    return Require(&PathControlPointCollection::TrySuccessor, item);
}
PathControlPointCollection::Point PathControlPointCollection::WeakPredecessor(const Point& item) {
    return Require(&PathControlPointCollection::TryWeakPredecessor, item);
}
PathControlPointCollection::Point PathControlPointCollection::WeakSuccessor(const Point& item) {
    return Require(&PathControlPointCollection::TryWeakSuccessor, item);
}

void PathControlPointCollection::RemoveRangeFrom(const Point& low) {
    if (_controlpoints.empty()) throw NoSuchItemException("No Min() found");
    // The bound is the number of points below low, so low itself goes too: from 1, 3, 3, 5 with
    // low 3 only 1 stays.
    _controlpoints.resize(Bound(low, false));
    _pointdict.clear();
    Reindex();
}

void PathControlPointCollection::RemoveRangeTo(const Point& high) {
    if (_controlpoints.empty()) throw NoSuchItemException("No Max() found");
    // Points equal to high stay: from 1, 3, 3, 5 with high 3 only 1 is removed.
    _controlpoints.erase(_controlpoints.begin(),
                         _controlpoints.begin() + static_cast<std::ptrdiff_t>(Bound(high, false)));
    _pointdict.clear();
    Reindex();
}

void PathControlPointCollection::RemoveRangeFromTo(const Point& low, const Point& high) {
    std::size_t from = Bound(low, false);
    // When high ranks below low the range becomes empty instead of reversed. With low 3 and high
    // 5, positions 1 and 2 of 1, 3, 3, 5 are erased.
    std::size_t to = std::max(from, Bound(high, false));
    _controlpoints.erase(_controlpoints.begin() + static_cast<std::ptrdiff_t>(from),
                         _controlpoints.begin() + static_cast<std::ptrdiff_t>(to));
    _pointdict.clear();
    Reindex();
}

}  // namespace Zyvo::Simulator::PathMovement
