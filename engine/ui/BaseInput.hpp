#pragma once

#include <string>
#include <vector>

#include "engine/Vector2.hpp"

namespace Zyvo::Engine {

// What the UI input modules read: the mouse and the text typed this frame. The default reads a scripted
// pointer that tests and front ends feed with the static setters (button edges last one frame: the frame
// after a change); a platform's input replaces it by subclassing and BaseInputModule::SetInputOverride.
class BaseInput {
public:
    struct TouchPoint {
        enum class Phase { Began, Moved, Stationary, Ended, Canceled };
        int fingerId = 0;
        Vector2 position;
        Phase phase = Phase::Began;
        int tapCount = 1;
    };

    virtual ~BaseInput() = default;

    virtual bool MousePresent() const;
    virtual Vector2 MousePosition() const;
    virtual Vector2 MouseScrollDelta() const;
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    // Characters typed this frame; '\b' deletes, '\n' submits.
    virtual std::string InputString() const;
    virtual bool TouchSupported() const { return true; }
    virtual int TouchCount() const;
    // Throws ArgumentOutOfRangeException for an index outside 0..TouchCount() - 1.
    virtual TouchPoint GetTouch(int index) const;

    static BaseInput& Default();

    // The scripted pointer.
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool down);
    static void SetScrollDelta(Vector2 delta);
    static void Type(std::string text);
    // The touches of the coming frame (each frame states its touches again).
    static void SetTouches(std::vector<TouchPoint> touches);
    // Ends the frame's edges; the event system does it at the end of every frame.
    static void EndFrame();
    // Back to no buttons, no text, the origin (between tests).
    static void ResetScripted();
};

}  // namespace Zyvo::Engine
