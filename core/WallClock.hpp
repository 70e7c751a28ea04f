#pragma once

#include <chrono>
#include <mutex>

namespace Zyvo {

// The source of wall-clock time stamps. Code that stamps files, statements or log lines takes one of these,
// so tests can fix the time.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;
    // Offset of local time from UTC at the given instant.
    virtual std::chrono::minutes UtcOffset(TimePoint at) const = 0;
    TimePoint LocalNow() const {
        TimePoint now = Now();
        return now + UtcOffset(now);
    }

    // The machine's clock and time zone.
    static WallClock& System();
};

// A clock that shows what it is told; time zone offset fixed.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(TimePoint now = {}, std::chrono::minutes offset = std::chrono::minutes(0))
        : _now(now), _offset(offset) {}
    TimePoint Now() const override {
        std::lock_guard guard(_mutex);
        return _now;
    }
    std::chrono::minutes UtcOffset(TimePoint) const override { return _offset; }
    void Set(TimePoint now) {
        std::lock_guard guard(_mutex);
        _now = now;
    }
    void Advance(std::chrono::system_clock::duration by) {
        std::lock_guard guard(_mutex);
        _now += by;
    }
    void SetOffset(std::chrono::minutes offset) { _offset = offset; }

private:
    mutable std::mutex _mutex;
    TimePoint _now;
    std::chrono::minutes _offset;
};

}  // namespace Zyvo
