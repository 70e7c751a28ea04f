/*
 * Checks the clocks that tell an engine that simulated time has moved. The stage clock is stepped
 * by hand through Delta and reports on the calling thread, while the dummy and real-time clocks
 * report from another thread, so FirstReport collects their first report under a lock and the test
 * waits for it. Several tests first move the scheduler with Scene_Step: the expected report is the
 * time at Start plus the interval, and a start other than 0 shows that both parts count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimDummyTimer.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimRealTimer.hpp"
#include "simulation/kernel/SimStageTimer.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using TimeMaster = SimContext::SimTimeMaster;

SimEngine& EngineOf(SimContext& context) { return static_cast<SimEngine&>(*context.Engine()); }

// The first time a clock reports, and the thread it reported on.
struct FirstReport {
    // The handler captures this and is not removed, so the clock must have stopped reporting
    // before this object is destroyed.
    explicit FirstReport(IRenderClock& clock) {
        clock.OnNewTime.Add([this](IRenderClock&, double t) {
            std::lock_guard guard(lock);
            // A negative time means that no report has come yet. Later reports are dropped, so
            // time and thread are set once.
            if (time >= 0) return;
            time = t;
            thread = std::this_thread::get_id();
            done.notify_all();
        });
    }
    // Gives false after ten seconds without a report. The predicate also covers a report that came
    // before the wait began.
    bool Wait() {
        std::unique_lock guard(lock);
        return done.wait_for(guard, std::chrono::seconds(10), [&] { return time >= 0; });
    }
    std::mutex lock;
    std::condition_variable done;
    double time = -1;
    std::thread::id thread;
};

TEST(SimStageTimerTest, NotifiesOnceWhenTheAccumulatedTimeReachesTheExpiration) {
    SimContext context(TimeMaster::STAGE3D);
    SimStageTimer clock(&context);
    std::vector<double> times;
    clock.OnNewTime.Add([&](IRenderClock&, double t) { times.push_back(t); });
    clock.Delta(1.0f);  // before any Start the expiration is 0: it fires and disarms
    EngineOf(context).Scheduler().Scene_Step(1.0);
    clock.SetInterval(0.02);
    clock.Start();
    clock.Delta(0.01f);
    // The one entry is from the first Delta. The clock was started at 1.0 with 0.02 to wait, and
    // 1.01 is still short of 1.02.
    EXPECT_EQ(times.size(), 1u);
    clock.Delta(0.01f);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1], 1.02, 1e-6);
    clock.Delta(0.01f);
    EXPECT_EQ(times.size(), 2u);  // nothing until the next Start

    clock.SetInterval(0.0005);  // within the margin: the next step fires whatever its size
    // The scheduler still stands at 1.0 while the stage time is about 1.03. This step brings them
    // level, so the expiration lies only 0.0005 ahead.
    EngineOf(context).Scheduler().Scene_Step(clock.StageTime() - 1.0);
    clock.Start();
    clock.Delta(0.0f);
    EXPECT_EQ(times.size(), 3u);
}

TEST(SimStageTimerTest, StepsBeforeTheFirstRunCountAsEngineTime) {
    SimContext context(TimeMaster::STAGE3D);
    SimEngine& engine = EngineOf(context);
    auto& clock = static_cast<SimStageTimer&>(*context.RenderClock());
    engine.SetTimeScale(1);
    engine.SetIncludeRenderUpdates(true);
    engine.SetDeltaRenderTime(0.02);
    clock.Delta(0.5f);
    clock.Delta(0.5f);
    // The two steps add up to 1.0 in the clock but do not move the engine, which is not running.
    // The first step after Run takes it to 1.0 + 0.02.
    EXPECT_EQ(engine.SimulatedTime(), 0.0);
    engine.Run();
    clock.Delta(0.02f);
    EXPECT_NEAR(engine.SimulatedTime(), 1.02, 1e-6);
}

TEST(SimDummyTimerTest, AnswersEveryWaitFromAnotherThread) {
    SimContext context(TimeMaster::STAGE3D);
    EngineOf(context).Scheduler().Scene_Step(3);
    auto clock = std::make_shared<SimDummyTimer>(&context);
    EXPECT_EQ(clock->Id(), "DummyTimer");
    FirstReport report(*clock);
    clock->SetInterval(0.02);
    clock->Start();
    ASSERT_TRUE(report.Wait());
    EXPECT_DOUBLE_EQ(report.time, 3.02);
    EXPECT_NE(report.thread, std::this_thread::get_id());
    clock->Dispose();
    EXPECT_DOUBLE_EQ(clock->LastTime(), 3.02);
}

TEST(SimDummyTimerTest, ASimulatorContextWithRenderUpdatesRunsOnItsOwn) {
    SimContext context(TimeMaster::SIMULATOR);
    SimEngine& engine = EngineOf(context);
    engine.SetTimeScale(1);
    engine.SetIncludeRenderUpdates(true);
    engine.SetDeltaRenderTime(0.5);
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    engine.OnRunFinished.Add([&] {
        std::lock_guard guard(lock);
        finished = true;
        done.notify_all();
    });
    // Time moves in steps of 0.5, which binary floating point holds exactly, so the end time can
    // be compared without a tolerance.
    engine.SetMaxRunTime(20);
    engine.Run();
    std::unique_lock guard(lock);
    ASSERT_TRUE(done.wait_for(guard, std::chrono::seconds(20), [&] { return finished; }));
    guard.unlock();
    context.RenderClock()->Dispose();
    EXPECT_EQ(engine.SimulatedTime(), 20.0);
}

// A real-time clock whose sense of elapsed real time the test sets.
class SteeredRealTimer : public SimRealTimer {
public:
    using SimRealTimer::SimRealTimer;
    std::chrono::steady_clock::time_point SteadyNow() const override { return now; }
    std::chrono::steady_clock::time_point now{};
};

TEST(SimRealTimerTest, PauseKeepsTheFullIntervalUnlessASecondOrMoreIsLeft) {
    SimContext context(TimeMaster::STAGE3D);
    auto clock = std::make_shared<SteeredRealTimer>(&context);
    clock->finishCreation(&context);
    clock->SetInterval(2);
    clock->Start();
    EXPECT_FALSE(clock->TimerStarted());  // the engine is not running
    context.Engine()->OnRun.Raise();
    struct Case {
        double interval;
        double waited;
        std::int64_t expected;
    };
    // With 1.0 and 0.6 waited, 0.4 s is left, under a second, so the full 1000 ms stay. With 2.0
    // and 0.5, 1.5 s is left and gives 1500 ms.
    for (Case c : {Case{1.0, 0.6, 1000}, Case{2.0, 0.5, 1500}}) {
        clock->Reset();
        clock->SetInterval(c.interval);
        clock->Start();
        EXPECT_TRUE(clock->TimerStarted());
        clock->now += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(c.waited));
        context.Engine()->OnPause.Raise();
        EXPECT_TRUE(clock->TimerStarted());  // stays marked, so that the engine's next run resumes it
        EXPECT_EQ(clock->PlatformInterval().count(), c.expected) << c.interval;
        context.Engine()->OnRun.Raise();
    }
    clock->Dispose();
}

TEST(SimRealTimerTest, ReportsTheStartTimePlusTheIntervalFromTheTimerThread) {
    SimContext context(TimeMaster::STAGE3D);
    auto clock = std::make_shared<SimRealTimer>(&context);
    clock->finishCreation(&context);
    context.Engine()->OnRun.Raise();
    EngineOf(context).Scheduler().Scene_Step(4);
    FirstReport report(*clock);
    clock->SetInterval(0.05);
    clock->Start();
    ASSERT_TRUE(report.Wait());
    // The time is 4 + 0.05 by calculation, not by measurement, so a late timer thread does not
    // change it.
    EXPECT_DOUBLE_EQ(report.time, 4.05);
    EXPECT_NE(report.thread, std::this_thread::get_id());
    clock->Dispose();
    EXPECT_FALSE(clock->TimerStarted());
}

TEST(SimRealTimerTest, HugeIntervalsDoNotOverflow) {
    SimContext context(TimeMaster::STAGE3D);
    auto clock = std::make_shared<SimRealTimer>(&context);
    clock->finishCreation(&context);
    context.Engine()->OnRun.Raise();
    clock->SetInterval(2147483647.0);
    clock->Start();
    // 2147483647 s times 1000 does not fit in 32 bits, so the count must be 64 bits wide.
    EXPECT_EQ(clock->PlatformInterval().count(), 2147483647000LL);
    clock->Dispose();
}

}  // namespace
