/*
 * Checks the controller that drives a position towards a destination with a motor, and the encoder
 * that maps distances to integer values. Setting a destination and enabling the controller starts
 * the motor and schedules the arrival; clock steps move the position in between. The arrival event
 * then checks the position, sets it exactly and reports it. Tests read the log for the arrival
 * time and CurrentPos for the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/DistanceEncoders.hpp"
#include "simulation/flow/IntCalculator.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::MovementController;
using Zyvo::Util::Calc::IntCalculator;
using Zyvo::Util::Calc::LinearDistanceEncoder;

namespace {

struct ControllerTest : ::testing::Test, Testing::FlowFixture {
    // Uses the fixed-speed motor, so travel time is simply distance over speed. Arrivals are the
    // only entries these tests put in the log.
    std::unique_ptr<SimpleFloatMovementController> Controller(float speed) {
        auto c = std::make_unique<SimpleFloatMovementController>(&context, "FixedSpeed");
        c->SetSpeed(speed);
        c->OnDestinationReached.Add([this](SimpleMovementController<float>&) { Note("reached"); });
        return c;
    }
    // Advances the clock in steps of one second, as render ticks would.
    void Ticks(double until) {
        // The actions are empty on purpose: their events alone make the clock stop at each second,
        // so controllers are stepped between start and arrival.
        for (double t = Now() + 1; t <= until; t += 1) At(t, [] {});
        RunUntil(until);
    }
};

}  // namespace

TEST_F(ControllerTest, ANewController) {
    auto c = Controller(1);
    EXPECT_EQ(c->Tolerance(), 0.001f);
    EXPECT_TRUE(c->StopAtDestination());
    EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(c->ReachedDestination());
    int moved = 0;
    c->OnPositionChanged.Add([&](SimpleMovementController<float>&) { ++moved; });
    c->SetCurrentDestination(10);
    // Setting a destination reports a position change even while the controller is disabled, yet
    // the motor waits for SetEnabled.
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(c->Motor()->Running());
    c->SetEnabled(true);
    EXPECT_TRUE(c->Motor()->Running());
}

TEST_F(ControllerTest, FixedSpeedMoveStopsTheClockAtTheArrival) {
    auto c = Controller(2);
    c->SetCurrentDestination(10);
    c->SetEnabled(true);
    // 10 / 2 = 5. Running on to 8 shows that the position stays at 10 and does not overshoot.
    EXPECT_EQ(c->NextActionTime, 5);
    Ticks(8);
    EXPECT_EQ(c->CurrentPos(), 10);
    EXPECT_FALSE(c->Motor()->Running());
    EXPECT_EQ(log, (std::vector<std::string>{"reached@5"}));
}

TEST_F(ControllerTest, DestinationBelowThePositionIsApproachedBackwards) {
    Testing::ScopedCapture capture;
    auto c = Controller(1);
    c->SetInitialPosition(6);
    c->SetCurrentDestination(2);
    c->SetEnabled(true);
    Ticks(10);
    // The 4 units from 6 down to 2 take 4 s at speed 1.
    EXPECT_EQ(c->CurrentPos(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"reached@4"}));
    // An entry here would mean that the position was off when the scheduled arrival came.
    EXPECT_FALSE(capture->ContainsPrefix("ErrorLog", "CheckScheduledDestinationReachedEvent"));
}

TEST_F(ControllerTest, ArrivalWithinToleranceAtOnceAndAgainNothing) {
    auto c = Controller(1);
    c->SetEnabled(true);
    // 0.0005 is inside the tolerance of 0.001, so the arrival is reported within this call,
    // without any clock step.
    c->SetCurrentDestination(0.0005f);
    EXPECT_TRUE(c->ReachedDestination());
    c->SetCurrentDestination(0.0005f);
    // Setting the same destination again after arriving must not report it twice.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(c->DetermineSpeedSign(), 1);
}

TEST_F(ControllerTest, AMissedArrivalIsLoggedAndCorrected) {
    Testing::ScopedCapture capture;
    auto c = Controller(1);
    c->SetCurrentDestination(3);
    c->SetEnabled(true);  // the motor runs slower than the estimate assumed
    // Called by hand while the clock is still at 0, so the position is 3 short. The check logs
    // this, moves the position to 3 and still reports the arrival.
    c->CheckScheduledDestinationReachedEvent(3);
    EXPECT_TRUE(capture->Contains(
        "ErrorLog", "CheckScheduledDestinationReachedEvent should be at destination 3 but is at 0"));
    EXPECT_EQ(c->CurrentPos(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"reached@0"}));
}

TEST_F(ControllerTest, WithoutStopAtDestinationTheMotorRunsOn) {
    auto c = Controller(1);
    c->SetStopAtDestination(false);
    c->SetCurrentDestination(2);
    c->SetEnabled(true);
    Ticks(3);
    EXPECT_TRUE(c->Motor()->Running());
    // The arrival is an event at 2, not a lasting state: with the motor running on, it no longer
    // holds at 3.
    EXPECT_FALSE(c->ReachedDestination());
    EXPECT_EQ(log, (std::vector<std::string>{"reached@2"}));
}

TEST_F(ControllerTest, DisposedControllersNoLongerStep) {
    auto c = Controller(1);
    c->SetEnabled(true);
    c->SetCurrentDestination(5);
    Ticks(2);
    c->Dispose();
    Ticks(4);
    // The clock goes on to 4, but the position stays where it was when the controller was disposed
    // at 2.
    EXPECT_EQ(c->CurrentPos(), 2);
}

TEST(LinearDistanceEncoderTest, MapsAndRejectsOutOfRange) {
    // Maps distances 0 to 10 linearly onto 100 to 200, so 5 gives 100 + 100 * 5 / 10 = 150. The
    // upper end is itself valid.
    LinearDistanceEncoder<int, IntCalculator> encoder(100, 200, 10);
    EXPECT_EQ(encoder.EncoderValue(5), 150);
    EXPECT_EQ(encoder.EncoderValueOfFloat(10.0f), 200);
    try {
        encoder.EncoderValue(-1);
        // Reached only if nothing was thrown, so a missing exception cannot pass unnoticed.
        FAIL();
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "In EncoderValue distance should be >=0 , was -1");
    }
    try {
        encoder.EncoderValue(11);
        FAIL();
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "In EncoderValue distance should be <= 10 , was 11");
    }
}
