#pragma once

#include <cstdint>
#include <limits>

#include "simulation/kernel/IPriorityJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// Pauses the engine. Its priority is the lowest there is, so that everything else due at the same time
// runs first.
class PauseEngineJob : public IPriorityJob {
public:
    explicit PauseEngineJob(SimContext* context) : context(context) {}

    void Execute() override;
    void Dispose() override {}
    std::int32_t Priority() const override { return std::numeric_limits<std::int32_t>::min(); }
    void SetPriority(std::int32_t) override {}
    std::string ToString() const override { return "PauseEngineJob "; }

private:
    SimContext* context;
};

}  // namespace Zyvo::Simulator::Engine
