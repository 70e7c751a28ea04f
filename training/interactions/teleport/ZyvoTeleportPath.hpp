#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "training/interactions/teleport/ZyvoTeleportPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Interactions {

class ZyvoTeleportPath;

// A teleport point in a directed graph of points.
class ZyvoTeleportPathPoint : public ZyvoTeleportPoint {
    ZYVO_COMPONENT(ZyvoTeleportPathPoint, ZyvoTeleportPoint)
public:
    ZyvoTeleportPathPoint() = default;

    std::vector<Engine::Ref<ZyvoTeleportPathPoint>> _nextPoints;

    std::vector<ZyvoTeleportPathPoint*> NextPoints() const;
    // Every point that lists this one among its next points (filled as they are created).
    const std::vector<Engine::Ref<ZyvoTeleportPathPoint>>& PreviousPoints() const { return _previousPoints; }
    void SetPreviousPoints(std::vector<Engine::Ref<ZyvoTeleportPathPoint>> points) {
        _previousPoints = std::move(points);
    }
    // The next points followed by the previous points, in a new list.
    std::vector<ZyvoTeleportPathPoint*> ConnectedPoints() const;
    ZyvoTeleportPath* Path() const { return _path.Get(); }
    void SetPath(ZyvoTeleportPath* path) { _path = path; }
    // Un-highlights and hides every connected point.
    void DisableConnectedPoints();

    void Awake() override;

private:
    // Set by the path on waking; a copy keeps the path but not the links back.
    NotCopied<std::vector<Engine::Ref<ZyvoTeleportPathPoint>>> _previousPoints;
    Engine::Ref<ZyvoTeleportPath> _path;
};

// A path point at the edge of a path that hands the learner on to another place.
class ZyvoTeleportPathLinkPoint : public ZyvoTeleportPathPoint {
    ZYVO_COMPONENT(ZyvoTeleportPathLinkPoint, ZyvoTeleportPathPoint)
public:
    ZyvoTeleportPathLinkPoint() = default;
    ZyvoTeleportPathLinkPoint(const ZyvoTeleportPathLinkPoint& other) = default;

    Engine::Ref<Engine::Transform> _linkpoint;

    void TeleportToLink(ZyvoTeleporter& teleporter);
};

// A directed graph of path points that shows only the points reachable from where the learner stands.
class ZyvoTeleportPath : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoTeleportPath, Engine::SceneBehaviour)
public:
    ZyvoTeleportPath() = default;

    // Declared for the ends of the path; nothing raises them.
    Zyvo::Event<> OnEndOfPathReached;
    Zyvo::Event<> OnStartOfPathReached;

    std::vector<Engine::Ref<ZyvoTeleportPathPoint>> _pathPoints;
    bool _bothDirections = false;
    bool _showOnlyConnectedTeleportPoints = true;
    std::vector<Engine::Ref<ZyvoTeleportPathPoint>> _nextPathPoints;
    std::vector<Engine::Ref<ZyvoTeleportPathPoint>> _previousPathPoints;

    std::vector<ZyvoTeleportPathPoint*> PathPoints() const;
    ZyvoTeleportPathPoint* CurrentPathPoint() const { return currentPathPoint.Get(); }
    static ZyvoTeleportPath* CurrentPath() { return _CURRENTPATH.Get(); }

    void StartPath(ZyvoTeleporter& teleporter) { StartAtFirstPoint(teleporter); }
    void StartAtFirstPoint(ZyvoTeleporter& teleporter);
    void StartAtEndPoint(ZyvoTeleporter& teleporter);
    void StartAtPoint(ZyvoTeleporter& teleporter, ZyvoTeleportPathPoint* point);
    void OnNextPlayerPointTeleported(ZyvoTeleportPoint& point, ZyvoTeleporter& teleporter,
                                     Engine::Vector3 destinationPoint);
    static void LeaveCurrentTeleportPath();
    static void TogglePoints(const std::vector<ZyvoTeleportPathPoint*>& points, bool value = true);
    static void SetPointsActive(const std::vector<ZyvoTeleportPathPoint*>& points, bool value = true);

    void Awake() override;
    void OnDestroy() override;

private:
    NotCopied<Engine::Ref<ZyvoTeleportPathPoint>> currentPathPoint;
    inline static Engine::Ref<ZyvoTeleportPath> _CURRENTPATH;
};

}  // namespace Zyvo::Interactions
