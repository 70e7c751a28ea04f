#pragma once

#include <memory>

#include "simulation/kernel/ClaimJob.hpp"
#include "simulation/kernel/IClaimer.hpp"

namespace Zyvo::Simulator::Engine {

// A claim made for a claimer, which is told of every resource it obtains.
class ClaimByClaimerJob : public ClaimJob {
public:
    ClaimByClaimerJob(std::shared_ptr<IClaimable> claimable, std::shared_ptr<IClaimer> claimer);

    const std::shared_ptr<IClaimer>& Claimer() const { return claimer; }
    void Claim() override;
    // "ClaimByClaimerJob <claimer ID> claiming <resource>", or "ClaimByClaimerJob Empty" without a claimer.
    std::string ToString() const override;

private:
    std::shared_ptr<IClaimer> claimer;
};

}  // namespace Zyvo::Simulator::Engine
