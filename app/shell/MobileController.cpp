/*
 * Feeds touch input into the non-XR camera mover and swaps its rig for the AR rig and back. Each
 * frame the base update uses the touch stored in the frame before, then the touch list is read
 * again. Switching carries position and horizontal view direction from one rig to the other. Two
 * coroutines wait on the AR session's state, one to settle the AR button and one to take down the
 * loading screen.
 */
#include "app/shell/MobileController.hpp"

#include "app/shell/HorizontalFacing.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/util/XRDevice.hpp"
#include "engine/Application.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Xr::ArSession;
using Platform::Xr::ArSessionState;
using Platform::Xr::Input;
using Platform::Xr::TouchPhase;

bool OverUi(int fingerId) {
    Engine::EventSystem* system = Engine::EventSystem::current();
    return system && system->IsPointerOverGameObject(fingerId);
}

}  // namespace

void MobileController::Awake() {
    if (XRDevice::isPresent() || Engine::Application::Platform() != Engine::RuntimePlatform::Android) {
        // Returning before TakeInstance leaves the instance free for the mover that fits the
        // platform.
        SetEnabled(false);
        return;
    }
    TakeInstance();
}

void MobileController::Start() { StartCoroutine(WaitForArAvailability()); }

void MobileController::Update() {
    NonXRController::Update();
    // Recorded now, the drag turns the view in the next frame.
    RegisterRotationInput();
}

void MobileController::SetArButtonActive(bool active) {
    if (Engine::SceneObject* button = _useARButton.Get()) button->SetActive(active);
}

Engine::Coroutine MobileController::WaitForArAvailability() {
    // Hidden until the check has an answer, so the user cannot start AR while support is still
    // unknown.
    SetArButtonActive(false);
    while (ArSession::State() == ArSessionState::None ||
           ArSession::State() == ArSessionState::CheckingAvailability) {
        co_await ArSession::CheckAvailability();
    }
    TryShowARButton();
}

void MobileController::TryShowARButton() {
    SetArButtonActive(ArSession::State() != ArSessionState::Unsupported);
}

void MobileController::RegisterRotationInput() {
    for (const Platform::Xr::Touch& touch : Input::Touches()) {
        // A touch that begins over the UI is not stored, so its later moves match no stored finger
        // and do not turn the view, even after it slides off the menu. A new finger outside the UI
        // takes over from the stored one.
        if (touch.phase == TouchPhase::Began && !OverUi(touch.fingerId)) {
            _currentNonUiTouch = touch;
        } else if (touch.fingerId == _currentNonUiTouch.fingerId) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                // Without the reset the last deltaPosition would stay stored and keep turning the
                // view after the finger has lifted.
                _currentNonUiTouch = Platform::Xr::Touch{};
            } else {
                _currentNonUiTouch = touch;
            }
        }
    }
}

void MobileController::UpdateRotation() {
    if (_useAR) return;
    // A finger id of -1 means that no touch is stored; a drag that follows a double tap has a
    // higher tapCount and does not turn the view.
    const bool turning = _currentNonUiTouch.fingerId != -1 && _currentNonUiTouch.tapCount == 1;
    NonXRController::UpdateRotation(turning ? _currentNonUiTouch.deltaPosition : Engine::Vector2());
}

void MobileController::UpdatePosition() {
    if (Input::TouchCount() == 0) return;
    const TouchJoystick* joystick = _movementJoystick.Get();
    const Engine::Vector2 value = joystick ? joystick->ScaledValue : Engine::Vector2();
    // The joystick's vertical axis becomes forward: (0.5, 1) is passed on as (0.5, 0, 1), which
    // the base applies relative to the camera.
    NonXRController::UpdatePosition(Engine::Vector3(value.x, 0, value.y));
}

void MobileController::OnSpectatorModeSwitched(SpectatorMode mode) {
    NonXRController::OnSpectatorModeSwitched(mode);
    TouchJoystick* joystick = _movementJoystick.Get();
    if (mode == SpectatorMode::Free) {
        if (joystick) joystick->GetSceneObject().SetActive(true);
        TryShowARButton();
    } else {
        if (joystick) joystick->GetSceneObject().SetActive(false);
        SetArButtonActive(false);
    }
}

void MobileController::SetUseAR(bool useAR) {
    // Set before the switch, so that OnARToggled handlers already read the new state from UseAR().
    _useAR = useAR;
    ToggleAR(useAR);
}

void MobileController::ToggleAR(bool on) {
    ArSession* session = _arSession.Get();
    Engine::Camera* arCamera = _arCamera.Get();
    if (!session || !arCamera) return;
    if (on) {
        if (const Engine::Transform* pivot = CameraPivot()) {
            session->GetTransform().SetPosition(pivot->Position());
            // Pitch and roll are dropped: a view at yaw 90 that looks 30 degrees down starts level
            // at yaw 90.
            arCamera->GetTransform().SetLocalRotation(HorizontalFacing(pivot->Rotation()));
        }
        SetRig(&session->GetSceneObject(), &session->GetTransform(), arCamera);
    } else {
        // The rig is restored first; the AR camera's pose can still be read afterwards because it
        // comes from this class's own reference, not from the active rig.
        ResetRig();
        if (Engine::Transform* pivot = _cameraPivot.Get()) {
            pivot->SetPosition(arCamera->GetTransform().Position());
            pivot->SetRotation(HorizontalFacing(arCamera->GetTransform().Rotation()));
        }
    }
    // An earlier run still waits for its own state and could hide the loading screen in the middle
    // of the new switch.
    if (_loading.IsRunning()) StopCoroutine(_loading);
    _loading = StartCoroutine(ShowLoading(on));
    OnARToggled.Raise(on);
}

Engine::Coroutine MobileController::ShowLoading(bool on) {
    BaseUIController* ui = BaseUIController::INSTANCE();
    if (!ui) co_return;
    ui->ShowHideLoadingScreen(true);
    ui->SetLoadingText(on ? "Loading AR" : "Exiting AR");
    const ArSessionState awaited = on ? ArSessionState::SessionTracking : ArSessionState::Ready;
    while (ArSession::State() != awaited) co_await Engine::NextFrame{};
    // Looked up again because the controller may have been destroyed or replaced during the wait.
    if (BaseUIController* still = BaseUIController::INSTANCE()) still->ShowHideLoadingScreen(false);
}

}  // namespace Zyvo::Shell
