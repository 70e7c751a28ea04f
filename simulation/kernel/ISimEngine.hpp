#pragma once

#include <functional>
#include <memory>

#include "core/Event.hpp"
#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// The engine that every job, timer and model talks to. Simulated time is in seconds, starting at 0.
class ISimEngine {
public:
    virtual ~ISimEngine() = default;

    Zyvo::Event<> OnPause;
    Zyvo::Event<> OnRun;
    Zyvo::Event<> OnReset;
    Zyvo::Event<> OnRunFinished;
    // The amount of simulated time advanced (not the new time).
    Zyvo::Event<double> OnTimeChanged;
    Zyvo::Event<> OnTimeScaleChanged;
    // Every job the engine executes, as it starts and as it finishes.
    Zyvo::Event<const std::shared_ptr<IJob>&> OnAnyJobStarted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnAnyJobFinished;

    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Finish() = 0;
    virtual void ScheduleJobAt(std::shared_ptr<IJob> job, double time) = 0;
    virtual void ScheduleJobAfter(std::shared_ptr<IJob> job, double delay) = 0;
    virtual void ScheduleJobAfter(std::shared_ptr<IJob> job, double deltatime, std::int32_t priority) = 0;
    // Runs the action at once when the engine is running or force is set; drops it otherwise.
    virtual void InvokeEvent(const std::function<void()>& action, bool force) = 0;
    virtual void InvokeJob(std::shared_ptr<IJob> job) = 0;
    virtual bool Running() const = 0;
    virtual void SetRunning(bool value) = 0;
    virtual bool IncludeRenderUpdates() const = 0;
    virtual void SetIncludeRenderUpdates(bool value) = 0;
    virtual double DeltaRenderTime() const = 0;
    virtual void SetDeltaRenderTime(double value) = 0;
    virtual double TimeScale() const = 0;
    virtual void SetTimeScale(double value) = 0;
    virtual double SimulatedTime() const = 0;
    virtual double MaxRunTime() const = 0;
    virtual void SetMaxRunTime(double value) = 0;
    virtual void Reset() = 0;
};

}  // namespace Zyvo::Simulator::Engine
