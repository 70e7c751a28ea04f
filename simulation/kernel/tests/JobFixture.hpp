#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"

namespace Zyvo::Simulator::Testing {

// A context whose engine runs as fast as it can (no render updates), and a log of what happened when.
struct JobFixture {
    Zyvo::Simulator::Engine::SimContext context{Zyvo::Simulator::Engine::SimContext::SimTimeMaster::STAGE3D};
    Zyvo::Simulator::Engine::SimEngine& engine =
        static_cast<Zyvo::Simulator::Engine::SimEngine&>(*context.Engine());
    std::vector<std::string> log;

    double Now() const { return engine.SimulatedTime(); }
    void Note(const std::string& what) { log.push_back(what + "@" + Zyvo::ToText(Now())); }

    std::shared_ptr<Zyvo::Simulator::Engine::ActionJob> Action(const std::string& name) {
        auto job =
            std::make_shared<Zyvo::Simulator::Engine::ActionJob>(&context, [this, name] { Note(name); });
        job->SetName(name);
        return job;
    }
    std::shared_ptr<Zyvo::Simulator::Engine::DelayJob> Delay(double seconds) {
        return std::make_shared<Zyvo::Simulator::Engine::DelayJob>(&context, seconds);
    }
    // Notes the job's notifications as "<name> started@t", "<name> finished@t", "<name> preempted@t".
    template <class J>
    std::shared_ptr<J> Watch(std::shared_ptr<J> job, const std::string& name) {
        job->JobStarted.Add([this, name](Zyvo::Simulator::Engine::IJob&) { Note(name + " started"); });
        job->JobFinished.Add([this, name](Zyvo::Simulator::Engine::IJob&) { Note(name + " finished"); });
        if constexpr (std::is_base_of_v<Zyvo::Simulator::Engine::IPreemptableJob, J>) {
            job->JobPreempted.Add(
                [this, name](Zyvo::Simulator::Engine::IJob&) { Note(name + " preempted"); });
        }
        return job;
    }
    // Queues the job now and runs until nothing is left.
    void RunJob(std::shared_ptr<Zyvo::Simulator::Engine::IJob> job) {
        engine.ScheduleJobAfter(std::move(job), 0);
        engine.SetRunning(true);
    }
};

}  // namespace Zyvo::Simulator::Testing
