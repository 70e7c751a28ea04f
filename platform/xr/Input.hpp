#pragma once

#include <string_view>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "platform/xr/KeyCode.hpp"
#include "platform/xr/Touch.hpp"

namespace Zyvo::Platform::Xr {

// Keyboard, mouse and touch as they were latched at the start of this frame (fed by InputFeed). "Down" and
// "Up" are true only in the frame in which the key or button changed.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    // 0 left, 1 right, 2 middle; Mouse0.. keys name the same buttons.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner; z is 0.
    static Engine::Vector3 MousePosition();
    // Wheel notches this frame; y up is away from the user.
    static Engine::Vector2 MouseScrollDelta();
    static bool MousePresent();

    // "Mouse X" and "Mouse Y": this frame's mouse motion in pixels times 0.1; "Mouse ScrollWheel": the
    // vertical notches times 0.1. Throws ArgumentException for another name. GetAxisRaw is the same.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    static int TouchCount();
    // Throws ArgumentOutOfRangeException for an index outside 0..TouchCount() - 1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported();
};

}  // namespace Zyvo::Platform::Xr
