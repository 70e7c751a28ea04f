#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/IntervalTimer.hpp"

namespace Zyvo::Simulator::Engine {

class ISimEngine;
class SimContext;

// The clock of a run in real time: each wait is a real-time timer, and the notification, the scheduler pass
// and the jobs run on the timer's thread under the clock's lock. It reports the simulated time at which it
// was started plus its interval, whatever it really waited. Paused with the engine, it resumes with it.
class SimRealTimer : public IRenderClock, public std::enable_shared_from_this<SimRealTimer> {
public:
    explicit SimRealTimer(SimContext* context);
    ~SimRealTimer() override;

    // Binds the clock to the context's engine: it follows the engine's run and pause events.
    void finishCreation(SimContext* context);

    double Interval() const override { return interval; }
    void SetInterval(double seconds) override { interval = seconds; }
    bool AutoReset() const override { return _autoReset; }
    void SetAutoReset(bool value) override { _autoReset = value; }
    std::string Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    bool Randommode() const { return randommode; }
    void SetRandommode(bool value) { randommode = value; }
    double Mindelay() const { return mindelay; }
    void SetMindelay(double value) { mindelay = value; }
    double Maxdelay() const { return maxdelay; }
    void SetMaxdelay(double value) { maxdelay = value; }

    void Start() override;
    void Pause() override;
    void Resume();
    void Delta(float) override {}
    void Reset() override;
    void Dispose() override;

    // The platform timer's state, for inspection.
    bool TimerStarted() const;
    std::chrono::milliseconds PlatformInterval() const;

protected:
    // Real time, for the wait left at a pause; tests replace it.
    virtual std::chrono::steady_clock::time_point SteadyNow() const {
        return std::chrono::steady_clock::now();
    }

private:
    double Now() const;
    std::chrono::milliseconds NextDelay();
    void StartPlatformTimer();
    void Elapsed(std::uint64_t generation);
    void EngineRunning();
    void EnginePausing();
    void Debug(const std::string& message) const;

    static constexpr const char* RunTag = "SimRealTimer.OnRun";
    static constexpr const char* PauseTag = "SimRealTimer.OnPause";

    std::unique_ptr<IntervalTimer> timer;
    bool randommode = false;
    std::string id;
    std::weak_ptr<ISimEngine> engine;
    double mindelay = 1;
    double maxdelay = 100;
    double interval = 2;
    double startedtime = 0;
    bool timerstarted = false;
    std::mt19937 ran;
    std::atomic<bool> running{false};
    mutable std::recursive_mutex _mylock;
    bool _autoReset = false;

    SimContext* _ctxt;
    std::chrono::steady_clock::time_point _realStart{};
};

}  // namespace Zyvo::Simulator::Engine
