#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "simulation/flow/ISortedCollection.hpp"
#include "simulation/flow/PathControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

class MovementPath;

// The control points of a path as a sorted collection, ordered by the comparer (by default current
// distance, then name). Points may move, so the order is taken afresh whenever an ordered operation runs.
class PathControlPointCollection
    : public Util::Collections::ISortedCollection<std::shared_ptr<PathControlPoint>> {
public:
    using Point = std::shared_ptr<PathControlPoint>;

    explicit PathControlPointCollection(MovementPath* path);
    PathControlPointCollection(MovementPath* path, Util::Collections::Comparer<Point> comparer);

    // Registers a point not yet present; a present or null point is ignored.
    void Add(const Point& item) override;
    void Clear() override;
    bool Contains(const Point& item) override;
    void CopyTo(std::vector<Point>* array, int index) override;
    bool Remove(const Point& item) override;
    int Count() const override { return static_cast<int>(_controlpoints.size()); }
    const Util::Collections::Comparer<Point>& GetComparer() const override { return _comparer; }
    MovementPath* Path() const { return _path; }

    Point Min() override;
    Point DeleteMin() override;
    Point Max() override;
    Point DeleteMax() override;
    bool TryPredecessor(const Point& item, Point& res) override;
    bool TrySuccessor(const Point& item, Point& res) override;
    bool TryWeakPredecessor(const Point& item, Point& res) override;
    bool TryWeakSuccessor(const Point& item, Point& res) override;
    Point Predecessor(const Point& item) override;
    Point Successor(const Point& item) override;
    Point WeakPredecessor(const Point& item) override;
    Point WeakSuccessor(const Point& item) override;
    void RemoveRangeFrom(const Point& low) override;
    void RemoveRangeFromTo(const Point& low, const Point& high) override;
    void RemoveRangeTo(const Point& high) override;

    // The points in order.
    std::vector<Point> Items();
    std::vector<Point>::const_iterator begin() { return Sorted().begin(); }
    std::vector<Point>::const_iterator end() { return _controlpoints.cend(); }

private:
    const std::vector<Point>& Sorted();
    void Reindex();
    // The first position whose point compares not below item (or above it, when strict).
    std::size_t Bound(const Point& item, bool strict);
    Point Require(bool (PathControlPointCollection::*search)(const Point&, Point&), const Point& item);

    std::vector<Point> _controlpoints;
    std::unordered_map<PathControlPoint*, int> _pointdict;
    Util::Collections::Comparer<Point> _comparer;
    MovementPath* _path;
};

}  // namespace Zyvo::Simulator::PathMovement
