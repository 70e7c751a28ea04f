#pragma once

#include "engine/SceneBehaviour.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Shell {

// The on-screen movement joystick of the mobile front end: its UI (or a test) sets the deflection, each axis
// in -1..1, already scaled.
class TouchJoystick : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TouchJoystick, Engine::SceneBehaviour)
public:
    TouchJoystick() = default;
    TouchJoystick(const TouchJoystick&) = default;

    Engine::Vector2 ScaledValue;
};

}  // namespace Zyvo::Shell
