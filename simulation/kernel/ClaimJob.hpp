#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/IClaimable.hpp"
#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// Claims a resource and finishes as soon as it holds it; while the resource is full it waits in the
// resource's list until a release hands the resource over. It must be owned by a std::shared_ptr.
class ClaimJob : public virtual IJob, public std::enable_shared_from_this<ClaimJob> {
public:
    explicit ClaimJob(std::shared_ptr<IClaimable> claimable);

    const std::shared_ptr<IClaimable>& Claimable() const { return claimable; }

    void Execute() override;
    virtual void Start();
    // Fails with an invalid-operation error when the resource has no handler.
    virtual void Claim();
    virtual void Finish();
    void Dispose() override {}
    // "ClaimJob claiming " and the resource.
    std::string ToString() const override;

protected:
    std::shared_ptr<ClaimJob> Self();

    std::shared_ptr<IClaimable> claimable;
};

}  // namespace Zyvo::Simulator::Engine
