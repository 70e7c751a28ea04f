#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimModel.hpp"

// The order in which jobs run, seen through the engine as models use it: jobs queued with ScheduleJobAfter
// from inside running jobs, sequential and parallel jobs with delayed members, on a run as fast as possible
// and on the training flows' set-up (a model attached, render updates every 0.02 s fed by fixed steps).

namespace {

using namespace Zyvo::Simulator::Engine;
using TimeMaster = SimContext::SimTimeMaster;

enum class Setup { AsFast, Training };

void PrintTo(Setup setup, std::ostream* out) {
    *out << (setup == Setup::AsFast ? "as fast as possible" : "training set-up");
}

// A context set up one way, and what ran when.
struct Bench {
    explicit Bench(Setup how) : setup(how) {
        if (setup == Setup::Training) {
            model = std::make_unique<Zyvo::Simulator::Model::SimModel>(&context);
            engine.SetTimeScale(1);
            engine.SetIncludeRenderUpdates(true);
            engine.SetDeltaRenderTime(Step);
            engine.SetMaxRunTime(86400);
        }
    }
    ~Bench() { engine.Pause(); }

    std::shared_ptr<ActionJob> Job(const std::string& name, std::function<void()> also = {}) {
        return std::make_shared<ActionJob>(&context, [this, name, also] {
            Note(name);
            if (also) also();
        });
    }
    template <class J>
    std::shared_ptr<J> Watch(std::shared_ptr<J> job, const std::string& name) {
        job->JobFinished.Add([this, name](IJob&) { Note(name + " finished"); });
        return job;
    }
    void Note(const std::string& what) { ran.emplace_back(what, engine.SimulatedTime()); }

    // Runs as fast as possible in one Run, or by fixed steps of the 3D engine until done (or a day).
    void RunUntil(const std::function<bool()>& done) {
        engine.Run();
        if (setup == Setup::AsFast) return;
        IRenderClock& clock = *context.RenderClock();
        for (int step = 0; !done() && step < 86400 / Step; ++step) clock.Delta(static_cast<float>(Step));
    }

    // How far a run time may lie from the time queued: none as fast as possible; on the training set-up an
    // event up to the scheduler's tolerance after a render tick runs at the tick, and jobs queued from it
    // inherit the difference.
    double Slack() const { return setup == Setup::AsFast ? 0 : 1e-4; }

    static constexpr double Step = 0.02;
    Setup setup;
    SimContext context{TimeMaster::STAGE3D};
    SimEngine& engine = static_cast<SimEngine&>(*context.Engine());
    std::unique_ptr<Zyvo::Simulator::Model::SimModel> model;
    std::vector<std::pair<std::string, double>> ran;
};

class EngineOrder : public ::testing::TestWithParam<Setup> {};

// The smallest models that once ran a job late: each is started by a job at 1 and notes what ran when.
struct Case {
    const char* name;
    std::function<void(Bench&)> start;
    std::vector<std::pair<std::string, double>> expected;
};

TEST_P(EngineOrder, SmallestModelsThatRanAJobLate) {
    const Case cases[] = {
        {"X at +0.333 and Z at +0, then Y at +0.5 from Z",
         [](Bench& b) {
             auto x = b.Job("X"), y = b.Job("Y");
             auto z = b.Job("Z", [&b, y] { b.engine.ScheduleJobAfter(y, 0.5); });
             b.engine.ScheduleJobAfter(x, 0.333);
             b.engine.ScheduleJobAfter(z, 0);
         },
         {{"Z", 1}, {"X", 1 + 0.333}, {"Y", 1.5}}},
        {"parallel delays 0.333 and 0.5 after 0.25",
         [](Bench& b) {
             auto both = b.Watch(std::make_shared<ParallelCombinedJobController>(&b.context, "P"), "P");
             both->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.333), "A"));
             both->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.5), "B"));
             b.engine.ScheduleJobAfter(both, 0.25);
         },
         {{"A finished", 1.25 + 0.333}, {"B finished", 1.75}, {"P finished", 1.75}}},
        {"sequential delays 0.333 and 0.5 after 0.25",
         [](Bench& b) {
             auto steps = b.Watch(std::make_shared<CombinedJobController>(&b.context, "S", true), "S");
             steps->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.333), "A"));
             steps->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.5), "B"));
             b.engine.ScheduleJobAfter(steps, 0.25);
         },
         {{"A finished", 1.25 + 0.333},
          {"B finished", 1.25 + 0.333 + 0.5},
          {"S finished", 1.25 + 0.333 + 0.5}}},
        {"parallel with a member delayed 0.333",
         [](Bench& b) {
             auto both = b.Watch(std::make_shared<ParallelCombinedJobController>(&b.context, "P"), "P");
             both->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.5), "A"), 0.333);
             both->AddJob(b.Watch(std::make_shared<DelayJob>(&b.context, 0.25), "B"));
             b.engine.ScheduleJobAfter(both, 0.25);
         },
         {{"B finished", 1.5}, {"A finished", 1.25 + 0.333 + 0.5}, {"P finished", 1.25 + 0.333 + 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(GetParam());
        b.engine.ScheduleJobAfter(b.Job("start", [&b, &c] { c.start(b); }), 1.0);
        b.RunUntil([&b] { return b.engine.SimulatedTime() >= 3; });
        ASSERT_FALSE(b.ran.empty());
        EXPECT_EQ(b.ran.front().first, "start");
        EXPECT_NEAR(b.ran.front().second, 1.0, b.Slack());
        b.ran.erase(b.ran.begin());
        ASSERT_EQ(b.ran.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(b.ran[i].first, c.expected[i].first);
            EXPECT_NEAR(b.ran[i].second, c.expected[i].second, b.Slack()) << b.ran[i].first;
        }
    }
}

// Jobs that queue 0 to 3 jobs each from inside their run, at +0 and after delays that are multiples of 1/64
// (so that every time is exact), with few priorities, some of them themselves again. A sorted set of
// (time, priority, job) fed the same queueings says which job must run next; the number of jobs waiting
// rises past the size at which the queue splits into buckets and falls back to none.
TEST_P(EngineOrder, JobsQueuedFromRunningJobsRunInTheOrderOfASortedSet) {
    Bench b(GetParam());
    struct Probe : ActionJob, std::enable_shared_from_this<Probe> {
        Probe(SimContext* context, std::function<void(Probe&)>* run)
            : ActionJob(context, [this, run] { (*run)(*this); }) {}
    };
    using Key = std::tuple<double, std::int64_t, std::uint64_t>;
    std::set<Key> expected;
    std::mt19937_64 random(GetParam() == Setup::AsFast ? 21 : 22);
    const std::size_t peak = GetParam() == Setup::AsFast ? 80000 : 12000;
    std::size_t ran = 0, total = 0, late = 0;
    bool growing = true;
    std::string fault;
    std::function<void(Probe&)> run;

    // how: 0 ScheduleJobAfter(job, delay), 1 with a priority (delay > 0 only), 2 InvokeJob (delay 0 only).
    auto queue = [&](std::shared_ptr<Probe> job, double delay, std::int32_t priority, int how) {
        if (delay == 0 && how == 1) how = 0;
        if (delay != 0 && how == 2) how = 0;
        if (how != 1) priority = 0;
        double now = b.engine.SimulatedTime();
        Key key{delay == 0 ? now : now + delay, -static_cast<std::int64_t>(priority), ~job->JobIdentity()};
        auto submit = [&] {
            if (how == 2)
                b.engine.InvokeJob(job);
            else if (how == 1)
                b.engine.ScheduleJobAfter(job, delay, priority);
            else
                b.engine.ScheduleJobAfter(job, delay);
        };
        if (expected.contains(key)) {
            EXPECT_THROW(submit(), Zyvo::ArgumentException);
            return;
        }
        submit();
        expected.insert(key);
        ++total;
    };
    run = [&](Probe& job) {
        ++ran;
        if (expected.empty()) {
            if (fault.empty()) fault = "a job ran that was not queued";
            return;
        }
        Key first = *expected.begin();
        if (std::get<2>(first) != ~job.JobIdentity() && fault.empty()) {
            fault = "job " + std::to_string(job.JobIdentity()) + " ran after " + std::to_string(ran - 1) +
                    " jobs, expected job " + std::to_string(~std::get<2>(first));
        }
        double now = b.engine.SimulatedTime();
        if (std::abs(now - std::get<0>(first)) > b.Slack()) ++late;
        if (expected.size() >= peak) growing = false;
        std::uint64_t r = random();
        int adds = static_cast<int>(growing ? 1 + r % 3 : r % 5 == 0 ? 1 + r % 2 : 0);
        if (!growing && expected.size() < 2000) adds = static_cast<int>(r % 3);
        if (total > 4 * peak) adds = 0;
        for (int i = 0; i < adds; ++i) {
            std::uint64_t d = random();
            double delay = d % 5 == 0 ? 0 : static_cast<double>(1 + d % 128) / 64;
            auto priority = static_cast<std::int32_t>((d >> 8) % 4 == 0 ? (d >> 10) % 3 : 1) - 1;
            bool again = (d >> 16) % 10 == 0;
            queue(again ? job.shared_from_this() : std::make_shared<Probe>(&b.context, &run), delay, priority,
                  static_cast<int>((d >> 20) % 3));
        }
        // Its own event counts as queued until it has run.
        expected.erase(first);
    };
    for (int i = 0; i < 8; ++i) queue(std::make_shared<Probe>(&b.context, &run), 1.0 + i / 64.0, 0, 0);
    b.RunUntil([&] { return expected.empty(); });
    EXPECT_EQ(fault, "");
    EXPECT_EQ(late, 0u);
    EXPECT_TRUE(expected.empty()) << expected.size() << " jobs never ran";
    EXPECT_EQ(ran, total);
    EXPECT_GT(total, 2 * peak);
}

// Random trees of sequential and parallel jobs over delays, each started from inside a running job after a
// delay: each finishes when its members' delays add up to (sequential) or when the last member does
// (parallel, each member after its own start delay).
TEST_P(EngineOrder, SequentialAndParallelJobsFinishWhenTheirDelaysSayAt) {
    Bench b(GetParam());
    std::mt19937_64 random(31);
    auto dyadic = [&](int most) { return static_cast<double>(random() % (most + 1)) / 32; };
    // Builds a tree and returns it with the time it takes.
    std::function<std::pair<std::shared_ptr<IJob>, double>(int)> tree =
        [&](int depth) -> std::pair<std::shared_ptr<IJob>, double> {
        std::uint64_t kind = depth == 0 ? 0 : random() % 3;
        if (kind == 0) {
            double delay = dyadic(64);
            return {std::make_shared<DelayJob>(&b.context, delay), delay};
        }
        int members = 1 + static_cast<int>(random() % 3);
        if (kind == 1) {
            auto steps = std::make_shared<CombinedJobController>(&b.context, "S", true);
            double took = 0;
            for (int i = 0; i < members; ++i) {
                auto [job, time] = tree(depth - 1);
                steps->AddJob(job);
                took += time;
            }
            return {steps, took};
        }
        auto all = std::make_shared<ParallelCombinedJobController>(&b.context, "P");
        double took = 0;
        for (int i = 0; i < members; ++i) {
            auto [job, time] = tree(depth - 1);
            double after = random() % 2 == 0 ? 0 : dyadic(32);
            all->AddJob(job, after);
            took = std::max(took, after + time);
        }
        return {all, took};
    };
    int started = 0, finished = 0, wrong = 0;
    std::string first;
    std::function<void()> spawn = [&] {
        for (int i = 0; i < 3 && started < 3000; ++i, ++started) {
            auto [job, took] = tree(3);
            double delay = dyadic(48);
            double due = b.engine.SimulatedTime() + delay + took;
            job->JobFinished.Add([&b, &finished, &wrong, &first, due](IJob&) {
                ++finished;
                if (std::abs(b.engine.SimulatedTime() - due) > b.Slack() && wrong++ == 0) {
                    first = "finished at " + std::to_string(b.engine.SimulatedTime()) + ", due " +
                            std::to_string(due);
                }
            });
            b.engine.ScheduleJobAfter(job, delay);
        }
        if (started < 3000) b.engine.ScheduleJobAfter(b.Job("spawn", spawn), dyadic(8) + 1.0 / 32);
    };
    b.engine.ScheduleJobAfter(b.Job("spawn", spawn), 1);
    b.RunUntil([&] { return started == 3000 && finished == started; });
    EXPECT_EQ(started, 3000);
    EXPECT_EQ(finished, started);
    EXPECT_EQ(wrong, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Setups, EngineOrder, ::testing::Values(Setup::AsFast, Setup::Training));

}  // namespace
