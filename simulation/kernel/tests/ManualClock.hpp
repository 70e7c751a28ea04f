/*
 * Stands in for a real clock so that a test decides when time moves. The settings are plain
 * fields, Start logs the interval in force at that moment, and the other control calls only count
 * or set a flag. Time events come from Fire alone, raised with whatever time the test passes.
 */
#pragma once

#include <string>
#include <vector>

#include "simulation/kernel/IRenderClock.hpp"

namespace Zyvo::Simulator::Testing {

// A render clock that the test drives: it records every wait and notifies when told to.
class ManualClock : public Zyvo::Simulator::Engine::IRenderClock {
public:
    double Interval() const override { return interval; }
    void SetInterval(double seconds) override { interval = seconds; }
    bool AutoReset() const override { return autoReset; }
    void SetAutoReset(bool value) override { autoReset = value; }
    std::string Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    // The interval is copied here, so a later SetInterval leaves the waits already logged
    // unchanged.
    void Start() override { waits.push_back(interval); }
    void Pause() override { ++pauses; }
    void Delta(float) override {}
    void Reset() override { ++resets; }
    void Dispose() override { disposed = true; }

    void Fire(double time) { OnNewTime.Raise(*this, time); }
    // Gives -1 while nothing has been started.
    double LastWait() const { return waits.empty() ? -1 : waits.back(); }

    double interval = 0;
    bool autoReset = true;
    std::string id;
    std::vector<double> waits;
    int pauses = 0;
    int resets = 0;
    bool disposed = false;
};

}  // namespace Zyvo::Simulator::Testing
