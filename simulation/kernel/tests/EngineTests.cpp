/*
 * Checks SimContext and SimEngine through their clocks, queue contents, notifications and
 * simulated time. Contexts live on the stack and the engine is borrowed from them, so jobs and
 * lambdas that refer to either must not outlive the test body. Time advances in two ways. At the
 * infinite scale a stage context starts with, starting the engine works through the queue inside
 * that call, so results can be checked on the next line. At scale 1 the engine waits, and the test
 * feeds it time through Scene_Step on the scheduler or Delta on the stage clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DefaultRNG.hpp"
#include "simulation/kernel/EventScheduler.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimDummyTimer.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimRealTimer.hpp"
#include "simulation/kernel/SimStageTimer.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::ScopedCapture;
using TimeMaster = SimContext::SimTimeMaster;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The cast is unchecked, so it holds only while the context's engine really is a SimEngine. The
// reference owns nothing: it is good for as long as the context keeps that engine.
SimEngine& EngineOf(SimContext& context) { return static_cast<SimEngine&>(*context.Engine()); }

TEST(SimContextTest, ConstructionPerTimeMaster) {
    SimContext defaults;
    EXPECT_EQ(defaults.TimeMaster(), TimeMaster::REALTIME);
    EXPECT_NE(dynamic_cast<SimRealTimer*>(defaults.RenderClock().get()), nullptr);
    // A default context reports REALTIME just like the explicit one below, but its engine starts
    // at an infinite scale instead of 1.0.
    EXPECT_EQ(defaults.Engine()->TimeScale(), Infinity);
    EXPECT_EQ(defaults.Seed(), 101);

    SimContext realtime(TimeMaster::REALTIME);
    EXPECT_EQ(realtime.Engine()->TimeScale(), 1.0);

    SimContext stage(TimeMaster::STAGE3D);
    EXPECT_NE(dynamic_cast<SimStageTimer*>(stage.RenderClock().get()), nullptr);

    SimContext simulator(TimeMaster::SIMULATOR);
    // Asserted rather than expected, because the next line dereferences the clock.
    ASSERT_NE(dynamic_cast<SimDummyTimer*>(simulator.RenderClock().get()), nullptr);
    EXPECT_EQ(simulator.RenderClock()->Id(), "EventScheduler_Timer");

    // The constructor refuses EXPERIOR, while SetTimeMaster accepts it on an existing context and
    // leaves the render clock null.
    EXPECT_THROW(SimContext experior(TimeMaster::EXPERIOR), Zyvo::ArgumentException);
}

TEST(SimContextTest, UniqueNumbersSeedAndStream) {
    SimContext context(TimeMaster::STAGE3D);
    EXPECT_EQ(context.GetUniqueNumber(), 0);
    EXPECT_EQ(context.GetUniqueNumber(), 1);
    EXPECT_EQ(context.GetUniqueNumber(), 2);
    // 101 is the default seed, so a separate generator built from it must give the same first draw
    // as the untouched stream.
    Zyvo::Util::Distributions::DefaultRNG same(101);
    EXPECT_EQ(context.Stream()->random(), same.random());
    auto stream = context.Stream();
    // Setting the seed already in use keeps the stream object; only a different seed replaces it.
    context.SetSeed(101);
    EXPECT_EQ(context.Stream(), stream);
    context.SetSeed(7);
    EXPECT_NE(context.Stream(), stream);
    EXPECT_EQ(context.Stream()->random(), Zyvo::Util::Distributions::DefaultRNG(7).random());
}

TEST(SimContextTest, TimeMasterChangeReplacesTheClock) {
    SimContext context(TimeMaster::STAGE3D);
    auto old = context.RenderClock();
    context.SetTimeMaster(TimeMaster::STAGE3D);
    EXPECT_EQ(context.RenderClock(), old);
    context.SetTimeMaster(TimeMaster::SIMULATOR);
    EXPECT_NE(dynamic_cast<SimDummyTimer*>(context.RenderClock().get()), nullptr);
    context.SetTimeMaster(TimeMaster::EXPERIOR);
    EXPECT_EQ(context.RenderClock(), nullptr);
    context.SetTimeMaster(TimeMaster::REALTIME);
    EXPECT_NE(dynamic_cast<SimRealTimer*>(context.RenderClock().get()), nullptr);
}

TEST(SimContextTest, EngineEventsAreReRaisedFromTheCurrentEngine) {
    SimContext context(TimeMaster::STAGE3D);
    std::vector<std::string> seen;
    context.OnRun.Add([&] { seen.push_back("run"); });
    context.OnPause.Add([&] { seen.push_back("pause"); });
    context.OnReset.Add([&] { seen.push_back("reset"); });
    context.OnTimeChanged.Add([&](double amount) { seen.push_back("time " + std::to_string(amount)); });
    auto old = context.Engine();
    // Create also installs the new engine in the context, which the next check relies on.
    auto fresh = SimEngine::Create(&context);
    EXPECT_EQ(context.Engine(), fresh);
    old->Pause();
    old->SetRunning(true);  // the old engine no longer speaks for the context
    fresh->ScheduleJobAt(std::make_shared<ActionJob>(&context, [] {}), 1.0);
    fresh->SetMaxRunTime(2);
    context.Run();
    context.Reset();
    // The amounts are steps, not absolute times: 0 to the job at 1, then 1 to the limit at 2, each
    // printed by to_string with six decimals. Finishing by itself adds no "pause" entry, and
    // neither do the calls on the old engine.
    EXPECT_EQ(seen, (std::vector<std::string>{"run", "time 1.000000", "time 1.000000", "reset"}));
    EXPECT_FALSE(context.Running());  // finished after the last event
}

TEST(SimEngineTest, SchedulingConditions) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    auto job = [&] { return std::make_shared<ActionJob>(&context, [] {}); };
    // A reference to the live queue, so each count below reflects the calls made just before it.
    const auto& queue = engine.Scheduler().Events();
    // An absolute time equal to the current one is dropped without an error, whereas a delay of
    // zero is queued at the current time.
    engine.ScheduleJobAt(job(), 0.0);
    EXPECT_EQ(queue.Count(), 0u);
    engine.ScheduleJobAfter(job(), 0.0);
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.Min()->Time(), 0.0);
    // With a third argument the delay must be above zero: 0.0 is dropped here, and 2.0 is accepted
    // below. A negative delay is dropped as well, so the count stays at 1.
    engine.ScheduleJobAfter(job(), 0.0, 3);
    engine.ScheduleJobAfter(job(), -1.0);
    EXPECT_EQ(queue.Count(), 1u);
    engine.ScheduleJobAfter(job(), 2.0, 3);
    EXPECT_EQ(queue.Count(), 2u);

    // A priority job given as its own type carries its own priority.
    struct Prioritised : ActionJob, IPriorityJob {
        using ActionJob::ActionJob;
        // No call passes 9, so finding it on the queued event shows that it was read from the job.
        std::int32_t Priority() const override { return 9; }
        void SetPriority(std::int32_t) override {}
    };
    engine.ScheduleJobAt(std::make_shared<Prioritised>(&context, [] {}), 5.0);
    bool found = false;
    // The event at 0.0 is still the earliest, so Min would not show this one and the whole queue
    // is searched.
    for (const SchedulableEvent& e : queue.Items()) found |= e.Time() == 5.0 && e.Priority() == 9;
    EXPECT_TRUE(found);
}

TEST(SimEngineTest, InvokeEventAndActionJobsFollowTheRunState) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    int runs = 0;
    // The engine has not been started. The second argument decides whether the action runs
    // regardless of that.
    engine.InvokeEvent([&] { ++runs; }, false);
    EXPECT_EQ(runs, 0);
    engine.InvokeEvent([&] { ++runs; }, true);
    EXPECT_EQ(runs, 1);

    // An action job executed while the engine is paused raises both notifications and runs nothing.
    ActionJob paused(&context, [&] { ++runs; });
    int notes = 0;
    paused.JobStarted.Add([&](IJob&) { ++notes; });
    paused.JobFinished.Add([&](IJob&) { ++notes; });
    paused.Execute();
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(runs, 1);
    // InvokeNow runs the action although the engine is paused, but the ignore flag set below stops
    // even that.
    engine.InvokeNow(paused);
    EXPECT_EQ(runs, 2);
    paused.SetIgnore(true);
    engine.InvokeNow(paused);
    EXPECT_EQ(runs, 2);
}

TEST(SimEngineTest, InvokeJobRunsInTheCurrentPassAndDisposesTwice) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    struct CountingJob : ActionJob {
        using ActionJob::ActionJob;
        // Only counts, so the number of calls can still be read after the run.
        void Dispose() override { ++disposed; }
        int disposed = 0;
    };
    std::vector<double> times;
    auto inner = std::make_shared<CountingJob>(&context, [&] { times.push_back(engine.SimulatedTime()); });
    // The inner job is handed over while the outer one runs at 2.0, and must see that same time
    // rather than a later pass.
    engine.ScheduleJobAt(std::make_shared<ActionJob>(&context, [&] { engine.InvokeJob(inner); }), 2.0);
    auto ignored = std::make_shared<ActionJob>(&context, [&] { times.push_back(-1); });
    ignored->SetIgnore(true);
    engine.InvokeJob(ignored);
    // The one event is the outer job; the ignored job never entered the queue.
    EXPECT_EQ(engine.Scheduler().Events().Count(), 1u);
    engine.SetRunning(true);
    EXPECT_EQ(times, (std::vector<double>{2.0}));
    // The engine calls Dispose twice on an invoked job, so an override has to tolerate the second
    // call.
    EXPECT_EQ(inner->disposed, 2);
}

TEST(SimEngineTest, MaximumRunTime) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    int finished = 0;
    engine.OnRunFinished.Add([&] { ++finished; });
    // A finite scale is needed here: at the infinite one Run would not wait for the steps fed in
    // below.
    engine.SetTimeScale(1);
    engine.Run();  // waits for the clock, with the maximum-run-time check queued
    engine.Scheduler().Scene_Step(5);
    engine.SetMaxRunTime(5);
    engine.SetMaxRunTime(3);
    EXPECT_EQ(finished, 2);  // once per call, without finishing
    EXPECT_FALSE(engine.Finished());
    EXPECT_TRUE(engine.Running());
    engine.Pause();
    engine.Run();  // at the maximum already: does not start
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(engine.Running());

    // Of two Finish calls in a row only the first notifies, taking the count from 3 to 4. Reset
    // arms it again, hence 5.
    engine.Finish();
    engine.Finish();
    EXPECT_EQ(finished, 4);
    engine.Reset();
    engine.Finish();
    EXPECT_EQ(finished, 5);
}

TEST(SimEngineTest, GoingBeyondTheMaximumRunTimeIsLoggedAndFinishes) {
    // Has to exist before the step below, since that is when the message is logged.
    ScopedCapture log;
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    engine.SetMaxRunTime(1);
    engine.Scheduler().Scene_Step(2);
    EXPECT_TRUE(log->Contains("Log", "Something went wrong, we went beyond MaxRunTime1 seconds"));
    EXPECT_TRUE(engine.Finished());
}

TEST(SimEngineTest, TimeScaleAndRenderDelay) {
    struct Case {
        const char* name;
        std::vector<std::function<void(SimEngine&)>> steps;
        bool updates;
        double delay;
    };
    // The inner lambdas copy v because they are run long after this call has returned.
    auto scale = [](double v) { return [v](SimEngine& e) { e.SetTimeScale(v); }; };
    auto updates = [](bool v) { return [v](SimEngine& e) { e.SetIncludeRenderUpdates(v); }; };
    auto delay = [](double v) { return [v](SimEngine& e) { e.SetDeltaRenderTime(v); }; };
    // The order of steps matters, as each setter can overwrite the delay. A finite scale sets it
    // to 1 / scale, so 2 gives 0.5, while turning updates on sets it to the scale itself, so 4
    // then gives 4 and not 0.25. Going back to infinity keeps the earlier 0.5. An explicit delay
    // therefore has to come last to survive.
    std::vector<Case> cases{
        {"fresh", {}, false, Infinity},
        {"scale 2 turns updates on", {scale(2)}, true, 0.5},
        {"scale +inf turns them off again", {scale(2), scale(Infinity)}, false, 0.5},
        {"updates on at scale +inf", {updates(true)}, true, Infinity},
        {"updates on at scale 4 takes the scale itself", {scale(4), updates(true)}, true, 4},
        {"scale 2 while on: the scheduler then takes 1 / scale",
         {scale(1), updates(true), delay(0.3), scale(2)},
         true,
         0.5},
        {"scale 0 changes nothing further", {scale(1), scale(0)}, true, 1},
        {"the flows' set-up", {scale(1), updates(true), delay(0.02)}, true, 0.02},
    };
    for (const Case& c : cases) {
        SimContext context(TimeMaster::STAGE3D);
        SimEngine& engine = EngineOf(context);
        for (auto& step : c.steps) step(engine);
        EXPECT_EQ(engine.IncludeRenderUpdates(), c.updates) << c.name;
        EXPECT_EQ(engine.DeltaRenderTime(), c.delay) << c.name;
        if (c.updates) {
            EXPECT_EQ(context.RenderClock()->Interval(), c.delay) << c.name;
        }
    }
}

// The training flows' set-up: stage clock, time scale 1, render updates on, fixed steps of 0.02 s.
TEST(SimEngineTest, WorkedExampleOfTheTrainingFlows) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    engine.SetTimeScale(1);
    engine.SetIncludeRenderUpdates(true);
    // Must follow the two calls above, which would otherwise replace 0.02 with a delay taken from
    // the scale.
    engine.SetDeltaRenderTime(0.02);
    engine.SetMaxRunTime(86400);
    EXPECT_EQ(engine.DeltaRenderTime(), 0.02);

    std::vector<double> ran;
    for (double t : {0.05, 0.1, 0.13}) {
        engine.ScheduleJobAt(
            std::make_shared<ActionJob>(&context, [&] { ran.push_back(engine.SimulatedTime()); }), t);
    }
    int steps = 0;
    engine.OnTimeChanged.Add([&](double) { ++steps; });
    engine.Run();
    EXPECT_EQ(engine.Scheduler().Events().Count(), 5u);  // three jobs and two maximum-run-time checks

    // The unchecked cast relies on the STAGE3D context above, whose render clock is a
    // SimStageTimer.
    auto& clock = static_cast<SimStageTimer&>(*context.RenderClock());
    // Counts time changes per frame. The second frame ticks at 0.04 and jumps on to the job at
    // 0.05; the sixth ticks at 0.12 and jumps to 0.13. That makes 12 changes in 10 frames.
    std::vector<int> stepsPerFrame;
    for (int frame = 0; frame < 10; ++frame) {
        int before = steps;
        clock.Delta(0.02f);
        stepsPerFrame.push_back(steps - before);
    }
    // One render tick per fixed step; a tick followed by a job before the next tick also jumps to it. The
    // job at 0.1 coincides with a tick and runs in that tick's pass.
    EXPECT_EQ(stepsPerFrame, (std::vector<int>{1, 2, 1, 1, 1, 2, 1, 1, 1, 1}));
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_DOUBLE_EQ(ran[0], 0.05);
    // This job runs at a tick's time, reached by adding up steps, so it needs a tolerance; the
    // other two run at exactly their scheduled times.
    EXPECT_NEAR(ran[1], 0.1, 1e-6);
    EXPECT_DOUBLE_EQ(ran[2], 0.13);
    EXPECT_NEAR(engine.SimulatedTime(), 0.2, 1e-6);
    EXPECT_TRUE(engine.Running());
}

}  // namespace
