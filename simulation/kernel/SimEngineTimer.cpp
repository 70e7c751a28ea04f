/*
 * Turns a delay into a scheduled job: Start queues a FinishTimerJob, whose Execute calls Elapse
 * between its own started and finished events.
 */
#include "simulation/kernel/SimEngineTimer.hpp"

#include "simulation/kernel/ExpireTimerJob.hpp"
#include "simulation/kernel/FinishTimerJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

double SimEngineTimer::Now() const {
    // Without an engine the last completion time is returned, so Elapse and Preempt leave it
    // unchanged.
    return Context != nullptr && Context->Engine() ? Context->Engine()->SimulatedTime() : completiontime;
}

void SimEngineTimer::Start() {
    if (Context == nullptr || !Context->Engine()) return;
    ISimEngine& engine = *Context->Engine();
    startedtime = engine.SimulatedTime();
    // shared_from_this throws std::bad_weak_ptr unless a std::shared_ptr owns the timer.
    engine.ScheduleJobAfter(MakeJob<FinishTimerJob>(shared_from_this()), Delay);
}

void SimEngineTimer::Elapse() {
    completiontime = Now();
    OnTimerElapsed.Raise(*this);
}

void SimEngineTimer::Preempt() {
    completiontime = Now();
    OnTimerPreempted.Raise(*this);
}

void FinishTimerJob::Execute() {
    JobStarted.Raise(*this);
    timer->Elapse();
    JobFinished.Raise(*this);
}

void ExpireTimerJob::Execute() {
    JobStarted.Raise(*this);
    timer->Elapse();
    JobFinished.Raise(*this);
}

}  // namespace Zyvo::Simulator::Engine
