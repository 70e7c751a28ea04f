#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "platform/vr/PlayerController.hpp"
#include "platform/vr/ScreenFader.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

class ZyvoPlayerTeleport;
class ZyvoTeleporter;

// (the rig's player controller, may be null; the teleporter; the requested destination)
using TeleportDelegate = Zyvo::Event<Platform::Vr::PlayerController*, ZyvoTeleporter&, Engine::Vector3>;

// Moves the player rig: a teleport proper (optionally faded, with BeforeTeleport, OnTeleport and
// AfterTeleport around the move) or an instant move without fade or events.
class ZyvoTeleporter : public Engine::SceneBehaviour, public Training::IZyvoTeleporter {
    ZYVO_COMPONENT(ZyvoTeleporter, Engine::SceneBehaviour)
public:
    ZyvoTeleporter() = default;

    TeleportDelegate BeforeTeleport;
    TeleportDelegate AfterTeleport;
    TeleportDelegate OnTeleport;

    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Ref<Platform::Vr::PlayerController> _playerController;
    Engine::Ref<Platform::Vr::ScreenFader> _screenFade;
    bool FadeScreenOnTeleport = false;
    float _fadeTime = 1;

    // Global permission; requests are refused while it is false.
    inline static bool _CANTELEPORT = true;

    static bool ISTELEPORTING() { return _isTeleporting; }
    static void SetISTELEPORTING(bool value) { _isTeleporting = value; }
    // Every live arc aim of the scene, in creation order.
    static std::vector<ZyvoPlayerTeleport*> PlayerTeleports();
    static void AddPlayerTeleport(ZyvoPlayerTeleport& aim);
    static void RemovePlayerTeleport(ZyvoPlayerTeleport& aim);

    // Each returns whether the request was taken (false while _CANTELEPORT is off): a refused request
    // raises nothing, so callers that follow a teleport must act only on true.
    bool Teleport(Engine::Vector3 destination);
    bool Teleport(Engine::Vector3 destination, Engine::Quaternion rotation,
                  bool rectifyHeadsetRotation = false);
    void MovePlayerInstantly(Engine::Vector3 playerDestination, Engine::Quaternion playerRotation,
                             bool rotatePlayer, bool rectifyHeadsetRotation = false);
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    Platform::Vr::ScreenFader* ScreenFader() const { return _screenFade.Get(); }
    bool IsTeleportRunning() const { return _teleportRoutine.IsRunning(); }

    void OnDisable() override;

private:
    bool Request(Engine::Vector3 destination, Engine::Quaternion rotation, bool rotatePlayer, bool rectify);
    Engine::Coroutine TeleportRoutine(Engine::Vector3 destination, Engine::Quaternion rotation,
                                      bool rotatePlayer, bool rectify, unsigned request);
    void PlaceRig(Engine::Vector3 destination, Engine::Quaternion rotation, bool rotatePlayer, bool rectify);
    void EndRoutine();

    NotCopied<Engine::CoroutineHandle> _teleportRoutine;
    // Tells a routine that a handler of its own event has replaced it.
    NotCopied<unsigned> _request;
    inline static bool _isTeleporting = false;
};

}  // namespace Zyvo::Interactions
