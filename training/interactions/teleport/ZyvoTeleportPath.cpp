/*
 * Runs guided routes of teleport points: when the learner lands on a point, the route hides its
 * points and shows those reachable from there. Each path subscribes to its points' landing events
 * on waking, and a shared static reference records which path the learner is on. Landing on a
 * point of another path first leaves the old one. Link points pass the learner on to another path
 * or to a plain transform, which can re-enter the landing handler of a second path while the first
 * is still inside its own.
 */
#include "training/interactions/teleport/ZyvoTeleportPath.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "training/interactions/RefList.hpp"

namespace Zyvo::Interactions {

namespace {
std::vector<ZyvoTeleportPathPoint*> Live(const std::vector<Engine::Ref<ZyvoTeleportPathPoint>>& refs) {
    return LiveTargets(refs);
}
}  // namespace

std::vector<ZyvoTeleportPathPoint*> ZyvoTeleportPathPoint::NextPoints() const { return Live(_nextPoints); }

// Two points that list each other appear twice in the result. That does no harm to callers that
// set the same state on each element.
std::vector<ZyvoTeleportPathPoint*> ZyvoTeleportPathPoint::ConnectedPoints() const {
    std::vector<ZyvoTeleportPathPoint*> points = Live(_nextPoints);
    for (ZyvoTeleportPathPoint* point : Live(_previousPoints)) points.push_back(point);
    return points;
}

void ZyvoTeleportPathPoint::DisableConnectedPoints() {
    ZyvoTeleportPath::SetPointsActive(ConnectedPoints(), false);
}

// Links back are built from the forward ones as points wake, so a point's previous list is
// complete only after the points leading to it have woken.
void ZyvoTeleportPathPoint::Awake() {
    for (ZyvoTeleportPathPoint* next : Live(_nextPoints)) next->_previousPoints.emplace_back(this);
}

void ZyvoTeleportPathLinkPoint::TeleportToLink(ZyvoTeleporter& teleporter) {
    Engine::Transform* link = _linkpoint.Get();
    if (!link) return;
    // A target that is itself a path point is entered through its path, so that path becomes the
    // current one. Other targets get an instant move, without fade or teleporter events.
    if (auto* target = link->GetSceneObject().GetComponent<ZyvoTeleportPathPoint>()) {
        if (ZyvoTeleportPath* path = target->Path()) path->StartAtPoint(teleporter, target);
        DisableConnectedPoints();
        return;
    }
    teleporter.MovePlayerInstantly(link->Position(), link->Rotation(), true, false);
}

std::vector<ZyvoTeleportPathPoint*> ZyvoTeleportPath::PathPoints() const { return Live(_pathPoints); }

void ZyvoTeleportPath::Awake() {
    std::vector<ZyvoTeleportPathPoint*> points = PathPoints();
    if (_showOnlyConnectedTeleportPoints) {
        // Starts at index 1, so the first point stays visible as the way into the path.
        for (std::size_t i = 1; i < points.size(); ++i) points[i]->GetSceneObject().SetActive(false);
    }
    for (ZyvoTeleportPathPoint* point : points) {
        point->OnPlayerTeleportedOnPoint.Add(
            this, "OnNextPlayerPointTeleported",
            [this](ZyvoTeleportPoint& p, ZyvoTeleporter& t, Engine::Vector3 d) {
                OnNextPlayerPointTeleported(p, t, d);
            });
        // A point shared by several paths keeps the first one that claimed it, and that owner
        // decides whether a landing counts as a change of path.
        if (!point->Path()) point->SetPath(this);
    }
}

void ZyvoTeleportPath::OnDestroy() {
    for (ZyvoTeleportPathPoint* point : PathPoints()) point->OnPlayerTeleportedOnPoint.RemoveAll(this);
}

void ZyvoTeleportPath::OnNextPlayerPointTeleported(ZyvoTeleportPoint& teleported, ZyvoTeleporter& teleporter,
                                                   Engine::Vector3) {
    auto* point = dynamic_cast<ZyvoTeleportPathPoint*>(&teleported);
    if (!point) return;
    ZyvoTeleportPath* current = _CURRENTPATH.Get();
    // Must run before the assignment below, because leaving works on the shared reference and then
    // clears it.
    if (current && point->Path() != current) LeaveCurrentTeleportPath();
    _CURRENTPATH = this;
    std::vector<ZyvoTeleportPathPoint*> points = PathPoints();
    TogglePoints(points, false);
    if (auto* link = dynamic_cast<ZyvoTeleportPathLinkPoint*>(point)) {
        // Set before the jump: the jump may start another path, which leaves this one and needs
        // the current point to hide its neighbours and then reset it.
        currentPathPoint = point;
        link->TeleportToLink(teleporter);
        return;
    }
    TogglePoints(_bothDirections ? point->ConnectedPoints() : point->NextPoints(), true);
    auto at = std::find(points.begin(), points.end(), point);
    // For a path A, B, C, landing on A also shows the previous path's points, landing on C the
    // next path's, and landing on B neither. Testing end() here also keeps an empty list from
    // reaching the end() - 1 below.
    if (at == points.begin() || at == points.end()) {
        TogglePoints(Live(_previousPathPoints), true);
    } else if (at == points.end() - 1) {
        TogglePoints(Live(_nextPathPoints), true);
    }
    currentPathPoint = point;
}

void ZyvoTeleportPath::LeaveCurrentTeleportPath() {
    ZyvoTeleportPath* current = _CURRENTPATH.Get();
    if (!current) return;
    SetPointsActive(current->PathPoints(), false);
    if (ZyvoTeleportPathPoint* point = current->currentPathPoint.Get()) {
        // Neighbours may lie outside the path's own list, so hiding the path points alone could
        // leave some of them visible.
        point->DisableConnectedPoints();
        point->GetSceneObject().SetActive(false);
    }
    current->currentPathPoint = nullptr;
    _CURRENTPATH = nullptr;
}

void ZyvoTeleportPath::TogglePoints(const std::vector<ZyvoTeleportPathPoint*>& points, bool value) {
    for (ZyvoTeleportPathPoint* point : points) point->GetSceneObject().SetActive(value);
}

// Also changes the highlight state of the points, which TogglePoints leaves alone.
void ZyvoTeleportPath::SetPointsActive(const std::vector<ZyvoTeleportPathPoint*>& points, bool value) {
    for (ZyvoTeleportPathPoint* point : points) {
        if (value)
            point->Activate();
        else
            point->Deactivate();
        point->GetSceneObject().SetActive(value);
    }
}

void ZyvoTeleportPath::StartAtFirstPoint(ZyvoTeleporter& teleporter) {
    std::vector<ZyvoTeleportPathPoint*> points = PathPoints();
    // An empty path passes null, which StartAtPoint ignores.
    StartAtPoint(teleporter, points.empty() ? nullptr : points.front());
}

void ZyvoTeleportPath::StartAtEndPoint(ZyvoTeleporter& teleporter) {
    std::vector<ZyvoTeleportPathPoint*> points = PathPoints();
    StartAtPoint(teleporter, points.empty() ? nullptr : points.back());
}

void ZyvoTeleportPath::StartAtPoint(ZyvoTeleporter& teleporter, ZyvoTeleportPathPoint* point) {
    if (!point) return;
    GetSceneObject().SetActive(true);
    const Engine::Transform& at = point->GetTransform();
    teleporter.Teleport(at.Position(), at.Rotation(), true);
    // Called directly because a plain Teleport does not attach the point's handlers, so its
    // landing event would not reach the path. With fading on, the visible points therefore change
    // before the rig moves.
    OnNextPlayerPointTeleported(*point, teleporter, at.Position());
}

}  // namespace Zyvo::Interactions
