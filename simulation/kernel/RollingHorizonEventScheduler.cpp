/*
 * Switches render updates off when the engine's time scale is infinite; a later finite scale does
 * not restore them.
 */
#include "simulation/kernel/RollingHorizonEventScheduler.hpp"

#include <limits>

#include "simulation/kernel/ISimEngine.hpp"

namespace Zyvo::Simulator::Engine {

void RollingHorizonEventScheduler::TimeScaleChanged() {
    if (_engine->TimeScale() == std::numeric_limits<double>::infinity()) includerenderingupdates = false;
}

}  // namespace Zyvo::Simulator::Engine
