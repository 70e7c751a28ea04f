#pragma once

#include <memory>

#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimEngineTimer;

// The job that the scheduler's StartTimer queues. Preempting it only raises JobPreempted.
class ExpireTimerJob : public IPreemptableJob {
public:
    explicit ExpireTimerJob(std::shared_ptr<SimEngineTimer> timer) : timer(std::move(timer)) {}
    void Execute() override;
    void Preempt() override { JobPreempted.Raise(*this); }
    void Dispose() override {}

private:
    std::shared_ptr<SimEngineTimer> timer;
};

}  // namespace Zyvo::Simulator::Engine
