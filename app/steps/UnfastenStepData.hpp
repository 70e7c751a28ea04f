#pragma once

#include <optional>
#include <vector>

#include "app/steps/StepData.hpp"

namespace Zyvo::Work {

// Parts taken off by hand, in any order: each is highlighted until it is grabbed, then hidden.
class UnfastenStepData : public StepData {
public:
    using StepData::StepData;

    ARStepProperty instruction;
    ARStepProperty movie;
    std::optional<std::vector<PartStepProperty>> partIDs;

    void GetStepData() override;
    std::shared_ptr<Simulator::Engine::IJob> CreateJob(Simulator::Engine::SimContext* context) override;
    void FinishStep() override {}
};

}  // namespace Zyvo::Work
