#pragma once

#include "app/shell/TouchJoystick.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Zyvo::Mobile {

// The on-screen stick a finger drags: on its round pad, the finger's offset from the pad's centre, as a part
// of the pad's radius (at most 1), is the joystick's deflection until the finger lifts.
class JoystickInput : public Engine::SceneBehaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IDragHandler,
                      public Engine::IPointerUpHandler {
    ZYVO_COMPONENT(JoystickInput, Engine::SceneBehaviour)
public:
    JoystickInput() = default;

    Engine::Ref<Shell::TouchJoystick> _joystick;
    // Follows the finger on the pad.
    Engine::Ref<Engine::Transform> _knob;

    void OnPointerDown(Engine::PointerEventData& data) override { Follow(data); }
    void OnDrag(Engine::PointerEventData& data) override { Follow(data); }
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    void Follow(const Engine::PointerEventData& data);
};

}  // namespace Zyvo::Mobile
