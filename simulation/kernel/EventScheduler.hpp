#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/Event.hpp"
#include "simulation/kernel/JobInvoker.hpp"
#include "simulation/kernel/detail/EventQueue.hpp"

namespace Zyvo::Simulator::Engine {

class IRenderClock;
class SimEngineTimer;

// The discrete-event core of the engine: the queue of scheduled events, and the passes that run the events
// that are due and then jump straight to the next event or wait for the render clock. Single-threaded: every
// call must come from the thread that drives the clock.
class EventScheduler : public JobInvoker {
public:
    static constexpr double tolerance = 1e-6;
    static constexpr const char* ClockId = "EventScheduler_Timer";

    // Fails with an argument-null error without a context.
    explicit EventScheduler(SimContext* context);
    ~EventScheduler() override;

    // Called with the amount of simulated time each time it advances.
    Zyvo::Event<double> NextStep;
    // Called before NextStep's handlers: the engine's step handler.
    void SetFirstStep(std::function<void(double)> step) { _firstStep = std::move(step); }

    double SimulatedTime() const { return simulatedtime; }
    double LastDeltaTime() const { return lastdeltatime; }
    double LastStepTime() const { return lastevent; }
    double DeltaRenderTime() const { return renderdelay; }
    void SetDeltaRenderTime(double value);
    bool IncludeRenderUpdates() const { return includerenderingupdates; }
    void SetIncludeRenderUpdates(bool value);
    // The context's clock; null when it has none.
    IRenderClock* RenderClock() const;
    // A run loop is active.
    bool IsRunning() const { return running; }
    // Subscribed to the clock, whose next notification starts a run loop.
    bool IsWaiting() const { return !_subscribedClock.expired(); }
    const detail::EventQueue& Events() const { return events; }

    void ScheduleJobAt(std::shared_ptr<IJob> job, double time);
    void ScheduleJobAt(std::shared_ptr<IJob> job, double time, std::int32_t priority);
    // Inline: the hold of most models, one call per event.
    void ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime) {
        if (!(deltatime >= 0)) return;
        Queue(std::move(job), deltatime == 0 ? simulatedtime : simulatedtime + deltatime, 0);
    }
    void ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime, std::int32_t priority);
    void ScheduleJobNow(std::shared_ptr<IJob> job);
    // A bare wake-up: the scheduler stops at that time without running anything.
    void ScheduleEventAt(double time);
    void ScheduleEventAfter(double deltatime);
    // Queues the timer's elapse after its Delay, only when that is positive.
    void StartTimer(const std::shared_ptr<SimEngineTimer>& timer);

    void Run();
    void Pause();
    void Reset();
    void Dispose();
    // Advances the simulated time without running events.
    void Scene_Step(double deltatime);
    void UpdateIfNeeded() const;

protected:
    // Answers the engine's time-scale changes.
    virtual void TimeScaleChanged();
    double ExecuteCurrentEventsAndCalculateNextDelay();
    void SyncEventTimerWithMasterClock(double delay);
    void ClockHandler(IRenderClock& sender, double newtime);
    void ResetTimerInterval();
    void Advance(double amount);
    // Drops events unrun, detaching the handlers that were attached for running them.
    void DropMin();
    void Subscribe(IRenderClock& clock);
    void Unsubscribe();

    static constexpr const char* ClockTag = "EventScheduler.OnNewTime";
    static constexpr const char* TimeScaleTag = "EventScheduler.OnTimeScaleChanged";

    detail::EventQueue events;
    double simulatedtime = 0;
    double lastdeltatime = 0;
    double lastevent = 0;
    double lastrenderevent = 0;
    double nextdelay = 0;
    double renderdelay;
    double nextexpiration = 0;
    bool calculatedevent = false;
    bool running = false;
    bool includerenderingupdates = false;
    double _lastExternalUpdateTime = 0;

private:
    void Queue(std::shared_ptr<IJob>&& job, double time, std::int32_t priority) {
        events.Add(time, std::move(job), priority);
    }
    void AcceptClockTime(double newtime);
    void RecoverAfterFailure();

    std::function<void(double)> _firstStep;
    std::weak_ptr<IRenderClock> _subscribedClock;
    // A clock time that arrived while the engine was not running; taken up by the next Run.
    std::optional<double> _heldClockTime;
    bool _disposed = false;
};

}  // namespace Zyvo::Simulator::Engine
