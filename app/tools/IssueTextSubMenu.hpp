#pragma once

#include <memory>
#include <string>

#include "app/tools/WordsRecognisedEventArgs.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Engine {
class InputField;
class Text;
class Toggle;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {
class ICollabInteractableObject;
class MenuButtonBase;
}  // namespace Zyvo::Shell

namespace Zyvo::Tools {

class SpeechToTextManager;

// The note text of the create-note menu: typed into the input field (desktop and mobile), written with the
// wrist keyboard (VR) or dictated, each finished phrase appended as a sentence. Dictation switches itself off
// at the character limit. Main thread.
class IssueTextSubMenu : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(IssueTextSubMenu, Engine::SceneBehaviour)
public:
    IssueTextSubMenu() = default;

    // Set in the scene.
    Engine::Ref<Engine::Text> _selectedObjectText;
    Engine::Ref<Engine::InputField> _noteInputField;
    int _noteCharacterLimit = 0;
    Engine::Ref<Shell::MenuButtonBase> _clearNoteTextButton;
    Engine::Ref<Shell::MenuButtonBase> _removeLastWordButton;
    Engine::Ref<Engine::Toggle> _enableSpeechToTextToggle;
    Engine::Ref<Engine::Toggle> _keyboardToggle;
    Engine::Ref<Engine::SceneObject> _checkmarkImage;

    // The note text.
    const std::string& Text() const { return *_note.text; }

    // A part of a nested model becomes the note's subject; anything else is ignored.
    void UpdateSelectedObject(Shell::ICollabInteractableObject& object);
    void DeselectObject();
    // Takes the field's text while the field is interactable.
    void UpdateIssueText(const std::string& text);
    void ToggleKeyboard(bool on);
    void OnKeyboardKeyPressed();
    void ToggleSpeechToText(bool enable);
    void OnWordsRecognised(SpeechToTextManager& sender, const WordsRecognisedEventArgs& e);
    void ClearNoteText();
    void RemoveLastWordFromNoteText();
    void EnableTextEditButtons(bool enable);
    void CleanUp();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowText(const std::string& text);

    // Shared with the wrist keyboard, which writes into it directly; a copy gets a buffer of its own.
    struct NoteBuffer {
        NoteBuffer() = default;
        NoteBuffer(const NoteBuffer&) {}
        NoteBuffer& operator=(const NoteBuffer&) = delete;
        std::shared_ptr<std::string> text = std::make_shared<std::string>();
    };

    NoteBuffer _note;
    NotCopied<std::string> _defaultSelectedObjectText;
    NotCopied<bool> _bound;
};

}  // namespace Zyvo::Tools
