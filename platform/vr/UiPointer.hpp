#pragma once

#include "engine/SceneBehaviour.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Platform::Vr {

// A controller's pointer at world-space UI: the line and cursor live under its object, shown while the
// object is active.
class UiPointer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UiPointer, Engine::SceneBehaviour)
public:
    UiPointer() = default;

    ControllerHand controllerSide = ControllerHand::Right;
};

}  // namespace Zyvo::Platform::Vr
