/*
 * Fires a callback once for a Start, after a real-time interval, on a thread that lives as long as
 * the timer. Start, Stop and the destructor change the shared State under its lock, advance the
 * generation and wake the thread; Loop then rereads the State to decide whether to wait, fire or
 * end. The lock is free while the callback runs, so the callback may call Start or Stop, and Stop
 * can return before a running callback does.
 */
#include "simulation/kernel/IntervalTimer.hpp"

namespace Zyvo::Simulator::Engine {

struct IntervalTimer::State {
    Callback elapsed;
    mutable std::mutex lock;
    std::condition_variable wake;
    std::chrono::milliseconds interval{100};
    std::chrono::steady_clock::time_point due{};
    bool enabled = false;
    bool quit = false;
    std::uint64_t generation = 0;
};

namespace {
// Intervals beyond this are waited for without a deadline, so that no time point overflows.
constexpr std::chrono::hours Forever{24 * 365 * 100};
}  // namespace

IntervalTimer::IntervalTimer(Callback elapsed) : _state(std::make_shared<State>()) {
    _state->elapsed = std::move(elapsed);
    _thread = std::thread(Loop, _state);
}

IntervalTimer::~IntervalTimer() {
    {
        std::lock_guard guard(_state->lock);
        _state->quit = true;
        ++_state->generation;
    }
    _state->wake.notify_all();
    // Destroyed from its own callback: the loop ends by itself and owns the state it still reads.
    if (_thread.get_id() == std::this_thread::get_id()) {
        _thread.detach();
    } else {
        // Waits for a callback under way, so the destroying thread must not hold a lock which that
        // callback needs.
        _thread.join();
    }
}

std::chrono::milliseconds IntervalTimer::Interval() const {
    std::lock_guard guard(_state->lock);
    return _state->interval;
}

void IntervalTimer::SetInterval(std::chrono::milliseconds interval) {
    std::lock_guard guard(_state->lock);
    // Read by the next Start only; a deadline already set does not move.
    _state->interval = interval;
}

void IntervalTimer::Start() {
    {
        std::lock_guard guard(_state->lock);
        _state->enabled = true;
        ++_state->generation;
        _state->due = _state->interval < Forever ? std::chrono::steady_clock::now() + _state->interval
                                                 : std::chrono::steady_clock::time_point::max();
    }
    _state->wake.notify_all();
}

void IntervalTimer::Stop() {
    {
        std::lock_guard guard(_state->lock);
        _state->enabled = false;
        ++_state->generation;
    }
    _state->wake.notify_all();
}

bool IntervalTimer::Enabled() const {
    std::lock_guard guard(_state->lock);
    return _state->enabled;
}

std::uint64_t IntervalTimer::Generation() const {
    std::lock_guard guard(_state->lock);
    return _state->generation;
}

void IntervalTimer::Loop(std::shared_ptr<State> state) {
    std::unique_lock guard(state->lock);
    while (!state->quit) {
        if (!state->enabled) {
            state->wake.wait(guard);
            continue;
        }
        if (state->due == std::chrono::steady_clock::time_point::max()) {
            state->wake.wait(guard);
            continue;
        }
        if (state->wake.wait_until(guard, state->due) == std::cv_status::no_timeout &&
            std::chrono::steady_clock::now() < state->due) {
            continue;  // woken early: look again at what changed
        }
        // The wait gave up the lock, so the State may have changed. If a new Start moved the
        // deadline from 100 ms to 180 ms, a wake at 100 ms goes round again.
        if (!state->enabled || state->quit || std::chrono::steady_clock::now() < state->due) continue;
        // Cleared before the callback: clearing it afterwards would undo a Start made inside it.
        state->enabled = false;
        // Copied under the lock. If Stop then raises the generation from 3 to 4, the callback
        // still receives 3 and can see the difference.
        std::uint64_t generation = state->generation;
        guard.unlock();
        state->elapsed(generation);
        guard.lock();
    }
}

}  // namespace Zyvo::Simulator::Engine
