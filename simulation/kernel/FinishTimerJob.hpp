#pragma once

#include <memory>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimEngineTimer;

// The job that a timer's Start queues: it elapses the timer when the scheduler reaches it.
class FinishTimerJob : public virtual IJob {
public:
    explicit FinishTimerJob(std::shared_ptr<SimEngineTimer> timer) : timer(std::move(timer)) {}
    void Execute() override;
    void Dispose() override {}

private:
    std::shared_ptr<SimEngineTimer> timer;
};

}  // namespace Zyvo::Simulator::Engine
