#pragma once

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// A job that can be asked to stop early; what that does is up to each job.
class IPreemptableJob : public virtual IJob {
public:
    virtual void Preempt() = 0;

    Zyvo::LeanEvent<IJob&> JobPreempted;
};

}  // namespace Zyvo::Simulator::Engine
