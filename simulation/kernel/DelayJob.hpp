#pragma once

#include <memory>

#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;
class SimEngineTimer;

// Finishes a number of simulated seconds after it started; at once for a delay of 0 or less. Preempting
// it finishes it at once.
class DelayJob : public IPreemptableJob {
public:
    DelayJob(SimContext* context, double delay);
    ~DelayJob() override;

    void Execute() override;
    void Preempt() override;
    virtual void DelayElapsed();
    void Dispose() override;
    std::string ToString() const override;

    double Delay() const { return delay; }
    SimContext* Context() const { return _context; }
    void SetContext(SimContext* context) { _context = context; }

private:
    double delay = 0;
    std::shared_ptr<SimEngineTimer> timer;
    SimContext* _context = nullptr;
};

}  // namespace Zyvo::Simulator::Engine
