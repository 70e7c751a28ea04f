#pragma once

#include "app/steps/BaseInstructionBoard.hpp"
#include "core/NotCopied.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Work {

// The fixed board in the player's view; it also offers leaving the session.
class StaticInstructionBoard : public BaseInstructionBoard {
    ZYVO_COMPONENT(StaticInstructionBoard, BaseInstructionBoard)
public:
    static inline const std::string NoInstructionText = "No instruction received yet.";

    StaticInstructionBoard() = default;

    Engine::Ref<Engine::SceneObject> _instructionPanel;
    Engine::Ref<Engine::SceneObject> _mainPanel;
    Engine::Ref<Engine::SceneObject> _quitPanel;
    Engine::Ref<Engine::Toggle> _quitToggle;
    Engine::Ref<Engine::Button> _yesQuitButton;
    Engine::Ref<Engine::Button> _noQuitButton;

    void ToggleInstruction(bool show) override;
    void Toggle(bool show);
    void ToggleQuitPressed(bool on);
    void NoQuit();
    // Leaves the session the first time only.
    void Quit();
    void OnDestroy() override;

protected:
    void StartUp() override;

private:
    // A copy has not quit.
    NotCopied<bool> _quitPessed;
};

}  // namespace Zyvo::Work
