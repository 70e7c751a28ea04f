/*
 * Ties a control point to its path and passes loads through it. Registration files the point with
 * the path; after that, a load entering here is also put on the path if it isn't there yet, and a
 * change of distance is reported to the path. The path pointer may be null.
 */
#include "simulation/flow/PathControlPoint.hpp"

#include "simulation/kernel/SimWorldObject.hpp"

namespace Zyvo::Simulator::PathMovement {

PathControlPoint::PathControlPoint(Engine::SimContext* context, Model::IPathSegment* path, double distance)
    : LoadControlPoint(context), _distance(distance), _path(path) {}

PathControlPoint::~PathControlPoint() = default;

// Needs the point to be held by a shared pointer already, because Self() supplies the reference
// given to the path.
void PathControlPoint::Register() {
    if (_path == nullptr) return;
    // Following the path by its position events, not as an owning parent: the path owns its points.
    if (auto* world = dynamic_cast<Model::SimWorldObject*>(_path)) {
        if (auto shared = std::dynamic_pointer_cast<Model::SimWorldObject>(world->weak_from_this().lock())) {
            AttachTo(shared);
        }
    }
    _path->AddControlPoint(std::dynamic_pointer_cast<PathControlPoint>(Self()));
}

void PathControlPoint::InsertLoad(const std::shared_ptr<ILoad>& newload) {
    if (newload == _currentload) return;
    if (!newload) {
        ReleaseLoad();
        return;
    }
    // Handlers see this load even when one of them lets go of it (the path's in-point does at once).
    std::shared_ptr<ILoad> entered = newload;
    std::shared_ptr<ILoad> previous = std::move(_currentload);
    _currentload = entered;
    if (previous) {
        Detach(previous);
        LeavingLoad(previous);
    }
    std::shared_ptr<Load::ILoadControlPoint> self = Self();
    entered->SetCurrentLoadControlPoint(self);
    // _currentload is set by now, so if the path hands the same load back to this point, the first
    // test in InsertLoad ends the call.
    if (_path != nullptr && !_path->ContainsLoad(entered)) {
        _path->InsertLoadAtActionPoint(entered, std::dynamic_pointer_cast<PathControlPoint>(self));
    }
    EnteringLoad(entered);
}

void PathControlPoint::MoveTo(double distance) {
    double previous = _distance;
    _distance = distance;
    // The path gets the old distance as well, because the point already carries the new one.
    if (_path != nullptr && previous != distance) _path->ControlPointMoved(*this, previous);
}

void PathControlPoint::MoveToEndOfPathSegment() {
    if (_path == nullptr) return;
    MoveTo(_path->Length());
    _path->UpdateControlPoints();
}

void PathControlPoint::MoveToStartOfPathSegment() {
    MoveTo(0);
    if (_path != nullptr) _path->UpdateControlPoints();
}

// The value is a fraction, not a number out of 100: 0.5 on a path of length 10 moves the point to
// 5.
void PathControlPoint::MoveToPercentageOfPathSegment(float percentage) {
    if (_path == nullptr) return;
    MoveTo(_path->Length() * static_cast<double>(percentage));
}

}  // namespace Zyvo::Simulator::PathMovement
