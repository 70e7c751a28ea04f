#pragma once

#include <string>

#include "app/steps/StepData.hpp"

namespace Zyvo::Work {

// A message at a level, optionally waiting for the board's confirmation button.
class NotifyStepData : public StepData {
public:
    using StepData::StepData;

    ARStepProperty instruction;
    std::string requiresConfirmation;
    // Kept from the last valid level when a step names none that exists.
    NotifyLevel level = NotifyLevel::info;

    void GetStepData() override;
    std::shared_ptr<Simulator::Engine::IJob> CreateJob(Simulator::Engine::SimContext* context) override;
    void FinishStep() override {}
};

}  // namespace Zyvo::Work
