/*
 * Collects information jobs in a static list shared by the whole program; a null job or an already
 * listed message leaves it unchanged.
 */
#include "training/runtime/LocalizationKeyChecker.hpp"

#include <algorithm>

namespace Zyvo::Training {

void LocalizationKeyChecker::AddInfoJob(std::shared_ptr<Simulator::Engine::InfoJob> job) {
    if (!job) return;
    bool listed = std::any_of(_infoJobs.begin(), _infoJobs.end(),
                              [&](const auto& known) { return known->Message() == job->Message(); });
    if (!listed) _infoJobs.push_back(std::move(job));
}

}  // namespace Zyvo::Training
