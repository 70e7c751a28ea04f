/*
 * Hands out jobs by scanning the whole queue under the inherited lock, so a call costs time in
 * proportion to the queue length.
 */
#include "simulation/kernel/CombinedPriorityJobController.hpp"

#include <limits>

#include "simulation/kernel/IPriorityJob.hpp"

namespace Zyvo::Simulator::Engine {

std::shared_ptr<IJob> CombinedPriorityJobController::NextJob() {
    std::lock_guard guard(cjlock);
    if (jobqueue.empty()) return nullptr;
    auto candidate = jobqueue.begin();
    std::int32_t best = std::numeric_limits<std::int32_t>::min();
    for (auto it = jobqueue.begin(); it != jobqueue.end(); ++it) {
        // The strict comparison keeps the earliest of equals: priorities 3, 7, 7 pick the second
        // entry.
        if (auto* prioritised = dynamic_cast<IPriorityJob*>(it->get());
            prioritised && prioritised->Priority() > best) {
            candidate = it;
            best = prioritised->Priority();
        }
    }
    // Moved out first, because erase destroys the queue's own pointer.
    std::shared_ptr<IJob> job = std::move(*candidate);
    jobqueue.erase(candidate);
    return job;
}

}  // namespace Zyvo::Simulator::Engine
