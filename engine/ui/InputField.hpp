#pragma once

#include <string>
#include <string_view>

#include "core/Event.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Engine {

// Editable text. A click focuses it; while focused and selected, the characters typed each frame are
// inserted at the caret ('\b' deletes before it, Enter ends a single-line edit, escape ends it too). Input
// that the content type or the character limit does not allow is dropped.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
    ZYVO_COMPONENT(InputField, Selectable)
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    InputField() = default;

    const std::string& GetText() const { return _text; }
    // Cut to the character limit; raises onValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // 0 for no limit; counts characters (code points).
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    bool IsFocused() const { return _focused; }
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();
    // Handles typed characters as if they came from the keyboard.
    void ProcessTyped(std::string_view typed);

    Zyvo::Event<const std::string&> onValueChanged;
    Zyvo::Event<const std::string&> onEndEdit;
    Zyvo::Event<const std::string&> onSubmit;
    Zyvo::Event<const std::string&> onSelect;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;

protected:
    void Set(std::string text, bool sendCallback);
    bool Accepts(char32_t c, std::size_t at) const;
    void UpdateLabel();

private:
    std::string _text;
    // Editing state; a copy starts without focus.
    NotCopied<bool> _focused;
    NotCopied<int> _caret;
};

}  // namespace Zyvo::Engine
