/*
 * Compares the stored distance with the path's length; without a path the answer is false.
 */
#include "simulation/flow/MovementPathInfo.hpp"

#include "simulation/flow/IPathSegment.hpp"

namespace Zyvo::Simulator::Load {

bool MovementPathInfo::AtEnd() const {
    if (_mp == nullptr) return false;
    return _distanceOnPath >= _mp->Length() - static_cast<double>(0.0001f);
}

}  // namespace Zyvo::Simulator::Load
