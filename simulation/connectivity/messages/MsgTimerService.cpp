#include "simulation/connectivity/messages/MsgTimerService.hpp"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace ZyvoSim::Util::Messages {
namespace {
class ThreadTimerService final : public IMsgTimerService {
public:
    ThreadTimerService() : _state(std::make_shared<State>()), _thread([state = _state] { Run(*state); }) {}
    ~ThreadTimerService() override {
        {
            std::lock_guard guard(_state->lock);
            _state->stopping = true;
        }
        _state->wake.notify_all();
        // The last reference may go inside an expiry, on the timer thread itself: that thread then ends on
        // its own, holding the state it runs on.
        if (_thread.get_id() == std::this_thread::get_id()) {
            _thread.detach();
        } else {
            _thread.join();
        }
    }

    Clock::time_point Now() const override { return Clock::now(); }

    std::uint64_t Start(std::chrono::milliseconds delay, std::function<void()> expiry) override {
        std::uint64_t id;
        {
            std::lock_guard guard(_state->lock);
            id = ++_state->lastId;
            _state->due.emplace(std::pair{Clock::now() + delay, id}, std::move(expiry));
        }
        _state->wake.notify_all();
        return id;
    }

    void Stop(std::uint64_t id) override {
        std::lock_guard guard(_state->lock);
        for (auto it = _state->due.begin(); it != _state->due.end(); ++it) {
            if (it->first.second == id) {
                _state->due.erase(it);
                return;
            }
        }
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable wake;
        std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> due;
        std::uint64_t lastId = 0;
        bool stopping = false;
    };

    static void Run(State& state) {
        std::unique_lock guard(state.lock);
        while (!state.stopping) {
            if (state.due.empty()) {
                state.wake.wait(guard);
                continue;
            }
            auto first = state.due.begin();
            if (first->first.first > Clock::now()) {
                state.wake.wait_until(guard, first->first.first);
                continue;
            }
            std::function<void()> expiry = std::move(first->second);
            state.due.erase(first);
            guard.unlock();
            expiry();
            expiry = nullptr;
            guard.lock();
        }
    }

    std::shared_ptr<State> _state;
    std::thread _thread;
};
}  // namespace

std::shared_ptr<IMsgTimerService> IMsgTimerService::Default() {
    static std::shared_ptr<IMsgTimerService> service = std::make_shared<ThreadTimerService>();
    return service;
}

}  // namespace ZyvoSim::Util::Messages
