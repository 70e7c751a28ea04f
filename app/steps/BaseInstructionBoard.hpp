#pragma once

#include <memory>
#include <string>

#include "app/steps/DocentraSDKObject.hpp"
#include "app/work/NotifyLevel.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Work {

// A board that shows a step's instruction with its level icon, and a confirmation button whose press a step
// can wait for through the board's registry object.
class BaseInstructionBoard : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BaseInstructionBoard, Engine::SceneBehaviour)
public:
    static inline const std::string ClearedValue = "blabla";

    // Set in the scene; the registry object's ID is set on it too.
    Engine::Ref<DocentraSDKObject> _docentraSDKObj;
    Engine::Ref<Engine::Text> _instructionText;
    Engine::Ref<Engine::Image> _infoImage;
    Engine::Ref<Engine::Image> _warningImage;
    Engine::Ref<Engine::Image> _criticalImage;
    Engine::Ref<Engine::Button> _confirmationButton;

    void Awake() override { StartUp(); }
    void OnDestroy() override;

    virtual void SetInstruction(const std::string& text, NotifyLevel level);
    // Appends: show the button, wait for the board's ID to read "CONFIRMED", then clear that value.
    virtual void CreateConfirmationJob(Simulator::Engine::SimContext* context,
                                       const std::shared_ptr<Simulator::Engine::CombinedJobController>& job);
    virtual void ToggleInstruction(bool show) = 0;
    // The confirmation button's action.
    void Confirm();

    std::string Text() const;
    bool ConfirmationButtonShown() const;

protected:
    BaseInstructionBoard() = default;
    BaseInstructionBoard(const BaseInstructionBoard&) = default;
    virtual void StartUp();

private:
    void ShowConfirmationButton(bool show);
};

}  // namespace Zyvo::Work
