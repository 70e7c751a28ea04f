#pragma once

#include "core/Event.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

// The older toolkit's handle to a controller: its hand and its object in the loaded rig.
struct ControllerReference {
    ControllerHand hand = ControllerHand::None;
    Engine::Ref<Engine::SceneObject> actual;

    bool IsValid() const { return hand != ControllerHand::None && actual.Get() != nullptr; }
    // The loaded rig's controller of that hand (see SdkManager); invalid when there is none.
    static ControllerReference GetControllerReference(ControllerHand hand);
    // The controller whose object is (or holds) the given one.
    static ControllerReference GetControllerReference(const Engine::SceneObject& controller);
    friend bool operator==(const ControllerReference& a, const ControllerReference& b) {
        return a.hand == b.hand && a.actual == b.actual;
    }
};

struct ControllerInteractionEventArgs {
    ControllerReference controllerReference;
    float buttonPressure = 0;
    Engine::Vector2 touchpadAxis;
    float touchpadAngle = 0;
};

using ControllerEvent = Event<Engine::Object*, const ControllerInteractionEventArgs&>;

// The older toolkit's button events of one controller, read each frame from the XR device of its hand.
// Trigger and grip: touched above 0, pressed from `pressThreshold`, clicked from `clickThreshold`;
// touchpad: the 2D axis click (pressed) and touch; button one and two: the primary and secondary buttons;
// start menu: the menu button. Each event is raised in the frame of the change, with this component as
// sender.
class ControllerEvents : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ControllerEvents, Engine::SceneBehaviour)
public:
    ControllerEvents() = default;
    ~ControllerEvents() override;

    ControllerHand hand = ControllerHand::Right;
    float pressThreshold = 0.5f;
    float clickThreshold = 0.95f;

    // Button state, read from the controller each frame; a copy starts released.
    NotCopied<bool> triggerTouched, triggerPressed, triggerClicked;
    NotCopied<bool> gripPressed, gripClicked;
    NotCopied<bool> touchpadPressed, touchpadTouched;
    NotCopied<bool> buttonOnePressed, buttonTwoPressed, startMenuPressed;

    float GetTriggerAxis() const { return _trigger; }
    float GetGripAxis() const { return _grip; }
    Engine::Vector2 GetTouchpadAxis() const { return _touchpad; }
    ControllerReference GetReference() const;

    ControllerEvent TriggerTouchStart, TriggerTouchEnd, TriggerPressed, TriggerReleased, TriggerClicked,
        TriggerUnclicked;
    ControllerEvent GripPressed, GripReleased, GripClicked, GripUnclicked;
    ControllerEvent TouchpadPressed, TouchpadReleased, TouchpadTouchStart, TouchpadTouchEnd;
    ControllerEvent ButtonOnePressed, ButtonOneReleased, ButtonTwoPressed, ButtonTwoReleased;
    ControllerEvent StartMenuPressed, StartMenuReleased;

    void Update() override;

private:
    NotCopied<float> _trigger, _grip;
    NotCopied<Engine::Vector2> _touchpad;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
