#pragma once

#include <any>
#include <memory>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// A one-shot timer in simulated time: each Start queues a small job that elapses the timer Delay seconds
// later. Preempting does not withdraw that job, so a preempted timer still elapses when it was due; its
// users detach their handlers when they stop waiting. Timers are shared (std::make_shared).
class SimEngineTimer : public std::enable_shared_from_this<SimEngineTimer> {
public:
    SimEngineTimer(SimContext* context, double delay) : Context(context), Delay(delay) {}

    // Nothing without a context or an engine; otherwise queues the elapse later by Delay (at once for 0,
    // never for a negative delay).
    void Start();
    void Elapse();
    void Preempt();

    double StartedTime() const { return startedtime; }
    double CompletionTime() const { return completiontime; }

    Zyvo::Event<SimEngineTimer&> OnTimerElapsed;
    Zyvo::Event<SimEngineTimer&> OnTimerPreempted;

    SimContext* Context;
    double Delay;
    // A free slot for the timer's user.
    std::any UserData;

private:
    double Now() const;

    double startedtime = 0;
    double completiontime = 0;
};

}  // namespace Zyvo::Simulator::Engine
