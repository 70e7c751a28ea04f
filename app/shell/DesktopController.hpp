#pragma once

#include "app/shell/NonXRController.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::Shell {

// The keyboard and mouse camera mover. It switches itself off when it is created, so the desktop front end
// has no active mover.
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
