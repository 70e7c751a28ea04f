#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/EnvironmentFactory.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"

namespace Zyvo::Simulator::Stage {

// The simulation's log environment inside the engine: the same files and lines as SimLogEnvironment, but
// console lines go to the engine's console log instead of standard output.
class StageSimLogEnvironment : public Engine::SimLogEnvironment {
public:
    using Engine::SimLogEnvironment::SimLogEnvironment;

    // The installed environment when there is one; otherwise a new one (by the factory when given), which is
    // installed. The first environment installed stays.
    static std::shared_ptr<Utils::IEnvironment> CreateEnvironment();
    static std::shared_ptr<Utils::IEnvironment> CreateEnvironment(Utils::IEnvironmentFactory& factory);

    void Log(const std::string& msg) override;
    void Log(const std::string& msg, const std::string& sender) override;
    void DebugLog(const std::string& msg) override;
    void DebugLog(const std::string& msg, const std::string& sender) override;
    // An ordinary console message, not an error.
    void ErrorLog(const std::string& msg) override;

private:
    void ConsoleAndFile(const std::string& msg);
};

// Builds a StageSimLogEnvironment on the given writers, or else on the given base names.
class StageEnvironmentFactory : public Engine::EnvironmentFactory {
public:
    using Engine::EnvironmentFactory::EnvironmentFactory;

    std::shared_ptr<Utils::IEnvironment> Create() override;
};

}  // namespace Zyvo::Simulator::Stage
