#pragma once

namespace Zyvo::Simulator::Model {

// One report window of a run.
struct ReportDefinition {
    double StartTime = 0;
    double Duration = 86400;
    bool ResetStatistics = false;
};

}  // namespace Zyvo::Simulator::Model
