#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

enum class JobRepeatMode : std::int32_t {
    NONE = 0,             // finish after the cycle
    AUTOREPEAT = 1,       // start the next cycle at once
    TRIGGEREDREPEAT = 2,  // wait for Reset
};

// A job that runs a fixed list of sub-jobs as a cycle, framed by a preparation and a finalize job.
class ICyclicalJobController : public virtual IPreemptableJob {
public:
    virtual std::int64_t ID() const = 0;
    virtual void AddJob(std::shared_ptr<IJob> job) = 0;
    virtual void InsertJob(std::shared_ptr<IJob> job) = 0;
    virtual void RemoveJob(const std::shared_ptr<IJob>& job) = 0;
    virtual std::shared_ptr<IJob> NextJob() = 0;
    virtual void Reset() = 0;
    virtual void PreemptJob(const std::shared_ptr<IJob>& job) = 0;
    virtual std::shared_ptr<IJob> CurrentJob() const = 0;
    virtual std::int32_t NumberOfRemainingJobs() const = 0;
    virtual std::shared_ptr<IJob> GetNthJob(std::int32_t index) const = 0;
    virtual std::string Diagnostics() = 0;
    virtual bool Running() const = 0;
    virtual std::shared_ptr<IJob> PreparationJob() const = 0;
    virtual std::shared_ptr<IJob> FinalizeJob() const = 0;
    virtual JobRepeatMode RepeatMode() const = 0;
    virtual void SetRepeatMode(JobRepeatMode mode) = 0;

    Zyvo::Event<> OnCycleStarted;
    Zyvo::Event<> OnCycleFinished;
};

}  // namespace Zyvo::Simulator::Engine
