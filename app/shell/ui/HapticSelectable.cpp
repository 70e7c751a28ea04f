/*
 * Turns pointer events into controller rumble of three strengths. The handlers call Pulse, which
 * looks up the operating hand anew each time, so a change of hand takes effect at the next event.
 * A flag limits the press pulse to one per press.
 */
#include "app/shell/ui/HapticSelectable.hpp"

#include "app/shell/ui/CustomTouchInput.hpp"
#include "platform/vr/UiPointer.hpp"
#include "training/runtime/XRUtil.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Vr::ControllerHand;

// The hand that works the UI: the touch module's, else that of the VR framework's active UI pointer.
ControllerHand OperatingHand() {
    // An existing touch module decides alone: even if it answers None, the UI pointers below are
    // not searched.
    if (CustomTouchInput* touch = CustomTouchInput::Instance()) return touch->SelectedHand();
    for (Platform::Vr::UiPointer* pointer : Engine::Object::FindObjectsOfType<Platform::Vr::UiPointer>()) {
        if (pointer->IsActiveAndEnabled()) return pointer->controllerSide;
    }
    return ControllerHand::None;
}

}  // namespace

void HapticSelectable::Pulse(float amplitude, float duration) const {
    switch (OperatingHand()) {
        case ControllerHand::Right:
            Training::XRUtil::RumbleRightController(amplitude, duration);
            break;
        case ControllerHand::Left:
            Training::XRUtil::RumbleLeftController(amplitude, duration);
            break;
        // With no operating hand the event passes without rumble.
        default:
            break;
    }
}

void HapticSelectable::OnPointerEnter(Engine::PointerEventData&) { Pulse(0.05f, 0.05f); }

void HapticSelectable::OnPointerDown(Engine::PointerEventData&) {
    // Repeated down events are ignored until up, exit or disable clears the flag.
    if (_pointerDown) return;
    _pointerDown = true;
    Pulse(0.1f, 0.1f);
}

void HapticSelectable::OnPointerClick(Engine::PointerEventData&) { Pulse(0.3f, 0.08f); }

void HapticSelectable::OnPointerExit(Engine::PointerEventData&) { _pointerDown = false; }

void HapticSelectable::OnPointerUp(Engine::PointerEventData&) { _pointerDown = false; }

// Without this reset, an element disabled while pressed would ignore its first press after being
// enabled again.
void HapticSelectable::OnDisable() { _pointerDown = false; }

}  // namespace Zyvo::Shell
