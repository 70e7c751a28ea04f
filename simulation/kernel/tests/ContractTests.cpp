#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DefaultRNG.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"
#include "simulation/kernel/IPriorityJob.hpp"
#include "simulation/kernel/TypeName.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

namespace {

using Zyvo::Simulator::Engine::ActionJob;
using Zyvo::Simulator::Engine::IJob;
using Zyvo::Utils::Environment;
using Zyvo::Util::Distributions::DefaultRNG;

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
    Environment::SetCurrentEnvironment(nullptr);
    EXPECT_TRUE(Environment::TrySetCurrentEnvironment(first));
    EXPECT_FALSE(Environment::TrySetCurrentEnvironment(second));
    EXPECT_EQ(Environment::CurrentEnvironment(), first.get());
    Environment::SetCurrentEnvironment(second);
    EXPECT_EQ(Environment::CurrentEnvironment(), second.get());
    EXPECT_EQ(Environment::CurrentEnvironmentShared(), second);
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
    env.Log("x");
    env.Trace("x", "y");
}

TEST(ActionJobTest, IgnoredJobRaisesOnlyFinished) {
    std::vector<std::string> seen;
    bool ran = false;
    auto job = std::make_shared<ActionJob>(nullptr, [&] { ran = true; });
    job->JobStarted.Add([&](IJob&) { seen.push_back("started"); });
    job->JobFinished.Add([&](IJob& sender) {
        EXPECT_EQ(&sender, job.get());
        seen.push_back("finished");
    });
    job->SetIgnore(true);
    job->Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"finished"}));
    job->SetIgnore(false);
    job->Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"finished", "started", "finished"}));
    EXPECT_FALSE(ran);  // no context, no engine: nothing runs
}

TEST(ActionJobTest, TextFormIsNameOrActionType) {
    ActionJob job(nullptr, [] {});
    EXPECT_TRUE(job.ToString().starts_with("ActionJob  ")) << job.ToString();
    EXPECT_GT(job.ToString().size(), std::string("ActionJob  ").size());
    job.SetName("Open valve");
    EXPECT_EQ(job.ToString(), "Open valve");
    ActionJob empty(nullptr, nullptr);
    EXPECT_EQ(empty.ToString(), "ActionJob  ");
}

class PlainJob : public virtual IJob {
public:
    void Execute() override {}
    void Dispose() override {}
};
class BothJob : public Zyvo::Simulator::Engine::IPreemptableJob, public Zyvo::Simulator::Engine::IPriorityJob {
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
    EXPECT_LT(a.JobIdentity(), b.JobIdentity());
    EXPECT_EQ(a.ToString(), "(anonymous namespace).PlainJob");
    EXPECT_EQ(Zyvo::Utils::QualifiedTypeName(typeid(ActionJob)), "Zyvo.Simulator.Engine.ActionJob");
    // A job with two job interfaces is one IJob.
    auto both = std::make_shared<BothJob>();
    std::shared_ptr<IJob> asJob = both;
    EXPECT_NE(dynamic_cast<Zyvo::Simulator::Engine::IPriorityJob*>(asJob.get()), nullptr);
    int preempted = 0;
    both->JobPreempted.Add([&](IJob& sender) { preempted += &sender == asJob.get(); });
    both->Preempt();
    EXPECT_EQ(preempted, 1);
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
        differs |= x != c.random();
    }
    EXPECT_TRUE(differs);
    EXPECT_FALSE(a.Name().empty());
    a.SetName("mine");
    EXPECT_EQ(a.Name(), "mine");
    DefaultRNG clock1;
    DefaultRNG clock2;
    EXPECT_NE(clock1.random(), clock2.random());
}

}  // namespace
