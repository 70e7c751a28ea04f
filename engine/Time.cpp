#include "engine/Time.hpp"

#include "core/Exceptions.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {
detail::TimeState& State() { return detail::Core::Get().time; }
}  // namespace

float Time::deltaTime() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0))
        throw ArgumentOutOfRangeException::For("seconds", "The fixed time step must be positive.");
    State().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0))
        throw ArgumentOutOfRangeException::For("seconds", "The maximum time step must be positive.");
    State().maximumDeltaTime = seconds;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0))
        throw ArgumentOutOfRangeException::For("scale", "The time scale must not be negative.");
    State().timeScale = scale;
}
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::timeSinceLevelLoad() {
    const auto& t = State();
    return static_cast<float>(t.time - t.levelLoadTime);
}
std::int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace Zyvo::Engine
