#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "simulation/kernel/IRenderClock.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// The clock of a run that nobody drives: every wait is answered at once, from a new thread, with the
// simulated time plus the interval. Passes therefore follow one another on a chain of short-lived threads.
class SimDummyTimer : public IRenderClock, public std::enable_shared_from_this<SimDummyTimer> {
public:
    explicit SimDummyTimer(SimContext* context);
    ~SimDummyTimer() override;

    double Interval() const override { return _interval; }
    void SetInterval(double seconds) override { _interval = seconds; }
    bool AutoReset() const override { return _autoReset; }
    void SetAutoReset(bool value) override { _autoReset = value; }
    std::string Id() const override { return _id; }
    void SetId(std::string value) override { _id = std::move(value); }
    void Start() override;
    void Pause() override {}
    void Delta(float) override {}
    void Reset() override { _lasttime = 0; }
    // Waits for the thread under way (unless called from it); no wait is answered afterwards.
    void Dispose() override;

    double LastTime() const { return _lasttime; }

private:
    SimContext* _ctxt;
    double _lasttime = 0;
    double _interval = 0;
    bool _autoReset = false;
    std::string _id = "DummyTimer";

    std::mutex _threadLock;
    std::thread _worker;
    bool _disposed = false;
};

}  // namespace Zyvo::Simulator::Engine
