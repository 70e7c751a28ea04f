#include "simulation/connectivity/messages/MsgTimerService.hpp"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace ZyvoSim::Util::Messages {
namespace {
class ThreadTimerService final : public IMsgTimerService {
  public:
    ThreadTimerService() : _thread([this] { Run(); }) {}
    ~ThreadTimerService() override {
        {
            std::lock_guard guard(_lock);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    Clock::time_point Now() const override { return Clock::now(); }

    std::uint64_t Start(std::chrono::milliseconds delay, std::function<void()> expiry) override {
        std::uint64_t id;
        {
            std::lock_guard guard(_lock);
            id = ++_lastId;
            _due.emplace(std::pair{Clock::now() + delay, id}, std::move(expiry));
        }
        _wake.notify_all();
        return id;
    }

    void Stop(std::uint64_t id) override {
        std::lock_guard guard(_lock);
        for (auto it = _due.begin(); it != _due.end(); ++it) {
            if (it->first.second == id) {
                _due.erase(it);
                return;
            }
        }
    }

  private:
    void Run() {
        std::unique_lock guard(_lock);
        while (!_stopping) {
            if (_due.empty()) {
                _wake.wait(guard);
                continue;
            }
            auto first = _due.begin();
            if (first->first.first > Clock::now()) {
                _wake.wait_until(guard, first->first.first);
                continue;
            }
            std::function<void()> expiry = std::move(first->second);
            _due.erase(first);
            guard.unlock();
            expiry();
            guard.lock();
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> _due;
    std::uint64_t _lastId = 0;
    bool _stopping = false;
    std::thread _thread;
};
}  // namespace

std::shared_ptr<IMsgTimerService> IMsgTimerService::Default() {
    static std::shared_ptr<IMsgTimerService> service = std::make_shared<ThreadTimerService>();
    return service;
}

}  // namespace ZyvoSim::Util::Messages
