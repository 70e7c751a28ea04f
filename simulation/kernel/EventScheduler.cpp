/*
 * Runs events in time order by alternating passes and time jumps. Run calls
 * ExecuteCurrentEventsAndCalculateNextDelay, which executes what is due and finds the delay to the
 * next stop. Without render updates the pass itself advances the time to the next event. With
 * them, Run advances to an event that comes before the next render tick, and otherwise arms the
 * clock and returns; the clock's notification then re-enters Run through ClockHandler. The flags
 * running and calculatedevent carry the state between passes, and simulated time moves through
 * Advance, except that Reset sets it to 0.
 */
#include "simulation/kernel/EventScheduler.hpp"

#include <limits>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ExpireTimerJob.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
// The interval of a clock while render updates are off: the largest signed 32-bit number of seconds.
constexpr double NoRenderInterval = 2147483647.0;

// Diagnostics of the run loop, kept out of its way.
[[gnu::cold, gnu::noinline]] void LogCalculatedEvent(double now, double last) {
    KernelLog::DebugLog("eventscheduler at calculated event" + ToText(now) + " previous was at " +
                        ToText(last));
}
[[gnu::cold, gnu::noinline]] void LogInvoke(const SchedulableEvent& event, const IJob& job) {
    KernelLog::DebugLog("eventscheduler at scheduled time" + ToText(event.Time()) + " will Invoke Job " +
                        job.ToString() + " with priority " + ToText(event.Priority()));
}
[[gnu::cold, gnu::noinline]] void LogNoMoreEvents() {
    KernelLog::Log("No more events to schedule, stopping simulation");
}
[[gnu::cold, gnu::noinline]] void LogRotten() {
    KernelLog::ErrorLog("Something is rotten in the world of events................");
}

// Called in the base initializer, so a null context is refused before JobInvoker's constructor
// sees it.
SimContext* RequireContext(SimContext* context) {
    if (context == nullptr)
        throw ArgumentNullException::For("context", "Eventscheduler context cannot be null");
    return context;
}
}  // namespace

EventScheduler::EventScheduler(SimContext* context)
    : JobInvoker(RequireContext(context)), renderdelay(Infinity) {
    if (_engine == nullptr) throw ArgumentException::For("context", "Eventscheduler context has no engine");
    _engine->OnTimeScaleChanged.Add(this, TimeScaleTag, [this] { TimeScaleChanged(); });
    if (IRenderClock* clock = RenderClock()) {
        clock->SetInterval(renderdelay);
        clock->SetAutoReset(false);
        clock->SetId(ClockId);
    }
}

EventScheduler::~EventScheduler() {
    // The handlers capture this, so they are detached before the members go away.
    _engine->OnTimeScaleChanged.Remove(this, TimeScaleTag);
    Unsubscribe();
    while (!events.Empty()) DropMin();
}

IRenderClock* EventScheduler::RenderClock() const { return _context->RenderClock().get(); }

void EventScheduler::SetDeltaRenderTime(double value) {
    if (value != renderdelay) {
        renderdelay = value;
        ResetTimerInterval();
    }
}

void EventScheduler::SetIncludeRenderUpdates(bool value) {
    // Switching on sets the delay back to 1.0, replacing one set earlier. The flag must be set
    // before ResetTimerInterval, which chooses the interval by it.
    renderdelay = value ? 1.0 : Infinity;
    includerenderingupdates = value;
    ResetTimerInterval();
}

void EventScheduler::ScheduleJobAt(std::shared_ptr<IJob> job, double time) {
    // A job for the present or the past is dropped, not run late; a NaN time fails the comparison
    // and is dropped too.
    if (time > simulatedtime) {
        Queue(std::move(job), time, 0);
    } else if (KernelLog::Debugging()) {
        KernelLog::DebugLog("ScheduleJobAt dropped " + (job ? job->ToString() : std::string()) + ": " +
                            ToText(time) + " is not later than " + ToText(simulatedtime));
    }
}

void EventScheduler::ScheduleJobAt(std::shared_ptr<IJob> job, double time, std::int32_t priority) {
    if (!(time > simulatedtime)) return;
    if (KernelLog::Debugging()) {
        KernelLog::DebugLog("At " + ToText(simulatedtime) + " we ScheduleJobAt  at " + ToText(time) +
                            " with priority " + ToText(priority));
    }
    Queue(std::move(job), time, priority);
}

void EventScheduler::ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime, std::int32_t priority) {
    // A zero delay is dropped here, whereas the overload without a priority queues it at the
    // present time.
    if (!(deltatime > 0)) {
        if (KernelLog::Debugging()) {
            KernelLog::DebugLog("ScheduleJobAfter dropped " + (job ? job->ToString() : std::string()) +
                                ": the delay " + ToText(deltatime) + " is not positive");
        }
        return;
    }
    if (KernelLog::Debugging()) {
        KernelLog::DebugLog("ScheduleEventAfter  with deltatime " + ToText(deltatime) + " new Timeout of  " +
                            ToText(simulatedtime + deltatime));
    }
    Queue(std::move(job), simulatedtime + deltatime, priority);
}

// When a running job calls this, the new event falls within the same pass, since the pass reads
// the heap again after each job.
void EventScheduler::ScheduleJobNow(std::shared_ptr<IJob> job) { Queue(std::move(job), simulatedtime, 0); }

void EventScheduler::ScheduleEventAt(double time) {
    if (!(time > simulatedtime)) return;
    if (KernelLog::Debugging()) KernelLog::DebugLog("ScheduleEventAt  at " + ToText(time));
    Queue(nullptr, time, 0);
}

void EventScheduler::ScheduleEventAfter(double deltatime) {
    if (deltatime > 0) Queue(nullptr, simulatedtime + deltatime, 0);
}

void EventScheduler::StartTimer(const std::shared_ptr<SimEngineTimer>& timer) {
    if (timer && timer->Delay > 0) Queue(MakeJob<ExpireTimerJob>(timer), simulatedtime + timer->Delay, 0);
}

void EventScheduler::DropMin() {
    // The job is reached through the queued event, so it is detached before RemoveMin lets the
    // event go. The queue must not be empty, because Min would then be null.
    if (const std::shared_ptr<IJob>& job = events.Min()->Job()) Detach(*job);
    events.RemoveMin();
}

void EventScheduler::Advance(double amount) {
    // The time changes before the handlers are called, so they read the new time.
    simulatedtime += amount;
    lastdeltatime = amount;
    if (_firstStep) _firstStep(amount);
    NextStep.Raise(amount);
}

// Returns the delay to the next stop, or 0 when the run has been stopped or has nothing left to
// do.
double EventScheduler::ExecuteCurrentEventsAndCalculateNextDelay() {
    if (!running) return 0;
    if (calculatedevent) {
        if (KernelLog::Debugging()) [[unlikely]]
            LogCalculatedEvent(simulatedtime, lastevent);
        calculatedevent = false;
    } else {
        // Only a pass not reached through a calculated event counts as a render tick. With ticks 1
        // apart and the last at 5, an event at 5.3 leaves this at 5, so the next tick stays at 6
        // and does not slip to 6.3.
        lastrenderevent = simulatedtime;
    }
    lastevent = simulatedtime;

    // Fixed for the whole pass. At time 2 an event at 2.0000005 still runs now, which saves a
    // separate tiny step.
    const double due = lastevent + tolerance;
    while (events.MinDueBy(due)) {
        // Leaves the heap here and is released at the end of each iteration, also on continue or
        // an exception. The job reference below stays valid while the job queues more events,
        // because held events do not move.
        detail::EventQueue::Taken event(events);
        // Warms what the next events touch while this one runs.
        events.Prefetch();
        const std::shared_ptr<IJob>& job = event->Job();
        if (!job) continue;
        if (job->Ignore()) {
            Detach(*job);
            continue;
        }
        if (KernelLog::Debugging()) [[unlikely]]
            LogInvoke(*event, *job);
        try {
            ExecuteJob(job);
        } catch (...) {
            RecoverAfterFailure();
            throw;
        }
    }

    // A job may have called Pause, in which case no next stop is worked out.
    if (!running) return 0;
    if (includerenderingupdates) {
        if (events.Empty()) {
            LogNoMoreEvents();
            _engine->Pause();
            return 0;
        }
        while (events.MinDueBy(simulatedtime - tolerance)) DropMin();
        // With no event left, infinity makes the comparison below choose the tick.
        const double next = events.Empty() ? Infinity : events.MinTime();
        const double tick = lastrenderevent + renderdelay;
        // An event exactly on the tick goes to the tick branch. From time 5 with the tick at 5.5,
        // an event at 5.2 gives a calculated stop after 0.2.
        if (next < tick) {
            nextdelay = next - simulatedtime;
            nextexpiration = next;
            calculatedevent = true;
            return nextdelay;
        }
        nextdelay = tick - simulatedtime;
        nextexpiration = tick;
        calculatedevent = false;
        // True when the time moved during the pass, as when a job calls Scene_Step; it is only
        // logged.
        if (simulatedtime > lastevent + tolerance) LogRotten();
        return nextdelay;
    }

    while (events.MinDueBy(simulatedtime - tolerance)) DropMin();
    if (events.Empty()) {
        LogNoMoreEvents();
        _engine->Finish();
        return 0;
    }
    const double delay = events.MinTime() - simulatedtime;
    // While the time has not moved in this pass, the sum is the next event's time. With a limit of
    // 100 an event at 100 is still reached, but one at 100.5 finishes the run before the time
    // advances.
    if (lastevent + delay > _engine->MaxRunTime()) {
        _engine->Finish();
        return 0;
    }
    // This mode advances here; Run advances only with render updates on, so a delay is not applied
    // twice.
    if (delay > 0) Advance(delay);
    nextdelay = delay;
    return delay;
}

void EventScheduler::Run() {
    running = true;
    if (_heldClockTime) {
        double held = *_heldClockTime;
        _heldClockTime.reset();
        // A held time no later than the last accepted one is discarded.
        if (held > _lastExternalUpdateTime) AcceptClockTime(held);
    }
    for (;;) {
        double wait = ExecuteCurrentEventsAndCalculateNextDelay();
        if (includerenderingupdates) {
            if (calculatedevent) {
                // Without a positive wait the time would stand still, so the loop ends.
                if (wait <= 0) {
                    running = false;
                    return;
                }
                Advance(wait);
            } else {
                // After arming the clock the loop returns with running still true; ClockHandler
                // starts it again.
                if (wait > 0)
                    SyncEventTimerWithMasterClock(wait);
                else
                    running = false;
                return;
            }
        }
        // Without render updates the returned delay is not examined; the loop goes on until
        // running is false, as after Pause.
        if (!running) return;
    }
}

// The failed event has already left the heap, so it is not tried again.
void EventScheduler::RecoverAfterFailure() {
    running = false;
    if (!includerenderingupdates || !_engine->Running()) return;
    // Wait for the next render tick, so that the run goes on once the failure has been dealt with.
    calculatedevent = false;
    double delay = lastrenderevent + renderdelay - simulatedtime;
    // A tick that is already past gives no usable delay, so a full interval is waited.
    if (!(delay > 0)) delay = renderdelay;
    SyncEventTimerWithMasterClock(delay);
}

void EventScheduler::Pause() {
    running = false;
    if (IRenderClock* clock = RenderClock()) clock->Pause();
}

void EventScheduler::Subscribe(IRenderClock& clock) {
    std::shared_ptr<IRenderClock> current = _context->RenderClock();
    // Only the context's present clock is accepted, and a second subscription to it is skipped so
    // that one notification starts one run.
    if (current.get() != &clock) return;
    if (_subscribedClock.lock() == current) return;
    Unsubscribe();
    clock.OnNewTime.Add(this, ClockTag,
                        [this](IRenderClock& sender, double newtime) { ClockHandler(sender, newtime); });
    _subscribedClock = current;
}

void EventScheduler::Unsubscribe() {
    if (std::shared_ptr<IRenderClock> clock = _subscribedClock.lock())
        clock->OnNewTime.Remove(this, ClockTag);
    _subscribedClock.reset();
}

void EventScheduler::SyncEventTimerWithMasterClock(double delay) {
    IRenderClock* clock = RenderClock();
    if (clock == nullptr) return;
    // Subscribed before the start, so that a notification raised by Start itself is not missed.
    Subscribe(*clock);
    clock->SetInterval(delay);
    clock->Start();
}

void EventScheduler::ClockHandler(IRenderClock& sender, double newtime) {
    sender.OnNewTime.Remove(this, ClockTag);
    // Each subscription serves one notification. Without this reset Subscribe would take the clock
    // as still attached and return early, and no further tick would arrive.
    if (_subscribedClock.lock().get() == &sender) _subscribedClock.reset();
    if (!(newtime > _lastExternalUpdateTime)) {
        // Keep waiting: nothing else would wake the scheduler.
        if (RenderClock() == &sender) SyncEventTimerWithMasterClock(sender.Interval());
        return;
    }
    if (!_engine->Running()) {
        // A later notification replaces the held one.
        _heldClockTime = newtime;
        return;
    }
    AcceptClockTime(newtime);
    Run();
}

void EventScheduler::AcceptClockTime(double newtime) {
    // Recorded even when the simulation is already ahead. At simulated time 7, a clock time of 7.5
    // advances by 0.5, while 6.8 is only recorded, so the time never runs backwards here.
    _lastExternalUpdateTime = newtime;
    double amount = newtime - simulatedtime;
    if (amount > 0) Advance(amount);
}

void EventScheduler::ResetTimerInterval() {
    IRenderClock* clock = RenderClock();
    if (clock == nullptr) return;
    double interval = includerenderingupdates ? renderdelay : NoRenderInterval;
    clock->SetInterval(interval);
    nextexpiration = simulatedtime + interval;
}

// A scale of 2 gives a render delay of 0.5; an infinite scale turns render updates off. Zero,
// negative and NaN scales change nothing.
void EventScheduler::TimeScaleChanged() {
    double scale = _engine->TimeScale();
    if (scale == Infinity) {
        includerenderingupdates = false;
    } else if (scale > 0 && scale < Infinity) {
        includerenderingupdates = true;
        if (renderdelay != 1.0 / scale) {
            renderdelay = 1.0 / scale;
            ResetTimerInterval();
        }
    }
}

void EventScheduler::Reset() {
    while (!events.Empty()) DropMin();
    IRenderClock* clock = RenderClock();
    if (clock != nullptr) clock->Reset();
    // Zeroed before ResetTimerInterval, which computes nextexpiration from it. The render delay
    // and the render flag survive a reset.
    simulatedtime = 0;
    lastevent = 0;
    lastrenderevent = 0;
    _lastExternalUpdateTime = 0;
    _heldClockTime.reset();
    calculatedevent = false;
    if (clock != nullptr) {
        Subscribe(*clock);
        ResetTimerInterval();
        clock->SetAutoReset(false);
        clock->SetId(ClockId);
    }
    running = false;
}

void EventScheduler::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _engine->OnTimeScaleChanged.Remove(this, TimeScaleTag);
    Unsubscribe();
    if (IRenderClock* clock = RenderClock()) {
        clock->Pause();
        // The context's clock is disposed along with the scheduler; queued events stay until the
        // destructor.
        clock->Dispose();
    }
}

void EventScheduler::Scene_Step(double deltatime) {
    if (deltatime > 0) Advance(deltatime);
}

void EventScheduler::UpdateIfNeeded() const {
    // Advance moves the time but not lastevent, so this throws after a Scene_Step above the
    // tolerance until the next pass catches up.
    if (simulatedtime > lastevent + tolerance) {
        throw InvalidOperationException(
            "Check why EventScheduler::UpdateIfNeeded is still needed !!!!!!!!!!!!!!");
    }
}

}  // namespace Zyvo::Simulator::Engine
