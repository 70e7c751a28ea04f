/*
 * Combines single-axis controllers into two- and three-axis ones and checks when the parts and the
 * whole report arrival. The axes run at fixed speed, so an arrival time is distance divided by
 * speed. The combined controller raises its own event per axis and a further one for the whole,
 * and the log shows in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/flow/XYMovementController.hpp"
#include "simulation/flow/XYZMovementController.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::MovementController;
using Zyvo::Simulator::Mathematics::Vector2;
using Zyvo::Simulator::Mathematics::Vector3;

namespace {

// Axis() makes an axis without handlers; XY() wires the combined controller so that the log holds
// "x", "y" and "xy".
struct MultiAxisTest : ::testing::Test, Testing::FlowFixture {
    std::shared_ptr<SimpleFloatMovementController> Axis(float speed) {
        auto c = std::make_shared<SimpleFloatMovementController>(&context, "FixedSpeed");
        c->SetSpeed(speed);
        return c;
    }
    std::shared_ptr<XYMovementController> XY() {
        auto xy = std::make_shared<XYMovementController>(&context);
        xy->SetXMovementController(Axis(1));
        xy->SetYMovementController(Axis(1));
        xy->XDestinationReached.Add([this](IXYMovementController&) { Note("x"); });
        xy->YDestinationReached.Add([this](IXYMovementController&) { Note("y"); });
        xy->OnDestinationReached.Add([this](IXYMovementController&) { Note("xy"); });
        return xy;
    }
};

}  // namespace

TEST_F(MultiAxisTest, AxesArriveAtTheirOwnInstantsAndTheWholeOnce) {
    auto xy = XY();
    EXPECT_EQ(xy->Tolerance(), 0.001);
    // A destination may be set before or after enabling; the tests do both, and the movement needs
    // the two together.
    xy->SetCurrentDestination(Vector2(2, 4));
    xy->SetEnabled(true);
    RunUntil(10);
    EXPECT_EQ(xy->CurrentPos(), Vector2(2, 4));
    EXPECT_EQ(log, (std::vector<std::string>{"x@2", "y@4", "xy@4"}));
    EXPECT_TRUE(xy->ReachedDestination());
}

TEST_F(MultiAxisTest, OnlyTheChangedAxisGetsADestination) {
    auto xy = XY();
    xy->SetEnabled(true);
    xy->SetCurrentDestination(Vector2(2, 2));
    RunUntil(5);
    int xchanges = 0;
    // Subscribed after the first journey, so the counter shows only what the next destinations do
    // to X.
    xy->XMovementController()->OnPositionChanged.Add([&](SimpleMovementController<float>&) { ++xchanges; });
    log.clear();
    xy->SetCurrentDestination(Vector2(2, 5));
    EXPECT_EQ(xchanges, 0);
    EXPECT_FALSE(xy->XMovementController()->Motor()->Running());
    // Y goes from 2 to 5 at speed 1, starting at 5, and arrives at 8.
    EXPECT_EQ(xy->YMovementController()->CurrentDestination(), 5);
    EXPECT_EQ(xy->PreviousDestination(), Vector2(2, 2));
    RunUntil(10);
    // X is still there, so its event is not raised again.
    EXPECT_EQ(log, (std::vector<std::string>{"y@8", "xy@8"}));
    log.clear();
    // Asking for the point where both axes already stand raises no event at all.
    xy->SetCurrentDestination(Vector2(2, 5));
    EXPECT_EQ(xchanges, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(MultiAxisTest, WhileXIsAwayYIsNotTested) {
    auto xy = XY();
    // Y needs 2 / 2 = 1 s and X needs 4 s, so Y is there long before X.
    xy->YMovementController()->SetSpeed(2);
    xy->SetCurrentDestination(Vector2(4, 2));
    xy->SetEnabled(true);
    RunUntil(10);
    // Y arrived at 1, but its event waits for a pass in which X is there.
    EXPECT_EQ(log, (std::vector<std::string>{"x@4", "y@4", "xy@4"}));
}

TEST_F(MultiAxisTest, WithoutAYControllerTheWholeIsNeverReached) {
    auto xy = std::make_shared<XYMovementController>(&context);
    xy->SetXMovementController(Axis(1));
    xy->OnDestinationReached.Add([this](IXYMovementController&) { Note("xy"); });
    xy->SetEnabled(true);
    xy->SetCurrentDestination(Vector2(1, 1));
    RunUntil(5);
    EXPECT_TRUE(xy->XMovementController()->ReachedDestination());
    // X arrives, but with the Y axis absent the test for the whole fails and its event never
    // comes.
    EXPECT_FALSE(xy->CheckReachedDestination());
    EXPECT_TRUE(log.empty());
}

TEST_F(MultiAxisTest, DisablingLeavesTheAxesMoving) {
    auto xy = XY();
    xy->SetEnabled(true);
    xy->SetCurrentDestination(Vector2(4, 4));
    RunUntil(1);
    // Switching off the combined controller is not passed on to its axes: they stay enabled and
    // finish the journey to (4, 4).
    xy->SetEnabled(false);
    EXPECT_TRUE(xy->XMovementController()->Enabled());
    RunUntil(10);
    EXPECT_EQ(xy->CurrentPos(), Vector2(4, 4));
}

TEST_F(MultiAxisTest, InitialPositionResetsEveryAxis) {
    auto xyz = std::make_shared<XYZMovementController>(&context);
    xyz->SetXMovementController(Axis(1));
    xyz->SetYMovementController(Axis(1));
    xyz->SetZMovementController(Axis(1));
    std::vector<std::string> seen;
    xyz->ZDestinationReached.Add([&](IXYZMovementController&) { seen.push_back("z"); });
    xyz->OnDestinationReached.Add([&](IXYZMovementController&) { seen.push_back("xyz"); });
    // Places all axes at once, without movement or elapsed time, and raises none of the events
    // recorded here.
    xyz->SetInitialPosition(Vector3(1, 2, 3));
    EXPECT_EQ(xyz->CurrentPos(), Vector3(1, 2, 3));
    EXPECT_EQ(xyz->ZMovementController()->CurrentPos(), 3);
    // The sign is 1 for a destination ahead, as for Z going from 3 to 5 below, and -1 otherwise.
    EXPECT_EQ(xyz->DetermineXSpeedSign(), -1);  // at the destination: -1 too
    xyz->SetEnabled(true);
    xyz->SetCurrentDestination(Vector3(1, 2, 5));
    EXPECT_EQ(xyz->DetermineZSpeedSign(), 1);
    RunUntil(10);
    EXPECT_EQ(xyz->CurrentPos(), Vector3(1, 2, 5));
    // Only Z had to move. X and Y count as arrived from the start, so the whole follows directly
    // after Z.
    EXPECT_EQ(seen, (std::vector<std::string>{"z", "xyz"}));
    // Asking for the deltas consumes nothing of a fixed-speed motor.
    EXPECT_EQ(xyz->CalculateDeltaPos(1), Vector3(0, 0, 0));
}
