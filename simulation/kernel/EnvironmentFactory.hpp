/*
 * Stores the settings for a SimLogEnvironment between construction and Create: one constructor
 * fills the writers, the other the names, and Create reads whichever applies.
 */
#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/IEnvironmentFactory.hpp"
#include "simulation/kernel/LogWriter.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"

namespace Zyvo::Simulator::Engine {

// Builds a SimLogEnvironment on the given writers, or else on the given base names.
class EnvironmentFactory : public Utils::IEnvironmentFactory {
public:
    EnvironmentFactory(SimContext* context, std::string loggingfilename, std::string tracefilename,
                       std::shared_ptr<const WallClock> clock = nullptr);
    EnvironmentFactory(SimContext* context, Utils::TextWriter loggingwriter, Utils::TextWriter tracewriter,
                       std::shared_ptr<const WallClock> clock = nullptr);

    std::shared_ptr<Utils::IEnvironment> Create() override;

protected:
    // Not owned; the factory only hands it on.
    SimContext* _context;
    // Stays empty after the file-name constructor, which is how Create recognises that case.
    Utils::TextWriter tw;
    Utils::TextWriter tracew;
    // These defaults remain after the writer constructor and serve when its logging writer is
    // empty.
    std::string defaultloggingfilename = SimLogEnvironment::InitialLoggingFilename;
    std::string defaulttracefilename = SimLogEnvironment::InitialTraceFilename;
    std::shared_ptr<const WallClock> _clock;
};

}  // namespace Zyvo::Simulator::Engine
