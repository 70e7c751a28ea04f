#pragma once

#include <memory>
#include <string>

namespace Zyvo::Simulator::Engine {

class ClaimByClaimerJob;
class IClaimable;

// An actor that claims resources for itself. No kernel class implements it.
class IClaimer {
public:
    virtual ~IClaimer() = default;
    virtual std::string ID() const = 0;
    virtual void AddClaimedValue(const std::shared_ptr<ClaimByClaimerJob>& job) = 0;
    virtual void ReleaseClaimed(const std::shared_ptr<IClaimable>& claimable) = 0;
    virtual void ReleaseAllClaimed() = 0;
    virtual void ReleaseAllClaimedExcept(const std::shared_ptr<IClaimable>& claimable) = 0;
    virtual std::shared_ptr<ClaimByClaimerJob> Claim(const std::shared_ptr<IClaimable>& claimable) = 0;
};

}  // namespace Zyvo::Simulator::Engine
