#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "simulation/kernel/ReportDefinition.hpp"

namespace Zyvo::Simulator::Engine {
class SimContext;
}

namespace Zyvo::Simulator::Model {

class ISimRunControl {
public:
    virtual ~ISimRunControl() = default;
    virtual void GenerateReportingJobs() = 0;
};

// The report windows of a run. No reporting job is generated from them.
class SimRunControl : public ISimRunControl {
public:
    SimRunControl() = default;
    // The arguments are not used.
    SimRunControl(Engine::SimContext*, int /*days*/, int /*reports*/) {}

    void GenerateReportingJobs() override {}

    std::vector<ReportDefinition> ReportDefinitions;
    std::int64_t Duration = 0;
    std::chrono::system_clock::time_point StartTime = std::chrono::system_clock::time_point::min();
};

}  // namespace Zyvo::Simulator::Model
