/*
 * Checks the jobs that are made of other jobs: run in sequence, by priority, side by side, until
 * the first one finishes, or in cycles. A test builds a composite on a JobFixture, runs it through
 * the engine or calls Execute directly, and compares the fixture's log, where an entry is a text,
 * an @ and the simulated time. One comparison therefore checks both order and timing. Without a
 * time scale the engine works through its events before SetRunning or RunJob returns, so the log
 * can be read right after. Tests that call Execute themselves set a time scale of 1 when they need
 * the engine to stay running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/CombinedPriorityJobController.hpp"
#include "simulation/kernel/ConfirmJob.hpp"
#include "simulation/kernel/CyclicalJob.hpp"
#include "simulation/kernel/ORJob.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"
#include "simulation/kernel/tests/JobFixture.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::JobFixture;
using Zyvo::Simulator::Testing::ScopedCapture;
using Log = std::vector<std::string>;

// Notes a composite's reports on its sub-jobs as well.
template <class C>
void WatchSubJobs(JobFixture& f, C& controller) {
    // The handlers keep a reference to the fixture, so the fixture has to outlive the controller's
    // last report.
    controller.OnSubJobStarted.Add(
        [&f](const std::shared_ptr<IJob>& job) { f.Note("sub " + job->ToString() + " started"); });
    controller.OnSubJobFinished.Add(
        [&f](const std::shared_ptr<IJob>& job) { f.Note("sub " + job->ToString() + " finished"); });
}

struct CountingAction : ActionJob {
    using ActionJob::ActionJob;
    // Only counts and does not call the base version, so the test can tell one disposal from none
    // or two.
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

TEST(CombinedJobControllerTest, WithoutSubJobsItCompletesWithinExecute) {
    ScopedCapture log(true);
    JobFixture f;
    // The flag makes the controller finish by itself once its queue is empty. With no sub-jobs
    // that happens inside Execute, after the completion event.
    auto finishing = f.Watch(std::make_shared<CombinedJobController>(&f.context, true), "c");
    finishing->OnProcessingCompleted.Add([&] { f.Note("completed"); });
    finishing->Execute();
    EXPECT_EQ(f.log, (Log{"c started@0", "completed@0", "c finished@0"}));
    EXPECT_TRUE(log->Contains("DebugLog", "CombinedJobController NO_NAME sends ProcessingCompleted "));
    // Without a name the text form falls back to the ID, while the log message above uses NO_NAME.
    EXPECT_EQ(finishing->ToString(), std::to_string(finishing->ID()));
    finishing->Execute();  // a second time does nothing
    EXPECT_EQ(f.log.size(), 3u);

    f.log.clear();
    // Without the flag an empty queue raises only the completion event. The controller stays open,
    // ready for more jobs, until Finish is called.
    auto open = f.Watch(std::make_shared<CombinedJobController>(&f.context, "open"), "o");
    open->OnProcessingCompleted.Add([&] { f.Note("completed"); });
    open->Execute();
    EXPECT_EQ(f.log, (Log{"o started@0", "completed@0"}));
    open->Finish();
    EXPECT_EQ(f.log.back(), "o finished@0");
}

TEST(CombinedJobControllerTest, RunsSubJobsInOrderAndDisposesEach) {
    ScopedCapture log(true);
    JobFixture f;
    auto controller = std::make_shared<CombinedJobController>(&f.context, "steps", true);
    WatchSubJobs(f, *controller);
    std::vector<std::shared_ptr<CountingAction>> jobs;
    for (const char* name : {"a", "b", "c"}) {
        auto job = std::make_shared<CountingAction>(&f.context, [&f, name] { f.Note(name); });
        job->SetName(name);
        jobs.push_back(job);
        controller->AddJob(job);
    }
    // An ignored job still takes its turn: it reports a finish but no start, its action does not
    // run, and it is disposed like the others.
    jobs[1]->SetIgnore(true);
    f.engine.ScheduleJobAt(controller, 1);
    f.engine.SetRunning(true);
    EXPECT_EQ(f.log, (Log{"sub a started@1", "a@1", "sub a finished@1", "sub b finished@1", "sub c started@1",
                          "c@1", "sub c finished@1"}));
    for (const auto& job : jobs) EXPECT_EQ(job->disposed, 1);
    std::vector<std::string> remaining;
    for (const auto& line : log->lines) {
        if (auto at = line.msg.find("Jobs remaining: "); at != std::string::npos)
            remaining.push_back(line.msg.substr(at));
    }
    // The number is what is left after a job has been taken: a leaves b and c, b leaves c, and c
    // leaves nothing. The ignored b is counted too.
    EXPECT_EQ(remaining, (Log{"Jobs remaining: 2", "Jobs remaining: 1", "Jobs remaining: 0"}));
    EXPECT_TRUE(
        log->ContainsPrefix("DebugLog", "CombinedJobController steps will execute next job [a] now at 1\n"));
}

TEST(CombinedJobControllerTest, AddAndInsertOnIdleControllers) {
    JobFixture f;
    f.engine.SetRunning(true);  // nothing queued: finishes, so run again with a far event
    f.engine.Reset();
    f.engine.SetTimeScale(1);
    f.engine.Run();
    // The rest of the test depends on this, because sub-jobs are carried out only while the engine
    // runs.
    ASSERT_TRUE(f.engine.Running());

    auto started = std::make_shared<CombinedJobController>(&f.context, "started");
    // Once executed, a controller with an empty queue runs an added job at once. One that was not
    // executed only queues it, whereas InsertJob sets even such a controller going.
    started->Execute();
    started->AddJob(f.Action("runs at once"));
    auto fresh = std::make_shared<CombinedJobController>(&f.context, "fresh");
    fresh->AddJob(f.Action("only queued"));
    auto inserted = std::make_shared<CombinedJobController>(&f.context, "inserted");
    inserted->InsertJob(f.Action("inserted runs"));
    EXPECT_EQ(f.log, (Log{"runs at once@0", "inserted runs@0"}));
    EXPECT_EQ(fresh->NumberOfRemainingJobs(), 1);
}

TEST(CombinedJobControllerTest, GetNthJob) {
    JobFixture f;
    CombinedJobController controller(&f.context, "q");
    for (const char* name : {"A", "B", "C"}) controller.AddJob(f.Action(name));
    // Positions count from 0, so 1 is the second job and, with three jobs queued, 3 is the first
    // position out of range.
    EXPECT_EQ(controller.GetNthJob(1)->ToString(), "B");
    try {
        controller.GetNthJob(3);
        FAIL();
    } catch (const Zyvo::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "GetNthJob(3) index should be between 0..2");
    }
}

TEST(CombinedJobControllerTest, PreemptingSubJobs) {
    JobFixture f;
    auto controller = std::make_shared<CombinedJobController>(&f.context, "p", true);
    auto first = f.Watch(f.Delay(5), "first");
    auto second = f.Watch(f.Delay(5), "second");
    auto queued = f.Watch(f.Delay(5), "queued");
    controller->AddJob(first);
    controller->AddJob(second);
    controller->AddJob(queued);
    // This job has not started, so it leaves the queue without raising any event and does not
    // appear in the log.
    controller->PreemptJob(queued);  // only removed
    f.engine.ScheduleJobAt(controller, 0.5);
    // A null argument stands for the current job, which at 1 is the first delay, started at 0.5.
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [&] { controller->PreemptJob(nullptr); }),
                           1);
    f.engine.SetRunning(true);
    // The second delay starts in the same instant and runs its full 5 to 6. The first does not
    // report again at 5.5, when its own delay would have ended.
    EXPECT_EQ(f.log, (Log{"first started@0.5", "first preempted@1", "first finished@1", "second started@1",
                          "second finished@6"}));
}

TEST(CombinedJobControllerTest, PreemptingTheControllerFinishesItThroughItsDelayJob) {
    JobFixture f;
    auto controller = f.Watch(std::make_shared<CombinedJobController>(&f.context, "c", true), "c");
    controller->AddJob(f.Delay(5));
    controller->AddJob(f.Action("never"));
    f.engine.ScheduleJobAfter(controller, 0);
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [&] { controller->Preempt(); }), 2);
    f.engine.SetRunning(true);
    // The running delay is cut short at 2 instead of ending at 5, and the controller finishes with
    // it. The queued action is dropped, and the controller raises a finish but no preempted event
    // of its own.
    EXPECT_EQ(f.log, (Log{"c started@0", "c finished@2"}));
}

TEST(CombinedJobControllerTest, AContinuationWhilePausedRunsWhenTheEngineRunsAgain) {
    JobFixture f;
    f.engine.SetTimeScale(1);
    auto controller = std::make_shared<CombinedJobController>(&f.context, "c", true);
    auto confirm = std::make_shared<ConfirmJob>("ok", "");
    controller->AddJob(confirm);
    controller->AddJob(f.Action("next"));
    f.engine.Run();
    controller->Execute();
    f.engine.Pause();
    // This finishes the current sub-job while the engine is paused. The controller must hold back
    // the next job until Run, and must not lose it either.
    confirm->Confirm(true);
    EXPECT_TRUE(f.log.empty());
    f.engine.Run();
    EXPECT_EQ(f.log, (Log{"next@0"}));
}

TEST(CombinedJobControllerTest, AJobThatFinishesAfterLeavingTheSlotIsReportedAsWrong) {
    // Starts but does not finish by itself and cannot be preempted, so the test decides when its
    // finish is raised.
    struct Waiting : IJob {
        void Execute() override { JobStarted.Raise(*this); }
        void Dispose() override {}
        std::string ToString() const override { return "waiting"; }
    };
    ScopedCapture log;
    JobFixture f;
    f.engine.SetTimeScale(1);
    f.engine.Run();
    auto controller = std::make_shared<CombinedJobController>(&f.context, "c");
    auto waiting = std::make_shared<Waiting>();
    controller->AddJob(waiting);
    controller->AddJob(f.Action("next"));
    controller->Execute();
    EXPECT_EQ(controller->Diagnostics(),
              "\nController c current job is:waiting\n jobs in queue for c :\n next");
    controller->PreemptJob(nullptr);  // not preemptable: disposed and dropped from the slot, still running
    EXPECT_EQ(controller->CurrentJob(), nullptr);
    EXPECT_EQ(controller->Diagnostics(), "\nController c has no current job ");
    // The job is no longer in the slot, so its late finish is logged as wrong and must not move
    // the queue on. The action after it appears in the log exactly once.
    waiting->JobFinished.Raise(*waiting);
    EXPECT_TRUE(log->Contains("Log", "CombinedJobController c wrong job finished waiting"));
    EXPECT_EQ(f.log, (Log{"next@0"}));
}

TEST(CombinedPriorityJobControllerTest, TakesTheHighestPriorityFirst) {
    // Adds a priority to an action by implementing IPriorityJob. A plain action lacks that
    // interface and so has no priority of its own.
    struct PriorityAction : ActionJob, IPriorityJob {
        PriorityAction(SimContext* c, std::function<void()> a, std::int32_t p)
            : ActionJob(c, std::move(a)), p(p) {}
        std::int32_t Priority() const override { return p; }
        void SetPriority(std::int32_t value) override { p = value; }
        std::int32_t p;
    };
    JobFixture f;
    auto controller = std::make_shared<CombinedPriorityJobController>(&f.context, "prio");
    controller->AddJob(f.Action("A"));
    controller->AddJob(std::make_shared<PriorityAction>(
        &f.context, [&] { f.Note("B"); }, 5));
    controller->AddJob(std::make_shared<PriorityAction>(
        &f.context, [&] { f.Note("C"); }, 5));
    f.RunJob(controller);
    // A was added first but has no priority, so it comes last. B and C share priority 5 and keep
    // the order in which they were added.
    EXPECT_EQ(f.log, (Log{"B@0", "C@0", "A@0"}));
}

TEST(CompositeJobTest, HundredThousandImmediateSubJobsRunWithoutStackGrowth) {
    JobFixture f;
    auto sequential = std::make_shared<CombinedJobController>(&f.context, "long", true);
    auto parallel = std::make_shared<ParallelCombinedJobController>(&f.context, "wide");
    int runs = 0;
    // The sub-jobs finish immediately, so a controller that started the next one from inside the
    // previous one's finish would nest 100000 calls deep and exhaust the stack. Both kinds have to
    // work through them in a loop.
    for (int i = 0; i < 100000; ++i) {
        sequential->AddJob(std::make_shared<ActionJob>(&f.context, [&] { ++runs; }));
        parallel->AddJob(std::make_shared<ActionJob>(&f.context, [&] { ++runs; }));
    }
    int finished = 0;
    sequential->JobFinished.Add([&](IJob&) { ++finished; });
    parallel->JobFinished.Add([&](IJob&) { ++finished; });
    f.engine.ScheduleJobAt(sequential, 1);
    f.engine.ScheduleJobAt(parallel, 1);
    f.engine.SetRunning(true);
    EXPECT_EQ(runs, 200000);
    // Each composite finishes once, however many sub-jobs it had. The parallel one needs no flag
    // for this.
    EXPECT_EQ(finished, 2);
}

TEST(ParallelCombinedJobControllerTest, RunOrderAndCompletion) {
    JobFixture f;
    auto empty = f.Watch(std::make_shared<ParallelCombinedJobController>(&f.context), "empty");
    empty->OnProcessingCompleted.Add([&] { f.Note("completed"); });
    empty->Execute();
    // An empty parallel controller finishes without raising the completion event, unlike the
    // sequential one, which raises it even when it had no jobs.
    EXPECT_EQ(f.log, (Log{"empty started@0", "empty finished@0"}));

    f.log.clear();
    auto parallel = f.Watch(std::make_shared<ParallelCombinedJobController>(&f.context, "p"), "p");
    parallel->OnProcessingCompleted.Add([&] { f.Note("completed"); });
    parallel->AddJob(f.Action("A"));
    parallel->AddJob(f.Action("B"));
    // Inserting puts C in front of A and B, and that is also the order in which they start.
    parallel->InsertJob(f.Action("C"));
    EXPECT_EQ(parallel->GetNthJob(0)->ToString(), "C");
    EXPECT_EQ(parallel->GetNthJob(2)->ToString(), "B");
    // Past the end the parallel controller answers null, where the sequential one throws.
    EXPECT_EQ(parallel->GetNthJob(3), nullptr);
    // Starting, resetting and running with a time scale leaves the engine running at time 0, so
    // that Execute can be called directly below.
    f.engine.SetRunning(true);
    f.engine.Reset();
    f.engine.SetTimeScale(1);
    f.engine.Run();
    parallel->Execute();
    EXPECT_EQ(f.log, (Log{"p started@0", "C@0", "A@0", "B@0", "completed@0", "p finished@0"}));
    // Once the controller has been executed its list is fixed and removal throws. Before that,
    // only a job it does not know is refused, with a different exception.
    EXPECT_THROW(parallel->RemoveJob(parallel->GetNthJob(0)), Zyvo::InvalidOperationException);
}

TEST(ParallelCombinedJobControllerTest, DelayedStartsAndPreemption) {
    JobFixture f;
    auto parallel = f.Watch(std::make_shared<ParallelCombinedJobController>(&f.context, "p"), "p");
    auto late = f.Watch(f.Delay(1), "late");
    auto waiting = f.Watch(f.Delay(10), "waiting");
    // The second argument is a start delay counted from the controller's own start: the job begins
    // at 2 and, lasting 1, ends at 3.
    parallel->AddJob(late, 2);
    parallel->AddJob(waiting);
    EXPECT_THROW(parallel->AddJob(f.Delay(1), -1), Zyvo::ArgumentOutOfRangeException);
    // A job may be listed only once, even with another delay.
    EXPECT_THROW(parallel->AddJob(late, 3), Zyvo::ArgumentException);
    parallel->PreemptJob(late);  // not running: nothing
    // At 4 this is the last sub-job still open, since the late one ended at 3, so preempting it
    // also finishes the controller.
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [&] { parallel->PreemptJob(waiting); }),
                           4);
    f.RunJob(parallel);
    // The parallel controller does not dispose its sub-jobs, so the preempted delay job's timer still
    // reports at 10.
    EXPECT_EQ(f.log,
              (Log{"p started@0", "waiting started@0", "late started@2", "late finished@3",
                   "waiting preempted@4", "waiting finished@4", "p finished@4", "waiting finished@10"}));
}

TEST(ParallelCombinedJobControllerTest, RemovingAnUnknownJob) {
    JobFixture f;
    ParallelCombinedJobController parallel(&f.context);
    EXPECT_THROW(parallel.RemoveJob(f.Action("x")), Zyvo::KeyNotFoundException);
}

TEST(ORJobTest, EmptyOrJobFinishesWithinExecute) {
    ScopedCapture log(true);
    JobFixture f;
    auto job = f.Watch(std::make_shared<ORJob>(&f.context), "or");
    job->Execute();
    EXPECT_EQ(f.log, (Log{"or started@0", "or finished@0"}));
    EXPECT_TRUE(log->Contains("DebugLog", "CombinedJobController NO_NAME sends ProcessingCompleted "));
    EXPECT_EQ(job->ID(), 1);
    job->AddJob(f.Action("ignored"));
    job->AddAndStartJob(f.Action("queued only"));
    // Of the two jobs added after the finish one is counted, and the log below stays at two
    // entries, so neither has run.
    EXPECT_EQ(job->NumberOfRemainingJobs(), 1);
    EXPECT_TRUE(f.log.size() == 2);
}

TEST(ORJobTest, TheFirstAlternativeToFinishDecides) {
    JobFixture f;
    auto job = f.Watch(std::make_shared<ORJob>(&f.context, "either"), "or");
    auto slow = f.Watch(f.Delay(5), "slow");
    auto fast = f.Watch(f.Delay(2), "fast");
    auto answer = f.Watch(std::make_shared<ConfirmJob>("c", ""), "confirm");
    job->AddJob(slow);
    job->AddJob(fast);
    job->AddJob(answer);
    f.RunJob(job);
    // The shortest delay ends first, at 2. The others are then preempted in the order they were
    // added, each reporting its finish too, and the composite finishes last. The slow delay does
    // not report again at 5.
    EXPECT_EQ(f.log, (Log{"or started@0", "slow started@0", "fast started@0", "confirm started@0",
                          "fast finished@2", "slow preempted@2", "slow finished@2", "confirm preempted@2",
                          "confirm finished@2", "or finished@2"}));
}

TEST(CompositeJobTest, AnOwnerMayReleaseItFromItsOwnFinish) {
    // The owner drops its only reference when the composite finishes, while the composite's own code is still
    // on the stack: inside Execute, or after a sub-job that finished later.
    using Make = std::function<std::shared_ptr<IJob>(JobFixture&, std::vector<std::shared_ptr<IJob>>)>;
    struct Case {
        const char* kind;
        Make make;
    };
    std::vector<Case> cases{
        {"sequential",
         [](JobFixture& f, std::vector<std::shared_ptr<IJob>> jobs) {
             auto c = std::make_shared<CombinedJobController>(&f.context, true);
             for (auto& j : jobs) c->AddJob(j);
             return std::shared_ptr<IJob>(c);
         }},
        {"or",
         [](JobFixture& f, std::vector<std::shared_ptr<IJob>> jobs) {
             auto c = std::make_shared<ORJob>(&f.context);
             for (auto& j : jobs) c->AddJob(j);
             return std::shared_ptr<IJob>(c);
         }},
        {"cyclical",
         [](JobFixture& f, std::vector<std::shared_ptr<IJob>> jobs) {
             // The repeat mode is left at its default, with which the job finishes after one
             // cycle.
             auto c = std::make_shared<CyclicalJob>(&f.context, "once", nullptr, nullptr);
             for (auto& j : jobs) c->AddJob(j);
             return std::shared_ptr<IJob>(c);
         }},
    };
    for (const Case& c : cases) {
        // Without the delay the composite finishes inside Execute. With it, Execute returns first
        // and the finish comes at 1, out of the sub-job's own finish.
        for (bool waitForSubJob : {false, true}) {
            JobFixture f;
            std::vector<std::shared_ptr<IJob>> jobs;
            if (waitForSubJob) jobs.push_back(f.Delay(1));
            jobs.push_back(f.Action("a"));
            std::shared_ptr<IJob> holder = c.make(f, jobs);
            bool finished = false;
            holder->JobFinished.Add([&](IJob&) {
                // Set before the reset, because dropping the last reference may destroy the
                // composite together with this handler.
                finished = true;
                holder.reset();
            });
            // A raw pointer, so that the scheduled action holds no reference. A shared pointer
            // here would keep the composite alive and the test would prove nothing.
            IJob* composite = holder.get();
            f.RunJob(std::make_shared<ActionJob>(&f.context, [composite] { composite->Execute(); }));
            EXPECT_TRUE(finished) << c.kind << waitForSubJob;
            EXPECT_EQ(holder, nullptr) << c.kind << waitForSubJob;
        }
    }
}

TEST(CyclicalJobTest, RepeatModes) {
    struct Case {
        JobRepeatMode mode;
        // A negative value means that the mode is not switched.
        double stopAt;  // switch to NONE then
        Log expected;
    };
    // A cycle lasts 1 + 2 = 3. The switch at 7 falls into the third cycle, from 6 to 9, which
    // still runs to its end before the job finishes. In triggered mode the cycle ends but the job
    // stays open, waiting for a Reset.
    std::vector<Case> cases{
        {JobRepeatMode::NONE, -1, {"cycle started@0", "cycle finished@3", "job finished@3"}},
        {JobRepeatMode::AUTOREPEAT,
         7,
         {"cycle started@0", "cycle finished@3", "cycle started@3", "cycle finished@6", "cycle started@6",
          "cycle finished@9", "job finished@9"}},
        {JobRepeatMode::TRIGGEREDREPEAT, -1, {"cycle started@0", "cycle finished@3"}},
    };
    for (const Case& c : cases) {
        JobFixture f;
        auto job = std::make_shared<CyclicalJob>(&f.context, "press", nullptr, nullptr);
        job->AddJob(f.Delay(1));
        job->AddJob(f.Delay(2));
        job->SetRepeatMode(c.mode);
        job->OnCycleStarted.Add([&] { f.Note("cycle started"); });
        job->OnCycleFinished.Add([&] { f.Note("cycle finished"); });
        job->JobFinished.Add([&](IJob&) { f.Note("job finished"); });
        if (c.stopAt >= 0) {
            f.engine.ScheduleJobAt(
                std::make_shared<ActionJob>(&f.context, [&] { job->SetRepeatMode(JobRepeatMode::NONE); }),
                c.stopAt);
        }
        f.RunJob(job);
        EXPECT_EQ(f.log, c.expected) << static_cast<int>(c.mode);
    }
}

TEST(CyclicalJobTest, ResetRerunsWithoutThePreparationJob) {
    JobFixture f;
    auto job = f.Watch(
        std::make_shared<CyclicalJob>(&f.context, "press", f.Action("prepare"), f.Action("finalize")), "cyc");
    job->AddJob(f.Action("A"));
    job->AddJob(f.Action("B"));
    job->SetRepeatMode(JobRepeatMode::TRIGGEREDREPEAT);
    f.RunJob(job);
    // The index is one past the last listed job, 2 for two jobs, so nothing remains.
    EXPECT_EQ(job->Diagnostics(), "CyclicalJob_press with currentjobindex 2  remaining jobs 0");
    // Puts the engine back to time 0 and keeps it running, so that the job's own Reset can rerun
    // the cycle right away.
    f.engine.Reset();
    f.engine.SetTimeScale(1);
    f.engine.Run();
    job->AddJob(f.Action("ignored"));  // still running: refused
    f.log.clear();
    job->Reset();
    // Reset first preempts the open job and then goes through its list again. The preparation is
    // left out, the finalizing job is not, and the refused job does not show up.
    EXPECT_EQ(f.log, (Log{"cyc preempted@0", "A@0", "B@0", "finalize@0"}));
}

TEST(CyclicalJobTest, RemainingJobsAndIgnoredListedJobs) {
    JobFixture f;
    auto job = std::make_shared<CyclicalJob>(&f.context, "c", nullptr, nullptr);
    auto first = f.Delay(1);
    auto last = f.Action("last");
    std::vector<std::int32_t> remaining{job->NumberOfRemainingJobs()};
    job->AddJob(first);
    job->AddJob(f.Delay(1));
    job->AddJob(last);
    remaining.push_back(job->NumberOfRemainingJobs());
    job->OnSubJobStarted.Add(
        [&](const std::shared_ptr<IJob>&) { remaining.push_back(job->NumberOfRemainingJobs()); });
    // Preempting a listed job that has not started marks it as ignored and keeps it in the list,
    // so it still counts as remaining.
    job->PreemptJob(last);
    f.RunJob(job);
    // 0 before any job is added and 3 after. A job that starts no longer counts, which gives 2 for
    // the first delay and 1 for the second.
    EXPECT_EQ(remaining, (std::vector<std::int32_t>{0, 3, 2, 1}));  // the ignored last job raises no start
    EXPECT_TRUE(f.log.empty());
    EXPECT_THROW(job->GetNthJob(3), Zyvo::ArgumentOutOfRangeException);
}

TEST(CyclicalJobTest, AnAutomaticCycleThatNeverWaitsMovesOnWithTime) {
    JobFixture f;
    auto job = std::make_shared<CyclicalJob>(&f.context, "spin", nullptr, nullptr);
    job->AddJob(f.Action("step"));
    // A cycle that takes no time would repeat forever at the same instant. The next one therefore
    // waits until simulated time moves.
    job->SetRepeatMode(JobRepeatMode::AUTOREPEAT);
    // Does nothing itself but gives the engine a time to move to. The cycle runs at 0, 1 and 2,
    // and the switch at 2 ends it.
    f.engine.ScheduleJobAt(std::make_shared<ActionJob>(&f.context, [] {}), 1);
    f.engine.ScheduleJobAt(
        std::make_shared<ActionJob>(&f.context, [&] { job->SetRepeatMode(JobRepeatMode::NONE); }), 2);
    f.RunJob(job);
    EXPECT_EQ(f.log, (Log{"step@0", "step@1", "step@2"}));
}

}  // namespace
