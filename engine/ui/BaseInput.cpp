/*
 * Serves the default input from one scripted state shared by all BaseInput objects. The static
 * setters fill it, the virtual getters read it during the frame, and EndFrame then closes the
 * frame, so setters have to run before the code that reads them.
 */
#include "engine/ui/BaseInput.hpp"

#include <array>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {
namespace {

struct Scripted {
    Vector2 position;
    Vector2 scroll;
    // A button went down if it is set in now but not in before, and up in the reverse case. A
    // press and release within one frame leave both false and give no edge.
    std::array<bool, 3> now{}, before{};
    std::string typed;
    std::vector<BaseInput::TouchPoint> touches;
};
Scripted scripted;

// Guards the casts to an unsigned index: for other buttons queries answer false and the setter
// does nothing.
bool Valid(int button) { return button >= 0 && button < 3; }

}  // namespace

bool BaseInput::MousePresent() const { return true; }
Vector2 BaseInput::MousePosition() const { return scripted.position; }
Vector2 BaseInput::MouseScrollDelta() const { return scripted.scroll; }
bool BaseInput::GetMouseButton(int button) const {
    return Valid(button) && scripted.now[static_cast<std::size_t>(button)];
}
bool BaseInput::GetMouseButtonDown(int button) const {
    return Valid(button) && scripted.now[static_cast<std::size_t>(button)] &&
           !scripted.before[static_cast<std::size_t>(button)];
}
bool BaseInput::GetMouseButtonUp(int button) const {
    return Valid(button) && !scripted.now[static_cast<std::size_t>(button)] &&
           scripted.before[static_cast<std::size_t>(button)];
}
std::string BaseInput::InputString() const { return scripted.typed; }
int BaseInput::TouchCount() const { return static_cast<int>(scripted.touches.size()); }

BaseInput::TouchPoint BaseInput::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw ArgumentOutOfRangeException::For("The touch index is out of range.");
    return scripted.touches[static_cast<std::size_t>(index)];
}

void BaseInput::SetTouches(std::vector<TouchPoint> touches) { scripted.touches = std::move(touches); }

BaseInput& BaseInput::Default() {
    static BaseInput input;
    return input;
}

void BaseInput::SetMousePosition(Vector2 position) { scripted.position = position; }
void BaseInput::SetMouseButton(int button, bool down) {
    if (Valid(button)) scripted.now[static_cast<std::size_t>(button)] = down;
}
void BaseInput::SetScrollDelta(Vector2 delta) { scripted.scroll = delta; }
void BaseInput::Type(std::string text) { scripted.typed += text; }

void BaseInput::EndFrame() {
    // Copying keeps a held button down while ending its edge. Scroll, text and touches are cleared
    // instead, as they belong to one frame; the position stays.
    scripted.before = scripted.now;
    scripted.scroll = {};
    scripted.typed.clear();
    scripted.touches.clear();
}

void BaseInput::ResetScripted() { scripted = Scripted(); }

}  // namespace Zyvo::Engine
