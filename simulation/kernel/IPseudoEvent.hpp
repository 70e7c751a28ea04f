#pragma once

namespace Zyvo::Simulator::Engine {

// A periodic pseudo event, executed by a PseudoEventGenerator.
class IPseudoEvent {
public:
    virtual ~IPseudoEvent() = default;
    virtual void Execute(double theLastEventTime, double theNow) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Zyvo::Simulator::Engine
