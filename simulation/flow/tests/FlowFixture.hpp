#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/PauseEngineJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

namespace Zyvo::Simulator::Testing {

// A context whose engine jumps from event to event (no render updates), with a clock that only the
// test could drive, and a record of what happened when.
struct FlowFixture {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine::SimContext context{Engine::SimContext::SimTimeMaster::STAGE3D, clock};
    Engine::SimEngine& engine = static_cast<Engine::SimEngine&>(*context.Engine());
    std::vector<std::string> log;

    double Now() const { return engine.SimulatedTime(); }
    void Note(const std::string& what) { log.push_back(what + "@" + Zyvo::ToText(Now())); }

    // Runs every event due up to and including time t, then pauses there.
    void RunUntil(double t) {
        engine.ScheduleJobAt(std::make_shared<Engine::PauseEngineJob>(&context), t);
        engine.Run();
    }
    // Runs the action at simulated time t, inside the run.
    void At(double t, std::function<void()> action) {
        auto job = std::make_shared<Engine::ActionJob>(&context, std::move(action));
        if (t <= Now()) {
            engine.ScheduleJobAfter(job, 0);
        } else {
            engine.ScheduleJobAt(job, t);
        }
    }
};

}  // namespace Zyvo::Simulator::Testing
