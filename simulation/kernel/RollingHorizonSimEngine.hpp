#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/kernel/SimEngine.hpp"

namespace Zyvo::Simulator::Engine {

// An engine that can stand in for SimEngine: identical in every operation and event, but built on the
// rolling-horizon scheduler, so a time scale set on its own leaves render updates off. A context never
// creates it; a caller installs it by creating it on the context.
class RollingHorizonSimEngine : public SimEngine {
public:
    // Builds the engine on the context and registers it as the context's engine.
    static std::shared_ptr<RollingHorizonSimEngine> Create(SimContext* context);

    // Declared for a roll-back of the horizon; the engine never raises it.
    Zyvo::Event<> OnRollingBack;

protected:
    explicit RollingHorizonSimEngine(SimContext* context) : SimEngine(context) {}
    std::unique_ptr<EventScheduler> CreateScheduler() override;
};

}  // namespace Zyvo::Simulator::Engine
