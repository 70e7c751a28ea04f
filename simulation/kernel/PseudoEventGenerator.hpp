#pragma once

#include <memory>
#include <vector>

#include "simulation/kernel/IPseudoEvent.hpp"

namespace Zyvo::Simulator::Engine {

// One registration of a periodic pseudo event.
class IPseudoEventKeeper {
public:
    IPseudoEventKeeper(double theStartTime, double thePeriod, std::shared_ptr<IPseudoEvent> theEvent)
        : StartTime(theStartTime), Period(thePeriod), Event(std::move(theEvent)) {}

    double StartTime;
    double Period;
    std::shared_ptr<IPseudoEvent> Event;
};

// Generates periodic pseudo events over a window of time. It belongs to no engine: its owner drives it.
class PseudoEventGenerator {
public:
    // Registers the event every period from the start time on; the same event may be registered often.
    // A period of 0 or below would never advance and is refused with an argument error.
    void generatePeriodAt(double theStartTime, double thePeriod, std::shared_ptr<IPseudoEvent> theEvent);
    // Removes the first registration of that very event; nothing when there is none.
    void cancel(const std::shared_ptr<IPseudoEvent>& theEvent);
    // Executes, in time order, every occurrence in [theCurrentTime, theCurrentTime + theDelta).
    void Update(double theCurrentTime, double theDelta);
    void Dispose() {}

    double LastPseudoTime = 0;
    const std::vector<IPseudoEventKeeper>& comingEvents() const { return _comingEvents; }

private:
    std::vector<IPseudoEventKeeper> _comingEvents;
};

}  // namespace Zyvo::Simulator::Engine
