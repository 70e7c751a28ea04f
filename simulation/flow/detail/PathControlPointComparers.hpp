#pragma once

#include <memory>
#include <utility>

#include "simulation/flow/PathControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

// (distance, point) pairs as the paths file their control points.
template <class P>
using PathControlPointTuple = std::pair<double, std::shared_ptr<P>>;

// Orders pairs by distance alone; a missing pair is smaller than any present one (and than another
// missing one).
template <class P>
struct TupleComparer {
    int Compare(const PathControlPointTuple<P>* x, const PathControlPointTuple<P>* y) const {
        if (x == nullptr) return -1;
        if (y == nullptr) return 1;
        return x->first < y->first ? -1 : (x->first > y->first ? 1 : 0);
    }
    int operator()(const PathControlPointTuple<P>& x, const PathControlPointTuple<P>& y) const {
        return Compare(&x, &y);
    }
};

using TuplePathControlPointComparer = TupleComparer<PathControlPoint>;
using TupleLeadingEdgePathControlPointComparer = TupleComparer<LeadingEdgePathControlPoint>;
using TupleTrailingEdgePathControlPointComparer = TupleComparer<TrailingEdgePathControlPoint>;

// Orders points by their current distance, then by name.
struct PathControlPointComparer {
    int operator()(const std::shared_ptr<PathControlPoint>& x,
                   const std::shared_ptr<PathControlPoint>& y) const {
        if (!x) return y ? -1 : 0;
        if (!y) return 1;
        if (x->Distance() < y->Distance()) return -1;
        if (x->Distance() > y->Distance()) return 1;
        int c = x->Name().compare(y->Name());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
};

}  // namespace Zyvo::Simulator::PathMovement
