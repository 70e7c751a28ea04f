/*
 * Drives movement controllers and their jobs through simulated time and compares the outcome with
 * arrival times worked out by hand. Handlers write short notes that the log stamps with the
 * simulation time, so "reached@7" is an arrival at 7. A test builds its objects, queues later
 * actions with At and then lets RunUntil advance the clock. Where the log is compared as a whole,
 * the order of notes within one instant counts as much as their times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/AcceleratingMotor.hpp"
#include "simulation/flow/AcceleratingMovementJob.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/flow/MovementJobs.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/flow/WaitForLoadAtPoint.hpp"
#include "simulation/flow/XYMovementController.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::MovementController;
using Zyvo::Simulator::Mathematics::Vector2;
using Zyvo::Simulator::MotorController::AcceleratingMotor;
using Zyvo::Simulator::MovementContoller::AcceleratingMovementJob;
using Zyvo::Simulator::MovementContoller::WaitForLoadAtPoint;

namespace {

// Shared set-up for the tests below. The handlers capture this and write to the fixture's log, so
// a controller or job wired here must not raise events once the fixture is gone.
struct MovementJobTest : ::testing::Test, Testing::FlowFixture {
    std::shared_ptr<SimpleFloatMovementController> Controller(const std::string& type, float speed) {
        auto c = std::make_shared<SimpleFloatMovementController>(&context, type);
        c->SetSpeed(speed);
        c->OnDestinationReached.Add([this](SimpleMovementController<float>&) { Note("reached"); });
        return c;
    }
    // Acceleration and deceleration 1, target speed 2.
    std::shared_ptr<SimpleFloatMovementController> Accelerating() {
        auto c = Controller("FixedAcceleration", 2);
        c->SetAcceleration(1);
        // Deceleration is set on the concrete motor, not through the controller, so the type
        // string passed above has to be one that yields an AcceleratingMotor.
        std::dynamic_pointer_cast<AcceleratingMotor>(c->Motor())->SetDeceleration(1);
        c->Motor()->OnStopped.Add([this](MotorController::IMotor&) { Note("stopped"); });
        return c;
    }
    // The name is captured by value because the handlers run long after this call has returned.
    // Notes cover only what happens after subscribing: a job watched midway shows no "started".
    void Watch(Engine::IJob& job, const std::string& name) {
        job.JobStarted.Add([this, name](Engine::IJob&) { Note(name + " started"); });
        job.JobFinished.Add([this, name](Engine::IJob&) { Note(name + " finished"); });
    }
};

}  // namespace

// The plans of the accelerating motor, from standstill and when the destination changes on the way.
TEST_F(MovementJobTest, AcceleratingPlansStopOnTheDestination) {
    // One journey from position 0 at target speed 2. A stopAt of 0 marks the row whose end time is
    // irrational and is computed in the loop instead.
    struct Case {
        const char* name;
        float destination;
        double changeAt;  // 0: no change
        float changeTo;
        double stopAt;
        float end;
    };
    // Speeding up to 2 takes 2 s and covers 2 units, and braking mirrors it. Over 10 units that
    // leaves 6 to cruise, 3 s, hence 7. Third row: at 1 the position is 0.5 and the speed 1; 1 s
    // more of acceleration, 0.5 s of cruise and 2 s of braking end at 4.5. Fourth row: from 4 at
    // time 3 it brakes to 6 at 5, then needs 4 s back to 2. Last row: at 6 it is at 9.5 with speed
    // 1, peaks at sqrt(3) and brakes.
    const Case cases[] = {
        {"long: accelerate 2 s, cruise 3 s, brake 2 s", 10, 0, 0, 7, 10},
        {"short: peak speed 1 after 1 s", 1, 0, 0, 2, 1},
        {"shorter while accelerating", 10, 1, 5, 4.5, 5},
        {"behind while cruising: brake, turn, go back", 10, 3, 2, 9, 2},
        {"further while braking: accelerate again", 10, 6, 12, 0, 12},  // rests at 5 + 2 * sqrt(3)
    };
    // The second pass adds empty events every 0.25 s. They stop the clock between the plan's own
    // events, and the results must not depend on that.
    for (double tick : {0.0, 0.25}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tick > 0 ? ", with render ticks" : ""));
            Testing::ScopedCapture capture;
            // A fresh fixture per case starts the clock at 0 with an empty log; the test's own
            // fixture stays unused. The controller is declared after it and so is destroyed first.
            Testing::FlowFixture run;
            auto controller =
                std::make_shared<SimpleFloatMovementController>(&run.context, "FixedAcceleration");
            controller->SetSpeed(2);
            controller->SetAcceleration(1);
            std::dynamic_pointer_cast<AcceleratingMotor>(controller->Motor())->SetDeceleration(1);
            controller->OnDestinationReached.Add(
                [&](SimpleMovementController<float>&) { run.Note("reached"); });
            controller->SetCurrentDestination(c.destination);
            controller->SetEnabled(true);
            if (c.changeAt > 0) run.At(c.changeAt, [&] { controller->SetCurrentDestination(c.changeTo); });
            // The test on tick inside the condition keeps the loop from running for ever when tick
            // is 0.
            for (double t = tick; tick > 0 && t < 20; t += tick) run.At(t, [] {});
            run.RunUntil(20);
            EXPECT_NEAR(controller->CurrentPos(), c.end, controller->Tolerance());
            // A changed destination must still give a single arrival, and the assertion also
            // guards the access to the first entry below.
            ASSERT_EQ(run.log.size(), 1u);
            double expected = c.stopAt > 0 ? c.stopAt : 5 + 2 * std::sqrt(3.0);
            // The time is cut out of the note after the '@' and compared as a number, since the
            // irrational case has no exact text to match.
            EXPECT_NEAR(*Zyvo::ParseDouble(run.log[0].substr(run.log[0].find('@') + 1)), expected, 1e-9);
            EXPECT_FALSE(controller->Motor()->Running());
            EXPECT_EQ(controller->MovementJob(), nullptr);
            EXPECT_FALSE(capture->ContainsPrefix("ErrorLog", "CheckScheduledDestinationReachedEvent"));
        }
    }
}

TEST_F(MovementJobTest, TheLongPlanBrakesFiveSecondsAfterTheStart) {
    auto c = Accelerating();
    c->SetCurrentDestination(10);
    c->SetEnabled(true);
    RunUntil(0.1);
    // The test keeps its own pointer because the controller drops its plan on arrival, as the
    // previous test checks with nullptr.
    std::shared_ptr<AcceleratingMovementJob> plan = c->MovementJob();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->ToString(), "AcceleratingMovementJob_");
    EXPECT_EQ(plan->TimeToAccelerate(), 2);
    RunUntil(4.9);
    EXPECT_TRUE(c->Motor()->FullSpeed());
    RunUntil(5.1);
    EXPECT_FALSE(c->Motor()->FullSpeed());
    // The value is counted from the end of the acceleration: 2 s of speeding up plus these 3 s of
    // cruise put the start of braking at 5, between the two FullSpeed checks.
    EXPECT_EQ(plan->TimeToStartDecelerating(), 3);
    RunUntil(10);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped@7", "reached@7"}));
}

TEST_F(MovementJobTest, ADestinationChangePreemptsThePlanWithoutItsCheck) {
    auto c = Accelerating();
    c->SetCurrentDestination(10);
    c->SetEnabled(true);
    RunUntil(0.5);
    std::shared_ptr<AcceleratingMovementJob> plan = c->MovementJob();
    // The plan is already under way at 0.5, so its start is not in the log.
    Watch(*plan, "plan");
    plan->JobPreempted.Add([this](Engine::IJob&) { Note("plan preempted"); });
    At(1, [&] { c->SetCurrentDestination(5); });
    RunUntil(1);
    EXPECT_TRUE(plan->Preempted());
    EXPECT_TRUE(c->Motor()->Running());
    EXPECT_NE(c->MovementJob(), plan);
    // A preempted plan also raises JobFinished, and does so before JobPreempted. No "reached"
    // appears, and the motor runs on under a new plan.
    EXPECT_EQ(log, (std::vector<std::string>{"plan finished@1", "plan preempted@1"}));
}

TEST_F(MovementJobTest, WithoutAccelerationThePlanIsEmptyAndTheCheckCorrects) {
    Testing::ScopedCapture capture;
    // Acceleration is left unset on purpose, unlike in Accelerating(). The arrival check then
    // comes at time 0 with the position still 0, logs the error and puts the controller on 4.
    auto c = Controller("FixedAcceleration", 2);
    c->SetCurrentDestination(4);
    c->SetEnabled(true);
    RunUntil(1);
    EXPECT_TRUE(capture->Contains(
        "ErrorLog", "CheckScheduledDestinationReachedEvent should be at destination 4 but is at 0"));
    EXPECT_EQ(c->CurrentPos(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"reached@0"}));
}

TEST_F(MovementJobTest, LinearMovementJobEnablesAndFinishesOnArrival) {
    auto c = Controller("FixedSpeed", 1);
    auto job = std::make_shared<LinearMovementJob>(3.0f, c);
    EXPECT_EQ(job->ToString(), "LinearMovementJob to dest 3");
    Watch(*job, "job");
    // The controller is never enabled by the test, so the job has to do it. Started at 1 with 3
    // units to go at speed 1, it arrives at 4.
    At(1, [&] { job->Execute(); });
    RunUntil(10);
    EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"job started@1", "reached@4", "job finished@4"}));
    // Without a controller it starts and waits for ever.
    LinearMovementJob idle(1, nullptr);
    Watch(idle, "idle");
    // The clock already stands at 10 and Execute raises the start directly, so the note is there
    // without another RunUntil.
    idle.Execute();
    EXPECT_EQ(log.back(), "idle started@10");
}

TEST_F(MovementJobTest, SimpleMovementJobFinishesOnTheNextArrivalWhateverItWasFor) {
    auto c = Controller("FixedSpeed", 1);
    c->SetCurrentDestination(2);
    auto job = std::make_shared<SimpleMovementJob>(c, 5.0f);
    Watch(*job, "job");
    job->Execute();  // the controller is not enabled: nothing moves yet
    // Executing the job replaces the earlier destination 2 with its own 5, even while the
    // controller is disabled.
    EXPECT_EQ(c->CurrentDestination(), 5);
    RunUntil(3);
    EXPECT_EQ(c->CurrentPos(), 0);
    At(4, [&] {
        // The destination changes again to 1, one unit away at speed 1, so the arrival comes at 5.
        // The job ends there although it had asked for 5.
        c->SetCurrentDestination(1);
        c->SetEnabled(true);
    });
    RunUntil(10);
    EXPECT_EQ(log, (std::vector<std::string>{"job started@0", "reached@5", "job finished@5"}));
}

TEST_F(MovementJobTest, XYMovementJobToWhereTheControllerStandsFinishesAtOnce) {
    Testing::ScopedCapture capture;
    auto xy = std::make_shared<XYMovementController>(&context);
    for (int axis = 0; axis < 2; ++axis) {
        auto c = std::make_shared<SimpleFloatMovementController>(&context, "FixedSpeed");
        c->SetSpeed(1);
        axis == 0 ? xy->SetXMovementController(c) : xy->SetYMovementController(c);
    }
    xy->SetEnabled(true);
    xy->SetCurrentDestination(Vector2(1, 1));
    RunUntil(5);
    log.clear();
    // No time passes after this call, so both axes still stand at (1, 1) when the job asks for
    // that very point.
    xy->SetCurrentDestination(Vector2(3, 0));
    auto back = std::make_shared<XYMovementJob>(xy, Vector2(1, 1));
    Watch(*back, "job");
    back->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"job started@5", "job finished@5"}));
    EXPECT_TRUE(capture->Contains("Log", "Executing XYMovementJob with destination {X:1 Y:1}"));
    EXPECT_EQ(back->ToString(), "Zyvo.Simulator.MovementController.XYMovementJob");
}

TEST_F(MovementJobTest, WaitForLoadAtPoint) {
    auto point = std::make_shared<Model::LoadControlPoint>(&context, "P");
    auto load = std::make_shared<Load::BaseLoad>(&context, "L");
    auto other = std::make_shared<Load::BaseLoad>(&context, "O");

    auto any = std::make_shared<WaitForLoadAtPoint>(&context, point);
    EXPECT_EQ(any->ToString(), "WaitForLoadAtPoint Empty");
    Watch(*any, "any");
    // The load is at the point before the job starts, so the job finishes within Execute, without
    // the clock moving.
    point->InsertLoad(other);
    any->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"any started@0", "any finished@0"}));
    point->ReleaseLoad();

    log.clear();
    auto mine = std::make_shared<WaitForLoadAtPoint>(&context, load, point);
    EXPECT_EQ(mine->ToString(), "WaitForLoadAtPoint L waiting at P");
    mine->SetMaxWaitingTime(5);
    Watch(*mine, "mine");
    mine->Execute();
    // The wrong load at 1 must not end the wait; the right one at 2 does.
    At(1, [&] { point->InsertLoad(other); });
    At(2, [&] { point->InsertLoad(load); });
    // A second arrival of the awaited load, and the time limit that would have run out at 5, must
    // not finish the job again.
    At(3, [&] {
        point->InsertLoad(other);
        point->InsertLoad(load);
    });
    RunUntil(10);
    EXPECT_EQ(log, (std::vector<std::string>{"mine started@0", "mine finished@2"}));

    log.clear();
    auto late = std::make_shared<WaitForLoadAtPoint>(&context,
                                                     std::make_shared<Load::BaseLoad>(&context, "N"), point);
    late->SetMaxWaitingTime(5);
    Watch(*late, "late");
    // The awaited load never comes, so the job ends by its limit at 11 + 5 = 16. JobFinished is
    // raised for a timeout just as for an arrival.
    At(11, [&] { late->Execute(); });
    RunUntil(20);
    EXPECT_EQ(log, (std::vector<std::string>{"late started@11", "late finished@16"}));
}
