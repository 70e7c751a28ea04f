/*
 * Turns typed characters into edits of a UTF-8 string at a caret counted in code points.
 * ProcessTyped decodes the stored text, applies the batch to that copy and hands the result to
 * Set, which enforces the length limit, refreshes the label and raises the change event. A click
 * or submit gives the field focus; deselection, escape or a submitting Enter takes it away, and
 * without focus typed input is ignored.
 */
#include "engine/ui/InputField.hpp"

#include <algorithm>

#include "core/Utf8.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::Engine {
namespace {

// Code points of UTF-8 text; bytes that are no valid sequence count as one each.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes: 110 one, 1110 two, 11110
        // three; -1 marks a byte that cannot lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Masks off the length bits, then each following byte adds six: C3 A9 gives 3, then 3 * 64
        // + 41 = 233, 'é'.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(c, out);
    return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c > 0x7F; }

}  // namespace

// Text that ends up equal to the stored one raises nothing: with a limit of 3, setting "abcd" over
// "abc" is silent. The content type is not checked here, only in ProcessTyped.
void InputField::Set(std::string text, bool sendCallback) {
    std::u32string chars = Decode(text);
    if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit)) {
        chars.resize(static_cast<std::size_t>(characterLimit));
        text = Encode(chars);
    }
    if (text == _text) return;
    _text = std::move(text);
    // A shorter text pulls the caret back, as ProcessTyped uses it as an insert index and needs it
    // within the text.
    _caret = std::min<int>(_caret, static_cast<int>(chars.size()));
    UpdateLabel();
    if (sendCallback) onValueChanged.Raise(_text);
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, static_cast<int>(Decode(_text).size()));
}

bool InputField::Accepts(char32_t c, std::size_t at) const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && at == 0 && !_text.starts_with('-'));
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && at == 0 && !_text.starts_with('-')) ||
                   (c == '.' && _text.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == ' ' || c == '\'' || c == '-';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
        default:
            return c >= 0x20 || c == '\t' || (c == '\n' && lineType != LineType::SingleLine);
    }
}

// The batch ends in one Set, so it raises onValueChanged at most once: "ab" with the caret at 2
// and "c\bd" typed becomes "abd" in a single event.
void InputField::ProcessTyped(std::string_view typed) {
    if (!_focused || readOnly) return;
    std::u32string chars = Decode(_text);
    bool changed = false;
    for (char32_t c : Decode(typed)) {
        if (c == '\b') {
            if (_caret > 0) {
                chars.erase(static_cast<std::size_t>(_caret - 1), 1);
                --_caret;
                changed = true;
            }
            continue;
        }
        if (c == 0x1B) {
            // Stored before focus ends, so onEndEdit reports the edits made so far; the rest of
            // the batch is dropped.
            if (changed) Set(Encode(chars), true);
            DeactivateInputField();
            return;
        }
        if ((c == '\n' || c == '\r') && lineType != LineType::MultiLineNewline) {
            if (changed) Set(Encode(chars), true);
            onSubmit.Raise(_text);
            DeactivateInputField();
            return;
        }
        if (c == '\r') c = '\n';
        // Skips the character rather than stopping, so a later '\b' in a full field still works.
        if (characterLimit > 0 && chars.size() >= static_cast<std::size_t>(characterLimit)) continue;
        if (!Accepts(c, static_cast<std::size_t>(_caret))) continue;
        chars.insert(static_cast<std::size_t>(_caret), 1, c);
        ++_caret;
        changed = true;
    }
    if (changed) Set(Encode(chars), true);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || _focused) return;
    _focused = true;
    _caret = static_cast<int>(Decode(_text).size());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a handler that calls this again returns at once and onEndEdit
    // comes once per focus.
    _focused = false;
    onEndEdit.Raise(_text);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        // One star per code point, not per byte: "é1" is three bytes but shows two stars.
        label->SetText(masked ? std::string(Decode(_text).size(), '*') : _text);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused) return;
    EventSystem* system = eventData.GetEventSystem();
    BaseInputModule* module = system ? system->CurrentInputModule() : nullptr;
    ProcessTyped(module ? module->Input().InputString() : BaseInput::Default().InputString());
    eventData.Use();
}

void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Raise(_text);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Set returns early on unchanged text, so a field that starts empty gets its placeholder shown
    // here.
    UpdateLabel();
}

}  // namespace Zyvo::Engine
