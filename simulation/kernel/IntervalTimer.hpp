#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Zyvo::Simulator::Engine {

// A one-shot timer in real time with a 64-bit millisecond interval. The elapsed callback runs on the timer's
// own thread and receives the generation it was armed with: Start and Stop each begin a new generation, so
// a callback that raced with them can tell that it is stale.
class IntervalTimer {
public:
    using Callback = std::function<void(std::uint64_t generation)>;

    explicit IntervalTimer(Callback elapsed);
    ~IntervalTimer();
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

    std::chrono::milliseconds Interval() const;
    void SetInterval(std::chrono::milliseconds interval);
    // Counts the interval from now.
    void Start();
    void Stop();
    bool Enabled() const;
    std::uint64_t Generation() const;

private:
    struct State;
    static void Loop(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
    std::thread _thread;
};

}  // namespace Zyvo::Simulator::Engine
