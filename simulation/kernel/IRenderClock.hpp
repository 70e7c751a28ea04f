#pragma once

#include <string>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Engine {

// Tells the event scheduler when simulated time may move on while render updates are on: the scheduler
// sets Interval, calls Start, and is called back through OnNewTime with the new simulated time.
class IRenderClock {
public:
    virtual ~IRenderClock() = default;

    virtual double Interval() const = 0;
    virtual void SetInterval(double seconds) = 0;
    virtual bool AutoReset() const = 0;
    virtual void SetAutoReset(bool value) = 0;
    virtual std::string Id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    // One fixed step of the driving frame loop, in seconds; clocks not driven by frames ignore it.
    virtual void Delta(float deltaTime) = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

    // (the clock, the new simulated time)
    Zyvo::Event<IRenderClock&, double> OnNewTime;
};

}  // namespace Zyvo::Simulator::Engine
