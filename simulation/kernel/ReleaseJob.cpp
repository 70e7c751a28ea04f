/*
 * Carries out a release in one pass: Execute raises JobStarted through Start, has the resource's
 * claim handler drop a claim, and raises JobFinished through Finish. The handler is looked up
 * during execution, so it has to exist by then, not when the job is built.
 */
#include "simulation/kernel/ReleaseJob.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/ClaimByClaimerJob.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

ReleaseJob::ReleaseJob(std::shared_ptr<IClaimable> claimed_) : claimed(std::move(claimed_)) {
    if (!claimed) throw ArgumentNullException::For("claimed");
}

ReleaseJob::ReleaseJob(std::shared_ptr<ClaimByClaimerJob> job_) : job(std::move(job_)) {
    if (!job) throw ArgumentNullException::For("ReleaseJob called with null Claimer");
    claimed = job->Claimable();
}

void ReleaseJob::Start() {
    if (KernelLog::Debugging()) {
        KernelLog::DebugLog("Starting " + Utils::QualifiedTypeName(*this) + " " + claimed->ToString());
    }
    JobStarted.Raise(*this);
}

void ReleaseJob::Execute() {
    Start();
    std::shared_ptr<ClaimReleaseHandler> handler = claimed->ClaimHandler();
    // Throwing here ends the job after JobStarted was raised, so JobFinished does not follow.
    if (!handler) {
        throw InvalidOperationException("In ReleaseJob: Claimable " + claimed->ToString() +
                                        " does not have a valid ClaimHandler");
    }
    try {
        // Set only by the constructor that takes a claim job; otherwise the handler is given just
        // the resource and picks the claim itself.
        if (job) {
            handler->RemoveClaimer(job);
        } else {
            handler->ReleaseClaimed(*claimed);
        }
    } catch (const ArgumentException& error) {
        // The flow goes on as if released, but the mistake is visible in the log.
        KernelLog::ErrorLog("In ReleaseJob: " + std::string(error.what()) + " " + claimed->ToString());
    }
    // Also reached after a caught ArgumentException; other exceptions skip it.
    Finish();
}

void ReleaseJob::Finish() {
    if (KernelLog::Debugging()) {
        KernelLog::DebugLog("Finishing" + Utils::QualifiedTypeName(*this) + " " + claimed->ToString());
    }
    JobFinished.Raise(*this);
}

}  // namespace Zyvo::Simulator::Engine
