/*
 * Writes reported input into the shared XrSystem, mostly into fed fields kept apart from those
 * Input reads. Keys and mouse buttons go into one set, and touches into a list of entries that are
 * found by finger id while down.
 */
#include "platform/xr/InputFeed.hpp"

#include "core/Exceptions.hpp"
#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::FedTouch;
using detail::XrSystem;

namespace {
// Lifted entries are passed over, so a finger id can begin a new touch while its ended one is
// still listed.
FedTouch* Finger(int fingerId) {
    for (FedTouch& t : XrSystem::Get().fedTouches) {
        if (t.fingerId == fingerId && t.down) return &t;
    }
    return nullptr;
}
FedTouch& DownFinger(int fingerId) {
    FedTouch* t = Finger(fingerId);
    if (!t) throw InvalidOperationException("Finger " + std::to_string(fingerId) + " is not on the screen.");
    return *t;
}
}  // namespace

void InputFeed::SetKey(KeyCode key, bool down) {
    auto& keys = XrSystem::Get().fedKeys;
    if (down) {
        keys.insert(key);
    } else {
        keys.erase(key);
    }
}

void InputFeed::SetMouseButton(int button, bool down) {
    if (button < 0 || button > 6)
        throw ArgumentOutOfRangeException::For("button", "Mouse buttons are 0 to 6.");
    SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), down);
}

void InputFeed::SetMousePosition(Engine::Vector2 pixels) { XrSystem::Get().fedMouse = pixels; }
// Adds up, unlike the position, which is replaced: feeding 1 and then 2 notches leaves 3.
void InputFeed::Scroll(Engine::Vector2 notches) { XrSystem::Get().fedScroll += notches; }
// Goes straight to the field that Input::MousePresent reads, so it shows at once, without waiting
// for a frame.
void InputFeed::SetMousePresent(bool present) { XrSystem::Get().mousePresent = present; }
void InputFeed::SetTouchSupported(bool supported) { XrSystem::Get().touchSupported = supported; }

void InputFeed::BeginTouch(int fingerId, Engine::Vector2 position, int tapCount) {
    if (Finger(fingerId))
        throw InvalidOperationException("Finger " + std::to_string(fingerId) + " is already down.");
    FedTouch touch;
    touch.fingerId = fingerId;
    touch.position = position;
    touch.tapCount = tapCount;
    XrSystem::Get().fedTouches.push_back(touch);
}

void InputFeed::MoveTouch(int fingerId, Engine::Vector2 position) {
    DownFinger(fingerId).position = position;
}

// The entry stays in the list with its last position, so the lift can still be reported.
void InputFeed::EndTouch(int fingerId) { DownFinger(fingerId).down = false; }

void InputFeed::CancelTouch(int fingerId) {
    FedTouch& t = DownFinger(fingerId);
    t.down = false;
    // Tells a cancelled touch from a lifted one, as both clear `down`.
    t.canceled = true;
}

}  // namespace Zyvo::Platform::Xr
