/*
 * Turns the polled state of a hand's device into toolkit events and finds the controller reference
 * that belongs to a hand or an object. Update reads the device once a frame, fills one set of
 * event arguments and compares each control with its stored state, so an event is raised on a
 * change and not while a control is merely held. References by hand depend on the manager's loaded
 * set-up, whereas a component can also describe itself without it.
 */
#include "platform/vr/toolkit/ControllerEvents.hpp"

#include <cmath>

#include "engine/Transform.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

using Xr::CommonUsages;

ControllerReference ControllerReference::GetControllerReference(ControllerHand hand) {
    ControllerReference reference;
    SdkManager* manager = SdkManager::Instance();
    SdkSetup* setup = manager ? manager->LoadedSetup() : nullptr;
    // Without a manager, a loaded set-up or a definite hand the result is an empty reference, so
    // callers have to check actual before using it.
    if (!setup || hand == ControllerHand::None) return reference;
    Engine::SceneObject* controller =
        hand == ControllerHand::Left ? setup->leftController.Get() : setup->rightController.Get();
    if (!controller) return reference;
    reference.hand = hand;
    reference.actual = controller;
    return reference;
}

// Accepts a controller of the set-up or an object below it, such as a part of its model. Failing
// that, it uses a ControllerEvents component on the object or its parents, which also works before
// a set-up is loaded.
ControllerReference ControllerReference::GetControllerReference(const Engine::SceneObject& controller) {
    for (ControllerHand hand : {ControllerHand::Left, ControllerHand::Right}) {
        ControllerReference reference = GetControllerReference(hand);
        Engine::SceneObject* actual = reference.actual.Get();
        if (actual &&
            (actual == &controller || controller.GetTransform().IsChildOf(actual->GetTransform()))) {
            return reference;
        }
    }
    if (auto* events = controller.GetComponentInParent<ControllerEvents>()) return events->GetReference();
    return {};
}

ControllerEvents::~ControllerEvents() = default;

ControllerReference ControllerEvents::GetReference() const {
    ControllerReference reference;
    reference.hand = hand;
    reference.actual = &GetSceneObject();
    return reference;
}

void ControllerEvents::Update() {
    Xr::InputDevice device = Xr::InputDevices::GetDeviceAtXRNode(
        hand == ControllerHand::Left ? Xr::XRNode::LeftHand : Xr::XRNode::RightHand);
    // A feature that the device lacks counts as not pressed.
    auto flag = [&](Xr::InputFeatureUsage<bool> usage) {
        bool value = false;
        return device.TryGetFeatureValue(usage, value) && value;
    };
    // Cleared first, so that a reading that delivers nothing does not leave last frame's values in
    // place.
    _trigger = _grip = 0;
    _touchpad = Engine::Vector2{};
    device.TryGetFeatureValue(CommonUsages::trigger, _trigger);
    device.TryGetFeatureValue(CommonUsages::grip, _grip);
    device.TryGetFeatureValue(CommonUsages::primary2DAxis, _touchpad);
    ControllerInteractionEventArgs args;
    args.controllerReference = GetReference();
    args.touchpadAxis = _touchpad;
    // The angle runs clockwise from up: (0, 1) gives 0, (1, 0) gives 90, and (-1, 0) gives -90,
    // which becomes 270. Adding 360 and taking the remainder keeps it from 0 to below 360; a
    // centred pad gives 0.
    args.touchpadAngle =
        std::fmod(std::atan2(_touchpad.x, _touchpad.y) * Engine::Mathf::Rad2Deg + 360.0f, 360.0f);
    auto edge = [&](bool now, bool& state, float pressure, ControllerEvent& on, ControllerEvent& off) {
        if (now == state) return;
        // Stored before the event is raised, so a handler that looks at the state sees the new
        // value.
        state = now;
        args.buttonPressure = pressure;
        (now ? on : off).Raise(this, args);
    };
    // Touch, press and click are compared in this order, so a jump from 0 to 1 in one frame raises
    // all three starts in sequence. A fall back to 0 raises the ends in the same order, touch
    // first.
    edge(_trigger > 0 || flag(CommonUsages::triggerButton), triggerTouched, _trigger, TriggerTouchStart,
         TriggerTouchEnd);
    edge(_trigger >= pressThreshold, triggerPressed, _trigger, TriggerPressed, TriggerReleased);
    edge(_trigger >= clickThreshold, triggerClicked, _trigger, TriggerClicked, TriggerUnclicked);
    edge(_grip >= pressThreshold, gripPressed, _grip, GripPressed, GripReleased);
    edge(_grip >= clickThreshold, gripClicked, _grip, GripClicked, GripUnclicked);
    // On/off controls have no analogue reading and pass a pressure of 1, in their release events
    // as well.
    edge(flag(CommonUsages::primary2DAxisTouch), touchpadTouched, 1, TouchpadTouchStart, TouchpadTouchEnd);
    edge(flag(CommonUsages::primary2DAxisClick), touchpadPressed, 1, TouchpadPressed, TouchpadReleased);
    edge(flag(CommonUsages::primaryButton), buttonOnePressed, 1, ButtonOnePressed, ButtonOneReleased);
    edge(flag(CommonUsages::secondaryButton), buttonTwoPressed, 1, ButtonTwoPressed, ButtonTwoReleased);
    edge(flag(CommonUsages::menuButton), startMenuPressed, 1, StartMenuPressed, StartMenuReleased);
}

}  // namespace Zyvo::Platform::Vr::Toolkit
