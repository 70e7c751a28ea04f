/*
 * Couples one event scheduler to a context and keeps the run state around it. Create constructs
 * the engine and hands it to Install, which attaches it; the other methods need the scheduler that
 * Attach builds. Run arms the end-time check and starts the scheduler, whose steps come back
 * through StepHandler and are passed on to listeners. The run ends when a check job finds the
 * maximum run time reached and calls Finish.
 */
#include "simulation/kernel/SimEngine.hpp"

#include <cmath>
#include <limits>

#include "core/TextForm.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

SimEngine::SimEngine(SimContext* context)
    : _ctxt(context), _timescale(std::numeric_limits<double>::infinity()) {}

std::shared_ptr<SimEngine> SimEngine::Create(SimContext* context) {
    return Install(std::shared_ptr<SimEngine>(new SimEngine(context)));
}

// Kept out of the constructor because it needs the owning shared_ptr and because CreateScheduler
// is virtual: a derived engine's override is reached only once that engine is built.
void SimEngine::Attach(const std::shared_ptr<SimEngine>& self) {
    if (_ctxt != nullptr) _ctxt->SetEngine(self);
    scheduler = CreateScheduler();
    scheduler->SetFirstStep([this](double amount) { StepHandler(amount); });
    scheduler->ForwardTo(&OnAnyJobStarted, &OnAnyJobFinished);
}

std::unique_ptr<EventScheduler> SimEngine::CreateScheduler() {
    return std::make_unique<EventScheduler>(_ctxt);
}

SimEngine::~SimEngine() = default;

void SimEngine::Run() {
    // Setting the limit again queues a check job for this run; an unfinished engine already at its
    // limit raises OnRunFinished here instead.
    SetMaxRunTime(MaxRunTime());
    if (SimulatedTime() >= _maxRuntime) return;
    SetRunning(true);
}

void SimEngine::Pause() { SetRunning(false); }

void SimEngine::SetRunning(bool value) {
    if (value == _running) return;
    // Stored before the events go out, so a handler that asks for the same state returns at the
    // comparison above instead of recursing.
    _running = value;
    if (value) {
        OnRun.Raise();
        try {
            scheduler->Run();
        } catch (...) {
            // A job threw. With render updates on the scheduler waits for the next tick and the run goes on;
            // otherwise nothing drives it any more, so the engine is paused and the next Run resumes it.
            if (_running && !(scheduler->IncludeRenderUpdates() && scheduler->IsWaiting())) SetRunning(false);
            throw;
        }
    } else {
        OnPause.Raise();
        scheduler->Pause();
    }
}

void SimEngine::Finish() {
    if (_finished) return;
    // Set first so that a handler calling Finish again returns at once. _running is cleared
    // directly, so OnPause is not raised.
    _finished = true;
    scheduler->Pause();
    _running = false;
    OnRunFinished.Raise();
}

void SimEngine::Reset() {
    _finished = false;
    scheduler->Reset();
    OnReset.Raise();
}

void SimEngine::ScheduleJobAt(std::shared_ptr<IJob> job, double time) {
    scheduler->ScheduleJobAt(std::move(job), time);
}

void SimEngine::ScheduleJobAt(std::shared_ptr<IJob> job, double time, std::int32_t priority) {
    scheduler->ScheduleJobAt(std::move(job), time, priority);
}

void SimEngine::ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime, std::int32_t priority) {
    scheduler->ScheduleJobAfter(std::move(job), deltatime, priority);
}

void SimEngine::InvokeEvent(const std::function<void()>& action, bool force) {
    if ((_running || force) && action) action();
}

void SimEngine::InvokeJob(std::shared_ptr<IJob> job) {
    if (!job || job->Ignore()) return;
    // Attached before the job is handed over, so that a finish raised during that call is caught
    // too.
    job->JobFinished.Add(Key(), FinishedTag, [this](IJob& sender) { JobFinishedHandler(sender); });
    scheduler->ScheduleJobNow(std::move(job));
}

void SimEngine::JobFinishedHandler(IJob& job) {
    job.JobFinished.Remove(Key(), FinishedTag);
    job.Dispose();
}

void SimEngine::InvokeNow(ActionJob& job) {
    if (!job.Ignore() && job.Action()) job.Action()();
}

bool SimEngine::IncludeRenderUpdates() const { return scheduler->IncludeRenderUpdates(); }

void SimEngine::SetIncludeRenderUpdates(bool value) {
    scheduler->SetIncludeRenderUpdates(value);
    if (value && _timescale != 0) SetDeltaRenderTime(_timescale);
}

double SimEngine::DeltaRenderTime() const { return scheduler->DeltaRenderTime(); }

void SimEngine::SetDeltaRenderTime(double value) { scheduler->SetDeltaRenderTime(value); }

void SimEngine::SetTimeScale(double value) {
    if (value == _timescale) return;
    _timescale = value;
    // An infinite scale switches render updates off and leaves the render delay as it is.
    if (IncludeRenderUpdates() && value != 0 && !std::isinf(value))
        SetDeltaRenderTime(DeltaRenderTime() / value);
    OnTimeScaleChanged.Raise();
}

void SimEngine::SetMaxRunTime(double value) {
    _maxRuntime = value;
    if (!(value > SimulatedTime())) {
        if (!_finished) OnRunFinished.Raise();
        return;
    }
    if (_finished) return;
    // Earlier checks stay queued and are harmless, because CheckFinished compares with the limit
    // of that moment. With the limit raised from 86400 to 100000, the check at 86400 sees 86400 <
    // 100000 and does nothing; the one at 100000 finishes the run.
    auto check = MakeJob<ActionJob>(_ctxt, [this] { CheckFinished(); });
    scheduler->ScheduleJobAt(std::move(check), value);
}

void SimEngine::CheckFinished() {
    if (SimulatedTime() >= _maxRuntime) Finish();
}

void SimEngine::StepHandler(double amount) {
    // An engine that has been replaced on its context no longer reports time there, only to its
    // own listeners.
    if (_ctxt != nullptr && _ctxt->Engine().get() == this) _ctxt->OnTimeChanged.Raise(amount);
    OnTimeChanged.Raise(amount);
    if (_maxRuntime < scheduler->SimulatedTime()) [[unlikely]] {
        KernelLog::Log("Something went wrong, we went beyond MaxRunTime" + ToText(_maxRuntime) + " seconds");
        CheckFinished();
    }
}

}  // namespace Zyvo::Simulator::Engine
