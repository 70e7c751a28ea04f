/*
 * Simulates a rope as a chain of points and draws it as a tube. Start samples the path into points
 * and derives their spacing, FixedUpdate moves the points and sets _updateRequired, and LateUpdate
 * rebuilds the tube once per frame however many physics steps ran before it.
 */
#include "app/tools/Wire.hpp"

#include <algorithm>

#include "app/tools/CylinderGenerator.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Tools {

using Engine::Vector3;

void PathAutoEndPoints::Update() {
    BezierPath* path = pathCreator.Get();
    if (!runInPlayMode || !path || path->NumPoints() == 0) return;
    if (Engine::Transform* from = origin.Get())
        path->SetPoint(0, GetTransform().InverseTransformPoint(from->Position()));
    if (Engine::Transform* to = target.Get()) {
        // Control points are in this transform's local space, so the world position is converted
        // first.
        path->SetPoint(path->NumPoints() - 1, GetTransform().InverseTransformPoint(to->Position()));
    }
}

void Wire::Start() {
    // Two points keep the divisor numPoints - 1 below from being zero.
    numPoints = std::max(2, numPoints);
    points.assign(static_cast<std::size_t>(numPoints), Vector3::Zero());
    BezierPath* path = pathInfo ? pathInfo->pathCreator.Get() : nullptr;
    for (int j = 0; j < numPoints; ++j) {
        float t = static_cast<float>(j) / static_cast<float>(numPoints - 1);
        if (path) points[static_cast<std::size_t>(j)] = path->GetPointAtTime(t, EndOfPathInstruction::Stop);
    }
    // Equal old and current positions mean the rope starts without velocity.
    pointsOld = points;
    // A path of length 20 with 20 points gives a spacing of 1, so its 19 segments rest at 19.
    pathLength = 0;
    for (std::size_t j = 1; j < points.size(); ++j) pathLength += Vector3::Distance(points[j - 1], points[j]);
    // Over the points, not the segments: the rope rests a little shorter than its path.
    pointSpacing = pathLength / static_cast<float>(numPoints);
    _startingPoint = points.front();
    _endPoint = points.back();
    BuildTube();
}

void Wire::FixedUpdate() {
    _simulated = false;
    if (points.size() < 2 || !pathInfo) return;
    if (Engine::Transform* from = pathInfo->origin.Get()) points.front() = from->Position();
    if (Engine::Transform* to = pathInfo->target.Get()) points.back() = to->Position();
    // The limit is a squared distance: 1e-10 stands for a move of 0.00001 units.
    const bool endsRest = (points.front() - _startingPoint).SqrMagnitude() < 1e-10f &&
                          (points.back() - _endPoint).SqrMagnitude() < 1e-10f;
    if (endsRest && _currentFirstFrame > _firstFrames) return;
    _simulated = true;
    _startingPoint = points.front();
    _endPoint = points.back();
    _updateRequired = true;

    const float dt = Engine::Time::fixedDeltaTime();
    const std::size_t last = points.size() - 1;
    for (std::size_t j = 0; j <= last; ++j) {
        if ((j == 0 && pinStart) || (j == last && pinEnd)) continue;
        Vector3 p = points[j];
        // The last displacement serves as velocity, and damping is the share kept: 0.7 keeps 70
        // percent per step. With gravity 10 and a step of 0.02 s, the fall added is 0.004.
        points[j] = p + (p - pointsOld[j]) * damping + Vector3::Down() * (gravity * dt * dt);
        pointsOld[j] = p;
    }
    const float floor = meshThickness * 0.5f + _minYLevel;
    // Each pair is set pointSpacing apart around its midpoint: points at 0 and 2 with spacing 1 go
    // to 0.5 and 1.5. That disturbs the neighbouring pair, so the passes repeat to spread the
    // error. A pinned end stays on its transform.
    for (int pass = 0; pass < iterations; ++pass) {
        for (std::size_t j = 1; j < last; ++j) points[j].y = std::max(points[j].y, floor);
        for (std::size_t j = 0; j < last; ++j) {
            Vector3 d = (points[j] - points[j + 1]).Normalized();
            Vector3 m = (points[j] + points[j + 1]) * 0.5f;
            if (!(j == 0 && pinStart)) points[j] = m + d * (pointSpacing / 2);
            if (!(j + 1 == last && pinEnd)) points[j + 1] = m - d * (pointSpacing / 2);
        }
    }
}

void Wire::LateUpdate() {
    if (_updateRequired) {
        BuildTube();
        _updateRequired = false;
    }
    // Stops one past _firstFrames, the value that lets FixedUpdate rest.
    if (_currentFirstFrame <= _firstFrames) ++_currentFirstFrame;
}

void Wire::BuildTube() {
    Engine::MeshFilter* filter = meshFilter.Get();
    Engine::Mesh& tube = CylinderGenerator::CreateMesh(mesh.Get(), points, cylinderResolution, meshThickness);
    mesh = &tube;
    if (!filter) return;
    // The points are world positions.
    filter->GetTransform().SetPositionAndRotation(Vector3::Zero(), Engine::Quaternion::Identity());
    filter->SetSharedMesh(&tube);
}

}  // namespace Zyvo::Tools
