#pragma once

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/SpectatorMode.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

using SpectatorModeSwitchedDel = Zyvo::Event<SpectatorMode>;

// A phone, tablet or desktop user without a headset: the player follows the non-XR camera rig and can watch a
// VR player in third or first person.
class CollabStandalonePlayer : public CollabConnectedEntityBase {
    ZYVO_COMPONENT(CollabStandalonePlayer, CollabConnectedEntityBase)
public:
    CollabStandalonePlayer() = default;

    // Raised after every mode change.
    SpectatorModeSwitchedDel OnSpectatorModeSwitched;
    Engine::Ref<Engine::SceneObject> _model;

    SpectatorMode CurrentSpectatorMode() const { return _spectatorMode; }
    CollabVRPlayer* CurrentSpectatedPlayer() const { return _currentSpectatedPlayer.Get(); }
    void SetCurrentSpectatedPlayer(CollabVRPlayer* player) { _currentSpectatedPlayer = player; }
    // The spectated player's spectator point at the current index; null without one.
    Engine::Transform* CurrentSpectatorPoint() const;
    int CurrentSpectatorPointIndex() const { return _currentSpecatorPointIndex; }

    // The own player binds the active camera mover and takes its pivot and camera.
    void AssignReferences();
    void UpdateCameraPivot();
    void SwitchSpectatorMode(SpectatorMode mode);
    void SpectatePlayer(CollabVRPlayer& player);
    // The next (right) or previous spectator point, wrapping around; nothing without points.
    void SwitchSpectatorPoint(bool right);
    // The remote call "ToggleModelVisibility"; it changes nothing.
    void ToggleModelVisibility(bool visible);

    void TeleportToPlayer(CollabConnectedEntityBase& target, Engine::Vector3 offset) override;
    void TeleportToView(const Shell::View& view) override;

    void Awake() override;
    void Update() override;

private:
    void SetSpectatedHeadActive(bool active);

    NotCopied<Engine::Ref<Engine::Transform>> _cameraPivot;
    NotCopied<Engine::Ref<Engine::Transform>> _cameraTransform;
    NotCopied<SpectatorMode, SpectatorMode::Free> _spectatorMode;
    NotCopied<int> _currentSpecatorPointIndex;
    NotCopied<Engine::Ref<CollabVRPlayer>> _currentSpectatedPlayer;
};

}  // namespace Zyvo::Shell
