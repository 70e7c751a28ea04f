#pragma once

#include "simulation/kernel/EventScheduler.hpp"

namespace Zyvo::Simulator::Engine {

// The event scheduler of the rolling-horizon engine. It behaves as EventScheduler in every operation (its
// queue of future events is the scheduler's queue) except that a time scale changes nothing but switching
// render updates off for +infinity: render updates and their delay follow only IncludeRenderUpdates and
// DeltaRenderTime.
class RollingHorizonEventScheduler : public EventScheduler {
public:
    explicit RollingHorizonEventScheduler(SimContext* context) : EventScheduler(context) {}

    // The queue of every scheduling operation.
    const detail::EventQueue& FutureEvents() const { return events; }
    // Declared for the events that have run; never filled.
    const detail::EventQueue& PastEvents() const { return _pastEvents; }

protected:
    void TimeScaleChanged() override;

private:
    detail::EventQueue _pastEvents;
};

}  // namespace Zyvo::Simulator::Engine
