/*
 * Moves the player rig to a destination, either through a coroutine with optional fades and events
 * or in one immediate step. Both ways end in the same placement code, which puts the head, not the
 * rig origin, over the target. A new request replaces a running one, and a request counter lets an
 * older routine notice that and stop. The teleporting flag and the list of aims are static, hence
 * shared by all teleporters.
 */
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
std::vector<Engine::Ref<ZyvoPlayerTeleport>>& Aims() {
    static std::vector<Engine::Ref<ZyvoPlayerTeleport>> aims;
    return aims;
}
}  // namespace

std::vector<ZyvoPlayerTeleport*> ZyvoTeleporter::PlayerTeleports() {
    std::vector<ZyvoPlayerTeleport*> live;
    for (const auto& aim : Aims()) {
        if (aim) live.push_back(aim.Get());
    }
    return live;
}

void ZyvoTeleporter::AddPlayerTeleport(ZyvoPlayerTeleport& aim) {
    auto& aims = Aims();
    std::erase_if(aims, [](const auto& entry) { return !entry; });
    aims.emplace_back(&aim);
}

void ZyvoTeleporter::RemovePlayerTeleport(ZyvoPlayerTeleport& aim) {
    std::erase_if(Aims(), [&](const auto& entry) { return !entry || entry.Get() == &aim; });
}

bool ZyvoTeleporter::Teleport(Vector3 destination) {
    // The rotation is a placeholder: the first false keeps the rig's heading.
    return Request(destination, Quaternion::Identity(), false, false);
}

bool ZyvoTeleporter::Teleport(Vector3 destination, Quaternion rotation, bool rectifyHeadsetRotation) {
    return Request(destination, rotation, true, rectifyHeadsetRotation);
}

bool ZyvoTeleporter::Request(Vector3 destination, Quaternion rotation, bool rotatePlayer, bool rectify) {
    if (!_CANTELEPORT) return false;
    // A replaced teleport is cut off where it stands, so its remaining events are not raised.
    if (_teleportRoutine.IsRunning()) StopCoroutine(_teleportRoutine);
    _teleportRoutine = Engine::CoroutineHandle{};
    BeforeTeleport.Raise(_playerController.Get(), *this, destination);
    _teleportRoutine =
        StartCoroutine(TeleportRoutine(destination, rotation, rotatePlayer, rectify, ++_request));
    return true;
}

Engine::Coroutine ZyvoTeleporter::TeleportRoutine(Vector3 destination, Quaternion rotation, bool rotatePlayer,
                                                  bool rectify, unsigned request) {
    _isTeleporting = true;
    if (FadeScreenOnTeleport && _screenFade) {
        // Speed is the inverse of the duration: a fade time of 0.5 seconds gives speed 2.
        _screenFade->fadeInSpeed = 1 / _fadeTime;
        _screenFade->DoFadeIn();
        co_await Engine::WaitForSeconds(_fadeTime);
    }
    if (_playerController) _playerController->lastTeleportTime = Engine::Time::time();
    PlaceRig(destination, rotation, rotatePlayer, rectify);
    co_await Engine::WaitForEndOfFrame{};
    OnTeleport.Raise(_playerController.Get(), *this, destination);
    // An OnTeleport handler may have asked for another teleport. The flag and the handle then
    // belong to the newer routine, so this one leaves without touching them or raising
    // AfterTeleport.
    if (request != _request) co_return;
    if (FadeScreenOnTeleport && _screenFade) {
        _screenFade->fadeOutSpeed = 1 / _fadeTime;
        _screenFade->DoFadeOut();
        co_await Engine::WaitForSeconds(_fadeTime);
    }
    AfterTeleport.Raise(_playerController.Get(), *this, destination);
    // Checked again because AfterTeleport handlers can start a new teleport as well.
    if (request == _request) EndRoutine();
}

void ZyvoTeleporter::EndRoutine() {
    _teleportRoutine = Engine::CoroutineHandle{};
    _isTeleporting = false;
}

void ZyvoTeleporter::OnDisable() {
    // A routine stopped with its component would otherwise leave the shared flag set.
    if (!_teleportRoutine.IsRunning()) return;
    StopCoroutine(_teleportRoutine);
    EndRoutine();
}

void ZyvoTeleporter::MovePlayerInstantly(Vector3 playerDestination, Quaternion playerRotation,
                                         bool rotatePlayer, bool rectifyHeadsetRotation) {
    _isTeleporting = true;
    PlaceRig(playerDestination, playerRotation, rotatePlayer, rectifyHeadsetRotation);
    _isTeleporting = false;
}

void ZyvoTeleporter::PlaceRig(Vector3 destination, Quaternion rotation, bool rotatePlayer, bool rectify) {
    Engine::Transform* rig = _player.Get();
    // Without a rig nothing moves, yet a running routine still raises its events.
    if (!rig) return;
    Engine::Transform* head = _headTransform.Get();
    if (rotatePlayer) {
        rig->SetRotation(rotation);
        float yaw = rig->EulerAngles().y;
        // Subtracting the head's own turn makes the learner, not the rig, face the target: for a
        // yaw of 90 with the head turned 30, the rig gets 60.
        if (rectify && head) yaw -= head->LocalEulerAngles().y;
        rig->SetEulerAngles({0, yaw, 0});
    }
    // Read after the rotation, which can swing the head around the rig origin.
    Vector3 from = rig->Position();
    Vector3 eyes = head ? head->Position() : from;
    // Shifts the rig by the head's horizontal offset: rig x 2, head x 2.5 and destination x 10
    // give rig x 9.5, which puts the head at 10. Height is taken from the destination unchanged,
    // so the rig origin lands on it.
    rig->SetPosition({destination.x + from.x - eyes.x, destination.y, destination.z + from.z - eyes.z});
}

}  // namespace Zyvo::Interactions
