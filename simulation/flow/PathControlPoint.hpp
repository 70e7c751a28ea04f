#pragma once

#include <memory>

#include "simulation/flow/IPathSegment.hpp"
#include "simulation/flow/LoadControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

using Load::ILoad;

// A load control point at a distance along a path. Create registers the point with its path; the
// constructors alone do not, since a point is registered by shared reference.
class PathControlPoint : public Model::LoadControlPoint {
public:
    PathControlPoint(Engine::SimContext* context, Model::IPathSegment* path, double distance);
    ~PathControlPoint() override;

    // Builds a point of kind P and registers it with its path, which fails on a second point of the same
    // kind at the same distance.
    template <class P = PathControlPoint>
    static std::shared_ptr<P> Create(Engine::SimContext* context, Model::IPathSegment* path,
                                     double distance) {
        auto point = std::make_shared<P>(context, path, distance);
        point->Register();
        return point;
    }

    double Distance() const { return _distance; }
    Model::IPathSegment* Path() const { return _path; }
    int Index = 0;

    void InsertLoad(const std::shared_ptr<ILoad>& newload) override;
    virtual void MoveToEndOfPathSegment();
    virtual void MoveToStartOfPathSegment();
    virtual void MoveToPercentageOfPathSegment(float percentage);

    // Attaches to the path's position when the path is shared, and files the point with the path.
    void Register();
    // Called by a path that goes away before its points.
    void DetachPath() { _path = nullptr; }

protected:
    void MoveTo(double distance);

    double _distance;
    Model::IPathSegment* _path;
};

// Reached by a load's front edge (centre + half its length).
class LeadingEdgePathControlPoint : public PathControlPoint {
public:
    LeadingEdgePathControlPoint(Engine::SimContext* context, Model::IPathSegment* path, double distance)
        : PathControlPoint(context, path, distance) {
        SetAlignment(Model::LoadAlignment::FRONT);
    }
};

// Reached by a load's rear edge (centre - half its length).
class TrailingEdgePathControlPoint : public PathControlPoint {
public:
    TrailingEdgePathControlPoint(Engine::SimContext* context, Model::IPathSegment* path, double distance)
        : PathControlPoint(context, path, distance) {
        SetAlignment(Model::LoadAlignment::TAIL);
    }
};

class PathControlPointEventArgs {
public:
    explicit PathControlPointEventArgs(std::shared_ptr<PathControlPoint> pcp) : _pcp(std::move(pcp)) {}
    const std::shared_ptr<PathControlPoint>& ControlPoint() const { return _pcp; }
    void SetControlPoint(std::shared_ptr<PathControlPoint> pcp) { _pcp = std::move(pcp); }

private:
    std::shared_ptr<PathControlPoint> _pcp;
};

}  // namespace Zyvo::Simulator::PathMovement
