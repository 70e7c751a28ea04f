/*
 * Supplies a SimEngine that differs in the scheduler its factory method builds.
 */
#include "simulation/kernel/RollingHorizonSimEngine.hpp"

#include "simulation/kernel/RollingHorizonEventScheduler.hpp"

namespace Zyvo::Simulator::Engine {

std::shared_ptr<RollingHorizonSimEngine> RollingHorizonSimEngine::Create(SimContext* context) {
    // Plain new is needed because make_shared cannot reach the protected constructor.
    return Install(std::shared_ptr<RollingHorizonSimEngine>(new RollingHorizonSimEngine(context)));
}

std::unique_ptr<EventScheduler> RollingHorizonSimEngine::CreateScheduler() {
    return std::make_unique<RollingHorizonEventScheduler>(_ctxt);
}

}  // namespace Zyvo::Simulator::Engine
