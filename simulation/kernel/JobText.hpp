#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/IJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

// Small helpers shared by the composite jobs.
namespace Zyvo::Simulator::Engine::JobText {

// A shared pointer that points at a job without owning it, for a notification about a job whose owner is
// not at hand.
inline std::shared_ptr<IJob> NotOwned(IJob& job) {
    return std::shared_ptr<IJob>(std::shared_ptr<IJob>(), &job);
}

inline double Now(const SimContext* context) {
    return context != nullptr && context->Engine() ? context->Engine()->SimulatedTime() : 0.0;
}

// "... will execute next job [<job>] now at <time>\nJobs remaining: <n>"
std::string NextJobLine(const std::string& name, const IJob& job, const SimContext* context,
                        std::size_t remaining);

}  // namespace Zyvo::Simulator::Engine::JobText
