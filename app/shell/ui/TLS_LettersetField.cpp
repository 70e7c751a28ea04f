/*
 * Copies the variation that matches the selected language into a text component, first in Awake
 * and then on language changes. Two subscriptions carry those changes: "Created" is added in Awake
 * and removed in OnDestroy, "Enabled" follows OnEnable and OnDisable.
 */
#include "app/shell/ui/TLS_LettersetField.hpp"

#include "engine/Console.hpp"

namespace Zyvo::Shell {

using LanguageSwitcher::TextLanguage;

void TLS_LettersetField::SetTextContextToLanguage() {
    // OnEnable subscribes even when Awake found no text, so the handler has to check for itself.
    if (!HasText()) return;
    for (const auto& variation : _context) {
        if (variation.AssignedLanguage == TextLanguage::SELECTEDLANGUAGE()) {
            SetTextContent(variation.contentTxt);
            return;
        }
    }
    Engine::Console::LogWarning(
        "No Language variation was found on this list {" + Name() + "} Will not change any text.", this);
}

void TLS_LettersetField::Awake() {
    if (!FindText()) return;
    SetTextContextToLanguage();
    TextLanguage::OnUpdateLanguage().Add(this, "Created", [this] { SetTextContextToLanguage(); });
}

void TLS_LettersetField::OnEnable() {
    TextLanguage::OnUpdateLanguage().Add(this, "Enabled", [this] { SetTextContextToLanguage(); });
}

void TLS_LettersetField::OnDisable() { TextLanguage::OnUpdateLanguage().Remove(this, "Enabled"); }

void TLS_LettersetField::OnDestroy() { TextLanguage::OnUpdateLanguage().Remove(this, "Created"); }

bool TLS_LettersetTextField::FindText() {
    // A text that is already assigned is kept; the object is searched only when the reference is
    // empty.
    if (!_text) _text = GetComponent<Engine::Text>();
    return _text.IsAlive();
}

bool TLS_Letterset3DTextField::FindText() {
    if (!_text) _text = GetComponent<Engine::TextMesh>();
    return _text.IsAlive();
}

}  // namespace Zyvo::Shell
