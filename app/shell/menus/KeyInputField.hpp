#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/InputField.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::Shell {

// Captures one key for a key binding: from one frame after its input field is selected until a key (or
// Escape, which unbinds) goes down.
class KeyInputField : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(KeyInputField, Engine::SceneBehaviour)
public:
    using KeyCode = Platform::Xr::KeyCode;
    static constexpr const char* NotBoundText = "Not bound";

    KeyInputField();

    // Every key code, ascending.
    std::vector<KeyCode> keyCodes;
    Engine::Ref<Engine::InputField> _inputField;
    NotCopied<bool> _shouldDetect;
    NotCopied<KeyCode, KeyCode::None> _selectedKeyCode;
    NotCopied<std::string> _selectedKeyText;
    Zyvo::Event<KeyCode> KeyCodeChanged;

    void StartDetecting(const std::string& text);
    void StopDetecting();
    // Stores the code and raises KeyCodeChanged; the text is not touched.
    void SetKeyCode(KeyCode code);
    void SetKeyText(std::string text);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Coroutine DetectFromNextFrame();
};

}  // namespace Zyvo::Shell
