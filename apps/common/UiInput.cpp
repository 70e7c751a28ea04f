/*
 * Adapts the platform's static input state to the interface the UI reads, holding no state of its
 * own. Most calls pass straight through; the pointer position loses its third component, and
 * touches are range-checked and converted field by field.
 */
#include "apps/common/UiInput.hpp"

#include "core/Exceptions.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::FrontEnd {

using Platform::Xr::Input;

bool UiInput::MousePresent() const { return Input::MousePresent(); }

Engine::Vector2 UiInput::MousePosition() const {
    const Engine::Vector3 p = Input::MousePosition();
    return {p.x, p.y};
}

Engine::Vector2 UiInput::MouseScrollDelta() const { return Input::MouseScrollDelta(); }
bool UiInput::GetMouseButton(int button) const { return Input::GetMouseButton(button); }
bool UiInput::GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
bool UiInput::GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
bool UiInput::TouchSupported() const { return Input::TouchSupported(); }
int UiInput::TouchCount() const { return Input::TouchCount(); }

Engine::BaseInput::TouchPoint UiInput::GetTouch(int index) const {
    // With two touches, indices 0 and 1 pass while -1 and 2 throw before the platform is asked.
    if (index < 0 || index >= Input::TouchCount())
        throw ArgumentOutOfRangeException::For("No touch of that index.");
    const Platform::Xr::Touch touch = Input::GetTouch(index);
    using Phase = TouchPoint::Phase;
    // This value stands if the platform reports a phase the switch does not list.
    Phase phase = Phase::Began;
    // Phases are matched by name, so the two enums need not share their numeric values.
    switch (touch.phase) {
        case Platform::Xr::TouchPhase::Began:
            phase = Phase::Began;
            break;
        case Platform::Xr::TouchPhase::Moved:
            phase = Phase::Moved;
            break;
        case Platform::Xr::TouchPhase::Stationary:
            phase = Phase::Stationary;
            break;
        case Platform::Xr::TouchPhase::Ended:
            phase = Phase::Ended;
            break;
        case Platform::Xr::TouchPhase::Canceled:
            phase = Phase::Canceled;
            break;
    }
    return {touch.fingerId, touch.position, phase, touch.tapCount};
}

UiInput& UiInput::Instance() {
    // Created on first use and shared by all callers.
    static UiInput input;
    return input;
}

}  // namespace Zyvo::FrontEnd
