/*
 * Runs a simulation clock on a platform timer. Start notes the simulated time and arms the timer,
 * Elapsed raises OnNewTime on the timer's thread and, with auto reset, starts the next wait. The
 * engine's run and pause events stop and re-arm a started timer through Pause and Resume. The lock
 * is recursive because these methods call each other, and handlers may call back into the clock,
 * while it is held.
 */
#include "simulation/kernel/SimRealTimer.hpp"

#include <cmath>

#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
// Milliseconds of a wait in seconds; huge or infinite waits stay representable.
std::chrono::milliseconds ToMilliseconds(double seconds) {
    constexpr double limit = 1e15;
    double ms = seconds * 1000.0;
    // The negated comparisons also catch NaN, which becomes 0 here. 2.5 s gives 2500 ms, and
    // infinity gives the limit, since converting it directly to an integer would be undefined.
    if (!(ms > 0)) return std::chrono::milliseconds(0);
    if (!(ms < limit)) return std::chrono::milliseconds(static_cast<std::int64_t>(limit));
    return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}
}  // namespace

SimRealTimer::SimRealTimer(SimContext* context)
    : timer(std::make_unique<IntervalTimer>([this](std::uint64_t generation) { Elapsed(generation); })),
      ran(std::random_device{}()),
      _ctxt(context) {}

SimRealTimer::~SimRealTimer() { Dispose(); }

void SimRealTimer::finishCreation(SimContext* context) {
    std::shared_ptr<ISimEngine> bound = context != nullptr ? context->Engine() : nullptr;
    if (!bound) return;
    engine = bound;
    bound->OnRun.Add(this, RunTag, [this] { EngineRunning(); });
    bound->OnPause.Add(this, PauseTag, [this] { EnginePausing(); });
    // The events report only later changes, so the present state is copied; otherwise a clock
    // bound to a running engine would not arm its timer.
    running = bound->Running();
}

double SimRealTimer::Now() const {
    if (std::shared_ptr<ISimEngine> bound = engine.lock()) return bound->SimulatedTime();
    return _ctxt != nullptr && _ctxt->Engine() ? _ctxt->Engine()->SimulatedTime() : 0.0;
}

void SimRealTimer::Debug(const std::string& message) const {
    if (!id.empty() && KernelLog::Debugging()) KernelLog::DebugLog(message, Utils::QualifiedTypeName(*this));
}

bool SimRealTimer::TimerStarted() const {
    std::lock_guard guard(_mylock);
    return timerstarted;
}

std::chrono::milliseconds SimRealTimer::PlatformInterval() const {
    std::lock_guard guard(_mylock);
    return timer ? timer->Interval() : std::chrono::milliseconds(0);
}

void SimRealTimer::EngineRunning() {
    std::lock_guard guard(_mylock);
    running = true;
    Debug("In Environment_Running" + id);
    if (timerstarted) {
        Debug("Resuming started timer" + id);
        Resume();
    }
}

void SimRealTimer::EnginePausing() {
    // Set before waiting for the lock, so a notification in progress on the timer's thread already
    // sees the pause and does not arm another wait.
    running = false;
    Debug("In Environment_Pausing" + id);
    if (TimerStarted()) {
        Debug("Putting started timer in pause" + id);
        Pause();
    }
}

std::chrono::milliseconds SimRealTimer::NextDelay() {
    if (!randommode) return ToMilliseconds(interval);
    auto low = static_cast<std::int64_t>(mindelay * 1000.0);
    auto high = static_cast<std::int64_t>(maxdelay * 1000.0);
    std::int64_t delay = low;
    // The distribution includes both ends, hence high - 1: delays of 1 and 100 s give 1000 to
    // 99999 ms. An empty or reversed range uses low, as the distribution requires ordered bounds.
    if (high > low) delay = std::uniform_int_distribution<std::int64_t>(low, high - 1)(ran);
    Debug("Random activation delay chosen for " + id + " is " + ToText(delay));
    return std::chrono::milliseconds(delay);
}

void SimRealTimer::StartPlatformTimer() {
    _realStart = SteadyNow();
    timer->Start();
}

void SimRealTimer::Start() {
    std::lock_guard guard(_mylock);
    Debug("SimTimer " + id + " in Start at " + ToText(Now()));
    if (timerstarted || !timer) return;
    timer->SetInterval(NextDelay());
    startedtime = Now();
    if (running) {
        StartPlatformTimer();
        timerstarted = true;
        Debug("SimTimer " + id + " started at " + ToText(startedtime));
    }
}

void SimRealTimer::Pause() {
    std::lock_guard guard(_mylock);
    if (!timerstarted || !timer) return;
    timer->Stop();
    std::chrono::duration<double> waited = SteadyNow() - _realStart;
    // A 5 s wait paused after 1.5 s leaves 3.5 s, so the timer is set to 3500 ms for Resume.
    double remaining = static_cast<double>(timer->Interval().count()) / 1000.0 - waited.count();
    Debug("In pause of " + id + " interval is " + ToText(remaining));
    if (remaining >= 1) timer->SetInterval(ToMilliseconds(remaining));
}

void SimRealTimer::Resume() {
    std::lock_guard guard(_mylock);
    Debug("SimTimer " + id + " Resuming.");
    if (!timerstarted || !timer) return;
    // The time reported at expiry now counts from the resume.
    startedtime = Now();
    if (running) StartPlatformTimer();
}

void SimRealTimer::Reset() {
    std::lock_guard guard(_mylock);
    if (timerstarted && timer) timer->Stop();
    timerstarted = false;
}

void SimRealTimer::Elapsed(std::uint64_t generation) {
    // Keeps the clock alive while its notification runs, even if a job drops it.
    std::shared_ptr<SimRealTimer> self = weak_from_this().lock();
    std::lock_guard guard(_mylock);
    // A callback from a superseded wait carries an old generation and is dropped, as is one
    // arriving after Dispose.
    if (!timer || generation != timer->Generation()) return;
    timer->Stop();
    // Cleared before the raise so that a handler can call Start itself; the auto-reset Start below
    // then finds the clock started and returns.
    timerstarted = false;
    OnNewTime.Raise(*this, startedtime + interval);
    if (_autoReset) Start();
}

void SimRealTimer::Dispose() {
    if (std::shared_ptr<ISimEngine> bound = engine.lock()) {
        bound->OnRun.Remove(this, RunTag);
        bound->OnPause.Remove(this, PauseTag);
    }
    engine.reset();
    std::unique_ptr<IntervalTimer> platform;
    {
        std::lock_guard guard(_mylock);
        // With the timer moved out, a notification still waiting for the lock finds none and
        // returns. A second Dispose has nothing left to do.
        platform = std::move(timer);
        timerstarted = false;
    }
    // Destroyed outside the lock: its thread may be waiting for it in a notification.
    platform.reset();
}

}  // namespace Zyvo::Simulator::Engine
