// The jobs that wait for simulated time or for an answer.
#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ConfirmJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"
#include "simulation/kernel/TransitionJob.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr const char* ElapsedTag = "OnTimerElapsed";

// Null stands for no wait: zero, negative and NaN delays all fail the comparison, so each use of
// the result checks for null first.
std::shared_ptr<SimEngineTimer> TimerFor(SimContext* context, double delay) {
    return delay > 0 ? std::make_shared<SimEngineTimer>(context, delay) : nullptr;
}

// Waits on the timer when there is one; otherwise calls elapsed at once.
template <class Job>
void StartWaiting(Job* job, const std::shared_ptr<SimEngineTimer>& timer) {
    if (!timer) {
        // With no timer the job finishes inside Execute, so its listeners hear JobFinished before
        // Execute returns.
        job->DelayElapsed();
        return;
    }
    // The handler holds a bare pointer and does not keep the job alive. The job's address is also
    // the key under which StopWaiting and the destructors take the handler off again.
    timer->OnTimerElapsed.Add(job, ElapsedTag, [job](SimEngineTimer&) { job->DelayElapsed(); });
    timer->Start();
}

// Only detaches the handler; the timer itself is not preempted here.
void StopWaiting(const void* job, const std::shared_ptr<SimEngineTimer>& timer) {
    if (timer) timer->OnTimerElapsed.Remove(job, ElapsedTag);
}
}  // namespace

DelayJob::DelayJob(SimContext* context, double delayTime) {
    if (delayTime > 0) {
        delay = delayTime;
        _context = context;
        timer = TimerFor(context, delayTime);
    }
}

// The timer is shared and may outlive the job, so the handler pointing here must go first.
DelayJob::~DelayJob() {
    if (timer) timer->OnTimerElapsed.RemoveAll(this);
}

void DelayJob::Execute() {
    JobStarted.Raise(*this);
    StartWaiting(this, timer);
}

void DelayJob::DelayElapsed() { JobFinished.Raise(*this); }

void DelayJob::Preempt() {
    JobPreempted.Raise(*this);
    if (timer) timer->Preempt();
    // JobFinished is raised after a preemption too, so it alone does not tell a listener that the
    // delay ran out.
    JobFinished.Raise(*this);
}

void DelayJob::Dispose() { StopWaiting(this, timer); }

std::string DelayJob::ToString() const { return "DelayJob waiting for " + ToText(delay) + " seconds."; }

InfoJob::InfoJob(std::string message, SimContext* context, std::string title, double delay)
    : _message(std::move(message)), _title(std::move(title)) {
    if (delay > 0) {
        _delay = delay;
        _timer = TimerFor(context, delay);
    }
}

InfoJob::~InfoJob() {
    if (_timer) _timer->OnTimerElapsed.RemoveAll(this);
}

void InfoJob::Execute() {
    JobStarted.Raise(*this);
    StartWaiting(this, _timer);
}

void InfoJob::DelayElapsed() { JobFinished.Raise(*this); }

void InfoJob::Preempt() {
    JobPreempted.Raise(*this);
    if (_timer) _timer->Preempt();
    JobFinished.Raise(*this);
}

void InfoJob::Dispose() { StopWaiting(this, _timer); }

TransitionJob::TransitionJob(SimContext* context, std::string id, std::string state, double delay)
    : _Id(std::move(id)), _state(std::move(state)) {
    if (delay > 0) {
        _delay = delay;
        _timer = TimerFor(context, delay);
    }
}

TransitionJob::~TransitionJob() {
    if (_timer) _timer->OnTimerElapsed.RemoveAll(this);
}

void TransitionJob::Execute() {
    JobStarted.Raise(*this);
    StartWaiting(this, _timer);
}

// The optional callback runs before JobFinished, so listeners find the transition already
// requested. With delay 0, Execute raises JobStarted, calls Transition and raises JobFinished in
// one go.
void TransitionJob::DelayElapsed() {
    if (Transition) Transition(_Id, _state);
    JobFinished.Raise(*this);
}

void TransitionJob::Dispose() { StopWaiting(this, _timer); }

// Both fields are set before the event, so a JobFinished listener can read the answer.
// Confirm(false) is an answer as well: ConfirmationValue then returns false instead of throwing.
void ConfirmJob::Confirm(bool value) {
    _confirmed = true;
    _value = value;
    JobFinished.Raise(*this);
}

void ConfirmJob::Preempt() {
    // Withdraws any earlier answer before the events, so ConfirmationValue throws for listeners
    // that ask during them.
    _confirmed = false;
    JobPreempted.Raise(*this);
    JobFinished.Raise(*this);
}

bool ConfirmJob::ConfirmationValue() const {
    if (!_confirmed) {
        throw InvalidOperationException(
            "The confirmjob is not finished, can not supply a valid confirmation.");
    }
    return _value;
}

void ConfirmJob::Dispose() {
    JobStarted.Clear();
    JobFinished.Clear();
    JobPreempted.Clear();
}

}  // namespace Zyvo::Simulator::Engine
