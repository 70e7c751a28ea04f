#pragma once

#include <memory>

namespace Zyvo::Simulator::Model {
class IPathSegment;
}

namespace Zyvo::Simulator::Load {

class ILoad;

// Where a load stands on a path. The path pointer is cleared by the path when it goes.
class MovementPathInfo {
public:
    MovementPathInfo() = default;
    MovementPathInfo(Model::IPathSegment* mp, double distance) : _mp(mp), _distanceOnPath(distance) {}

    Model::IPathSegment* MovementPath() const { return _mp; }
    void SetMovementPath(Model::IPathSegment* mp) {
        if (mp != _mp) _mp = mp;
    }
    double DistanceOnPath() const { return _distanceOnPath; }
    void SetDistanceOnPath(double distance) {
        if (distance != _distanceOnPath) _distanceOnPath = distance;
    }
    void UpdateDistance(Model::IPathSegment*) {}
    // At or within the single-precision 0.0001 of the path's end.
    bool AtEnd() const;

    double LastUpdateTime = 0;
    std::weak_ptr<ILoad> FrontOfQueue;
    std::weak_ptr<ILoad> LoadInFront;
    std::weak_ptr<ILoad> LoadInBack;
    bool Tranferring = false;

private:
    Model::IPathSegment* _mp = nullptr;
    double _distanceOnPath = 0;
};

}  // namespace Zyvo::Simulator::Load
