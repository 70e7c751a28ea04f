/*
 * Runs the small job classes and the engine timer on a JobFixture and compares its log. An entry
 * joins a text and the simulated time, as in "elapsed@5", so an expected log fixes both the order
 * and the moment of what happened. Jobs passed through Watch also log when they start, are
 * preempted and finish. Some tests queue helper jobs that preempt, restart or undo another job at
 * a chosen time, and others call the job directly, without a run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/BasePreemptableJob.hpp"
#include "simulation/kernel/ConfirmJob.hpp"
#include "simulation/kernel/EventScheduler.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "simulation/kernel/LogJob.hpp"
#include "simulation/kernel/PauseEngineJob.hpp"
#include "simulation/kernel/RepeatingActionJob.hpp"
#include "simulation/kernel/ReversibleActionJob.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"
#include "simulation/kernel/TransitionJob.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"
#include "simulation/kernel/tests/JobFixture.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::JobFixture;
using Zyvo::Simulator::Testing::ScopedCapture;
using Log = std::vector<std::string>;

TEST(SimEngineTimerTest, ElapsesByTheSchedulerAndPreemptingDoesNotWithdrawIt) {
    JobFixture f;
    auto timer = std::make_shared<SimEngineTimer>(&f.context, 5);
    timer->OnTimerElapsed.Add([&](SimEngineTimer&) { f.Note("elapsed"); });
    timer->OnTimerPreempted.Add([&](SimEngineTimer&) { f.Note("preempted"); });
    auto negative = std::make_shared<SimEngineTimer>(&f.context, -1);
    // A negative delay does not elapse at all, so this text must be absent from the log.
    negative->OnTimerElapsed.Add([&](SimEngineTimer&) { f.Note("never"); });
    auto immediate = std::make_shared<SimEngineTimer>(&f.context, 0);
    immediate->OnTimerElapsed.Add([&](SimEngineTimer&) { f.Note("zero"); });

    timer->Start();
    negative->Start();
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context,
                                                       [&] {
                                                           timer->Preempt();
                                                           immediate->Start();
                                                       }),
                           1);
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [&] { timer->Start(); }), 2);
    f.engine.SetRunning(true);
    // The start at 0 elapses at 5 although the timer was preempted at 1: preempting reports but
    // does not withdraw the queued expiry. The start at 2 adds a second expiry at 2 + 5 = 7. The
    // zero delay elapses at 1, the time of its Start.
    EXPECT_EQ(f.log, (Log{"preempted@1", "zero@1", "elapsed@5", "elapsed@7"}));
    // Both times belong to the latest start, not to the first one.
    EXPECT_EQ(timer->StartedTime(), 2);
    EXPECT_EQ(timer->CompletionTime(), 7);
}

TEST(SimEngineTimerTest, TheSchedulersStartTimerNeedsAPositiveDelay) {
    JobFixture f;
    auto timer = std::make_shared<SimEngineTimer>(&f.context, 0);
    f.engine.Scheduler().StartTimer(timer);
    // The scheduler's StartTimer queues nothing for a delay of 0, unlike the timer's own Start,
    // which elapses at once.
    EXPECT_EQ(f.engine.Scheduler().Events().Count(), 0u);
    timer->Delay = 2;
    f.engine.Scheduler().StartTimer(timer);
    ASSERT_EQ(f.engine.Scheduler().Events().Count(), 1u);
    // Attached after the timer was started and still called, since the handlers are looked up at
    // expiry.
    timer->OnTimerElapsed.Add([&](SimEngineTimer&) { f.Note("elapsed"); });
    std::vector<std::string> reported;
    f.engine.OnAnyJobFinished.Add(
        [&](const std::shared_ptr<IJob>& job) { reported.push_back(job->ToString()); });
    f.engine.SetRunning(true);
    EXPECT_EQ(f.log, (Log{"elapsed@2"}));
    // The expiry runs as a job of its own, so the engine reports it like other jobs.
    EXPECT_EQ(reported, (Log{"Zyvo.Simulator.Engine.ExpireTimerJob"}));
}

TEST(SimpleJobTest, LogJobWritesTheTimeThenTheMessage) {
    ScopedCapture log;
    JobFixture f;
    f.engine.ScheduleJobAt(std::make_shared<LogJob>(&f.context, "valve open"), 1.5);
    f.engine.SetRunning(true);
    EXPECT_TRUE(log->Contains("Log", "1.5seconds:valve open"));
    // A null context is fine here because the job is not run.
    EXPECT_EQ(LogJob(nullptr, "x").ToString(), "LogJob  x");
}

TEST(SimpleJobTest, PauseEngineJobHasTheLowestPriorityAndPauses) {
    JobFixture f;
    auto pause = std::make_shared<PauseEngineJob>(&f.context);
    pause->SetPriority(5);
    // The setter has no effect, so the pause stays behind other jobs of its time.
    EXPECT_EQ(pause->Priority(), std::numeric_limits<std::int32_t>::min());
    f.engine.ScheduleJobAt(pause, 1);
    f.engine.ScheduleJobAt(f.Action("same time"), 1);
    f.engine.ScheduleJobAt(f.Action("later"), 2);
    f.engine.SetRunning(true);
    // The pause was queued first, yet "same time" runs before it. The job at 2 is left in the
    // queue because the engine has stopped.
    EXPECT_EQ(f.log, (Log{"same time@1"}));
    EXPECT_FALSE(f.engine.Running());
}

TEST(SimpleJobTest, RepeatingActionJob) {
    struct Case {
        double delay;
        std::int32_t maxRepeats;
        Log expected;
    };
    // The maximum counts repeats after the first run: 2 with a delay of 5 gives three runs, at 0,
    // 5 and 10. The job finishes once, after the last run and without a further delay. With delay
    // 0 the repeats share one time.
    for (const Case& c :
         {Case{5, 0, {"run@0", "finished@0"}}, Case{5, 2, {"run@0", "run@5", "run@10", "finished@10"}},
          Case{0, 1, {"run@0", "run@0", "finished@0"}}}) {
        JobFixture f;
        auto job = std::make_shared<RepeatingActionJob>(
            &f.context, [&] { f.Note("run"); }, c.delay, c.maxRepeats);
        job->JobFinished.Add([&](IJob&) { f.Note("finished"); });
        f.RunJob(job);
        EXPECT_EQ(f.log, c.expected) << c.maxRepeats;
    }
    JobFixture f;
    EXPECT_THROW(RepeatingActionJob(
                     &f.context, [] {}, -1, 2),
                 Zyvo::ArgumentOutOfRangeException);
    // A maximum of -1 means unbounded. Combined with a delay of 0 it would repeat at the same
    // instant forever, so the constructor refuses it.
    EXPECT_THROW(RepeatingActionJob(
                     &f.context, [] {}, 0, -1),
                 Zyvo::ArgumentException);
    // Unbounded with a delay: repeats until StopRepeat, read after each run.
    int runs = 0;
    std::shared_ptr<RepeatingActionJob> endless;
    // The flag turns true in the fourth run. Runs fall at 0, 1, 2 and 3, so time ends at 3. The
    // pointer is captured by reference to keep the job from owning itself.
    endless = std::make_shared<RepeatingActionJob>(
        &f.context, [&] { endless->StopRepeat = ++runs == 4; }, 1, -1);
    f.RunJob(endless);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(f.Now(), 3);
    endless.reset();
}

TEST(SimpleJobTest, ReversibleActionJobUndoesThroughTheEngine) {
    JobFixture f;
    auto job = std::make_shared<ReversibleActionJob>(
        &f.context, [&] { f.Note("do"); }, [&] { f.Note("undo"); });
    job->JobUndo.Add([&](IJob&) { f.Note("undone"); });
    f.engine.ScheduleJobAt(job, 1);
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [&] { job->Undo(); }), 2);
    f.engine.SetRunning(true);
    // The undo action runs before the JobUndo handlers, and both happen at the time of the Undo
    // call, not at the time of the original run.
    EXPECT_EQ(f.log, (Log{"do@1", "undo@2", "undone@2"}));
    EXPECT_TRUE(job->ToString().starts_with("ReversibleActionJob  "));
}

TEST(SimpleJobTest, PreemptableBaseOnlyReportsThePreemption) {
    JobFixture f;
    auto job = f.Watch(std::make_shared<BasePreemptableJob>(&f.context), "base");
    job->Preempt();
    // Preempting the base class does not finish the job: no "finished" entry follows, unlike the
    // delay job below.
    EXPECT_EQ(f.log, (Log{"base preempted@0"}));
    EXPECT_EQ(job->ToString(), "Zyvo.Simulator.Engine.BasePreemptableJob");
}

TEST(WaitingJobTest, DelayAndInfoJobs) {
    struct Case {
        double delay;
        double preemptAt;  // negative: never
        Log expected;
    };
    // Delays of zero and below finish at the start. A preempted job also finishes, straight after
    // the preemption at 1, and its original end at 2 adds no second entry.
    for (const Case& c :
         {Case{-1, -1, {"d started@0", "d finished@0"}}, Case{0, -1, {"d started@0", "d finished@0"}},
          Case{2, -1, {"d started@0", "d finished@2"}},
          Case{2, 1, {"d started@0", "d preempted@1", "d finished@1"}}}) {
        JobFixture f;
        auto job = f.Watch(f.Delay(c.delay), "d");
        if (c.preemptAt >= 0)
            f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [job] { job->Preempt(); }),
                                   c.preemptAt);
        f.RunJob(job);
        EXPECT_EQ(f.log, c.expected) << c.delay;
    }
    EXPECT_EQ(DelayJob(nullptr, 2.5).ToString(), "DelayJob waiting for 2.5 seconds.");
    JobFixture f;
    auto info = f.Watch(std::make_shared<InfoJob>("Open the valve", &f.context, "Step 1", 3), "i");
    EXPECT_EQ(info->ToString(), "Infojob  Open the valve");
    f.RunJob(info);
    // The last constructor argument is the time the job waits: started at 0, finished at 3.
    EXPECT_EQ(f.log, (Log{"i started@0", "i finished@3"}));
}

TEST(WaitingJobTest, TransitionJobCallsItsCallbackAfterTheDelay) {
    JobFixture f;
    auto job = f.Watch(std::make_shared<TransitionJob>(&f.context, "door", "open", 1.5), "t");
    // May be set after construction because the job calls it when the delay ends, and it does so
    // before reporting its finish.
    job->Transition = [&](const std::string& id, const std::string& state) { f.Note(id + "=" + state); };
    f.RunJob(job);
    EXPECT_EQ(f.log, (Log{"t started@0", "door=open@1.5", "t finished@1.5"}));
}

TEST(WaitingJobTest, ConfirmJob) {
    JobFixture f;
    auto job = f.Watch(std::make_shared<ConfirmJob>("c", "Is the valve closed?"), "c");
    const char* notFinished = "The confirmjob is not finished, can not supply a valid confirmation.";
    auto expectError = [&] {
        try {
            (void)job->ConfirmationValue();
            ADD_FAILURE();
        } catch (const Zyvo::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), notFinished);
        }
    };
    job->Execute();
    // The job has started but is still waiting for an answer, so reading the value throws.
    expectError();
    job->Confirm(false);
    // An answer of false is a valid result, distinct from having no answer.
    EXPECT_FALSE(job->ConfirmationValue());
    job->Preempt();
    // Preempting after the finish takes the answer back, so reading throws again. It also reports
    // a second finish, which is why "c finished" appears twice in the log.
    expectError();
    EXPECT_EQ(f.log, (Log{"c started@0", "c finished@0", "c preempted@0", "c finished@0"}));
    job->Dispose();
    // Dispose drops the handlers that Watch attached as well.
    EXPECT_EQ(job->JobFinished.Count() + job->JobStarted.Count() + job->JobPreempted.Count(), 0u);
}

}  // namespace
