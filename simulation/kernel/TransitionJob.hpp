#pragma once

#include <functional>
#include <memory>
#include <string>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;
class SimEngineTimer;

// Calls Transition with its identifier and state after its delay (at once without one), then finishes.
class TransitionJob : public virtual IJob {
public:
    using TransitionDel = std::function<void(const std::string& id, const std::string& state)>;

    TransitionJob(SimContext* context, std::string id, std::string state, double delay);
    ~TransitionJob() override;

    const std::string& Id() const { return _Id; }
    const std::string& State() const { return _state; }
    void Execute() override;
    virtual void DelayElapsed();
    void Dispose() override;

    TransitionDel Transition;

private:
    std::string _Id;
    std::string _state;
    std::shared_ptr<SimEngineTimer> _timer;
    double _delay = 0;
};

}  // namespace Zyvo::Simulator::Engine
