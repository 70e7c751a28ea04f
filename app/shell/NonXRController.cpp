/*
 * Moves the view of a local spectator without a headset, by input or by following another player.
 * Initialize has to supply the spectator first; until then Update does nothing. After that the
 * spectator mode decides in each frame between free movement, looking around from a given point,
 * and a smoothed copy of another player's head. Turning acts on _cameraPivot while free movement
 * acts on _activePivot, which SetRig exchanges together with the rig's root and camera.
 */
#include "app/shell/NonXRController.hpp"

#include <algorithm>

#include "app/shell/CollabStandalonePlayer.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {
using Engine::Quaternion;
using Engine::Vector3;
}  // namespace

Engine::Transform* NonXRController::CameraTransform() const {
    Engine::Camera* camera = _nonVRPlayerCamera.Get();
    return camera ? &camera->GetTransform() : nullptr;
}

CollabStandalonePlayer* NonXRController::SpectatorBehaviour() const { return _spectatorBehaviour.Get(); }

void NonXRController::Initialize(CollabStandalonePlayer& spectator) {
    // Spectator objects of other participants are ignored, so only the local one drives this
    // camera.
    if (!spectator.IsMine()) return;
    _spectatorBehaviour = &spectator;
    spectator.OnSpectatorModeSwitched.Add(this, "OnSpectatorModeSwitched",
                                          [this](SpectatorMode mode) { OnSpectatorModeSwitched(mode); });
    ResetRig();
}

void NonXRController::SetRig(Engine::SceneObject* rigRoot, Engine::Transform* cameraPivot,
                             Engine::Camera* camera) {
    // Switching off comes before switching on, so passing the current root again leaves it active;
    // the reverse order would end with it off.
    if (Engine::SceneObject* current = _rigRoot.Get()) current->SetActive(false);
    _activePivot = cameraPivot;
    _rigRoot = rigRoot;
    _nonVRPlayerCamera = camera;
    if (rigRoot) rigRoot->SetActive(true);
    // Comes last, when the root, pivot and camera are all in place.
    if (CollabStandalonePlayer* player = _spectatorBehaviour.Get()) player->UpdateCameraPivot();
}

void NonXRController::Update() {
    if (_spectatorBehaviour) UpdateMovement();
}

void NonXRController::OnDestroy() {
    // The subscribed handler captures this mover, so it must not outlive it.
    if (CollabStandalonePlayer* player = _spectatorBehaviour.Get())
        player->OnSpectatorModeSwitched.RemoveAll(this);
    _instance.ClearIf(this);
}

void NonXRController::UpdateMovement() {
    CollabStandalonePlayer* player = _spectatorBehaviour.Get();
    if (!player) return;
    CollabVRPlayer* spectated = player->CurrentSpectatedPlayer();
    switch (player->CurrentSpectatorMode()) {
        case SpectatorMode::Free:
            UpdateRotation();
            UpdatePosition();
            break;
        case SpectatorMode::ThirdPerson:
            // Without a spectated player the view stays where it is.
            if (!spectated) break;
            UpdateRotation();
            if (Platform::Xr::Input::GetKeyDown(Platform::Xr::KeyCode::LeftArrow)) {
                player->SwitchSpectatorPoint(false);
            } else if (Platform::Xr::Input::GetKeyDown(Platform::Xr::KeyCode::RightArrow)) {
                player->SwitchSpectatorPoint(true);
            }
            // Copied in each frame so that the view keeps up with a moving point; only the
            // position is taken, and the rotation stays with the user.
            if (Engine::Transform* point = player->CurrentSpectatorPoint(); point && _cameraPivot) {
                _cameraPivot->SetPosition(point->Position());
            }
            break;
        case SpectatorMode::FirstPerson:
            if (!spectated) break;
            if (const Engine::Transform* pivot = spectated->PivotTransform()) FollowSpectatedHead(*pivot);
            break;
    }
}

void NonXRController::FollowSpectatedHead(const Engine::Transform& spectatedPivot) {
    Engine::Transform* pivot = _cameraPivot.Get();
    if (!pivot) return;
    const Vector3 position = spectatedPivot.Position();
    const Quaternion rotation = spectatedPivot.Rotation();
    const Platform::Room::NetworkView* view = _spectatorBehaviour ? _spectatorBehaviour->View() : nullptr;
    // The round trip in milliseconds sets the length of the blend. With a ping of 100 and a frame
    // of 0.02 s, step is 0.02 / 0.1 = 0.2, so a new pose is reached five frames after the one in
    // which it arrived.
    const float ping = static_cast<float>(view ? view->Client().RoundTripTimeMs() : 0);
    // One network step is followed over about one round trip; without a ping the follow jumps.
    const float step = ping > 0 ? Engine::Time::deltaTime() / (ping / 1000.0f) : 1.0f;

    // The dot product of two unit quaternions is close to 1 when they describe nearly the same
    // rotation, so rounding noise does not restart the blend.
    if (Quaternion::Dot(rotation, _mostRecentSpectatedPlayerRotation) > 0.999999f) {
        _timeSinceSpectatedPlayerRotationUpdate =
            std::clamp(_timeSinceSpectatedPlayerRotationUpdate + step, 0.0f, 1.0f);
    } else {
        // The old target becomes the start before it is overwritten; in the other order start and
        // target would be equal and the view would jump.
        _lastSpectatedPlayerRotation = _mostRecentSpectatedPlayerRotation.Unwrapped();
        _mostRecentSpectatedPlayerRotation = rotation;
        _timeSinceSpectatedPlayerRotationUpdate = 0;
    }
    // The squared limit of 1e-10 is a distance of 0.00001 units. Position and rotation keep
    // separate timers, so a head that only turns does not restart the movement.
    if ((position - _mostRecentSpectatedPlayerPosition).SqrMagnitude() < 1e-10f) {
        _timeSinceSpectatedPlayerPositionUpdate =
            std::clamp(_timeSinceSpectatedPlayerPositionUpdate + step, 0.0f, 1.0f);
    } else {
        _lastSpectatedPlayerPosition = _mostRecentSpectatedPlayerPosition.Unwrapped();
        _mostRecentSpectatedPlayerPosition = position;
        _timeSinceSpectatedPlayerPositionUpdate = 0;
    }
    // In the frame where a new position arrives the fraction is 0, which puts the pivot on the
    // former target; the blend to the new one starts in the next frame.
    pivot->SetPosition(
        Vector3::Lerp(_lastSpectatedPlayerPosition, position, _timeSinceSpectatedPlayerPositionUpdate));
    pivot->SetRotation(
        Quaternion::Lerp(_lastSpectatedPlayerRotation, rotation, _timeSinceSpectatedPlayerRotationUpdate));
}

void NonXRController::UpdateRotation(Engine::Vector2 difference) {
    Engine::Transform* pivot = _cameraPivot.Get();
    if (!pivot) return;
    const float m = PlayerRotationMultiplier();
    const Vector3 local = pivot->LocalEulerAngles();
    pivot->SetLocalEulerAngles({local.x, local.y + difference.x * m, local.z});
    // Read after the yaw was applied, because world.y is written back below; an earlier reading
    // would undo the turn.
    const Vector3 world = pivot->EulerAngles();
    // Maps angles from 0 to 360 onto a signed pitch, so 350 becomes -10 and the limits work on
    // both sides of the horizon.
    float pitch = world.x > 180 ? world.x - 360 : world.x;
    // A steeper pitch (after a teleport to a steep view) stays until something else changes it.
    if (pitch > -80 && pitch < 80) {
        // With pitch -10, difference.y 40 and a multiplier of 0.25 the result is -20. The clamp at
        // 79 lies inside the check at 80, so a view turned to its limit can still be turned back.
        pitch = std::clamp(pitch - difference.y * m, -79.0f, 79.0f);
        pivot->SetEulerAngles({pitch, world.y, world.z});
    }
}

void NonXRController::UpdatePosition(Vector3 direction) {
    Engine::Transform* pivot = _activePivot.Get();
    const Engine::Transform* camera = CameraTransform();
    if (!pivot || !camera) return;
    // The direction is relative to the camera, so moving forward while looking up also climbs.
    // Frame time makes the multiplier a speed: 3 gives 0.06 units in a frame of 0.02 s.
    pivot->SetPosition(pivot->Position() + camera->TransformDirection(direction) * Engine::Time::deltaTime() *
                                               PlayerMovementMultiplier());
}

void NonXRController::OnSpectatorModeSwitched(SpectatorMode mode) {
    Engine::Transform* pivot = _cameraPivot.Get();
    if (!pivot || mode == SpectatorMode::FirstPerson) return;
    const Vector3 euler = pivot->EulerAngles();
    // Following a head can leave the pivot tilted sideways; the other modes remove that roll and
    // keep pitch and yaw.
    pivot->SetEulerAngles({euler.x, euler.y, 0});
}

float NonXRController::UpdateRotation(Quaternion rotation) {
    Engine::Transform* pivot = _cameraPivot.Get();
    if (!pivot) return 0;
    pivot->SetRotation(rotation);
    // The order matters because rotations do not commute: the half turn is about the pivot's own
    // forward axis, the next turn about the world axes. The resulting yaw in degrees is returned,
    // or 0 without a pivot.
    pivot->Rotate(Vector3::Forward(), 180, Engine::Space::Self);
    pivot->Rotate(Vector3(90, 180, 0), Engine::Space::World);
    return pivot->EulerAngles().y;
}

void NonXRController::UpdateRotation(float angle) {
    // The sign is reversed: an angle of 30 turns the pivot by -30 degrees about the world's up
    // axis, whatever its tilt.
    if (Engine::Transform* pivot = _cameraPivot.Get())
        pivot->Rotate(Vector3::Up(), -angle, Engine::Space::World);
}

}  // namespace Zyvo::Shell
