/*
 * Checks the fixed-speed motor, the accelerating motor, the factory that chooses between them and
 * the jobs that check or await their states. A fixed-speed motor changes speed at once. An
 * accelerating one follows a ramp and schedules an event for its end, so its tests have to run the
 * engine before full speed or standstill is reached. Distance is not pushed by the motor: a caller
 * asks for it with the time elapsed since the last step, which Follow does on each advance of the
 * clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/AcceleratingMotor.hpp"
#include "simulation/flow/Motor.hpp"
#include "simulation/flow/MotorFactory.hpp"
#include "simulation/flow/MotorJobs.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::MotorController;

namespace {

struct MotorTest : ::testing::Test, Testing::FlowFixture {
    // Writes state changes and starts and stops into the shared log with their simulated times, so
    // one comparison covers both order and timing.
    template <class M>
    void Watch(M& motor) {
        motor.OnStarted.Add([this](IMotor&) { Note("started"); });
        motor.OnStopped.Add([this](IMotor&) { Note("stopped"); });
        motor.OnStateChanged.Add([this](IMotor&, const MotorStateEventArgs& e) {
            std::string name = e.CurrentState->ToString();
            // Keeps what follows the last dot of the type name. Without a dot, npos + 1 wraps to 0
            // and the whole name is kept.
            Note(name.substr(name.rfind('.') + 1));
        });
    }
    // Integrates the motor's distance on every advance of the clock, as a controller does.
    double Follow(IMotor& motor) {
        // The handler holds the motor by reference and is not removed, so the motor must outlive
        // every later run of the engine.
        engine.OnTimeChanged.Add([this, &motor](double dt) { travelled += motor.DeltaDistance(dt); });
        return 0;
    }
    // Signed sum of the distances since Follow was called.
    double travelled = 0;
};

}  // namespace

TEST_F(MotorTest, FactoryChoosesByExactTypeName) {
    MotorFactory* factory = MotorFactory::instance();
    EXPECT_EQ(factory, MotorFactory::instance());
    Engine::SimContext other(Engine::SimContext::SimTimeMaster::STAGE3D);
    auto first = factory->Create(&context, "FixedAcceleration");
    Engine::SimContext* kept = factory->Context();
    EXPECT_NE(dynamic_cast<AcceleratingMotor*>(first.get()), nullptr);
    // The match is exact and case-sensitive. Anything else, the empty string included, falls back
    // to the fixed-speed motor and is no error.
    for (const char* type : {"FixedSpeed", "", "fixedacceleration"}) {
        auto motor = factory->Create(&other, type);
        EXPECT_EQ(dynamic_cast<AcceleratingMotor*>(motor.get()), nullptr) << type;
        EXPECT_EQ(std::dynamic_pointer_cast<Motor>(motor)->Context(), &other);
    }
    // A context passed to Create serves that motor only and does not replace the one the factory
    // remembers.
    EXPECT_EQ(factory->Context(), kept);
    // The overload without a context relies on the remembered one, so a null there has to be
    // refused.
    factory->SetContext(nullptr);
    EXPECT_THROW(factory->Create("FixedSpeed"), Zyvo::ArgumentNullException);
    factory->SetContext(kept);
}

TEST_F(MotorTest, FixedSpeedMotor) {
    auto motor = std::make_shared<Motor>(&context);
    Watch(*motor);
    motor->SetSpeed(2);
    EXPECT_EQ(motor->DeltaDistance(1), 0);
    motor->Start();
    EXPECT_TRUE(motor->FullSpeed());
    motor->Backward();
    // Direction shows up as the sign of the distance: 2 * 1.5 = 3, negative when running backward.
    EXPECT_EQ(motor->DeltaDistance(1.5), -3);
    motor->Stop();
    EXPECT_FALSE(motor->Running());
    EXPECT_EQ(motor->DeltaDistance(1), 0);
    motor->Start();
    // The state entry appears once. Stop leaves this motor's state object in place, so the second
    // Start has no change to report.
    EXPECT_EQ(log,
              (std::vector<std::string>{"FullSpeedMotorState@0", "started@0", "stopped@0", "started@0"}));
    EXPECT_EQ(motor->CurrentState()->ToString(), "Zyvo.Simulator.MotorController.FullSpeedMotorState");
}

TEST_F(MotorTest, AcceleratingMotorRampsAndStopsOnItsChecks) {
    auto motor = std::make_shared<AcceleratingMotor>(&context);
    Watch(*motor);
    motor->SetAcceleration(2);
    motor->SetDeceleration(4);
    motor->SetSpeed(4);
    Follow(*motor);
    int accelerating = 0;
    motor->OnAccelerating.Add([&](IMotor&) { ++accelerating; });
    // Splits the ramp into two steps, so the distance has to come out right when integrated
    // piecewise.
    At(0.5, [&] {});  // a step inside the ramp
    motor->Start();
    // The ramp ends at 4 / 2 = 2, given as a time on the simulation clock, which still stands at 0
    // here.
    EXPECT_EQ(motor->NextActionTime, 2);
    RunUntil(3);
    EXPECT_NEAR(travelled, 4 + 4, 1e-9);  // 4 over the ramp, then 1 s at full speed
    EXPECT_TRUE(motor->FullSpeed());
    // Stop only begins the braking; the motor keeps running until the ramp down has ended.
    motor->Stop();  // 4 / 4 = 1 s to stop, 2 more length units
    RunUntil(10);
    EXPECT_NEAR(travelled, 10, 1e-9);
    EXPECT_FALSE(motor->Running());
    EXPECT_EQ(accelerating, 1);
    // The stopped event comes at 4, after the idle state, and not at 3 when Stop was called.
    EXPECT_EQ(log, (std::vector<std::string>{"StartingMotorState@0", "started@0", "FullSpeedMotorState@2",
                                             "StoppingMotorState@3", "IdleMotorState@4", "stopped@4"}));
    EXPECT_EQ(motor->DeltaDistance(0), 0);  // same instant again
}

TEST_F(MotorTest, AccelerationOrDecelerationOfZero) {
    // No acceleration is set, so the default of zero applies and the motor can never leave
    // standstill. It does not claim to accelerate either.
    auto stuck = std::make_shared<AcceleratingMotor>(&context);
    stuck->SetSpeed(3);
    int accelerating = 0;
    stuck->OnAccelerating.Add([&](IMotor&) { ++accelerating; });
    stuck->Start();
    EXPECT_EQ(stuck->CurrentSpeed(), 0);
    EXPECT_EQ(accelerating, 0);
    auto unstoppable = std::make_shared<AcceleratingMotor>(&context);
    unstoppable->SetAcceleration(1);
    unstoppable->SetSpeed(1);
    unstoppable->Start();
    // The ramp up takes 1 / 1 = 1 s, so the motor is at full speed when it is told to stop.
    RunUntil(2);
    unstoppable->Stop();
    // With zero deceleration a stop can never complete, so the motor stays running at its speed.
    EXPECT_TRUE(unstoppable->Running());
    EXPECT_EQ(unstoppable->CurrentSpeed(), 1);
}

TEST_F(MotorTest, RaisingTheTargetStartsANewRampThatClosesOnItsOwnCheck) {
    auto motor = std::make_shared<AcceleratingMotor>(&context);
    motor->SetAcceleration(1);
    motor->SetDeceleration(1);
    motor->SetSpeed(1);
    Follow(*motor);
    int accelerating = 0;
    motor->OnAccelerating.Add([&](IMotor&) { ++accelerating; });
    motor->Start();
    RunUntil(2);
    // Going from 1 to 3 at 1 per second takes 2 s, so the new ramp lasts from 2.5 to 4.5 and the
    // step at 3.3 falls within it.
    At(2.5, [&] { motor->SetSpeed(3); });
    At(3.3, [&] {});  // a step in the middle of the new ramp
    RunUntil(10);
    // The count stays at one across both ramps.
    EXPECT_EQ(accelerating, 1);
    EXPECT_EQ(motor->CurrentSpeed(), 3);
    EXPECT_TRUE(motor->FullSpeed());
    // 0.5 over the first ramp, 1.5 at 1, 2 over the second ramp, 5.5 at 3.
    EXPECT_NEAR(travelled, 0.5 + 1.5 + 4 + 16.5, 1e-9);
}

TEST_F(MotorTest, DeltaDistanceRefusesAWrongInterval) {
    auto motor = std::make_shared<AcceleratingMotor>(&context);
    motor->SetAcceleration(1);
    motor->SetSpeed(1);
    motor->Start();
    RunUntil(0.5);
    // 0.5 s have passed since the motor started, so an interval of 0.2 does not match the clock.
    EXPECT_THROW(motor->DeltaDistance(0.2), Zyvo::ArgumentException);
    // The refused call used up nothing: the full interval still gives 0.5 * 1 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(motor->DeltaDistance(0.5), 0.125, 1e-12);
}

TEST_F(MotorTest, KinematicQueries) {
    AcceleratingMotor motor(&context);
    motor.SetAcceleration(2);
    motor.SetDeceleration(4);
    motor.SetSpeed(4);
    // From rest to 4 at 2 per second takes 2 s and covers 4 * 2 / 2 = 4. Braking at 4 per second
    // takes 1 s and covers 2.
    EXPECT_EQ(motor.MaxTimeToStart(), 2);
    EXPECT_EQ(motor.MaxDistanceToStart(), 4);
    EXPECT_EQ(motor.MaxTimeToStop(), 1);
    EXPECT_EQ(motor.MaxDistanceToStop(), 2);
    EXPECT_EQ(motor.RemainingAccelerationTime(), 2);
    EXPECT_EQ(motor.RemainingAccelerationDistance(), 4);
    // Distance 1 lies inside the ramp, 0.5 * 2 * 1 * 1. For 8, the ramp covers 4 in 2 s and the
    // other 4 take 1 s at full speed.
    EXPECT_EQ(motor.TimeForDistanceFromCurrentSpeed(1), 1);
    EXPECT_EQ(motor.TimeForDistanceFromCurrentSpeed(8), 3);
    EXPECT_EQ(motor.RemainingAccelerationTimeToStopAfterDistance(2), 1);  // peak sqrt(4) = 2
    EXPECT_EQ(motor.DistanceToStop(), 0);
    // The motor was never started, so the check for a scheduled deceleration finds it in the wrong
    // condition.
    EXPECT_THROW(motor.CheckScheduledStartDeceleratingEvent(), Zyvo::ArgumentException);
}

TEST_F(MotorTest, StateChangesAreReportedAlsoForTheSameKind) {
    auto motor = std::make_shared<Motor>(&context);
    motor->SetSpeed(1);
    int changes = 0;
    motor->OnStateChanged.Add([&](IMotor&, const MotorStateEventArgs& e) {
        ++changes;
        EXPECT_NE(e.PreviousState, e.CurrentState);
    });
    motor->SetCurrentState(std::make_shared<AcceleratingMotorState>(motor.get()));
    motor->CurrentState()->UpdateState();  // running false: idle
    motor->SetCurrentState(std::make_shared<AcceleratingMotorState>(motor.get()));
    motor->Start();  // running true with v = V: full speed
    // One change each for setting the state, falling to idle, setting it again and reaching full
    // speed.
    EXPECT_EQ(changes, 4);
}

TEST_F(MotorTest, SpeedCheckJobs) {
    auto motor = std::make_shared<AcceleratingMotor>(&context);
    motor->SetAcceleration(1);
    motor->SetSpeed(3);
    motor->Start();
    RunUntil(4);
    // The motor has been at 3 since t = 3. The check allows a small deviation: 0.00005 passes,
    // 0.001 below does not.
    ReachPeakSpeedEventsJob fine(motor, 3.00005);
    int finished = 0;
    fine.JobFinished.Add([&](Engine::IJob&) { ++finished; });
    fine.Execute();
    EXPECT_EQ(finished, 1);
    ReachPeakSpeedEventsJob off(motor, 3.001);
    off.JobFinished.Add([&](Engine::IJob&) { ++finished; });
    try {
        off.Execute();
        FAIL();
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "CheckScheduledSpeedReachedEvent should be at speed 3.001 but is at 3");
    }
    // A failed check throws before the job reports itself finished, so the count is still that of
    // the first job.
    EXPECT_EQ(finished, 1);
    StartDecleratingJob decelerating(motor);
    decelerating.Preempt();
    EXPECT_NO_THROW(decelerating.Execute());  // preempted: a no-op
    EXPECT_EQ(decelerating.ToString(), "StartDecleratingJob " + motor->Name());
}

TEST_F(MotorTest, WaitForMotorStoppedFinishesOnce) {
    auto motor = std::make_shared<AcceleratingMotor>(&context);
    motor->SetAcceleration(1);
    motor->SetDeceleration(1);
    motor->SetSpeed(1);
    auto idle = std::make_shared<WaitForMotorStoppedJob>(motor);
    int idleFinished = 0;
    idle->JobFinished.Add([&](Engine::IJob&) { ++idleFinished; });
    // The motor stands still already, so there is nothing to wait for and the job finishes within
    // Execute.
    idle->Execute();
    EXPECT_EQ(idleFinished, 1);

    motor->Start();
    RunUntil(2);
    auto wait = std::make_shared<WaitForMotorStoppedJob>(motor);
    int finished = 0;
    wait->JobFinished.Add([&](Engine::IJob&) { ++finished; });
    wait->Execute();
    EXPECT_EQ(finished, 0);
    // Preempting a waiting job counts as finishing it. The real stop, 1 s after Stop, must then
    // find nothing left to report.
    wait->Preempt();
    EXPECT_EQ(finished, 1);
    motor->Stop();
    RunUntil(5);
    EXPECT_FALSE(motor->Running());
    EXPECT_EQ(finished, 1);  // not a second time
}
