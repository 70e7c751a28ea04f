#pragma once

#include <string>

#include "simulation/kernel/IRenderClock.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// The clock of the 3D engine's frames: its owner passes every fixed step's duration to Delta, and the clock
// notifies once the accumulated engine time reaches the expiration set by Start. Runs on the caller's thread.
class SimStageTimer : public IRenderClock {
public:
    static constexpr double tolerance = 0.001;

    explicit SimStageTimer(SimContext* context);

    double Interval() const override { return _interval; }
    void SetInterval(double seconds) override { _interval = seconds; }
    bool AutoReset() const override { return _autoReset; }
    void SetAutoReset(bool value) override { _autoReset = value; }
    std::string Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    void Start() override;
    void Pause() override {}
    void Delta(float deltaTime) override;
    void Reset() override;
    void Dispose() override {}

    // The engine time accumulated from Delta.
    double StageTime() const { return _stageTime; }
    double NextExpiration() const { return _nextexpiration; }

private:
    double Now() const;

    std::string id;
    double _interval = 0;
    double _stageTime = 0;
    double _nextexpiration = 0;
    SimContext* _ctxt;
    bool _autoReset = false;
};

}  // namespace Zyvo::Simulator::Engine
