/*
 * Sends a player who teleports close to this point on to a connected point. Start hooks a handler
 * onto the teleporter's OnTeleport event and OnDestroy unhooks it, while Update separately keeps
 * an icon turned in line with the player's head.
 */
#include "training/interactions/teleport/ZyvoTeleportLadderPoint.hpp"

#include "engine/SceneObject.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

void ZyvoTeleportLadderPoint::SetActive(bool value) {
    GetSceneObject().SetActive(value);
    _active = value;
}

void ZyvoTeleportLadderPoint::Start() {
    Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
    auto* teleporter = references ? dynamic_cast<ZyvoTeleporter*>(references->Teleporter()) : nullptr;
    if (!teleporter) return;
    teleporter->OnTeleport.Add(this, "ForceTeleportToConnectedPoint",
                               [this](Platform::Vr::PlayerController* player, ZyvoTeleporter& t, Vector3 d) {
                                   ForceTeleportToConnectedPoint(player, t, d);
                               });
    // Kept so that OnDestroy unhooks from this same teleporter, whatever the reference manager
    // returns by then.
    _hooked = teleporter;
}

void ZyvoTeleportLadderPoint::OnDestroy() {
    // The teleporter outlives ladders in most scenes; its event must not call into a destroyed one.
    if (_hooked) _hooked->OnTeleport.RemoveAll(this);
    _hooked = nullptr;
}

void ZyvoTeleportLadderPoint::ForceTeleportToConnectedPoint(Platform::Vr::PlayerController*,
                                                            ZyvoTeleporter& teleporter,
                                                            Vector3 playerDestination) {
    if (!Active()) return;
    // A destination exactly _teleportRadius away still counts as using the ladder.
    if (Vector3::Distance(playerDestination, GetTransform().Position()) > _teleportRadius) return;
    teleporter.MovePlayerInstantly(_connectedPoint->Position(), _connectedPoint->Rotation(), true, false);
    OnPlayerUsedLadder.Raise();
}

void ZyvoTeleportLadderPoint::Update() {
    Engine::Transform* icon = _iconTransform.Get();
    Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
    Engine::Transform* head = references ? references->HeadTransform() : nullptr;
    if (!icon || !head) return;
    Vector3 p = GetTransform().Position();
    // The look target is the head mirrored through this point: with the head at x = 2 and the
    // point at x = 5 it lies at x = 8, so the icon's forward axis points away from the viewer.
    icon->LookAt(p + (p - head->Position()), Vector3::Up());
    // Keeps only the local yaw, so a head above or below the point does not tilt the icon.
    icon->SetLocalEulerAngles({0, icon->LocalEulerAngles().y, 0});
}

}  // namespace Zyvo::Interactions
