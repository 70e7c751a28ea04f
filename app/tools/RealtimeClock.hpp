#pragma once

#include "engine/Time.hpp"

namespace Zyvo::Tools {

// Seconds of the engine's real time since the clock was made: the time stamps of a recording.
class RealtimeClock {
public:
    RealtimeClock() : _start(Engine::Time::realtimeSinceStartup()) {}
    double Timestamp() const { return static_cast<double>(Engine::Time::realtimeSinceStartup()) - _start; }

private:
    double _start;
};

}  // namespace Zyvo::Tools
