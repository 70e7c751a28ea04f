#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace ZyvoSim::Util::Messages {

// One-shot timers on the steady clock. Expiries run on the service's own thread (the real service) or on
// the thread that advances the clock (a test's manual service).
class IMsgTimerService {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~IMsgTimerService() = default;

    virtual Clock::time_point Now() const = 0;
    // Calls expiry once after delay; the id stops it.
    virtual std::uint64_t Start(std::chrono::milliseconds delay, std::function<void()> expiry) = 0;
    // The expiry does not begin after this returns; one that already runs is not waited for.
    virtual void Stop(std::uint64_t id) = 0;

    // The process's timer thread.
    static std::shared_ptr<IMsgTimerService> Default();
};

}  // namespace ZyvoSim::Util::Messages
