/*
 * Feeds the UI event system a simulated cursor and left click in place of the real mouse's. A
 * caller places the cursor first and then clicks; the base module reads both through
 * VirtualPointer, that read uses up the click, and the cursor goes back to the origin at the end
 * of the frame.
 */
#include "training/interactions/CustomInputModule.hpp"

namespace Zyvo::Interactions {

using Engine::Vector2;

void CustomInputModule::Awake() {
    _INSTANCE.TryClaim(this);
    SetInputOverride(&_pointer);
    StandaloneInputModule::Awake();
}

void CustomInputModule::UpdateCursorPosition(Vector2 position) {
    Engine::RenderTexture* texture = uiTexture.Get();
    float width = texture ? static_cast<float>(texture->Width()) : 0;
    float height = texture ? static_cast<float>(texture->Height()) : 0;
    // On a 1000 by 500 texture, (0.5, 0.2) becomes pixel (500, 100); without a texture the result
    // is (0, 0).
    m_cursorPos = {position.x * width, position.y * height};
}

void CustomInputModule::UpdateMouseClick() {
    _leftButtonState = FramePressState::PressedAndReleased;
    SimulateMouseleave();
}

void CustomInputModule::SimulateMouseleave() { Engine::Coroutines::Start(SimulateMouseLeaveRoutine()); }

Engine::Coroutine CustomInputModule::SimulateMouseLeaveRoutine() {
    Engine::Ref<CustomInputModule> self = this;
    co_await Engine::WaitForEndOfFrame{};
    // The module can be destroyed during the wait, and the reference then tests false.
    if (!self) co_return;
    UpdateCursorPosition({0, 0});
    // The click was complete: nothing may read as a press left hanging at the texture's origin.
    _leftButtonState = FramePressState::NotChanged;
}

CustomInputModule::MouseState& CustomInputModule::GetMousePointerEventData(int id) {
    MouseState& state = StandaloneInputModule::GetMousePointerEventData(id);
    // Cleared only after the base class has read the buttons, so one click is not read twice.
    _leftButtonState = FramePressState::NotChanged;
    return state;
}

bool CustomInputModule::VirtualPointer::GetMouseButton(int button) const {
    // The left button is never reported as held down, even with _leftButtonState at Pressed.
    return button == 0 ? false : Default().GetMouseButton(button);
}

bool CustomInputModule::VirtualPointer::GetMouseButtonDown(int button) const {
    if (button != 0) return Default().GetMouseButtonDown(button);
    return _module._leftButtonState == FramePressState::Pressed ||
           _module._leftButtonState == FramePressState::PressedAndReleased;
}

bool CustomInputModule::VirtualPointer::GetMouseButtonUp(int button) const {
    if (button != 0) return Default().GetMouseButtonUp(button);
    return _module._leftButtonState == FramePressState::Released ||
           _module._leftButtonState == FramePressState::PressedAndReleased;
}

}  // namespace Zyvo::Interactions
