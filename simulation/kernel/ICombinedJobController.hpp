#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// A job made of sub-jobs. Besides its own notifications it reports on its sub-jobs, which the model turns
// into its job events.
class ICombinedJobController : public virtual IJob {
public:
    virtual std::int64_t ID() const = 0;
    virtual void AddJob(std::shared_ptr<IJob> job) = 0;
    virtual void InsertJob(std::shared_ptr<IJob> job) = 0;
    virtual void RemoveJob(const std::shared_ptr<IJob>& job) = 0;
    virtual std::shared_ptr<IJob> NextJob() = 0;
    virtual void Reset() = 0;
    // Null means the current sub-job.
    virtual void PreemptJob(const std::shared_ptr<IJob>& job) = 0;
    virtual std::shared_ptr<IJob> CurrentJob() const = 0;
    virtual std::int32_t NumberOfRemainingJobs() const = 0;
    virtual std::shared_ptr<IJob> GetNthJob(std::int32_t index) const = 0;
    virtual std::string Diagnostics() = 0;

    // The sub-jobs have run out (sequential) or all finished (parallel).
    Zyvo::Event<> OnProcessingCompleted;
    // A sub-job raised JobStarted / JobFinished.
    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobStarted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobFinished;
};

}  // namespace Zyvo::Simulator::Engine
