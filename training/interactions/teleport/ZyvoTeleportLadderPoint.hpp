/*
 * Declares a scene component that pairs a catch radius with an icon and a connected transform, and
 * exposes an event plus the usual start, update and destroy hooks.
 */
#pragma once

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Interactions {

// A spot that moves the learner on to a connected transform as soon as a teleport ends on it.
class ZyvoTeleportLadderPoint : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoTeleportLadderPoint, Engine::SceneBehaviour)
public:
    ZyvoTeleportLadderPoint() = default;

    Zyvo::Event<> OnPlayerUsedLadder;

    float _teleportRadius = 0.31f;
    Engine::Ref<Engine::Transform> _iconTransform;
    Engine::Ref<Engine::Transform> _connectedPoint;

    float TeleportRadius() const { return _teleportRadius; }
    // The private flag alone is not enough: with no connected point this is false even though the
    // flag starts out true.
    bool Active() const { return _connectedPoint && _active; }
    void SetActive(bool value);

    void ForceTeleportToConnectedPoint(Platform::Vr::PlayerController* player, ZyvoTeleporter& teleporter,
                                       Engine::Vector3 playerDestination);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _active = true;
    // Run-time link to a teleporter; a copied component starts without it.
    NotCopied<Engine::Ref<ZyvoTeleporter>> _hooked;
};

}  // namespace Zyvo::Interactions
