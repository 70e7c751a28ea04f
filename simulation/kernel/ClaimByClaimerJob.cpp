/*
 * Claims a resource on behalf of a claimer through the resource's handler. A refused job returns
 * without finishing and stays in the handler's list; when a release reaches it, the handler calls
 * Claim again, and the job then reports to its claimer and finishes.
 */
#include "simulation/kernel/ClaimByClaimerJob.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Simulator::Engine {

ClaimByClaimerJob::ClaimByClaimerJob(std::shared_ptr<IClaimable> claimable_,
                                     std::shared_ptr<IClaimer> claimer_)
    : ClaimJob(std::move(claimable_)), claimer(std::move(claimer_)) {}

void ClaimByClaimerJob::Claim() {
    std::shared_ptr<ClaimReleaseHandler> handler = claimable->ClaimHandler();
    if (!handler) {
        throw InvalidOperationException("In ClaimByClaimerJob: Claimable " + claimable->ToString() +
                                        " does not have a valid ClaimHandler");
    }
    std::shared_ptr<ClaimJob> self = Self();
    if (!handler->ClaimValue(claimable, self)) return;
    if (claimer) {
        if (KernelLog::Debugging())
            KernelLog::DebugLog("Claimer " + claimer->ID() + " claiming " + claimable->ToString());
        // The claimer is told before Finish raises JobFinished, so handlers of that event run
        // after it knows of the claim.
        claimer->AddClaimedValue(std::static_pointer_cast<ClaimByClaimerJob>(self));
    }
    Finish();
}

std::string ClaimByClaimerJob::ToString() const {
    if (!claimer) return "ClaimByClaimerJob Empty";
    return "ClaimByClaimerJob " + claimer->ID() + " claiming " + claimable->ToString();
}

}  // namespace Zyvo::Simulator::Engine
