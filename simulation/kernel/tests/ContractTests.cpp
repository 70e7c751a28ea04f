/*
 * Checks the small rules that the kernel's other parts build on: the current environment, a job's
 * events, identity and text form, the hooks on its signals, and the random generator. The current
 * environment is one static value shared by the whole process, so the tests that depend on it set
 * it first. The action jobs here have no context, so Execute raises their events but does not run
 * the action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DefaultRNG.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"
#include "simulation/kernel/IPriorityJob.hpp"
#include "simulation/kernel/JobSignal.hpp"
#include "simulation/kernel/TypeName.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

namespace {

using Zyvo::Simulator::Engine::ActionJob;
using Zyvo::Simulator::Engine::IJob;
using Zyvo::Util::Distributions::DefaultRNG;
using Zyvo::Utils::Environment;

TEST(EnvironmentTest, NothingInstalledMeansSilentNoOps) {
    Environment::SetCurrentEnvironment(nullptr);
    EXPECT_EQ(Environment::CurrentEnvironment(), nullptr);
    EXPECT_FALSE(Environment::DebugEnabled());
    bool ran = false;
    ActionJob job(nullptr, [&] { ran = true; });
    job.Execute();  // logs nothing, fails nothing
    EXPECT_FALSE(ran);
}

TEST(EnvironmentTest, FirstInstalledStaysUnlessReplacedDirectly) {
    auto first = std::make_shared<Environment>();
    auto second = std::make_shared<Environment>();
    // The slot has to be empty first, as TrySetCurrentEnvironment succeeds only when nothing is
    // installed.
    Environment::SetCurrentEnvironment(nullptr);
    EXPECT_TRUE(Environment::TrySetCurrentEnvironment(first));
    EXPECT_FALSE(Environment::TrySetCurrentEnvironment(second));
    EXPECT_EQ(Environment::CurrentEnvironment(), first.get());
    Environment::SetCurrentEnvironment(second);
    EXPECT_EQ(Environment::CurrentEnvironment(), second.get());
    EXPECT_EQ(Environment::CurrentEnvironmentShared(), second);
    // Leaves nothing installed for tests that run later in the same process.
    Environment::SetCurrentEnvironment(nullptr);
}

TEST(EnvironmentTest, BaseStoresItsValuesAndWritesNothing) {
    Environment env;
    EXPECT_FALSE(env.Debug());
    EXPECT_FALSE(env.LogTime());
    env.SetDebug(true);
    env.SetLogTime(true);
    env.SetTimeHorizon(std::chrono::hours(2));
    EXPECT_TRUE(env.Debug());
    EXPECT_TRUE(env.LogTime());
    EXPECT_EQ(env.TimeHorizon(), std::chrono::hours(2));
    // Nothing is compared here: the two calls only have to return.
    env.Log("x");
    env.Trace("x", "y");
}

TEST(ActionJobTest, IgnoredJobRaisesOnlyFinished) {
    std::vector<std::string> seen;
    bool ran = false;
    auto job = std::make_shared<ActionJob>(nullptr, [&] { ran = true; });
    job->JobStarted.Add([&](IJob&) { seen.push_back("started"); });
    // Captures the local pointer by reference, so the job does not own itself through its own
    // handler.
    job->JobFinished.Add([&](IJob& sender) {
        EXPECT_EQ(&sender, job.get());
        seen.push_back("finished");
    });
    job->SetIgnore(true);
    job->Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"finished"}));
    // The flag is read at each Execute, and a job may be executed again: the second run adds a
    // start and a finish.
    job->SetIgnore(false);
    job->Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"finished", "started", "finished"}));
    EXPECT_FALSE(ran);  // no context, no engine: nothing runs
}

TEST(ActionJobTest, TextFormIsNameOrActionType) {
    ActionJob job(nullptr, [] {});
    // The part after the two spaces is the type of the lambda, whose spelling depends on the
    // compiler, so only the prefix and a longer text are checked.
    EXPECT_TRUE(job.ToString().starts_with("ActionJob  ")) << job.ToString();
    EXPECT_GT(job.ToString().size(), std::string("ActionJob  ").size());
    job.SetName("Open valve");
    EXPECT_EQ(job.ToString(), "Open valve");
    ActionJob empty(nullptr, nullptr);
    EXPECT_EQ(empty.ToString(), "ActionJob  ");
}

// Overrides only what IJob requires, so identity and text form are the inherited ones.
class PlainJob : public virtual IJob {
public:
    void Execute() override {}
    void Dispose() override {}
};
class BothJob : public Zyvo::Simulator::Engine::IPreemptableJob,
                public Zyvo::Simulator::Engine::IPriorityJob {
public:
    void Execute() override {}
    void Dispose() override {}
    void Preempt() override { JobPreempted.Raise(*this); }
    std::int32_t Priority() const override { return 3; }
    void SetPriority(std::int32_t) override {}
};

TEST(JobContractTest, IdentityIsASequenceAndTextFormTheQualifiedName) {
    PlainJob a;
    PlainJob b;
    // Only the order is compared, since the numbers themselves depend on how many jobs were
    // created before.
    EXPECT_LT(a.JobIdentity(), b.JobIdentity());
    EXPECT_EQ(a.ToString(), "(anonymous namespace).PlainJob");
    EXPECT_EQ(Zyvo::Utils::QualifiedTypeName(typeid(ActionJob)), "Zyvo.Simulator.Engine.ActionJob");
    // A job with two job interfaces is one IJob.
    auto both = std::make_shared<BothJob>();
    // This conversion compiles only because both interfaces share a single virtual IJob base; with
    // two bases it would be ambiguous.
    std::shared_ptr<IJob> asJob = both;
    EXPECT_NE(dynamic_cast<Zyvo::Simulator::Engine::IPriorityJob*>(asJob.get()), nullptr);
    int preempted = 0;
    // Adds 1 only if the sender is that same object, so a total of 1 means one event with the
    // right sender.
    both->JobPreempted.Add([&](IJob& sender) { preempted += &sender == asJob.get(); });
    both->Preempt();
    EXPECT_EQ(preempted, 1);
}

// Only a job's own notifications take the hooks of whoever runs jobs; every other event has the plain
// surface.
template <class E>
concept TakesHooks = requires(E& e, const Zyvo::Simulator::Engine::JobSignal::Hook& hook) {
    e.AddHook(hook);
    e.DeferHook(hook);
    e.CommitDeferred();
    e.RemoveHook(hook);
};
static_assert(TakesHooks<Zyvo::Simulator::Engine::JobSignal>);
static_assert(!TakesHooks<Zyvo::LeanEvent<IJob&>> && !TakesHooks<Zyvo::Event<IJob&>>);

TEST(JobContractTest, AJobsHookCountsAsTheKeyedEntryItStandsFor) {
    ActionJob job(nullptr, nullptr);
    std::vector<std::string> calls;
    // The callback receives the base Hook and casts it down, which is valid because this function
    // is installed only in a Recorder.
    struct Recorder : Zyvo::Simulator::Engine::JobSignal::Hook {
        std::vector<std::string>* calls;
    };
    Recorder hook{{&calls, "hook",
                   [](const Zyvo::Simulator::Engine::JobSignal::Hook& h, IJob&) {
                       static_cast<const Recorder&>(h).calls->push_back("hook");
                   }},
                  &calls};
    job.JobFinished.Add([&](IJob&) { calls.push_back("first"); });
    job.JobFinished.DeferHook(hook);
    // A deferred hook is already found by its owner and name, before it is committed.
    EXPECT_TRUE(job.JobFinished.Contains(&calls, "hook"));
    job.JobFinished.CommitDeferred();
    job.JobFinished.Add([&](IJob&) { calls.push_back("last"); });
    job.JobFinished.Raise(job);
    // The hook was committed before the last handler was added, so it is called between the two.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "hook", "last"}));
    EXPECT_TRUE(job.JobFinished.RemoveHook(hook));
    job.JobStarted.AddHook(hook);
    // Removal by owner takes the hook as well, because &calls is its owner.
    job.JobStarted.RemoveAll(&calls);
    // The two plain handlers remain.
    EXPECT_EQ(job.JobFinished.Count(), 2u);
    EXPECT_TRUE(job.JobStarted.Empty());
}

TEST(DefaultRNGTest, SameSeedSameSequenceInOpenInterval) {
    DefaultRNG a(101);
    DefaultRNG b(101);
    DefaultRNG c(102);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.random();
        EXPECT_EQ(x, b.random());
        EXPECT_GT(x, 0.0);
        EXPECT_LT(x, 1.0);
        // One number is drawn from each generator per round, so they stay in step. A single
        // difference in 1000 rounds is enough.
        differs |= x != c.random();
    }
    EXPECT_TRUE(differs);
    EXPECT_FALSE(a.Name().empty());
    a.SetName("mine");
    EXPECT_EQ(a.Name(), "mine");
    DefaultRNG clock1;
    DefaultRNG clock2;
    // The generators are created one right after the other, so a seed that came out equal for both
    // would fail here.
    EXPECT_NE(clock1.random(), clock2.random());
}

}  // namespace
