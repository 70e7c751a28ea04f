#pragma once

#include "engine/Runtime.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Platform::Vr {

// The hand sides of the interaction framework.
enum class ControllerHand { Left = 0, Right = 1, None = 2 };

// A button or axis of the controllers as a held test (Down: went down this frame).
enum class ControllerBinding {
    None,
    AButton,
    AButtonDown,
    BButton,
    BButtonDown,
    XButton,
    XButtonDown,
    YButton,
    YButtonDown,
    LeftTrigger,
    LeftTriggerDown,
    RightTrigger,
    RightTriggerDown,
    LeftGrip,
    LeftGripDown,
    RightGrip,
    RightGripDown,
    LeftThumbstick,
    LeftThumbstickDown,
    RightThumbstick,
    RightThumbstickDown,
    StartButton,
    StartButtonDown,
};

// Which XR runtime feeds the controllers.
enum class InputSource { XRInput = 0, SteamVR = 1 };

// The input bridge: the two controllers' buttons and axes, read from the XR devices at the start of every
// frame (left: held-in-hand and left; right: held-in-hand and right), with edge flags that are true only in
// the frame of the change. Trigger and grip count as pressed from `downThreshold`. A: right primary button,
// B: right secondary, X and Y the same on the left, start: either menu button, thumbstick: the 2D axis and
// its click, thumb near: the thumb resting on a touch surface.
class ControllerInput : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ControllerInput, Engine::SceneBehaviour)
public:
    ControllerInput() = default;
    ~ControllerInput() override;

    // The first bridge enabled, or null.
    static ControllerInput* Instance() { return _instance.Get(); }

    float downThreshold = 0.75f;
    InputSource inputSource = InputSource::XRInput;

    // Latched from the devices each frame; a copy starts released.
    NotCopied<float> leftTrigger, rightTrigger, leftGrip, rightGrip;
    NotCopied<Engine::Vector2> leftThumbstickAxis, rightThumbstickAxis;
    NotCopied<bool> aButton, bButton, xButton, yButton, startButton;
    NotCopied<bool> leftThumbstick, rightThumbstick;
    NotCopied<bool> leftThumbNear, rightThumbNear;
    // The controller reports index-finger touch.
    NotCopied<bool> leftSupportsIndexTouch, rightSupportsIndexTouch;

    NotCopied<bool> leftTriggerDown, leftTriggerUp, rightTriggerDown, rightTriggerUp;
    NotCopied<bool> leftGripDown, leftGripUp, rightGripDown, rightGripUp;
    NotCopied<bool> aButtonDown, aButtonUp, bButtonDown, bButtonUp;
    NotCopied<bool> xButtonDown, xButtonUp, yButtonDown, yButtonUp;
    NotCopied<bool> startButtonDown, startButtonUp;
    NotCopied<bool> leftThumbstickDown, leftThumbstickUp, rightThumbstickDown, rightThumbstickUp;

    // The same by hand (None reads as nothing pressed).
    float Trigger(ControllerHand hand) const;
    float Grip(ControllerHand hand) const;
    bool TriggerDown(ControllerHand hand) const;
    bool TriggerUp(ControllerHand hand) const;
    bool GripDown(ControllerHand hand) const;
    bool GripUp(ControllerHand hand) const;
    // A (right) or X (left), B (right) or Y (left).
    bool Button1(ControllerHand hand) const;
    bool Button1Down(ControllerHand hand) const;
    bool Button1Up(ControllerHand hand) const;
    bool Button2(ControllerHand hand) const;
    bool Button2Down(ControllerHand hand) const;
    bool Button2Up(ControllerHand hand) const;

    bool GetControllerBindingValue(ControllerBinding binding) const;

    // Reads the devices; the frame-start hook calls it.
    void Latch();

    void OnEnable() override;
    void OnDisable() override;

private:
    inline static Engine::StaticInstance<ControllerInput> _instance;
    // Its frame-start hook; a copy adds its own.
    NotCopied<Engine::FrameHookHandle> _hook;
    NotCopied<bool> _hooked;
};

}  // namespace Zyvo::Platform::Vr
