#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/steps/StepData.hpp"

namespace Zyvo::Work {

// A part carried into its placement ghost at its assembled place.
class AssembleStepData : public StepData {
public:
    using StepData::StepData;

    ARStepProperty instruction;
    ARStepProperty movie;
    std::optional<std::vector<PartStepProperty>> partIDs;
    std::optional<std::string> location;

    void GetStepData() override;
    std::shared_ptr<Simulator::Engine::IJob> CreateJob(Simulator::Engine::SimContext* context) override;
    void FinishStep() override;
};

}  // namespace Zyvo::Work
