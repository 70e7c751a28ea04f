/*
 * Moves a headset-less player with the camera rig and runs its spectator modes. Awake binds the
 * rig through AssignReferences, and Update then copies the camera's pose to the player object.
 * Mode changes go through SwitchSpectatorMode, which stores the mode, tells the other clients,
 * shows or hides the spectated head and raises the event last. The spectated player and the point
 * index are kept separately, so the index is checked against the current player's points at each
 * use.
 */
#include "app/shell/CollabStandalonePlayer.hpp"

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/NonXRController.hpp"
#include "engine/Console.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {
namespace {
using Engine::Quaternion;
using Engine::Vector3;

}  // namespace

void CollabStandalonePlayer::Awake() {
    CollabConnectedEntityBase::Awake();
    if (Platform::Room::NetworkView* view = View()) {
        // Registered on remote copies too, because SwitchSpectatorMode on the owning client sends
        // a call of this name to the others.
        view->AddCallHandler("ToggleModelVisibility", *this, &CollabStandalonePlayer::ToggleModelVisibility);
    }
    AssignReferences();
    // The standalone player registers at once; the others wait for their start.
    if (ICollabNetworkManager* manager = ICollabNetworkManager::Registered()) manager->OnPlayerCreated(*this);
}

void CollabStandalonePlayer::AssignReferences() {
    // Another user's copy must not take over this client's camera rig.
    if (!IsLocalOrOffline()) return;
    NonXRController* controller = NonXRController::INSTANCE();
    if (!controller) {
        Engine::Console::LogWarning(
            "No active camera mover: the standalone player does not follow a camera rig.", this);
        return;
    }
    controller->Initialize(*this);
    UpdateCameraPivot();
}

void CollabStandalonePlayer::UpdateCameraPivot() {
    NonXRController* controller = NonXRController::INSTANCE();
    if (!controller) return;
    _cameraPivot = controller->CameraPivot();
    _cameraTransform = controller->CameraTransform();
}

void CollabStandalonePlayer::Update() {
    const Engine::Transform* camera = _cameraTransform.Get();
    if (!IsLocalUsers() || !camera) return;
    // A spectator mode needs a player to watch. When there is none, the mode falls back to Free
    // and the pose is copied again from the next Update on.
    if (!_currentSpectatedPlayer && _spectatorMode != SpectatorMode::Free) {
        SwitchSpectatorMode(SpectatorMode::Free);
        return;
    }
    GetTransform().SetPositionAndRotation(camera->Position(), camera->Rotation());
}

void CollabStandalonePlayer::SetSpectatedHeadActive(bool active) {
    if (CollabVRPlayer* player = _currentSpectatedPlayer.Get()) {
        if (Engine::SceneObject* head = player->HeadObject()) head->SetActive(active);
    }
}

void CollabStandalonePlayer::SwitchSpectatorMode(SpectatorMode mode) {
    // Repeating the current mode sends no call and raises no event.
    if (mode == _spectatorMode) return;
    // Stored before the event is raised, so a listener that reads CurrentSpectatorMode gets the
    // new mode.
    _spectatorMode = mode;
    Platform::Room::NetworkView* view = View();
    auto send = [&](bool visible) {
        // Outside a room only the remote call is dropped; the head and the event are still handled
        // locally.
        if (view && view->Client().InRoom())
            view->Call("ToggleModelVisibility", Platform::Room::CallTarget::OthersBuffered, visible);
    };
    switch (mode) {
        case SpectatorMode::FirstPerson:
            send(false);
            SetSpectatedHeadActive(false);
            break;
        case SpectatorMode::ThirdPerson:
            SetSpectatedHeadActive(true);
            send(true);
            break;
        case SpectatorMode::Free:
            send(true);
            SetSpectatedHeadActive(true);
            break;
    }
    OnSpectatorModeSwitched.Raise(mode);
}

void CollabStandalonePlayer::SpectatePlayer(CollabVRPlayer& player) {
    if (_currentSpectatedPlayer.Get() == &player) return;
    // Must run before the reference changes: it shows the head of the player watched so far, which
    // first person may have hidden and which could not be reached through this field afterwards.
    SetSpectatedHeadActive(true);
    _currentSpectatedPlayer = &player;
    // Spectating from Free starts in first person; a spectator already in third person stays
    // there.
    if (_spectatorMode == SpectatorMode::Free) SwitchSpectatorMode(SpectatorMode::FirstPerson);
}

Engine::Transform* CollabStandalonePlayer::CurrentSpectatorPoint() const {
    const CollabVRPlayer* player = _currentSpectatedPlayer.Get();
    if (!player) return nullptr;
    const auto& points = player->SpectatorPoints();
    // The index outlives a change of player. An index of 3 kept from one player gives null for
    // another with two points.
    if (_currentSpecatorPointIndex < 0 || _currentSpecatorPointIndex >= static_cast<int>(points.size()))
        return nullptr;
    return points[static_cast<std::size_t>(_currentSpecatorPointIndex)].Get();
}

void CollabStandalonePlayer::SwitchSpectatorPoint(bool right) {
    const CollabVRPlayer* player = _currentSpectatedPlayer.Get();
    const int count = player ? static_cast<int>(player->SpectatorPoints().size()) : 0;
    if (count == 0) return;
    if (right) {
        // With three points, going right from 2 leads to 0, and going left from 0 leads to 2.
        _currentSpecatorPointIndex =
            _currentSpecatorPointIndex + 1 >= count ? 0 : _currentSpecatorPointIndex + 1;
    } else {
        _currentSpecatorPointIndex =
            _currentSpecatorPointIndex - 1 < 0 ? count - 1 : _currentSpecatorPointIndex - 1;
    }
}

void CollabStandalonePlayer::ToggleModelVisibility(bool) {}

void CollabStandalonePlayer::TeleportToPlayer(CollabConnectedEntityBase& target, Vector3 offset) {
    Engine::Transform* pivot = _cameraPivot.Get();
    const Engine::Transform* targetPivot = target.PivotTransform();
    // The camera pivot is set only where the rig was bound, so elsewhere this does nothing.
    if (!pivot || !targetPivot) return;
    pivot->SetPosition(targetPivot->Position() + offset);
    // With an offset the camera looks back at the target: placed at (0, 0, 2) from it, it faces
    // along (0, 0, -2). A zero offset has no direction to look along, so the target's own rotation
    // is used.
    pivot->SetRotation(offset == Vector3::Zero() ? targetPivot->Rotation()
                                                 : Quaternion::LookRotation(-offset));
}

void CollabStandalonePlayer::TeleportToView(const Shell::View& view) {
    Engine::Transform* pivot = _cameraPivot.Get();
    if (!pivot) return;
    pivot->SetPosition(view.Position);
    Vector3 euler = view.Rotation.EulerAngles();
    // Pitch and yaw are kept and roll is set to 0, so the horizon stays level.
    pivot->SetRotation(Quaternion::Euler(euler.x, euler.y, 0));
}

}  // namespace Zyvo::Shell
