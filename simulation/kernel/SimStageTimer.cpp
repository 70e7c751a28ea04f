/*
 * Drives a clock from accumulated frame deltas: Start and Reset set the expiration to simulated
 * time plus interval, and Delta raises OnNewTime once the sum reaches it.
 */
#include "simulation/kernel/SimStageTimer.hpp"

#include <limits>

#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

SimStageTimer::SimStageTimer(SimContext* context) : _ctxt(context) {}

double SimStageTimer::Now() const {
    return _ctxt != nullptr && _ctxt->Engine() ? _ctxt->Engine()->SimulatedTime() : 0.0;
}

void SimStageTimer::Start() { _nextexpiration = Now() + _interval; }

void SimStageTimer::Delta(float deltaTime) {
    _stageTime += static_cast<double>(deltaTime);
    if (_stageTime > _nextexpiration - tolerance) {
        // Disarmed before the raise, so a handler can call Start for the next expiration without
        // it being overwritten.
        _nextexpiration = std::numeric_limits<double>::infinity();
        OnNewTime.Raise(*this, _stageTime);
    }
}

void SimStageTimer::Reset() { _nextexpiration = Now() + _interval; }

}  // namespace Zyvo::Simulator::Engine
