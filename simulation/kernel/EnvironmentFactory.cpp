/*
 * Remembers either text writers or base file names, and on each Create call turns them into a new
 * SimLogEnvironment with the same context and clock.
 */
#include "simulation/kernel/EnvironmentFactory.hpp"

namespace Zyvo::Simulator::Engine {

EnvironmentFactory::EnvironmentFactory(SimContext* context, std::string loggingfilename,
                                       std::string tracefilename, std::shared_ptr<const WallClock> clock)
    : _context(context),
      defaultloggingfilename(std::move(loggingfilename)),
      defaulttracefilename(std::move(tracefilename)),
      _clock(std::move(clock)) {}

EnvironmentFactory::EnvironmentFactory(SimContext* context, Utils::TextWriter loggingwriter,
                                       Utils::TextWriter tracewriter, std::shared_ptr<const WallClock> clock)
    : _context(context),
      tw(std::move(loggingwriter)),
      tracew(std::move(tracewriter)),
      _clock(std::move(clock)) {}

std::shared_ptr<Utils::IEnvironment> EnvironmentFactory::Create() {
    // The logging writer alone decides: if it is empty, the file names are used even when a trace
    // writer was given. Members are passed without a move, so Create can be called again.
    if (tw) return std::make_shared<SimLogEnvironment>(_context, tw, tracew, _clock);
    return std::make_shared<SimLogEnvironment>(_context, defaultloggingfilename, defaulttracefilename,
                                               _clock);
}

}  // namespace Zyvo::Simulator::Engine
