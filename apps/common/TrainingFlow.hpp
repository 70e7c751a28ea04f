#pragma once

#include <memory>
#include <string>

#include "core/NotCopied.hpp"
#include "simulation/kernel/ConfirmJob.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/runtime/JobHandlerBase.hpp"

namespace Zyvo::FrontEnd {

// The steps of the pump service: grab the wrench, put it in its holder, pull the valve lever up, look at the
// pressure gauge, and confirm with the green button (or Return). Each step opens with its instruction.
class PumpServiceTraining : public Training::JobHandlerBase {
    ZYVO_COMPONENT(PumpServiceTraining, Training::JobHandlerBase)
public:
    PumpServiceTraining() = default;

    // Pressed (grabbed) to answer the confirm step.
    Engine::Ref<Interactions::ZyvoGrabbable> _confirmButton;

    std::string TrainingName() const override { return "Pump service"; }
    void AddTrainingJobs() override;

    // The text of the instruction shown last, in the learner's language.
    const std::string& LastInstruction() const { return _lastInstruction; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Confirm();

    // The run's state; a copy starts before the first step.
    NotCopied<std::shared_ptr<Simulator::Engine::ConfirmJob>> _pendingConfirm;
    NotCopied<std::string> _lastInstruction;
};

// The training's translation table (English and German), as its authoring tool writes it.
const std::string& TrainingTranslations();

}  // namespace Zyvo::FrontEnd
