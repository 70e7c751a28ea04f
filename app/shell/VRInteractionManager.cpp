/*
 * Polls the controller bridge in Update, feeds the curved menus with the pointer's ray and trigger
 * level, then raises the press and release events. Three of those events drive the manager's own
 * handlers: trigger press shows the pointer, trigger release selects, and grip press starts the
 * remote grab. The handlers work through the pointer bound by SetVRPlayer and do nothing without
 * it. EnableInput and DisableInput attach and detach just these handlers; polling and events go on
 * for other listeners either way.
 */
#include "app/shell/VRInteractionManager.hpp"

#include <vector>

#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/CurvedUIInputModule.hpp"
#include "app/shell/HitSelection.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "engine/Console.hpp"
#include "engine/ui/Canvas.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Vr::ControllerInput;
// EnableInput and DisableInput must name a handler by the same tag, or the removal would not match
// what was added.
constexpr std::string_view ReleaseTag = "HandleTriggerRelease";
constexpr std::string_view PressTag = "HandletriggerPress";
constexpr std::string_view GripTag = "HandleGripPress";

// A miss gives null, which the handlers pass straight on to the canvas, interactable and player
// lookups.
Engine::Transform* HitTransform(const ICollabPointer& pointer) {
    return pointer.IsHit() ? pointer.RaycastHit().GetTransform() : nullptr;
}

bool OnCanvas(const Engine::Transform* hit) {
    return hit && hit->GetSceneObject().GetComponent<Engine::Canvas>() != nullptr;
}

// The member pointer lets one check serve all four axes. The comparison is strict: a trigger at
// 0.5 does not count as down, at 0.51 it does.
bool Above(NotCopied<float> ControllerInput::*axis) {
    const ControllerInput* input = ControllerInput::Instance();
    return input && input->*axis > VRInteractionManager::AxisDown;
}

// Raises the "any" event, then the hand's.
void Raise(Zyvo::Event<>& any, Zyvo::Event<>& hand) {
    any.Raise();
    hand.Raise();
}

}  // namespace

bool VRInteractionManager::RightTriggerDown() { return Above(&ControllerInput::rightTrigger); }
bool VRInteractionManager::LeftTriggerDown() { return Above(&ControllerInput::leftTrigger); }
bool VRInteractionManager::RightGripDown() { return Above(&ControllerInput::rightGrip); }
bool VRInteractionManager::LeftGripDown() { return Above(&ControllerInput::leftGrip); }

void VRInteractionManager::Awake() { SetInstance(this); }

void VRInteractionManager::InitializeInteractions() {
    if (VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE()) {
        _leftGrabber = rig->LeftGrabber();
        _rightGrabber = rig->RightGrabber();
    } else {
        Engine::Console::LogError("No VR rig references in the player scene: the hands cannot be released.",
                                  this);
    }
    EnableInput();
    // The cast gives null when the local player is absent or of another kind; the pointer is then
    // unbound until a later SetVRPlayer call binds one.
    SetVRPlayer(dynamic_cast<CollabVRPlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE()));
}

void VRInteractionManager::SetVRPlayer(CollabVRPlayer* player) {
    _playerPointer = player ? player->GetSceneObject().GetComponent<ICollabPointer>() : nullptr;
    _controllerReference = Platform::Vr::Toolkit::ControllerReference::GetControllerReference(
        Platform::Vr::ControllerHand::Right);
}

void VRInteractionManager::EnableInput() {
    // A repeated call returns here, so the handlers are added once and one DisableInput takes them
    // off.
    if (_inputEnabled) return;
    RightTriggerReleased.Add(this, ReleaseTag, [this] { HandleTriggerRelease(); });
    RightTriggerPressed.Add(this, PressTag, [this] { HandletriggerPress(); });
    RightGripPressed.Add(this, GripTag, [this] { HandleGripPress(); });
    _inputEnabled = true;
}

void VRInteractionManager::DisableInput() {
    if (!_inputEnabled) return;
    RightTriggerReleased.Remove(this, ReleaseTag);
    RightTriggerPressed.Remove(this, PressTag);
    RightGripPressed.Remove(this, GripTag);
    _inputEnabled = false;
}

void VRInteractionManager::ReleaseObject() {
    if (Platform::Vr::Grabber* left = _leftGrabber.Get()) left->TryRelease();
    if (Platform::Vr::Grabber* right = _rightGrabber.Get()) right->TryRelease();
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) room->StopTractorBeam();
}

void VRInteractionManager::TriggerHapticPulseOnPointHand(float strength) {
    using Platform::Xr::InputDeviceCharacteristics;
    std::vector<Platform::Xr::InputDevice> devices;
    Platform::Xr::InputDevices::GetDevicesWithCharacteristics(
        InputDeviceCharacteristics::HeldInHand | InputDeviceCharacteristics::Right, devices);
    for (const Platform::Xr::InputDevice& device : devices) {
        Platform::Xr::HapticCapabilities capabilities;
        // The capabilities are read only after their query succeeded, since the && stops at a
        // failed one.
        if (device.TryGetHapticCapabilities(capabilities) && capabilities.supportsImpulse) {
            device.SendHapticImpulse(0, strength, HapticPulseSeconds);
        }
    }
}

void VRInteractionManager::HandletriggerPress() {
    if (ICollabPointer* pointer = _playerPointer.Get())
        pointer->ShowPointer(HighlightInteractionFlags::ButtonPress);
}

void VRInteractionManager::HandleTriggerRelease() {
    ICollabPointer* pointer = _playerPointer.Get();
    if (!pointer) return;
    Engine::Transform* hit = HitTransform(*pointer);
    // A release over a menu keeps the selections.
    if (!OnCanvas(hit)) {
        // Clearing comes before the new selection below, so a release on empty space leaves
        // nothing selected.
        DeselectObject();
        DeselectPlayer();
    }
    if (ICollabInteractableObject* object = InteractableOn(hit)) {
        // SelectObject takes the hit by address, so a local copy is kept alive for the call.
        const Engine::RaycastHit found = pointer->RaycastHit();
        SelectObject(*object, &found);
    }
    if (CollabConnectedEntityBase* player = PlayerAbove(hit)) SelectPlayer(*player);
    // The selection may have destroyed the pointer's player.
    if (ICollabPointer* still = _playerPointer.Get())
        still->HidePointer(HighlightInteractionFlags::ButtonPress);
}

void VRInteractionManager::HandleGripPress() {
    ICollabPointer* pointer = _playerPointer.Get();
    // The trigger is read as a level here, not from its events: with the trigger at 0.8 a grip
    // press goes on, at 0.3 it returns.
    if (!pointer || !RightTriggerDown()) return;
    ICollabInteractableObject* object = InteractableOn(HitTransform(*pointer));
    if (!object) return;
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) {
        room->StartTractorBeam(*object, true);
    } else {
        Engine::Console::LogWarning("No room interaction manager: the remote grab cannot start.", this);
    }
    if (BaseUIController* ui = BaseUIController::INSTANCE()) ui->CloseRootMenu();
}

void VRInteractionManager::Update() {
    if (ICollabPointer* pointer = _playerPointer.Get()) {
        if (const Engine::Transform* direction = pointer->DirectionPointerTransform()) {
            CurvedUIInputModule::SetCustomControllerRay(
                Engine::Ray(direction->Position(), direction->Forward()));
        }
        // Set apart from the ray, so the button state stays current even when the pointer has no
        // direction transform.
        CurvedUIInputModule::SetCustomControllerButtonState(RightTriggerDown());
        if (OnCanvas(HitTransform(*pointer))) {
            pointer->ShowPointer(HighlightInteractionFlags::MenuPointed);
        } else {
            pointer->HidePointer(HighlightInteractionFlags::MenuPointed);
        }
    }
    // Runs without a bound pointer too, and after the menus were fed, so handlers follow the menu
    // input of the same update.
    RaiseInputEvents();
}

void VRInteractionManager::RaiseInputEvents() {
    const ControllerInput* input = ControllerInput::Instance();
    // Without a bridge the was-down flags stay as they are, so a release still owed is raised once
    // a bridge is back and reads low.
    if (!input) return;
    if (input->leftThumbstickDown) Raise(AnyTouchpadPressed, LeftTouchpadPressed);
    if (input->rightThumbstickDown) Raise(AnyTouchpadPressed, RightTouchpadPressed);
    if (input->leftThumbstickUp) Raise(AnyTouchpadReleased, LeftTouchpadReleased);
    if (input->rightThumbstickUp) Raise(AnyTouchpadReleased, RightTouchpadReleased);
    if (input->leftTriggerDown) Raise(AnyTriggerPressed, LeftTriggerPressed);
    if (input->rightTriggerDown) Raise(AnyTriggerPressed, RightTriggerPressed);
    if (input->leftTriggerUp) Raise(AnyTriggerReleased, LeftTriggerReleased);
    if (input->rightTriggerUp) Raise(AnyTriggerReleased, RightTriggerReleased);
    if (input->leftGripDown) {
        Raise(AnyGripPressed, LeftGripPressed);
        _leftGripWasDown = true;
    }
    if (input->rightGripDown) {
        Raise(AnyGripPressed, RightGripPressed);
        _rightGripWasDown = true;
    }
    // The grip and start releases follow the level after a press seen here.
    if (input->leftGrip < AxisDown && _leftGripWasDown) {
        Raise(AnyGripReleased, LeftGripReleased);
        // Cleared so that one press gives one release: a grip reading 0.8, 0.4, 0.2 raises it at
        // 0.4 and stays quiet at 0.2. At exactly 0.5 it still counts as held.
        _leftGripWasDown = false;
    }
    if (input->rightGrip < AxisDown && _rightGripWasDown) {
        Raise(AnyGripReleased, RightGripReleased);
        _rightGripWasDown = false;
    }
    if (input->startButtonDown) {
        AnyStartMenuPressed.Raise();
        _startButtonWasDown = true;
    }
    // The start button has no axis, so its release is read from the button state instead of
    // AxisDown.
    if (!input->startButton && _startButtonWasDown) {
        AnyStartMenuReleased.Raise();
        _startButtonWasDown = false;
    }
}

}  // namespace Zyvo::Shell
