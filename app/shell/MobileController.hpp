#pragma once

#include "app/shell/DesktopController.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/TouchJoystick.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/Touch.hpp"

namespace Zyvo::Shell {

// The camera mover of phones and tablets: the joystick moves, a one-finger drag outside the UI turns, and the
// rig can be swapped for the AR camera rig. The active mover only on Android without a running headset
// display.
class MobileController : public NonXRController {
    ZYVO_COMPONENT(MobileController, NonXRController)
public:
    MobileController() = default;

    // Its object is the AR rig's root, its transform the AR rig's pivot.
    Engine::Ref<Platform::Xr::ArSession> _arSession;
    Engine::Ref<Engine::Camera> _arCamera;
    Engine::Ref<Engine::SceneObject> _useARButton;
    float _playerRotationMultiplier = 0.25f;
    float _playerMoveMultiplier = 3;
    Engine::Ref<TouchJoystick> _movementJoystick;

    // Raised after every AR switch with the new state.
    Zyvo::Event<bool> OnARToggled;

    bool UseAR() const { return _useAR; }
    void SetUseAR(bool useAR);
    const Platform::Xr::Touch& CurrentNonUiTouch() const { return _currentNonUiTouch; }

    float PlayerRotationMultiplier() const override { return _playerRotationMultiplier; }
    float PlayerMovementMultiplier() const override { return _playerMoveMultiplier; }
    void OnSpectatorModeSwitched(SpectatorMode mode) override;
    void UpdateRotation() override;
    void UpdatePosition() override;
    using NonXRController::UpdatePosition;
    using NonXRController::UpdateRotation;

    void RegisterRotationInput();
    void TryShowARButton();
    void ToggleAR(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Coroutine WaitForArAvailability();
    Engine::Coroutine ShowLoading(bool on);
    void SetArButtonActive(bool active);

    NotCopied<Platform::Xr::Touch> _currentNonUiTouch;
    NotCopied<bool> _useAR;
    NotCopied<Engine::CoroutineHandle> _loading;
};

}  // namespace Zyvo::Shell
