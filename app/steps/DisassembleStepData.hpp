#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/steps/StepData.hpp"

namespace Zyvo::Work {

// A part taken off and placed on a named location zone ("Table 1" unless the step names another).
class DisassembleStepData : public StepData {
public:
    using StepData::StepData;

    static inline const std::string DefaultLocation = "Table 1";

    ARStepProperty instruction;
    ARStepProperty movie;
    std::optional<std::vector<PartStepProperty>> partIDs;
    std::optional<std::string> location;

    void GetStepData() override;
    std::shared_ptr<Simulator::Engine::IJob> CreateJob(Simulator::Engine::SimContext* context) override;
    void FinishStep() override;
};

}  // namespace Zyvo::Work
