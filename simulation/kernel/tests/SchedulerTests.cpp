/*
 * Checks how the event scheduler orders events, waits for the clock and hands jobs to the engine.
 * A Fixture ties a hand-driven clock to a context, its engine and its scheduler, and its jobs log
 * their name and the simulated time at which they ran. Without render updates a single start works
 * through the queue. With them, time moves on when a test calls Fire on the clock, and the
 * scheduler then jumps to events lying before the next tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/EventScheduler.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::ManualClock;
using Zyvo::Simulator::Testing::ScopedCapture;
using TimeMaster = SimContext::SimTimeMaster;

// A context on a clock the test drives, its engine and a log of what ran when.
struct Fixture {
    // Declaration order matters for these members: the context is built from the clock, the engine
    // reference from the context and the scheduler reference from the engine.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    SimContext context{TimeMaster::STAGE3D, clock};
    SimEngine& engine = static_cast<SimEngine&>(*context.Engine());
    EventScheduler& scheduler = engine.Scheduler();
    std::vector<std::pair<std::string, double>> ran;

    std::shared_ptr<ActionJob> Job(const std::string& name) {
        // The action keeps a pointer to the fixture but its own copy of the name. The fixture must
        // therefore stay in place and outlive any run of the job, while the caller's string may
        // go.
        auto job = std::make_shared<ActionJob>(
            &context, [this, name] { ran.emplace_back(name, engine.SimulatedTime()); });
        job->SetName(name);
        return job;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& [name, time] : ran) names.push_back(name);
        return names;
    }
    // Render updates on with the given delay, as the training flows set them up.
    // Run() then queues the maximum-run-time check, so the queue is never empty.
    void RenderEvery(double delay) {
        engine.SetTimeScale(1);
        engine.SetIncludeRenderUpdates(true);
        engine.SetDeltaRenderTime(delay);
    }
};

TEST(SchedulableEventTest, TotalOrderAndDuplicates) {
    // Creation order gives newer the larger identity. Neither job is executed, so a null context
    // and a null action are enough.
    auto older = std::make_shared<ActionJob>(nullptr, nullptr);
    auto newer = std::make_shared<ActionJob>(nullptr, nullptr);
    struct Case {
        const char* name;
        SchedulableEvent a;
        SchedulableEvent b;
        int expected;
    };
    // Time decides first, then priority, then identity. The second row shows priority 5 beating a
    // larger identity. Events without a job reverse the last rule: the one created first comes
    // first, and the braces guarantee that a is created before b.
    std::vector<Case> cases{
        {"earlier time first", {1, newer, 0}, {2, older, 9}, -1},
        {"higher priority first", {1, older, 5}, {1, newer, 1}, -1},
        {"larger identity first", {1, newer, 0}, {1, older, 0}, -1},
        {"same job, time and priority", {1, older, 0}, {1, older, 0}, 0},
        {"job-less after jobs", {1, nullptr, 0}, {1, older, 0}, 1},
        {"job-less by creation", {1, nullptr, 0}, {1, nullptr, 0}, -1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.a.CompareTo(&c.b), c.expected) << c.name;
        // Swapping the operands must flip the sign, or a sorted queue would be inconsistent. The
        // equal row passes because -0 is 0.
        EXPECT_EQ(c.b.CompareTo(&c.a), -c.expected) << c.name;
    }
    SchedulableEvent e(1, older, 0);
    EXPECT_THROW(
        {
            try {
                e.CompareTo(nullptr);
            } catch (const Zyvo::ArgumentException& error) {
                EXPECT_STREQ(error.what(), "Parameter is not a SchedulableEvent!");
                // Rethrown so that the outer EXPECT_THROW sees the exception too; the inner catch
                // is there to compare the message.
                throw;
            }
        },
        Zyvo::ArgumentException);
}

TEST(EventSchedulerTest, TiesRunByPriorityThenIdentityAndDuplicatesAreRefused) {
    Fixture f;
    auto a = f.Job("a");
    auto b = f.Job("b");  // created later: larger identity
    auto low = f.Job("low");
    auto high = f.Job("high");
    f.engine.ScheduleJobAt(a, 1.0);
    f.engine.ScheduleJobAt(b, 1.0);
    f.engine.ScheduleJobAt(low, 1.0, -1);
    f.engine.ScheduleJobAt(high, 1.0, 7);
    f.engine.ScheduleJobAt(a, 2.0);  // the same job at another time is fine
    // Job, time and priority all match the first entry, so this is refused and the count stays at
    // 5.
    EXPECT_THROW(f.engine.ScheduleJobAt(a, 1.0), Zyvo::ArgumentException);
    EXPECT_EQ(f.scheduler.Events().Count(), 5u);
    // Two bare wake-ups at one time and priority do not collide.
    f.scheduler.ScheduleEventAt(1.5);
    f.scheduler.ScheduleEventAt(1.5);
    f.engine.SetRunning(true);
    // At 1.0 priority 7 comes first, then b before a by larger identity, then priority -1. The
    // second entry for a follows at 2.0, and the two wake-ups at 1.5 leave no trace.
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"high", "b", "a", "low", "a"}));
}

TEST(EventSchedulerTest, AJobThatRequeuesItselfAtItsOwnTimeIsRefused) {
    Fixture f;
    std::shared_ptr<ActionJob> self;
    bool refused = false;
    // The lambda holds self by reference. A copied pointer would make the job own itself and keep
    // it from being freed.
    self = std::make_shared<ActionJob>(&f.context, [&] {
        try {
            f.engine.ScheduleJobAt(self, f.engine.SimulatedTime(), 0);
            f.scheduler.ScheduleJobNow(self);
        } catch (const Zyvo::ArgumentException&) {
            // Set whichever of the two calls throws. Catching here also keeps the exception from
            // leaving the job and ending the run.
            refused = true;
        }
    });
    f.engine.ScheduleJobAt(self, 1.0);
    f.engine.SetRunning(true);
    EXPECT_TRUE(refused);
    self.reset();
}

TEST(EventSchedulerTest, EventsWithinTheToleranceAreDue) {
    Fixture f;
    f.RenderEvery(1.0);
    // These two times bracket the tolerance: 5e-7 counts as due at time 0, 2e-6 does not. The log
    // holds the engine's time, so the first job is recorded at 0.0 and not at its scheduled time.
    f.engine.ScheduleJobAt(f.Job("within"), 0.0000005);
    f.engine.ScheduleJobAt(f.Job("beyond"), 0.000002);
    f.engine.Run();
    ASSERT_EQ(f.ran.size(), 2u);
    EXPECT_EQ(f.ran[0], (std::pair<std::string, double>{"within", 0.0}));       // run in the first pass, at 0
    EXPECT_EQ(f.ran[1], (std::pair<std::string, double>{"beyond", 0.000002}));  // reached by a jump
}

TEST(EventSchedulerTest, JumpsToAnEventBeforeTheTickThenWaitsForTheRest) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.ScheduleJobAt(f.Job("e"), 1.005);
    f.engine.Run();
    EXPECT_DOUBLE_EQ(f.clock->LastWait(), 0.02);
    f.clock->Fire(1.0);  // a render tick at 1.00
    ASSERT_EQ(f.ran.size(), 1u);
    EXPECT_DOUBLE_EQ(f.ran[0].second, 1.005);
    // The tick at 1.00 puts the next one at 1.02. The jump to 1.005 uses up part of that delay,
    // which leaves 1.02 - 1.005 = 0.015 to wait.
    EXPECT_NEAR(f.clock->LastWait(), 0.015, 1e-12);
}

TEST(EventSchedulerTest, AnEventExactlyAtTheTickWaitsForTheClock) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.ScheduleJobAt(f.Job("at-tick"), 1.02);
    f.engine.Run();
    f.clock->Fire(1.0);
    // The next tick is due at 1.00 + 0.02 = 1.02, the job's own time. Jumps are made for events
    // strictly before the tick, so the job stays queued and the full 0.02 is waited.
    EXPECT_TRUE(f.ran.empty());
    EXPECT_NEAR(f.clock->LastWait(), 0.02, 1e-12);
    f.clock->Fire(1.02);
    ASSERT_EQ(f.ran.size(), 1u);
    EXPECT_DOUBLE_EQ(f.ran[0].second, 1.02);
}

TEST(EventSchedulerTest, WithoutRenderUpdatesOneRunRunsEverythingThenFinishes) {
    // Declared before the fixture, so the capture is still in place while the fixture is
    // destroyed.
    ScopedCapture log;
    Fixture f;
    int finished = 0;
    f.engine.OnRunFinished.Add([&] { ++finished; });
    for (double t : {1.0, 2.0, 3.0}) f.engine.ScheduleJobAt(f.Job("t" + std::to_string(int(t))), t);
    // Started through SetRunning and not Run, which queues the maximum-run-time check. Here the
    // queue runs dry after 3.0, and that is what finishes the run.
    f.engine.SetRunning(true);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"t1", "t2", "t3"}));
    EXPECT_EQ(f.engine.SimulatedTime(), 3.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(f.engine.Running());
    EXPECT_TRUE(log->Contains("Log", "No more events to schedule, stopping simulation"));
}

TEST(EventSchedulerTest, WithoutRenderUpdatesTheMaximumRunTimeEndsTheRun) {
    Fixture f;
    f.engine.SetMaxRunTime(2);
    f.engine.ScheduleJobAt(f.Job("late"), 3.0);
    f.engine.Run();
    EXPECT_TRUE(f.ran.empty());
    // The check at 2 comes before the job at 3, so time stops at the limit and the job is not
    // reached.
    EXPECT_EQ(f.engine.SimulatedTime(), 2.0);
    EXPECT_TRUE(f.engine.Finished());
}

TEST(EventSchedulerTest, ABareWakeUpStopsTheRunWithoutRunningAnything) {
    Fixture f;
    std::vector<double> steps;
    f.engine.OnTimeChanged.Add([&](double amount) { steps.push_back(amount); });
    f.scheduler.ScheduleEventAt(5);
    f.engine.ScheduleJobAt(f.Job("j"), 7);
    f.engine.SetRunning(true);
    // These are amounts, not times: 0 to 5 is 5, then 5 to 7 is 2. The wake-up splits what would
    // be one jump of 7, and the run carries on from it without another start.
    EXPECT_EQ(steps, (std::vector<double>{5, 2}));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"j"}));
}

TEST(EventSchedulerTest, AThrowingJobIsRemovedAndTheRunGoesOnAtTheNextTick) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.Run();
    auto failing = std::make_shared<ActionJob>(&f.context, [] { throw std::runtime_error("boom"); });
    f.engine.ScheduleJobAt(failing, 0.01);
    f.engine.ScheduleJobAt(f.Job("after"), 0.03);
    // The job's exception travels out through the clock's notification to the caller of Fire.
    EXPECT_THROW(f.clock->Fire(0.02), std::runtime_error);
    EXPECT_EQ(f.scheduler.Events().Count(), 2u);  // "after" and the maximum-run-time check
    EXPECT_EQ(f.scheduler.JobsInFlight(), 1u);    // the failed job never finished
    EXPECT_TRUE(
        failing->JobFinished.Contains(&f.scheduler, "JobInvoker.JobFinished"));  // and is still waited for
    EXPECT_TRUE(f.engine.Running());
    f.clock->Fire(0.04);  // the clock was re-armed, so the run continues
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"after"}));
}

TEST(EventSchedulerTest, AfterAThrowingJobWithoutRenderUpdatesTheNextRunResumes) {
    Fixture f;
    int pauses = 0;
    f.engine.OnPause.Add([&] { ++pauses; });
    auto failing = std::make_shared<ActionJob>(&f.context, [] { throw std::runtime_error("boom"); });
    f.engine.ScheduleJobAt(f.Job("before"), 1);
    f.engine.ScheduleJobAt(failing, 2);
    f.engine.ScheduleJobAt(f.Job("after"), 3);
    EXPECT_THROW(f.engine.Run(), std::runtime_error);
    // With no tick to carry on from, the exception leaves Run and the engine ends up paused, with
    // time still at the failed job.
    EXPECT_FALSE(f.engine.Running());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(f.engine.SimulatedTime(), 2.0);
    // Resumes behind the failed job: it is not tried again, and the job at 3 follows.
    f.engine.Run();
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(f.engine.Finished());  // by the maximum-run-time check
}

TEST(EventSchedulerTest, AClockNotificationWhilePausedWaitsForTheNextRun) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.ScheduleJobAt(f.Job("j"), 0.03);
    f.engine.Run();
    f.engine.Pause();
    f.clock->Fire(0.02);
    // A tick that arrives during a pause does not move time; it is kept for the next Run.
    EXPECT_EQ(f.engine.SimulatedTime(), 0.0);
    EXPECT_TRUE(f.ran.empty());
    f.engine.Run();  // takes up the held tick at 0.02, then jumps to the job
    ASSERT_EQ(f.ran.size(), 1u);
    // The held tick at 0.02 makes the next one due at 0.04, and 0.03 lies before it, so no further
    // Fire is needed.
    EXPECT_DOUBLE_EQ(f.ran[0].second, 0.03);
}

TEST(EventSchedulerTest, ANotificationThatIsNotLaterKeepsTheSchedulerWaiting) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.Run();
    f.clock->Fire(0.02);
    std::size_t waits = f.clock->waits.size();
    f.clock->Fire(0.02);
    // Time has not advanced, yet the scheduler asks for another wait. The clock does not reset
    // itself, so without that request a notification that came too early would be the last one.
    EXPECT_EQ(f.clock->waits.size(), waits + 1);
    f.engine.ScheduleJobAt(f.Job("j"), 0.03);
    f.clock->Fire(0.04);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"j"}));
}

TEST(EventSchedulerTest, SceneStepAndUpdateIfNeeded) {
    Fixture f;
    f.scheduler.Scene_Step(-1);
    // The negative step before this one has no effect: the time ends at 0.5 and not at -0.5.
    f.scheduler.Scene_Step(0.5);
    EXPECT_EQ(f.engine.SimulatedTime(), 0.5);
    EXPECT_EQ(f.scheduler.LastDeltaTime(), 0.5);
    try {
        f.scheduler.UpdateIfNeeded();
        // By default FAIL records the failure and returns from the test, so the catch below cannot
        // hide a missing exception.
        FAIL();
    } catch (const Zyvo::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Check why EventScheduler::UpdateIfNeeded is still needed !!!!!!!!!!!!!!");
    }
    try {
        EventScheduler none(nullptr);
        FAIL();
    } catch (const Zyvo::ArgumentNullException& error) {
        EXPECT_STREQ(error.what(), "Eventscheduler context cannot be null");
    }
}

TEST(EventSchedulerTest, ExecutedJobsAreReportedAndDisposedOnce) {
    Fixture f;
    struct CountingJob : ActionJob {
        using ActionJob::ActionJob;
        // Does not call the base version, so the empty handler lists checked at the end are not
        // the work of ActionJob's Dispose.
        void Dispose() override { ++disposed; }
        int disposed = 0;
    };
    auto job = std::make_shared<CountingJob>(&f.context, [] {});
    std::vector<std::string> seen;
    f.engine.OnAnyJobStarted.Add(
        [&](const std::shared_ptr<IJob>& j) { seen.push_back("started " + j->ToString()); });
    f.engine.OnAnyJobFinished.Add([&](const std::shared_ptr<IJob>& j) {
        seen.push_back("finished " + j->ToString() + " disposed " + std::to_string(job->disposed));
    });
    job->SetName("c");
    f.engine.ScheduleJobAt(job, 1);
    f.engine.SetRunning(true);
    // The engine reports the finish before it disposes of the job, so handlers still see an
    // undisposed one. The single disposal shows up after the run.
    EXPECT_EQ(seen, (std::vector<std::string>{"started c", "finished c disposed 0"}));
    EXPECT_EQ(job->disposed, 1);
    EXPECT_EQ(job->JobStarted.Count() + job->JobFinished.Count(), 0u);
}

// The invoker's finished handler sits where it was attached, before the execution: after the handlers
// attached earlier, before those attached while the job runs, also when the job finishes in a later pass.
TEST(EventSchedulerTest, TheInvokersHandlersKeepTheirPlaceForJobsFinishingAtOnceOrLater) {
    for (bool later : {false, true}) {
        SCOPED_TRACE(later ? "finishes later" : "finishes at once");
        Fixture f;
        // Overrides Execute, so the null action is not used. With later set it reports its start
        // and returns, leaving the job in flight until someone calls Finished.
        struct Finishing : ActionJob {
            Finishing(SimContext* context, bool later) : ActionJob(context, nullptr), later(later) {}
            void Execute() override {
                Started();
                if (!later) Finished();
            }
            bool later;
        };
        auto job = std::make_shared<Finishing>(&f.context, later);
        std::vector<std::string> seen;
        job->JobFinished.Add([&](IJob&) { seen.push_back("before"); });
        f.engine.OnAnyJobStarted.Add([&](const std::shared_ptr<IJob>& started) {
            // Attached from the started notification, hence after the invoker's own finished
            // handler is already in the list.
            if (started == job) job->JobFinished.Add([&](IJob&) { seen.push_back("during"); });
        });
        f.engine.OnAnyJobFinished.Add([&](const std::shared_ptr<IJob>& finished) {
            // The job "next" raises the same engine events, so both handlers compare the pointer
            // to pick out the job under test.
            if (finished == job) seen.push_back("engine");
        });
        f.engine.ScheduleJobAt(job, 1);
        f.engine.ScheduleJobAt(f.Job("next"), 2);
        f.engine.SetRunning(true);
        if (later) {
            // The run has gone through "next" and ended while this job was unfinished. The call to
            // Finished below comes from outside any run and must give the same handler order.
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(f.scheduler.JobsInFlight(), 1u);
            job->Finished();
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"before", "engine", "during"}));
        EXPECT_EQ(f.scheduler.JobsInFlight(), 0u);
        // Once the job has finished, the invoker has to detach both handlers; left in place, they
        // would respond again if the job were reused.
        EXPECT_FALSE(job->JobStarted.Contains(&f.scheduler, "JobInvoker.JobStarted"));
        EXPECT_FALSE(job->JobFinished.Contains(&f.scheduler, "JobInvoker.JobFinished"));
    }
}

TEST(EventSchedulerTest, ResetEmptiesTheQueueAndRestartsTheClock) {
    Fixture f;
    f.RenderEvery(0.02);
    f.engine.Run();
    f.clock->Fire(0.5);
    f.engine.ScheduleJobAt(f.Job("dropped"), 1.0);
    f.engine.Pause();
    f.engine.Reset();
    EXPECT_EQ(f.engine.SimulatedTime(), 0.0);
    // Both "dropped" and the maximum-run-time check queued by Run are gone.
    EXPECT_EQ(f.scheduler.Events().Count(), 0u);
    EXPECT_EQ(f.clock->resets, 1);
    EXPECT_EQ(f.clock->id, "EventScheduler_Timer");
    // Without auto-reset each wait brings one notification, which is why the scheduler has to
    // re-arm the clock itself.
    EXPECT_FALSE(f.clock->autoReset);
    // Reset must not subscribe a second time, or one tick would be handled twice.
    EXPECT_EQ(f.clock->OnNewTime.Count(), 1u);
}

}  // namespace
