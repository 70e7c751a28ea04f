#pragma once

#include <memory>

#include "simulation/kernel/IClaimable.hpp"
#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class ClaimByClaimerJob;

// Gives a resource back: the oldest holder of a resource, or one given claim. Releasing what was never
// claimed is logged and the job still finishes.
class ReleaseJob : public virtual IJob {
public:
    explicit ReleaseJob(std::shared_ptr<IClaimable> claimed);
    // Null fails with an argument-null error.
    explicit ReleaseJob(std::shared_ptr<ClaimByClaimerJob> job);

    void Execute() override;
    virtual void Start();
    virtual void Finish();
    void Dispose() override {}

private:
    std::shared_ptr<IClaimable> claimed;
    std::shared_ptr<ClaimByClaimerJob> job;
};

}  // namespace Zyvo::Simulator::Engine
