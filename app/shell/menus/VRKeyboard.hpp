#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/menus/ShiftButton.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

// The world-space keyboard: types into a text buffer that its caller lends it, capitalising the first letter
// of a text, of a line and of a sentence through its shift key. Text is UTF-8; deletion and case changes work
// on whole characters.
class VRKeyboard : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(VRKeyboard, Engine::SceneBehaviour)
public:
    VRKeyboard() { _keysText.reserve(40); }

    Engine::Ref<Engine::Transform> _buttonsParent;
    Engine::Ref<ShiftButton> _shiftButton;
    Engine::Ref<Engine::Button> _backspace, _space, _newLine;
    NotCopied<std::vector<Engine::Ref<Engine::Text>>> _keysText;
    // Raised after every change of the text or of the case.
    Zyvo::Event<> KeyPressedEvent;

    void AddText(const std::string& text);
    void AddSpace();
    void AddNewLine();
    void RemoveKey();
    void OnShiftPressed(ShiftButton::ShiftState state);
    void ToUpperCase();
    void ToLowerCase();
    // Lends the keyboard a buffer; null takes it back.
    void SetStringBuilder(std::shared_ptr<std::string> buffer) { _stringBuilder = std::move(buffer); }
    const std::shared_ptr<std::string>& StringBuilder() const { return _stringBuilder; }

    void Awake() override;
    void OnDestroy() override;

private:
    void TryTurnOff();
    void TryTurnOn();

    NotCopied<std::shared_ptr<std::string>> _stringBuilder;
};

}  // namespace Zyvo::Shell
