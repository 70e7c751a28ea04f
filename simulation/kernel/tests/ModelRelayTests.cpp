/*
 * Checks which job events a model passes on when composite jobs run on its context's engine. The
 * Relay fixture ties a manual clock, a context and a model together and turns the model's started
 * and finished events into strings. A test names the jobs it cares about, queues the outermost
 * one, runs the context and compares the strings. Jobs that were not named leave no trace in that
 * list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/CombinedPriorityJobController.hpp"
#include "simulation/kernel/CyclicalJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::Engine;

namespace {

// A model on a context whose engine runs every queued job within one Run, and the job events it raised.
struct Relay {
    std::shared_ptr<Testing::ManualClock> clock = std::make_shared<Testing::ManualClock>();
    // The model below keeps the address of this context, so the context has to be declared first:
    // it is then built before the model and destroyed after it.
    SimContext context{SimContext::SimTimeMaster::STAGE3D, clock};
    Model::SimModel model{&context};
    std::vector<std::string> events;
    std::vector<std::pair<IJob*, std::string>> names;

    Relay() {
        // The handlers capture this and compare against the member model, so a Relay must stay
        // where it was built.
        model.OnJobStarted.Add([this](Model::ISimModel& sender, const std::shared_ptr<IJob>& job) {
            EXPECT_EQ(&sender, &model);
            Record("started ", *job);
        });
        model.OnJobFinished.Add(
            [this](Model::ISimModel&, const std::shared_ptr<IJob>& job) { Record("finished ", *job); });
    }
    // Matches by address, not by the job's own name, and does nothing for an unknown job. A job
    // registered twice would be recorded twice for one event.
    void Record(const char* what, IJob& job) {
        for (auto& [j, name] : names) {
            if (j == &job) events.push_back(what + name);
        }
    }
    template <class J>
    std::shared_ptr<J> Named(std::shared_ptr<J> job, std::string name) {
        // Only the raw address is kept, so the caller has to keep the job alive while events are
        // recorded; a new job at a freed address would be reported under the old name.
        names.emplace_back(job.get(), std::move(name));
        return job;
    }
    std::shared_ptr<DelayJob> Delay(const std::string& name, double seconds) {
        return Named(std::make_shared<DelayJob>(&context, seconds), name);
    }
};

}  // namespace

TEST(SimModelRelay, NestedCompositesReportEveryJobOnceInOrder) {
    Relay r;
    auto outer = r.Named(std::make_shared<CombinedJobController>(&r.context, "outer", true), "outer");
    auto parallel =
        r.Named(std::make_shared<ParallelCombinedJobController>(&r.context, "parallel"), "parallel");
    // Both delays start together, so a ends at 1 and b at 2, and the parallel job can finish only
    // after b. That is why inner and c start last in the expected list.
    parallel->AddJob(r.Delay("a", 1));
    parallel->AddJob(r.Delay("b", 2));
    auto inner = r.Named(std::make_shared<CombinedPriorityJobController>(&r.context, "inner"), "inner");
    inner->SetFinishAfterProcessingCompleted(true);
    inner->AddJob(r.Delay("c", 1));
    outer->AddJob(parallel);
    outer->AddJob(inner);
    r.context.Engine()->InvokeJob(outer);
    r.context.Run();
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"started outer", "started parallel", "started a", "started b",
                                        "finished a", "finished b", "finished parallel", "started inner",
                                        "started c", "finished c", "finished inner", "finished outer"}));
}

TEST(SimModelRelay, ACompletedCompositeIsNoLongerHeard) {
    Relay r;
    auto outer = r.Named(std::make_shared<CombinedJobController>(&r.context, "outer", true), "outer");
    outer->AddJob(r.Delay("a", 1));
    r.context.Engine()->InvokeJob(outer);
    r.context.Run();
    // The four are outer and a, each started and finished. Stopping here on another count keeps
    // the comparison below meaningful.
    ASSERT_EQ(r.events.size(), 4u);
    auto stray = r.Delay("stray", 1);
    // The stray job is named, so a model still listening to outer would add a fifth and a sixth
    // string.
    outer->OnSubJobStarted.Raise(stray);
    outer->OnSubJobFinished.Raise(stray);
    EXPECT_EQ(r.events.size(), 4u);
}

TEST(SimModelRelay, ACyclicalJobsSubJobsAreNotRelayed) {
    Relay r;
    auto cycle = r.Named(std::make_shared<CyclicalJob>(&r.context, "cycle", nullptr, nullptr), "cycle");
    cycle->AddJob(r.Delay("step", 1));
    auto nested = r.Named(std::make_shared<CombinedJobController>(&r.context, "nested", true), "nested");
    nested->AddJob(r.Delay("deep", 1));
    bool ran = false;
    // This job is not named and shows only through the flag that the nested composite got as far
    // as its second job.
    nested->AddJob(std::make_shared<ActionJob>(&r.context, [&] { ran = true; }));
    cycle->AddJob(nested);
    r.context.Engine()->InvokeJob(cycle);
    r.context.Run();
    EXPECT_TRUE(ran);  // the cycle's sub-jobs ran, unreported
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.front(), "started cycle");
    // The leading space makes the whole job name match, so an event of step, nested or deep fails
    // here and is printed.
    for (const std::string& event : r.events) EXPECT_TRUE(event.ends_with(" cycle")) << event;
}

TEST(SimModelRelay, AModelThatGoesAwayLeavesItsCompositesQuiet) {
    Relay r;
    auto outer = std::make_shared<CombinedJobController>(&r.context, "outer");
    // Lasts 5 while the pause comes at 1, so outer is still unfinished when the model following it
    // is destroyed.
    auto waiting = std::make_shared<DelayJob>(&r.context, 5);
    outer->AddJob(waiting);
    {
        Model::SimModel shortLived(&r.context);
        r.context.Engine()->InvokeJob(outer);
        r.context.Engine()->ScheduleJobAt(std::make_shared<ActionJob>(&r.context, [&] { r.context.Pause(); }),
                                          1);
        r.context.Run();  // outer has started and is followed; the pause stops the run at 1
        // Done while shortLived still exists, so that the context already points to a living model
        // when the scope ends.
        r.context.SetModel(&r.model);
    }
    r.context.Run();  // the rest runs without the gone model
    EXPECT_TRUE(r.events.empty());
}
