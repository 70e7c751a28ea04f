#pragma once

#include "simulation/kernel/BaseJob.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

// Preempting raises JobPreempted and nothing else: the job keeps running and does not finish.
class BasePreemptableJob : public BaseJob, public virtual IPreemptableJob {
public:
    explicit BasePreemptableJob(SimContext* context) : BaseJob(context) {}

    void Preempt() override { JobPreempted.Raise(*this); }
};

}  // namespace Zyvo::Simulator::Engine
