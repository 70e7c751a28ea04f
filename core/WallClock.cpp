/*
 * Reads the machine's time and time zone through one shared clock object, built on first use.
 */
#include "core/WallClock.hpp"

#include <ctime>

namespace Zyvo {
namespace {

class SystemWallClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::minutes UtcOffset(TimePoint at) const override {
        std::time_t t = std::chrono::system_clock::to_time_t(at);
        std::tm local{};
        localtime_r(&t, &local);
        // tm_gmtoff counts seconds east of UTC for that instant, daylight saving included: 5400
        // becomes 90 minutes.
        return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
    }
};

}  // namespace

WallClock& WallClock::System() {
    static SystemWallClock clock;
    return clock;
}

}  // namespace Zyvo
