#pragma once

#include "engine/Vector2.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::Platform::Xr {

// What a test or a front end reports of the keyboard, mouse and touch screen. Everything fed between two
// frames is latched at the start of the next one, so a component sees one consistent state per frame.
class InputFeed {
public:
    // Mouse0..Mouse6 set the mouse buttons.
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Engine::Vector2 pixels);
    // Adds wheel notches for the next frame.
    static void Scroll(Engine::Vector2 notches);
    static void SetMousePresent(bool present);
    static void SetTouchSupported(bool supported);

    // A finger goes down, moves, lifts or is cancelled. A finger that goes down and lifts before a frame
    // still shows Began in one frame and Ended in the next. Throws InvalidOperationException for a finger
    // that is already down (BeginTouch) or not down (the others).
    static void BeginTouch(int fingerId, Engine::Vector2 position, int tapCount = 1);
    static void MoveTouch(int fingerId, Engine::Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
};

}  // namespace Zyvo::Platform::Xr
