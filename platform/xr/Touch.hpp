#pragma once

#include "engine/Vector2.hpp"

namespace Zyvo::Platform::Xr {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen in this frame; positions in pixels from the bottom-left corner.
struct Touch {
    int fingerId = -1;
    Engine::Vector2 position;
    // Since the previous frame.
    Engine::Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Zyvo::Platform::Xr
