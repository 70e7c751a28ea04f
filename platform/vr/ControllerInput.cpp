/*
 * Samples both hand controllers at the start of each frame and turns their state into held values
 * and one-frame down and up flags. While the component is enabled, a frame hook calls Latch, which
 * reads the devices and compares them with the values of the previous latch. The query methods
 * only return what was latched, so readers between two latches see the same state. Latching twice
 * in a frame would lose the flags, as the second pass would find no change.
 */
#include "platform/vr/ControllerInput.hpp"

#include "engine/Application.hpp"
#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Platform::Vr {

using Xr::CommonUsages;
using Xr::InputDevice;

namespace {
// After the XR layer has latched its devices and applied the tracked poses.
constexpr int LatchOrder = -800;

// False both for a released button and for a device that does not report the feature, so callers
// need no separate check for a missing controller.
bool Feature(const InputDevice& device, Xr::InputFeatureUsage<bool> usage) {
    bool value = false;
    return device.TryGetFeatureValue(usage, value) && value;
}
float Axis(const InputDevice& device, Xr::InputFeatureUsage<float> usage) {
    float value = 0;
    return device.TryGetFeatureValue(usage, value) ? value : 0.0f;
}
// From released to pressed sets down, from pressed to released sets up, and an unchanged state
// clears both. A button held for many frames therefore gives down once.
void Edges(bool now, bool before, bool& down, bool& up) {
    down = now && !before;
    up = !now && before;
}
}  // namespace

ControllerInput::~ControllerInput() = default;

void ControllerInput::OnEnable() {
    _instance.TryClaim(this);
    // Keeps a repeated enable from adding a second hook, which would latch twice per frame.
    if (!_hooked) {
        // The hook looks the component up through this reference on each frame and does nothing
        // when it yields null.
        Engine::Ref<ControllerInput> self = this;
        _hook = Engine::Runtime::Current()->AddHook(
            Engine::FramePhase::FrameStart,
            [self] {
                if (ControllerInput* bridge = self.Get()) bridge->Latch();
            },
            LatchOrder);
        _hooked = true;
    }
}

// The latched values are left as they are. After enabling again, the first latch compares with
// them, so a button released in the meantime gives its up flag then.
void ControllerInput::OnDisable() {
    _instance.ClearIf(this);
    // While the engine shuts down its hooks go with it.
    if (_hooked && !Engine::Application::IsQuitting()) {
        if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RemoveHook(_hook);
    }
    // Reset even when no hook was removed, so that the next OnEnable adds one again.
    _hooked = false;
}

void ControllerInput::Latch() {
    InputDevice left = Xr::InputDevices::GetDeviceAtXRNode(Xr::XRNode::LeftHand);
    InputDevice right = Xr::InputDevices::GetDeviceAtXRNode(Xr::XRNode::RightHand);
    // The previous state has to be taken before the fields are overwritten below. Triggers and
    // grips are judged again from their old value with the present downThreshold, so changing the
    // threshold alone makes no edge: a trigger held at 0.6 while the threshold goes from 0.5 to
    // 0.7 gives no up flag. The threshold must be above 0, or a missing controller, read as 0,
    // would count as pressed.
    bool wasLeftTrigger = leftTrigger >= downThreshold, wasRightTrigger = rightTrigger >= downThreshold;
    bool wasLeftGrip = leftGrip >= downThreshold, wasRightGrip = rightGrip >= downThreshold;
    bool wasA = aButton, wasB = bButton, wasX = xButton, wasY = yButton, wasStart = startButton;
    bool wasLeftStick = leftThumbstick, wasRightStick = rightThumbstick;

    leftTrigger = Axis(left, CommonUsages::trigger);
    rightTrigger = Axis(right, CommonUsages::trigger);
    leftGrip = Axis(left, CommonUsages::grip);
    rightGrip = Axis(right, CommonUsages::grip);
    // The results of the two reads below are not checked; zeroing first keeps last frame's stick
    // position from surviving a failed read.
    leftThumbstickAxis = rightThumbstickAxis = Engine::Vector2{};
    left.TryGetFeatureValue(CommonUsages::primary2DAxis, leftThumbstickAxis);
    right.TryGetFeatureValue(CommonUsages::primary2DAxis, rightThumbstickAxis);
    // The same two usages serve both hands: primary and secondary are A and B on the right, X and
    // Y on the left.
    aButton = Feature(right, CommonUsages::primaryButton);
    bButton = Feature(right, CommonUsages::secondaryButton);
    xButton = Feature(left, CommonUsages::primaryButton);
    yButton = Feature(left, CommonUsages::secondaryButton);
    // Either hand's menu button counts, as one button: pressing the second while the first is held
    // gives no new down flag, and up comes only when both are released.
    startButton = Feature(left, CommonUsages::menuButton) || Feature(right, CommonUsages::menuButton);
    leftThumbstick = Feature(left, CommonUsages::primary2DAxisClick);
    rightThumbstick = Feature(right, CommonUsages::primary2DAxisClick);
    // Any one of the four sensors is enough, and one that the device lacks counts as not touched.
    auto thumbNear = [](const InputDevice& d) {
        return Feature(d, CommonUsages::thumbrest) || Feature(d, CommonUsages::primaryTouch) ||
               Feature(d, CommonUsages::secondaryTouch) || Feature(d, CommonUsages::primary2DAxisTouch);
    };
    leftThumbNear = thumbNear(left);
    rightThumbNear = thumbNear(right);
    // Only whether the device answers matters here; the value is dropped, so a finger that is off
    // the trigger does not hide the support.
    float unused = 0;
    leftSupportsIndexTouch = left.TryGetFeatureValue(CommonUsages::indexTouch, unused);
    rightSupportsIndexTouch = right.TryGetFeatureValue(CommonUsages::indexTouch, unused);

    // With a threshold of 0.5, a trigger going from 0.2 to 0.8 sets down in this latch, and
    // staying at 0.8 clears it in the next. A controller that drops out while pressed reads as
    // released and gives one up flag.
    Edges(leftTrigger >= downThreshold, wasLeftTrigger, leftTriggerDown, leftTriggerUp);
    Edges(rightTrigger >= downThreshold, wasRightTrigger, rightTriggerDown, rightTriggerUp);
    Edges(leftGrip >= downThreshold, wasLeftGrip, leftGripDown, leftGripUp);
    Edges(rightGrip >= downThreshold, wasRightGrip, rightGripDown, rightGripUp);
    Edges(aButton, wasA, aButtonDown, aButtonUp);
    Edges(bButton, wasB, bButtonDown, bButtonUp);
    Edges(xButton, wasX, xButtonDown, xButtonUp);
    Edges(yButton, wasY, yButtonDown, yButtonUp);
    Edges(startButton, wasStart, startButtonDown, startButtonUp);
    Edges(leftThumbstick, wasLeftStick, leftThumbstickDown, leftThumbstickUp);
    Edges(rightThumbstick, wasRightStick, rightThumbstickDown, rightThumbstickUp);
}

// A hand that is neither Left nor Right gives 0, and the flag queries below give false for it.
float ControllerInput::Trigger(ControllerHand hand) const {
    return hand == ControllerHand::Left ? leftTrigger : (hand == ControllerHand::Right ? rightTrigger : 0.0f);
}
float ControllerInput::Grip(ControllerHand hand) const {
    return hand == ControllerHand::Left ? leftGrip : (hand == ControllerHand::Right ? rightGrip : 0.0f);
}
bool ControllerInput::TriggerDown(ControllerHand hand) const {
    // The && binds tighter than the conditional, so the last part reads as "is Right and the right
    // flag is set".
    return hand == ControllerHand::Left ? leftTriggerDown : hand == ControllerHand::Right && rightTriggerDown;
}
bool ControllerInput::TriggerUp(ControllerHand hand) const {
    return hand == ControllerHand::Left ? leftTriggerUp : hand == ControllerHand::Right && rightTriggerUp;
}
bool ControllerInput::GripDown(ControllerHand hand) const {
    return hand == ControllerHand::Left ? leftGripDown : hand == ControllerHand::Right && rightGripDown;
}
bool ControllerInput::GripUp(ControllerHand hand) const {
    return hand == ControllerHand::Left ? leftGripUp : hand == ControllerHand::Right && rightGripUp;
}
// Button 1 is X on the left hand and A on the right; button 2 below is Y and B.
bool ControllerInput::Button1(ControllerHand hand) const {
    return hand == ControllerHand::Left ? xButton : hand == ControllerHand::Right && aButton;
}
bool ControllerInput::Button1Down(ControllerHand hand) const {
    return hand == ControllerHand::Left ? xButtonDown : hand == ControllerHand::Right && aButtonDown;
}
bool ControllerInput::Button1Up(ControllerHand hand) const {
    return hand == ControllerHand::Left ? xButtonUp : hand == ControllerHand::Right && aButtonUp;
}
bool ControllerInput::Button2(ControllerHand hand) const {
    return hand == ControllerHand::Left ? yButton : hand == ControllerHand::Right && bButton;
}
bool ControllerInput::Button2Down(ControllerHand hand) const {
    return hand == ControllerHand::Left ? yButtonDown : hand == ControllerHand::Right && bButtonDown;
}
bool ControllerInput::Button2Up(ControllerHand hand) const {
    return hand == ControllerHand::Left ? yButtonUp : hand == ControllerHand::Right && bButtonUp;
}

// Plain bindings are true for as long as the control is held, the Down ones only until the next
// latch.
bool ControllerInput::GetControllerBindingValue(ControllerBinding binding) const {
    switch (binding) {
        case ControllerBinding::None:
            return false;
        case ControllerBinding::AButton:
            return aButton;
        case ControllerBinding::AButtonDown:
            return aButtonDown;
        case ControllerBinding::BButton:
            return bButton;
        case ControllerBinding::BButtonDown:
            return bButtonDown;
        case ControllerBinding::XButton:
            return xButton;
        case ControllerBinding::XButtonDown:
            return xButtonDown;
        case ControllerBinding::YButton:
            return yButton;
        case ControllerBinding::YButtonDown:
            return yButtonDown;
        case ControllerBinding::LeftTrigger:
            // Analog controls become held or not with the same threshold that Latch uses for their
            // edges.
            return leftTrigger >= downThreshold;
        case ControllerBinding::LeftTriggerDown:
            return leftTriggerDown;
        case ControllerBinding::RightTrigger:
            return rightTrigger >= downThreshold;
        case ControllerBinding::RightTriggerDown:
            return rightTriggerDown;
        case ControllerBinding::LeftGrip:
            return leftGrip >= downThreshold;
        case ControllerBinding::LeftGripDown:
            return leftGripDown;
        case ControllerBinding::RightGrip:
            return rightGrip >= downThreshold;
        case ControllerBinding::RightGripDown:
            return rightGripDown;
        case ControllerBinding::LeftThumbstick:
            return leftThumbstick;
        case ControllerBinding::LeftThumbstickDown:
            return leftThumbstickDown;
        case ControllerBinding::RightThumbstick:
            return rightThumbstick;
        case ControllerBinding::RightThumbstickDown:
            return rightThumbstickDown;
        case ControllerBinding::StartButton:
            return startButton;
        case ControllerBinding::StartButtonDown:
            return startButtonDown;
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum. Without
    // a default label, compilers can warn about an enumerator that has no case.
    return false;
}

}  // namespace Zyvo::Platform::Vr
