#pragma once

#include "app/shell/NonXRController.hpp"
#include "app/shell/TouchJoystick.hpp"
#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/KeyCode.hpp"
#include "platform/xr/Touch.hpp"

namespace Zyvo::Shell {

// The camera mover of phones and tablets: the joystick moves, a one-finger drag outside the UI turns, and the
// rig can be swapped for the AR camera rig. The active mover only on Android without a running headset display.
class MobileController : public NonXRController {
    ZYVO_COMPONENT(MobileController, NonXRController)
public:
    MobileController() = default;
    MobileController(const MobileController& other);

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

    Platform::Xr::Touch _currentNonUiTouch{};
    bool _useAR = false;
    Engine::CoroutineHandle _loading;
};

// The keyboard and mouse camera mover. It switches itself off when it is created, so the desktop front end has
// no active mover.
class DesktopController : public NonXRController {
    ZYVO_COMPONENT(DesktopController, NonXRController)
public:
    DesktopController() = default;
    DesktopController(const DesktopController&) = default;

    float _playerRotationMultiplier = 6;
    float _playerMoveMultiplier = 5;
    Platform::Xr::KeyCode _moveForwardKey = Platform::Xr::KeyCode::W;
    Platform::Xr::KeyCode _moveLeftKey = Platform::Xr::KeyCode::A;
    Platform::Xr::KeyCode _moveBackwardKey = Platform::Xr::KeyCode::S;
    Platform::Xr::KeyCode _moveRightKey = Platform::Xr::KeyCode::D;
    Platform::Xr::KeyCode _moveUpKey = Platform::Xr::KeyCode::E;
    Platform::Xr::KeyCode _moveDownKey = Platform::Xr::KeyCode::Q;

    float PlayerRotationMultiplier() const override { return _playerRotationMultiplier; }
    float PlayerMovementMultiplier() const override { return _playerMoveMultiplier; }
    void UpdateRotation() override;
    void UpdatePosition() override;
    using NonXRController::UpdatePosition;
    using NonXRController::UpdateRotation;

    void Awake() override { SetEnabled(false); }
};

}  // namespace Zyvo::Shell
