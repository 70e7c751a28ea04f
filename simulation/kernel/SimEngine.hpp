#pragma once

#include <concepts>
#include <memory>

#include "simulation/kernel/EventScheduler.hpp"
#include "simulation/kernel/IJobInvoker.hpp"
#include "simulation/kernel/IPriorityJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"

namespace Zyvo::Simulator::Engine {

class ActionJob;
class SimContext;

// The engine: the event scheduler plus the run state (running, paused, finished), the time scale and
// render-update settings, the maximum run time and the engine events. Not locked: every call must come
// from the thread that drives the context's clock.
class SimEngine : public ISimEngine, public IJobInvoker {
public:
    static constexpr double DefaultMaxRunTime = 86400;

    // Builds an engine on the context and registers it as the context's engine.
    static std::shared_ptr<SimEngine> Create(SimContext* context);
    ~SimEngine() override;
    SimEngine(const SimEngine&) = delete;
    SimEngine& operator=(const SimEngine&) = delete;

    void Run() override;
    void Pause() override;
    void Finish() override;
    void Reset() override;
    void ScheduleJobAt(std::shared_ptr<IJob> job, double time) override;
    void ScheduleJobAt(std::shared_ptr<IJob> job, double time, std::int32_t priority);
    // A priority job given as its own type is queued with its own Priority.
    template <class J>
    requires std::derived_from<J, IJob>
    void ScheduleJobAt(std::shared_ptr<J> job, double time) {
        if constexpr (std::derived_from<J, IPriorityJob>) {
            std::int32_t priority = job->Priority();
            ScheduleJobAt(std::shared_ptr<IJob>(std::move(job)), time, priority);
        } else {
            ScheduleJobAt(std::shared_ptr<IJob>(std::move(job)), time);
        }
    }
    // Inline and final: the hold of most models, one call per event.
    void ScheduleJobAfter(std::shared_ptr<IJob> job, double delay) final {
        scheduler->ScheduleJobAfter(std::move(job), delay);
    }
    void ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime, std::int32_t priority) override;
    void InvokeEvent(const std::function<void()>& action, bool force) override;
    void InvokeJob(std::shared_ptr<IJob> job) override;
    // Runs the job's action at once unless it is ignored; raises no job events.
    void InvokeNow(ActionJob& job);
    bool Running() const override { return _running; }
    void SetRunning(bool value) override;
    bool IncludeRenderUpdates() const override;
    void SetIncludeRenderUpdates(bool value) override;
    double DeltaRenderTime() const override;
    void SetDeltaRenderTime(double value) override;
    double TimeScale() const override { return _timescale; }
    void SetTimeScale(double value) override;
    double SimulatedTime() const override { return scheduler->SimulatedTime(); }
    double LastDeltaTime() const { return scheduler->LastStepTime(); }
    double MaxRunTime() const override { return _maxRuntime; }
    void SetMaxRunTime(double value) override;
    bool Finished() const { return _finished; }
    void CheckFinished();

    EventScheduler& Scheduler() const { return *scheduler; }
    SimContext* Context() const { return _ctxt; }

protected:
    explicit SimEngine(SimContext* context);
    // Registers the engine on its context, then builds and hooks its scheduler: what Create does, for
    // engines that derive from this one.
    template <class E>
    static std::shared_ptr<E> Install(std::shared_ptr<E> engine) {
        engine->Attach(engine);
        return engine;
    }
    virtual std::unique_ptr<EventScheduler> CreateScheduler();
    virtual void JobFinishedHandler(IJob& job);
    void StepHandler(double amount);

    static constexpr const char* FinishedTag = "SimEngine.JobFinished";

    std::unique_ptr<EventScheduler> scheduler;
    SimContext* _ctxt;
    bool _running = false;
    double _timescale;
    double _maxRuntime = DefaultMaxRunTime;
    bool _finished = false;

private:
    void Attach(const std::shared_ptr<SimEngine>& self);
    const void* Key() const { return static_cast<const ISimEngine*>(this); }
};

}  // namespace Zyvo::Simulator::Engine
