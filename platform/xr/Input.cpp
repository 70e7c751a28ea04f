/*
 * Answers input queries from the state held in the shared XrSystem and changes none of it. Key
 * edges come from comparing this frame's set of held keys with the previous one. Mouse buttons are
 * looked up as keys in those same sets, so they share the key logic.
 */
#include "platform/xr/Input.hpp"

#include <string>

#include "core/Exceptions.hpp"
#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

namespace {
// Mouse motion and wheel notches scale to axis units by this much.
constexpr float AxisSensitivity = 0.1f;

// Relies on Mouse0 to Mouse6 having consecutive values: button 2 becomes Mouse0 + 2. The range
// check keeps other numbers from turning into unrelated keys.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6)
        throw ArgumentOutOfRangeException::For("button", "Mouse buttons are 0 to 6.");
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

bool Input::GetKey(KeyCode key) { return XrSystem::Get().keys.contains(key); }

bool Input::GetKeyDown(KeyCode key) {
    XrSystem& s = XrSystem::Get();
    return s.keys.contains(key) && !s.previousKeys.contains(key);
}

bool Input::GetKeyUp(KeyCode key) {
    XrSystem& s = XrSystem::Get();
    return !s.keys.contains(key) && s.previousKeys.contains(key);
}

// A held mouse button counts too, since it is in the same set.
bool Input::AnyKey() { return !XrSystem::Get().keys.empty(); }

bool Input::AnyKeyDown() {
    XrSystem& s = XrSystem::Get();
    // One newly held key is enough, even while others stay down from the previous frame.
    for (KeyCode key : s.keys) {
        if (!s.previousKeys.contains(key)) return true;
    }
    return false;
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

Engine::Vector3 Input::MousePosition() {
    Engine::Vector2 p = XrSystem::Get().mouse;
    return {p.x, p.y, 0};
}

Engine::Vector2 Input::MouseScrollDelta() { return XrSystem::Get().scroll; }
bool Input::MousePresent() { return XrSystem::Get().mousePresent; }

float Input::GetAxis(std::string_view axisName) {
    XrSystem& s = XrSystem::Get();
    // Not clamped: a motion of 25 pixels gives 2.5. Names must match exactly, including case.
    if (axisName == "Mouse X") return s.mouseDelta.x * AxisSensitivity;
    if (axisName == "Mouse Y") return s.mouseDelta.y * AxisSensitivity;
    if (axisName == "Mouse ScrollWheel") return s.scroll.y * AxisSensitivity;
    throw ArgumentException("Input axis " + std::string(axisName) + " is not set up.");
}

float Input::GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

int Input::TouchCount() { return static_cast<int>(XrSystem::Get().touches.size()); }

// The index is a position in this frame's list, not a fingerId; to follow one finger across
// frames, compare fingerId.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = XrSystem::Get().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw ArgumentOutOfRangeException::For("index", "There is no touch with that index in this frame.");
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the shared list itself, so copy it if the touches are needed later.
const std::vector<Touch>& Input::Touches() { return XrSystem::Get().touches; }
bool Input::TouchSupported() { return XrSystem::Get().touchSupported; }

}  // namespace Zyvo::Platform::Xr
