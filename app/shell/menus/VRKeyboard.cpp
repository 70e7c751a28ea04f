/*
 * Turns clicks on the key buttons into edits of a lent text buffer. Awake collects the labels
 * under the buttons' parent and binds their buttons; letters, spaces and line breaks all go
 * through AddText, while RemoveKey edits the buffer itself. The shift key's state sets the case of
 * the labels, and a click types its label as it then reads, so capitals reach the text only
 * through the labels. The typing methods do nothing while no buffer is lent.
 */
#include "app/shell/menus/VRKeyboard.hpp"

#include "app/shell/util/Utf8Text.hpp"

namespace Zyvo::Shell {

void VRKeyboard::Awake() {
    _keysText.clear();
    if (Engine::Transform* parent = _buttonsParent.Get()) {
        for (Engine::Text* label : parent->GetSceneObject().GetComponentsInChildren<Engine::Text>(true)) {
            _keysText.emplace_back(label);
            if (auto* button = label->GetComponentInParent<Engine::Button>(true)) {
                // The click holds a Ref and tests it before use, so a label that is gone by then
                // types nothing.
                Engine::Ref<Engine::Text> key(label);
                // The label as it reads at the click, so the case set by the shift key applies.
                button->onClick.Add(this, "Key", [this, key] {
                    if (key) AddText(key->GetText());
                });
            }
        }
    }
    if (ShiftButton* shift = _shiftButton.Get()) {
        shift->StateUpdatedEvent.Add(this, "OnShiftPressed",
                                     [this](ShiftButton::ShiftState s) { OnShiftPressed(s); });
        // The shift key may have started (on) before this keyboard listened: show its case on the labels.
        if (shift->State() != ShiftButton::ShiftState::Off) ToUpperCase();
    }
    if (_space) _space->onClick.Add(this, "AddSpace", [this] { AddSpace(); });
    if (_newLine) _newLine->onClick.Add(this, "AddNewLine", [this] { AddNewLine(); });
    if (_backspace) _backspace->onClick.Add(this, "RemoveKey", [this] { RemoveKey(); });
}

void VRKeyboard::OnDestroy() {
    if (ShiftButton* shift = _shiftButton.Get()) shift->StateUpdatedEvent.Remove(this, "OnShiftPressed");
    for (const auto& key : _keysText) {
        if (auto* button = key ? key->GetComponentInParent<Engine::Button>(true) : nullptr)
            button->onClick.RemoveAll(this);
    }
    for (const auto* button : {&_space, &_newLine, &_backspace}) {
        if (*button) (*button)->onClick.RemoveAll(this);
    }
}

void VRKeyboard::TryTurnOff() {
    if (_shiftButton) _shiftButton->TryTurnOff();
}

void VRKeyboard::TryTurnOn() {
    if (_shiftButton) _shiftButton->TryTurnOn();
}

void VRKeyboard::AddText(const std::string& text) {
    if (!_stringBuilder) return;
    _stringBuilder->append(text);
    // Shift lasts for one key. Callers that want a capital next must call TryTurnOn after AddText,
    // not before it.
    TryTurnOff();
    KeyPressedEvent.Raise();
}

void VRKeyboard::AddSpace() {
    if (!_stringBuilder) return;
    // Read before the space is appended, as the last character is a space afterwards: "Hi."
    // becomes "Hi. " and the next letter is a capital.
    bool afterFullStop = !_stringBuilder->empty() && _stringBuilder->back() == '.';
    AddText(" ");
    if (afterFullStop) {
        TryTurnOn();
    } else {
        TryTurnOff();
    }
}

void VRKeyboard::AddNewLine() {
    if (!_stringBuilder) return;
    AddText("\n");
    TryTurnOn();
}

void VRKeyboard::RemoveKey() {
    if (_stringBuilder && !_stringBuilder->empty()) {
        std::string& text = *_stringBuilder;
        RemoveLastCodePoint(text);
        // An escape pair ("\" and one character) goes as one key.
        if (!text.empty() && text.back() == '\\') text.pop_back();
        // An emptied buffer is at the start of a text again, so the next letter is a capital.
        if (text.empty()) {
            TryTurnOn();
        } else {
            TryTurnOff();
        }
    }
    KeyPressedEvent.Raise();
}

void VRKeyboard::OnShiftPressed(ShiftButton::ShiftState state) {
    if (state == ShiftButton::ShiftState::Off) {
        ToLowerCase();
    } else {
        ToUpperCase();
    }
    KeyPressedEvent.Raise();
}

void VRKeyboard::ToUpperCase() {
    for (const auto& key : _keysText) {
        if (key) key->SetText(ToUpperText(key->GetText()));
    }
}

void VRKeyboard::ToLowerCase() {
    for (const auto& key : _keysText) {
        if (key) key->SetText(ToLowerText(key->GetText()));
    }
}

}  // namespace Zyvo::Shell
