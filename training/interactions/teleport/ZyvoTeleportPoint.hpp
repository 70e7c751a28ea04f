#pragma once

#include <cstdint>
#include <vector>

#include "core/Event.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Renderer.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

class ZyvoTeleportPoint;

// (the point, the teleporter, the destination)
using ZyvoTeleportPointDel = Zyvo::Event<ZyvoTeleportPoint&, ZyvoTeleporter&, Engine::Vector3>;

// Where on a point the learner lands: its centre or the aimed spot.
enum class TeleportPositioningType : std::int32_t { Center = 0, Free = 1 };

// A registered teleport destination with a catch radius. It highlights while aimed at and follows a
// teleport onto itself through the teleporter's events. TeleporFromOrToPoint (of the interface) reaches the
// registry object beside it as "<ID>_TELEPORTED".
class ZyvoTeleportPoint : public Engine::SceneBehaviour, public Training::IZyvoTeleportPoint {
    ZYVO_COMPONENT(ZyvoTeleportPoint, Engine::SceneBehaviour)
public:
    ZyvoTeleportPoint() = default;

    ZyvoTeleportPointDel OnPlayerTeleportingToPoint;
    ZyvoTeleportPointDel OnPlayerTeleportedOnPoint;
    ZyvoTeleportPointDel OnAfterPlayerTeleportedOnPoint;
    inline static ZyvoTeleportPointDel OnPlayerTeleportedToPoint;
    inline static ZyvoTeleportPointDel OnAfterPlayerTeleportedToPoint;
    inline static ZyvoTeleportPointDel OnBeforePlayerTeleportingToPoint;

    Engine::Ref<Engine::Renderer> _renderer;
    float _teleportRadius = 1;
    Engine::Color _activeColor{0, 1, 0, 1};
    Engine::Color _inactiveColor{0, 1, 1, 1};
    bool _projectOnGround = true;
    float _projectOnGroundElevationOffset = 0.3f;
    TeleportPositioningType _teleportType = TeleportPositioningType::Center;

    float TeleportRadius() const { return _teleportRadius; }
    TeleportPositioningType TeleportType() const { return _teleportType; }
    bool IsActive() const { return _active; }

    void Activate();
    void Deactivate();
    static void DeactivateAll();
    void TeleportToPoint(ZyvoTeleporter& teleporter, bool useRotation = false,
                         bool rectifyHeadsetRotation = false);
    void OnBeforeTeleport(ZyvoTeleporter& teleporter, Engine::Vector3 teleportDestination);
    void OnTeleport(Platform::Vr::PlayerController* player, ZyvoTeleporter& teleporter,
                    Engine::Vector3 playerDestination);
    void OnAfterTeleport(Platform::Vr::PlayerController* player, ZyvoTeleporter& teleporter,
                         Engine::Vector3 playerDestination);
    void OnTeleportFromOrToPoint() { TeleporFromOrToPoint.Raise(); }

    // The nearest enabled, active point whose radius strictly contains the position; none otherwise.
    static ZyvoTeleportPoint* GetClosestTeleportPoint(Engine::Vector3 pos);
    // The started, not yet destroyed points in start order.
    static const std::vector<ZyvoTeleportPoint*>& TeleportPoints() { return Points(); }

    void Start() override;
    void OnDestroy() override;

private:
    static std::vector<ZyvoTeleportPoint*>& Points();
    void Tint(Engine::Color color);

    // Run-time state; a copy starts inactive and unregistered.
    NotCopied<bool> _active;
    NotCopied<bool> _registered;
    // Teleporters that still carry this point's handlers.
    NotCopied<std::vector<Engine::Ref<ZyvoTeleporter>>> _followed;
};

}  // namespace Zyvo::Interactions
