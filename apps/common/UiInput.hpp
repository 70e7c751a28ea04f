#pragma once

#include "engine/ui/BaseInput.hpp"

namespace Zyvo::FrontEnd {

// What the menus' event system reads in a front end: the platform's mouse and touches (fed by the input
// script or the window), in the screen's pixels from the bottom-left corner.
class UiInput : public Engine::BaseInput {
public:
    bool MousePresent() const override;
    Engine::Vector2 MousePosition() const override;
    Engine::Vector2 MouseScrollDelta() const override;
    bool GetMouseButton(int button) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    bool TouchSupported() const override;
    int TouchCount() const override;
    TouchPoint GetTouch(int index) const override;

    // The one the front ends' modules read.
    static UiInput& Instance();
};

}  // namespace Zyvo::FrontEnd
