/*
 * Selecting the input field starts a routine that, one frame on, empties the field and sets
 * _shouldDetect; Update then polls the keys until one goes down. A key found is stored and raised
 * through KeyCodeChanged, and detection ends by deselecting the field.
 */
#include "app/shell/menus/KeyInputField.hpp"

#include "engine/ui/EventSystem.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {

using Platform::Xr::Input;

KeyInputField::KeyInputField() {
    // The enumeration's values lie in 1..329 (the last mouse button); codes no key has never go down.
    for (int value = 1; value <= static_cast<int>(KeyCode::Mouse0) + 6; ++value) {
        keyCodes.push_back(static_cast<KeyCode>(value));
    }
}

void KeyInputField::Awake() {
    if (_inputField) {
        _inputField->onSelect.Add(this, "StartDetecting",
                                  [this](const std::string& text) { StartDetecting(text); });
    }
}

void KeyInputField::OnDestroy() {
    if (_inputField) _inputField->onSelect.Remove(this, "StartDetecting");
}

void KeyInputField::StartDetecting(const std::string& text) {
    (void)text;
    StartCoroutine(DetectFromNextFrame());
}

Engine::Coroutine KeyInputField::DetectFromNextFrame() {
    // The click or key that selected the field is not taken as the binding.
    co_await Engine::NextFrame{};
    _shouldDetect = true;
    if (_inputField) {
        // Keeps the text that was shown before the field is emptied.
        _selectedKeyText = _inputField->GetText();
        _inputField->SetText("");
    }
}

void KeyInputField::Update() {
    if (!_shouldDetect) return;
    // Escape is tested ahead of the scan because keyCodes holds it too, and there it would be
    // bound like any other key.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        SetKeyText(NotBoundText);
        SetKeyCode(KeyCode::None);
        StopDetecting();
        return;
    }
    if (!Input::AnyKeyDown()) return;
    for (KeyCode code : keyCodes) {
        // With several keys going down in one frame the lowest code wins, as the constructor fills
        // keyCodes in ascending order.
        if (Input::GetKeyDown(code)) {
            SetKeyCode(code);
            StopDetecting();
            return;
        }
    }
}

void KeyInputField::StopDetecting() {
    _shouldDetect = false;
    // Dropping the selection lets a later click select the field again and so restart detection.
    if (Engine::EventSystem* events = Engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void KeyInputField::SetKeyCode(KeyCode code) {
    _selectedKeyCode = code;
    KeyCodeChanged.Raise(code);
}

void KeyInputField::SetKeyText(std::string text) {
    if (_inputField) _inputField->SetText(std::move(text));
}

}  // namespace Zyvo::Shell
