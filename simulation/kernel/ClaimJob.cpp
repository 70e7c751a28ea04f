/*
 * Drives a claim from Execute through Start and Claim to Finish, raising JobStarted and
 * JobFinished on the way. Finish follows only when the handler grants the resource; otherwise
 * Claim returns, and the handler, which keeps the job, calls Claim again from a later release.
 */
#include "simulation/kernel/ClaimJob.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

ClaimJob::ClaimJob(std::shared_ptr<IClaimable> claimable_) : claimable(std::move(claimable_)) {
    if (!claimable) throw ArgumentNullException::For("claimable");
}

// The handler stores jobs as shared pointers, so the job needs one that joins its existing
// ownership; a job on the stack has none and gets the exception.
std::shared_ptr<ClaimJob> ClaimJob::Self() {
    std::shared_ptr<ClaimJob> self = weak_from_this().lock();
    if (!self)
        throw InvalidOperationException("A claim job must be owned by a std::shared_ptr: " + ToString());
    return self;
}

void ClaimJob::Execute() {
    Start();
    Claim();
}

void ClaimJob::Start() {
    if (KernelLog::Debugging()) {
        KernelLog::Log("Starting " + Utils::QualifiedTypeName(*this) + " " + claimable->ToString());
    }
    JobStarted.Raise(*this);
}

void ClaimJob::Claim() {
    std::shared_ptr<ClaimReleaseHandler> handler = claimable->ClaimHandler();
    if (!handler) {
        throw InvalidOperationException("In ClaimJob: Claimable " + claimable->ToString() +
                                        " does not have a valid ClaimHandler");
    }
    if (handler->ClaimValue(claimable, Self())) Finish();
}

void ClaimJob::Finish() {
    if (KernelLog::Debugging()) {
        KernelLog::Log("Finishing" + Utils::QualifiedTypeName(*this) + " " + claimable->ToString());
    }
    JobFinished.Raise(*this);
}

std::string ClaimJob::ToString() const { return "ClaimJob claiming " + claimable->ToString(); }

}  // namespace Zyvo::Simulator::Engine
