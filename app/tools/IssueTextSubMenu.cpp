/*
 * Keeps one note string that the input field, the wrist keyboard and dictation all feed. Start
 * subscribes to the sources it finds, and OnDestroy removes those subscriptions. The keyboard
 * writes into the shared string itself and then reports a key press, while typed text and
 * recognised phrases are stored by the handlers here. Keyboard and dictation exclude each other:
 * switching one on switches the other's toggle off. The menu also shows the name of the selected
 * part, which does not enter the note.
 */
#include "app/tools/IssueTextSubMenu.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/VRKeyboard.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/util/ExtensionMethods.hpp"
#include "app/tools/SpeechToTextManager.hpp"
#include "core/Text.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Tools {
namespace {

Shell::WristMenu* CurrentWristMenu() {
    Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    return ui ? ui->GetWristMenu() : nullptr;
}

// Desktop and mobile players type; the others use the wrist keyboard or dictation.
bool LocalIsStandalone() {
    // A missing local player gives a null cast result and so counts as not standalone, which
    // leaves the input field closed to typing.
    return dynamic_cast<Shell::CollabStandalonePlayer*>(
               Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE()) != nullptr;
}

void SetInteractable(Shell::MenuButtonBase* button, bool on) {
    if (button) button->SetInteractable(on);
}
void SetInteractable(Engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetInteractable(on);
}
void SwitchOff(Engine::Toggle* toggle) {
    if (toggle) toggle->SetIsOn(false);
}

}  // namespace

// Has to run before Start, whose first selection update can overwrite the label. The text captured
// here is what DeselectObject and CleanUp put back.
void IssueTextSubMenu::Awake() {
    if (_selectedObjectText) _defaultSelectedObjectText = _selectedObjectText->GetText();
}

// The singletons the menu listens to exist once every object of the scene is awake.
void IssueTextSubMenu::Start() {
    // Tells OnDestroy that there may be subscriptions to remove; an object destroyed before Start
    // has none.
    _bound = true;
    auto bind = [this](Shell::MenuButtonBase* button, std::string_view tag,
                       void (IssueTextSubMenu::*action)()) {
        if (!button) return;
        button->Initialize(nullptr);
        if (Engine::Button* ui = button->Button.Get())
            ui->onClick.Add(this, tag, [this, action] { (this->*action)(); });
    };
    bind(_clearNoteTextButton.Get(), "ClearNoteText", &IssueTextSubMenu::ClearNoteText);
    bind(_removeLastWordButton.Get(), "RemoveLastWordFromNoteText",
         &IssueTextSubMenu::RemoveLastWordFromNoteText);
    if (_keyboardToggle)
        _keyboardToggle->onValueChanged.Add(this, "ToggleKeyboard", [this](bool on) { ToggleKeyboard(on); });
    if (_enableSpeechToTextToggle) {
        _enableSpeechToTextToggle->onValueChanged.Add(this, "ToggleSpeechToText",
                                                      [this](bool on) { ToggleSpeechToText(on); });
    }
    if (SpeechToTextManager* speech = SpeechToTextManager::INSTANCE()) {
        speech->WordsRecognisedEvent.Add(this, "OnWordsRecognised",
                                         [this](SpeechToTextManager& sender, WordsRecognisedEventArgs e) {
                                             OnWordsRecognised(sender, e);
                                         });
    }
    if (Shell::InteractionManager* interaction = Shell::InteractionManager::INSTANCE()) {
        // A selection made before this point is not announced again, so the current one is read
        // once and the events report later changes.
        if (Shell::ICollabInteractableObject* selected = interaction->SelectedObject()) {
            UpdateSelectedObject(*selected);
        } else {
            DeselectObject();
        }
        interaction->OnObjectSelected.Add(
            this, "UpdateSelectedObject",
            [this](Shell::ICollabInteractableObject& object) { UpdateSelectedObject(object); });
        interaction->OnObjectDeselected.Add(this, "DeselectObject", [this] { DeselectObject(); });
    }
    if (Shell::WristMenu* wrist = CurrentWristMenu(); wrist && wrist->Keyboard()) {
        wrist->Keyboard()->KeyPressedEvent.Add(this, "OnKeyboardKeyPressed",
                                               [this] { OnKeyboardKeyPressed(); });
    }
    if (_noteInputField) {
        // For players who are not standalone the field only displays what the keyboard or
        // dictation produced.
        _noteInputField->SetInteractable(LocalIsStandalone());
        _noteInputField->onValueChanged.Add(this, "UpdateIssueText",
                                            [this](const std::string& text) { UpdateIssueText(text); });
    }
}

// Disabling the menu ends both input modes. The edit buttons are enabled again because an
// unfinished phrase may have left them disabled.
void IssueTextSubMenu::OnDisable() {
    SwitchOff(_enableSpeechToTextToggle.Get());
    SwitchOff(_keyboardToggle.Get());
    EnableTextEditButtons(true);
}

void IssueTextSubMenu::OnDestroy() {
    if (!_bound) return;
    for (Shell::MenuButtonBase* button : {_clearNoteTextButton.Get(), _removeLastWordButton.Get()}) {
        if (button && button->Button) button->Button->onClick.RemoveAll(this);
    }
    if (_keyboardToggle) _keyboardToggle->onValueChanged.RemoveAll(this);
    if (_enableSpeechToTextToggle) _enableSpeechToTextToggle->onValueChanged.RemoveAll(this);
    // The handlers capture this object, so they must be gone before it is. The singletons are
    // looked up again because they may no longer exist.
    if (SpeechToTextManager* speech = SpeechToTextManager::INSTANCE())
        speech->WordsRecognisedEvent.RemoveAll(this);
    if (Shell::InteractionManager* interaction = Shell::InteractionManager::INSTANCE()) {
        interaction->OnObjectSelected.RemoveAll(this);
        interaction->OnObjectDeselected.RemoveAll(this);
    }
    if (Shell::WristMenu* wrist = CurrentWristMenu(); wrist && wrist->Keyboard()) {
        wrist->Keyboard()->KeyPressedEvent.RemoveAll(this);
    }
    if (_noteInputField) _noteInputField->onValueChanged.RemoveAll(this);
}

void IssueTextSubMenu::UpdateSelectedObject(Shell::ICollabInteractableObject& object) {
    // Selecting anything else leaves the previous name and checkmark standing instead of clearing
    // them.
    if (!Shell::AsNestedPart(&object)) return;
    Engine::SceneObject* part = Shell::SceneObjectOf(&object);
    if (_selectedObjectText && part) _selectedObjectText->SetText(part->Name());
    if (_checkmarkImage) _checkmarkImage->SetActive(true);
}

void IssueTextSubMenu::DeselectObject() {
    if (_selectedObjectText) _selectedObjectText->SetText(_defaultSelectedObjectText);
    if (_checkmarkImage) _checkmarkImage->SetActive(false);
}

void IssueTextSubMenu::UpdateIssueText(const std::string& text) {
    if (_noteInputField && _noteInputField->Interactable()) *_note.text = text;
}

// The keyboard gets the shared string, not a copy, so its keys change the note without passing
// through UpdateIssueText. Neither toggle handler switches the other mode on when it is turned
// off, so the two toggles cannot keep flipping each other.
void IssueTextSubMenu::ToggleKeyboard(bool on) {
    Shell::WristMenu* wrist = CurrentWristMenu();
    if (on) {
        SwitchOff(_enableSpeechToTextToggle.Get());
        if (wrist) wrist->ShowKeyboard(_note.text);
    } else if (wrist) {
        wrist->HideKeyboard();
    }
}

void IssueTextSubMenu::OnKeyboardKeyPressed() { ShowText(*_note.text); }

void IssueTextSubMenu::ToggleSpeechToText(bool enable) {
    SpeechToTextManager* speech = SpeechToTextManager::INSTANCE();
    if (enable) {
        // The field is closed before listening starts, because UpdateIssueText accepts text only
        // from an interactable field and typing must not replace the note during dictation.
        if (_noteInputField) _noteInputField->SetInteractable(false);
        SwitchOff(_keyboardToggle.Get());
        if (speech) speech->StartSpeechToText();
        return;
    }
    // Only standalone players get the field back; for the others it was never open for typing.
    if (_noteInputField && LocalIsStandalone()) _noteInputField->SetInteractable(true);
    if (speech) speech->StopSpeechToText(true);
    EnableTextEditButtons(true);
}

// Partial results are only previewed; a final one is stored as a sentence. From an empty note, the
// final phrase "hello there" gives " Hello there.", and a following "bye" gives " Hello there.
// Bye.". The leading blank is part of the note.
void IssueTextSubMenu::OnWordsRecognised(SpeechToTextManager&, const WordsRecognisedEventArgs& e) {
    std::string& note = *_note.text;
    // The phrase counts before it is stored, and reaching the limit is enough: with a limit of
    // 100, a note of 90 and a phrase of 10 switch dictation off. A final phrase that reaches the
    // limit is still appended below.
    if (static_cast<long long>(note.size() + e.Text.size()) >= _noteCharacterLimit) {
        SwitchOff(_enableSpeechToTextToggle.Get());
        SetInteractable(_enableSpeechToTextToggle.Get(), false);
    } else {
        // Dictation cannot be switched off in the middle of a phrase.
        SetInteractable(_enableSpeechToTextToggle.Get(), e.IsFinal);
    }
    if (!e.IsFinal) {
        ShowText(note + " " + e.Text);
        // The buttons act on the stored note, which lacks the previewed words, so they stay
        // disabled until the final result arrives.
        EnableTextEditButtons(false);
        return;
    }
    // An empty phrase has no first letter to raise and adds no sentence.
    std::string text(Zyvo::Trim(e.Text));
    if (!text.empty()) {
        if (note.empty() || note.back() == '.') text = Shell::ExtensionMethods::FirstLetterToUpperCase(text);
        note += " " + text + ".";
    }
    ShowText(note);
    EnableTextEditButtons(true);
}

void IssueTextSubMenu::ClearNoteText() {
    if (_note.text->empty()) return;
    _note.text->clear();
    ShowText({});
    // Emptying the note makes room again, so a toggle disabled at the limit becomes usable.
    SetInteractable(_enableSpeechToTextToggle.Get(), true);
}

// Cuts from the last blank onward, so the blank goes with its word and no trailing space remains.
// " Hello there." becomes " Hello", and the next press cuts at position 0 and leaves the note
// empty. Text without a blank is a single word and is cleared whole.
void IssueTextSubMenu::RemoveLastWordFromNoteText() {
    std::string& note = *_note.text;
    if (note.empty()) return;
    std::size_t blank = note.rfind(' ');
    if (blank == std::string::npos) {
        note.clear();
    } else {
        note.erase(blank);
    }
    ShowText(note);
    if (static_cast<long long>(note.size()) < _noteCharacterLimit)
        SetInteractable(_enableSpeechToTextToggle.Get(), true);
}

void IssueTextSubMenu::EnableTextEditButtons(bool enable) {
    SetInteractable(_clearNoteTextButton.Get(), enable);
    SetInteractable(_removeLastWordButton.Get(), enable);
    SetInteractable(_keyboardToggle.Get(), enable);
}

void IssueTextSubMenu::CleanUp() {
    if (_selectedObjectText) _selectedObjectText->SetText(_defaultSelectedObjectText);
    ShowText({});
    _note.text->clear();
}

// What the field shows never flows back into the note: the field is not interactable while dictating, and
// the note is written here already.
void IssueTextSubMenu::ShowText(const std::string& text) {
    if (_noteInputField) _noteInputField->SetTextWithoutNotify(text);
}

}  // namespace Zyvo::Tools
