#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/BasePathConnector.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::PathMovement;
using Zyvo::Simulator::Load::BaseLoad;
using LoadPtr = std::shared_ptr<Zyvo::Simulator::Load::ILoad>;

namespace {

struct PathTest : ::testing::Test, Testing::FlowFixture {
    std::shared_ptr<MovementPath> Path(const std::string& name, double length, double speed = 1) {
        auto path = std::make_shared<MovementPath>(&context, name, length);
        path->SetSpeed(speed);
        path->OnEnter.Add([this, name](MovementPath&, const LoadPtr& l) { Note(name + " enter " + l->Name()); });
        path->OnLeave.Add([this, name](MovementPath&, const LoadPtr& l) { Note(name + " leave " + l->Name()); });
        return path;
    }
    std::shared_ptr<BaseLoad> Load(const std::string& name, double length = 1) {
        auto load = std::make_shared<BaseLoad>(&context, name);
        load->SetLength(length);
        load->OnStopped.Add([this, name](Load::ILoad&) { Note(name + " stopped"); });
        return load;
    }
    template <class P>
    void WatchPoint(P& point) {
        point.OnEnter.Add([this](Load::ILoadControlPoint& p, const LoadPtr& l) { Note(p.Name() + " took " + l->Name()); });
        point.OnLeave.Add([this](Load::ILoadControlPoint& p, const LoadPtr& l) { Note(p.Name() + " let " + l->Name()); });
    }
    static double DistanceOf(const LoadPtr& load) { return load->CurrentPathInfo()->DistanceOnPath(); }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

}  // namespace

TEST_F(PathTest, ANewPath) {
    auto path = Path("p", 10);
    EXPECT_EQ(path->Capacity(), 1);
    EXPECT_EQ(path->RemainingCapacity(), 1);
    EXPECT_EQ(path->Speed(), 1);
    EXPECT_EQ(path->AvailableSpaceOnEnter(), 10);
    EXPECT_EQ(path->InPoint()->Distance(), 0);
    EXPECT_EQ(path->OutPoint()->Distance(), 10);
    EXPECT_EQ(path->InPoint()->Name(), "p_IN");
    EXPECT_EQ(path->OutPoint()->Name(), "p_OUT");
    auto unnamed = std::make_shared<MovementPath>(&context, 5);
    EXPECT_EQ(unnamed->InPoint()->Name(), "MovementPath" + Zyvo::ToText(unnamed->SimID()) + "_IN");
    // The in-point holds distance 0 for plain points; another kind may sit there.
    EXPECT_THROW(PathControlPoint::Create(&context, path.get(), 0), Zyvo::ArgumentException);
    EXPECT_NO_THROW(PathControlPoint::Create<LeadingEdgePathControlPoint>(&context, path.get(), 0));
    EXPECT_EQ(path->ControlPoints().size(), 2u);
}

TEST_F(PathTest, SpacingAtTheEntranceAndTheWaitingList) {
    auto path = Path("p", 10);
    // Points ahead produce the position updates that let the waiting load in.
    auto point = PathControlPoint::Create(&context, path.get(), 1.4);
    auto later = PathControlPoint::Create(&context, path.get(), 1.6);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    EXPECT_EQ(path->AvailableSpaceOnEnter(), -0.5);
    path->Accepts(b);
    EXPECT_EQ(path->NumberOfWaitingOnAcceptance(), 1);
    RunUntil(1.45);
    EXPECT_EQ(path->Loads().size(), 1u);  // available 0.4: 0.4 - 0.5 is not above -0.001
    RunUntil(3);
    ASSERT_EQ(path->Loads().size(), 2u);
    EXPECT_TRUE(Logged("p enter b@1.6"));
    EXPECT_EQ(path->NumberOfWaitingOnAcceptance(), 0);
}

TEST_F(PathTest, CapacityUnitsAreTakenAndGivenBackOnce) {
    auto path = Path("p", 10);
    path->SetSpacing(1);
    path->SetCapacity(10);
    auto a = Load("a", 1.5);
    path->Accepts(a);
    EXPECT_EQ(path->UsedCapacity(), 2);  // 2.5 to the even 2
    EXPECT_EQ(path->RemainingCapacity(), 8);
    RunUntil(20);
    EXPECT_TRUE(a->Disposed());
    EXPECT_EQ(path->UsedCapacity(), 0);
    EXPECT_EQ(path->RemainingCapacity(), 10);
}

TEST_F(PathTest, ControlPointTakesAndReleasesThenTheEndDisposes) {
    auto path = Path("p", 10, 2);
    auto point = PathControlPoint::Create(&context, path.get(), 4);
    point->SetName("cp4");
    WatchPoint(*point);
    auto a = Load("a");
    path->Accepts(a);
    RunUntil(4.9);
    EXPECT_TRUE(Logged("cp4 took a@2"));
    EXPECT_TRUE(Logged("cp4 let a@2"));
    EXPECT_EQ(a->CurrentLoadControlPoint(), nullptr);
    EXPECT_EQ(DistanceOf(a), 4);  // positions advance at events only
    RunUntil(6);
    EXPECT_TRUE(Logged("p leave a@5"));
    EXPECT_TRUE(a->Disposed());
    EXPECT_TRUE(path->Loads().empty());
}

TEST_F(PathTest, TheLoadBehindIsRescheduledWhenTheFrontOneIsDisposed) {
    auto path = Path("p", 4);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    At(1.6, [&] { path->Accepts(b); });
    RunUntil(10);
    // b waits at the entrance until a's next event updates the available space.
    EXPECT_TRUE(Logged("p enter b@4"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "p leave a@4"), 1);
    EXPECT_TRUE(Logged("p leave b@8"));
    EXPECT_TRUE(b->Disposed());
}

TEST_F(PathTest, AStoppingPointHaltsANonAccumulatingPathUntilReleased) {
    auto path = Path("p", 10);
    PathControlPoint::Create(&context, path.get(), 1.5);  // its event frees the entrance for b
    auto station = PathControlPoint::Create(&context, path.get(), 5);
    station->SetStopLoad(true);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    At(2, [&] { path->Accepts(b); });
    At(8, [&] { station->ReleaseLoad(); });
    At(12, [&] { station->ReleaseLoad(); });
    RunUntil(7);
    EXPECT_TRUE(Logged("a stopped@5"));
    EXPECT_TRUE(Logged("b stopped@5"));
    EXPECT_TRUE(path->Stopped());
    EXPECT_EQ(DistanceOf(b), 3);
    RunUntil(11);
    // The release restarts the path; b then stops at the station and halts a.
    EXPECT_TRUE(Logged("b stopped@10"));
    EXPECT_TRUE(Logged("a stopped@10"));
    EXPECT_EQ(DistanceOf(a), 7);
    RunUntil(30);
    EXPECT_FALSE(path->Stopped());
    EXPECT_TRUE(Logged("p leave a@15"));
    EXPECT_TRUE(Logged("p leave b@17"));
    EXPECT_TRUE(path->Loads().empty());
}

TEST_F(PathTest, AccumulatingLoadsCloseUpOnAStoppedOne) {
    auto path = Path("p", 10);
    path->SetAccumulating(true);
    PathControlPoint::Create(&context, path.get(), 1.5);
    auto station = PathControlPoint::Create(&context, path.get(), 8);
    station->SetStopLoad(true);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    At(6, [&] { path->Accepts(b); });
    RunUntil(20);
    EXPECT_TRUE(Logged("a stopped@8"));
    EXPECT_TRUE(Logged("b stopped@13"));  // closed up on a: gap 0
    EXPECT_EQ(DistanceOf(b), 7);
    EXPECT_FALSE(path->Stopped());
    At(21, [&] { station->ReleaseLoad(); });
    RunUntil(40);
    EXPECT_TRUE(Logged("p leave a@23"));
    EXPECT_TRUE(Logged("b stopped@22"));  // the station takes and stops the next one
    EXPECT_EQ(station->CurrentLoad(), b);
}

TEST_F(PathTest, LeadingAndTrailingEdges) {
    auto path = Path("p", 20);
    auto lead = PathControlPoint::Create<LeadingEdgePathControlPoint>(&context, path.get(), 6);
    lead->SetName("lead");
    WatchPoint(*lead);
    auto a = Load("a", 2);
    path->InsertLoadAtDistance(a, 1);
    a->Release();
    path->ScheduleNextUpdateEventForLoad(a);
    RunUntil(4.5);
    EXPECT_TRUE(Logged("lead took a@4"));
    EXPECT_EQ(a->CurrentLoadControlPoint(), nullptr);  // taken and released within the step
}

TEST_F(PathTest, ConnectorHandsTheLoadToTheNextPath) {
    auto first = Path("A", 5);
    auto second = Path("B", 5);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", first, second);
    first->SetOut(connector);
    int leaving = 0;
    connector->OnLeavingOut.Add([&](Model::IPathConnector&, const LoadPtr&) { ++leaving; });
    auto a = Load("a");
    first->Accepts(a);
    // No other load produces an event: the hand-over comes from the load's own.
    RunUntil(5.01);
    EXPECT_TRUE(Logged("B enter a@5.0015"));
    EXPECT_TRUE(first->Loads().empty());
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(a->CurrentPathInfo()->MovementPath(), second.get());
    RunUntil(20);
    EXPECT_TRUE(a->Disposed());
    EXPECT_TRUE(Logged("B leave a@10.0015"));
}

TEST_F(PathTest, AStopOnTheNextPathLeavesThePreviousOneRunning) {
    auto first = Path("A", 5);
    auto second = Path("B", 10);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", first, second);
    first->SetOut(connector);
    auto station = PathControlPoint::Create(&context, second.get(), 3);
    station->SetStopLoad(true);
    auto a = Load("a");
    auto b = Load("b");
    first->Accepts(a);
    At(3, [&] { first->Accepts(b); });
    RunUntil(9);
    EXPECT_TRUE(second->Stopped());
    EXPECT_FALSE(first->Stopped());
    EXPECT_FALSE(b->Stopped());
}

TEST_F(PathTest, APastTheEndLoadWithoutHandOverFails) {
    auto path = Path("p", 5);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", path, nullptr);
    path->SetOut(connector);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    At(2, [&] { path->Accepts(b); });
    EXPECT_THROW(RunUntil(20), Zyvo::InvalidOperationException);
}

TEST_F(PathTest, MovingAPointFilesItUnderItsNewDistance) {
    auto path = Path("p", 10);
    auto point = PathControlPoint::Create(&context, path.get(), 2);
    point->SetName("cp");
    WatchPoint(*point);
    point->MoveToPercentageOfPathSegment(0.5f);
    EXPECT_EQ(point->Distance(), 5);
    EXPECT_EQ(path->GetNextControlPoint(3.0), point);
    EXPECT_EQ(path->GetPreviousControlPoint(6.0), point);
    auto a = Load("a");
    path->Accepts(a);
    RunUntil(6);
    EXPECT_TRUE(Logged("cp took a@5"));
}

TEST_F(PathTest, SpeedChangeMovesNothingAtOnce) {
    auto path = Path("p", 10);
    std::vector<double> previous;
    path->OnSpeedChanged.Add([&](MovementPath&, double old) { previous.push_back(old); });
    auto a = Load("a");
    path->Accepts(a);
    At(2, [&] { path->SetSpeed(3); });
    RunUntil(2);
    EXPECT_EQ(previous, (std::vector<double>{1}));
    EXPECT_EQ(DistanceOf(a), 0);
}
