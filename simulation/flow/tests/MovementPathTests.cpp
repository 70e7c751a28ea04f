/*
 * Moves loads along conveyor-like paths in simulated time and checks when they enter, stop, pass
 * points and leave. Positions are those of a load's centre, and with the default speed of 1 a
 * distance equals a duration, so most expected times are plain sums. A load offered through
 * Accepts enters at once or waits for room, then travels from one control point to the next. At
 * the end a path without an outgoing connector disposes of it, while a connector passes it to the
 * next path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/BasePathConnector.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/flow/tests/ErrorText.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::PathMovement;
using Zyvo::Simulator::Load::BaseLoad;
using LoadPtr = std::shared_ptr<Zyvo::Simulator::Load::ILoad>;

namespace {

struct PathTest : ::testing::Test, Testing::FlowFixture {
    // The name is fixed in the notes when the path is built, so renaming the path later would not
    // change them.
    std::shared_ptr<MovementPath> Path(const std::string& name, double length, double speed = 1) {
        auto path = std::make_shared<MovementPath>(&context, name, length);
        path->SetSpeed(speed);
        path->OnEnter.Add(
            [this, name](MovementPath&, const LoadPtr& l) { Note(name + " enter " + l->Name()); });
        path->OnLeave.Add(
            [this, name](MovementPath&, const LoadPtr& l) { Note(name + " leave " + l->Name()); });
        return path;
    }
    std::shared_ptr<BaseLoad> Load(const std::string& name, double length = 1) {
        auto load = std::make_shared<BaseLoad>(&context, name);
        load->SetLength(length);
        load->OnStopped.Add([this, name](Load::ILoad&) { Note(name + " stopped"); });
        return load;
    }
    // A template so that plain and leading-edge points can both be watched. The handlers ask the
    // point for its name when the event comes, so SetName may also follow this call.
    template <class P>
    void WatchPoint(P& point) {
        point.OnEnter.Add(
            [this](Load::ILoadControlPoint& p, const LoadPtr& l) { Note(p.Name() + " took " + l->Name()); });
        point.OnLeave.Add(
            [this](Load::ILoadControlPoint& p, const LoadPtr& l) { Note(p.Name() + " let " + l->Name()); });
    }
    // Gives the position stored at the load's last update, which may lag behind the clock. The
    // load must be on a path, since its path info is dereferenced.
    static double DistanceOf(const LoadPtr& load) { return load->CurrentPathInfo()->DistanceOnPath(); }
    // Compares the whole line including the time, so the right event at the wrong instant counts
    // as absent.
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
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
    // Without a name the path takes its type name plus its simulation id, and the end points build
    // theirs on that.
    auto unnamed = std::make_shared<MovementPath>(&context, 5);
    EXPECT_EQ(unnamed->InPoint()->Name(), "MovementPath" + Zyvo::ToText(unnamed->SimID()) + "_IN");
    // The in-point holds distance 0 for plain points; another kind may sit there.
    EXPECT_THROW(PathControlPoint::Create(&context, path.get(), 0), Zyvo::ArgumentException);
    EXPECT_NO_THROW(PathControlPoint::Create<LeadingEdgePathControlPoint>(&context, path.get(), 0));
    // The count is two after both attempts at distance 0, the refused one and the accepted one.
    EXPECT_EQ(path->ControlPoints().size(), 2u);
}

TEST_F(PathTest, SpacingAtTheEntranceAndTheWaitingList) {
    auto path = Path("p", 10);
    // Placed just short of the needed distance: a's event here at 1.4 comes too early for b, which
    // must go on waiting.
    auto point = PathControlPoint::Create(&context, path.get(), 1.4);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    // The load's centre is at 0 and its length 1, so its rear half still sticks out 0.5 before the
    // entrance.
    EXPECT_EQ(path->AvailableSpaceOnEnter(), -0.5);
    path->Accepts(b);
    EXPECT_EQ(path->NumberOfWaitingOnAcceptance(), 1);
    RunUntil(1.45);
    EXPECT_EQ(path->Loads().size(), 1u);  // available 0.4: 0.4 - 0.5 is not above -0.001
    RunUntil(3);
    ASSERT_EQ(path->Loads().size(), 2u);
    // Offered again when a's centre passes 1.4995, with no event of a's own at that time.
    EXPECT_TRUE(Logged("p enter b@1.4995"));
    EXPECT_EQ(path->NumberOfWaitingOnAcceptance(), 0);
}

TEST_F(PathTest, CapacityUnitsAreTakenAndGivenBackOnce) {
    auto path = Path("p", 10);
    path->SetSpacing(1);
    path->SetCapacity(10);
    auto a = Load("a", 1.5);
    path->Accepts(a);
    // Length 1.5 plus spacing 1 gives 2.5 units, and a half rounds to the even neighbour, leaving
    // 10 - 2 = 8.
    EXPECT_EQ(path->UsedCapacity(), 2);  // 2.5 to the even 2
    EXPECT_EQ(path->RemainingCapacity(), 8);
    RunUntil(20);
    EXPECT_TRUE(a->Disposed());
    EXPECT_EQ(path->UsedCapacity(), 0);
    // Exactly 10 again: giving the units back twice would show here as 12.
    EXPECT_EQ(path->RemainingCapacity(), 10);
}

TEST_F(PathTest, ControlPointTakesAndReleasesThenTheEndDisposes) {
    // At speed 2 the point at 4 is reached after 2 s and the end at 10 after 5 s. The point does
    // not stop loads, so it takes and lets go in the same instant.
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
    // By the clock the load would be at 9.8, but its last event was at the point.
    EXPECT_EQ(DistanceOf(a), 4);  // positions advance at events only
    RunUntil(6);
    EXPECT_TRUE(Logged("p leave a@5"));
    EXPECT_TRUE(a->Disposed());
    EXPECT_TRUE(path->Loads().empty());
}

TEST_F(PathTest, AnOfferedLoadEntersWhenTheLastOneHasMovedFarEnough) {
    auto path = Path("p", 4);
    auto a = Load("a");
    auto b = Load("b");
    path->Accepts(a);
    // No event of a's falls between: the space a freed is seen at the offer.
    At(1.6, [&] { path->Accepts(b); });
    // At 1.6 the first load has moved more than the 1.4995 needed, so b enters without waiting. It
    // then needs 4 s for the path and leaves at 5.6.
    RunUntil(10);
    EXPECT_TRUE(Logged("p enter b@1.6"));
    // Counted instead of looked up, because leaving twice would be wrong too.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p leave a@4"), 1);
    EXPECT_TRUE(Logged("p leave b@5.6"));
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
    // The first release is for a; b then reaches the station itself, and the second release lets
    // it go.
    At(8, [&] { station->ReleaseLoad(); });
    At(12, [&] { station->ReleaseLoad(); });
    RunUntil(7);
    EXPECT_TRUE(Logged("a stopped@5"));
    EXPECT_TRUE(Logged("b stopped@5"));
    EXPECT_TRUE(path->Stopped());
    // On a path that does not accumulate, one stopped load halts them all. b entered at 2 and the
    // halt came at 5, so it stands at 3.
    EXPECT_EQ(DistanceOf(b), 3);
    RunUntil(11);
    // The release restarts the path; b then stops at the station and halts a.
    EXPECT_TRUE(Logged("b stopped@10"));
    EXPECT_TRUE(Logged("a stopped@10"));
    // Between the restart at 8 and b's stop at 10, a moved 2 units on from 5.
    EXPECT_EQ(DistanceOf(a), 7);
    RunUntil(30);
    EXPECT_FALSE(path->Stopped());
    // After the release at 12, a has 3 units left and b, from 5, has 5: hence 15 and 17.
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
    // With accumulation the loads behind keep moving. b enters at 6 and halts at 7, where its
    // front touches the rear of a at 8, since both are 1 long. That takes until 13.
    At(6, [&] { path->Accepts(b); });
    RunUntil(20);
    EXPECT_TRUE(Logged("a stopped@8"));
    EXPECT_TRUE(Logged("b stopped@13"));  // closed up on a: gap 0
    EXPECT_EQ(DistanceOf(b), 7);
    EXPECT_FALSE(path->Stopped());
    At(21, [&] { station->ReleaseLoad(); });
    RunUntil(40);
    // Released at 21, a needs 2 s to the end. b has 1 unit to the station and stops there at 22,
    // and stays, as nobody releases it.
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
    // The load is put on the path by hand instead of through Accepts, so the test also releases it
    // and asks for its first event.
    path->InsertLoadAtDistance(a, 1);
    a->Release();
    path->ScheduleNextUpdateEventForLoad(a);
    RunUntil(4.5);
    // The front edge runs 1 ahead of the centre, so it meets the point at 6 when the centre is at
    // 5. From 1 that takes 4 s.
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
    // The end of A is reached at 5, and the hand-over follows 0.0015 later. All later times on B
    // carry that offset, so a leaves B at 10.0015.
    EXPECT_TRUE(Logged("B enter a@5.0015"));
    EXPECT_TRUE(first->Loads().empty());
    // The connector must report the departure a single time per load.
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
    At(6, [&] { first->Accepts(b); });
    // a enters B at 5.0015 and is stopped at 3 shortly after 8, which halts B. b is on A by then
    // and must not be held up.
    RunUntil(9);
    EXPECT_TRUE(second->Stopped());
    EXPECT_FALSE(first->Stopped());
    EXPECT_FALSE(b->Stopped());
    // b has had no event since it entered at 6, so its stored position has to be brought up to 9
    // before it is read.
    first->UpdateAllLoadsPos();
    EXPECT_EQ(DistanceOf(b), 3);
}

TEST_F(PathTest, APastTheEndLoadWithoutHandOverFails) {
    auto path = Path("p", 5);
    // A connector with no next path differs from no connector at all: the load is not disposed of
    // at the end, and the run ends in an exception.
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
    // Takes a fraction: 0.5 of the length 10 moves the point from 2 to 5.
    point->MoveToPercentageOfPathSegment(0.5f);
    EXPECT_EQ(point->Distance(), 5);
    // The searches from 3 forwards and from 6 backwards both need the new distance. Filed under 2,
    // the point would be missed by the first.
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
    // Handlers receive the speed before the change, and are called once.
    EXPECT_EQ(previous, (std::vector<double>{1}));
    // Two seconds at speed 1 have passed, yet the stored position stays 0: changing the speed does
    // not update the loads.
    EXPECT_EQ(DistanceOf(a), 0);
}

TEST_F(PathTest, ALoadReleasedByItsConnectorIsHandedOverAndLeavesTheOldPath) {
    auto first = Path("A", 5);
    auto second = Path("B", 10);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", first, second);
    connector->SetStopLoad(true);
    first->SetOut(connector);
    auto a = Load("a");
    auto b = Load("b");
    first->Accepts(a);
    At(2, [&] { first->Accepts(b); });
    // Two things follow from the release at 7: a goes over to B at 7.0015, and A runs again. b had
    // been halted at 3 since 5, so it covers the last 2 units by 9.
    At(7, [&] { connector->ReleaseLoad(); });  // a leaves the connector before it is handed over
    RunUntil(8);
    EXPECT_TRUE(Logged("a stopped@5"));
    EXPECT_TRUE(Logged("B enter a@7.0015"));
    EXPECT_EQ(first->Loads(), (std::vector<LoadPtr>{b}));
    EXPECT_EQ(second->Loads(), (std::vector<LoadPtr>{a}));
    // The flag must be cleared once B has the load; the next test shows why.
    EXPECT_FALSE(a->CurrentPathInfo()->Tranferring);
    RunUntil(30);
    EXPECT_TRUE(Logged("b stopped@9"));  // taken and stopped by the connector in its turn
    EXPECT_TRUE(a->Disposed());
    EXPECT_EQ(connector->CurrentLoad(), b);
}

TEST_F(PathTest, AHandedOverLoadPastTheEndOfItsNextPathFails) {
    // Once on B it is no longer being handed over: running past B's end without a hand-over is an error.
    auto first = Path("A", 5);
    auto second = Path("B", 5);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", first, second);
    first->SetOut(connector);
    second->SetOut(std::make_shared<BasePathConnector>(&context, "nowhere", second, nullptr));
    auto a = Load("a");
    auto b = Load("b");
    first->Accepts(a);
    // a entered B at 5.0015 and passes its end at about 10. b, put on B directly at 8, gets there
    // at 13, and its event updates the loads ahead as well.
    At(8, [&] { second->Accepts(b); });  // its event at B's end finds a beyond it
    EXPECT_EQ(Testing::ErrorOf([&] { RunUntil(20); }), "Cannot update load a beyond end of path B");
}

TEST_F(PathTest, AConnectorKeepsEveryLoadInTransitUntilTheNextPathTakesIt) {
    auto first = Path("A", 5);
    auto second = Path("B", 5);
    auto connector = std::make_shared<BasePathConnector>(&context, "c", first, second);
    first->SetOut(connector);
    std::vector<std::pair<LoadPtr, double>> left;
    connector->OnLeavingOut.Add(
        [&](Model::IPathConnector&, const LoadPtr& l) { left.emplace_back(l, Now()); });
    // z stands at B's entrance until 8, so that B refuses a and b meanwhile.
    second->InPoint()->SetStopLoad(true);
    auto z = Load("z");
    second->Accepts(z);
    // Turning the stop off does not free z, which is already held; that takes the release at 8. It
    // does keep a and b from being stopped here later.
    At(6, [&] { second->InPoint()->SetStopLoad(false); });
    At(8, [&] { second->InPoint()->ReleaseLoad(); });
    auto a = Load("a");
    auto b = Load("b");
    first->Accepts(a);
    At(2, [&] { first->Accepts(b); });
    RunUntil(7.5);
    // b reached the end at 7; a, refused at 5.0015, is still the connector's.
    EXPECT_EQ(connector->LoadsInTransit(), (std::vector<LoadPtr>{a, b}));
    EXPECT_EQ(a->CurrentLoadControlPoint(), std::static_pointer_cast<Load::ILoadControlPoint>(connector));
    EXPECT_TRUE(left.empty());
    RunUntil(30);
    // Each leaves once, when B has room for it: z moved on at 8, a enters behind it, then b behind a.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].first, a);
    // z starts at 8 and makes room after 1.4995 units, so a enters at 9.4995, and b another 1.4995
    // later at 10.999.
    EXPECT_NEAR(left[0].second, 9.4995, 1e-9);
    EXPECT_EQ(left[1].first, b);
    EXPECT_NEAR(left[1].second, 10.999, 1e-9);
    EXPECT_TRUE(connector->LoadsInTransit().empty());
    EXPECT_TRUE(a->Disposed() && b->Disposed());
}

TEST_F(PathTest, WaitingLoadsEnterAsSoonAsTheSpacingAllows) {
    // Loads offered every second to a path that admits one every 1.4995 s, with no control point between
    // its ends: each waiting load enters when the one before has moved far enough, at the path or at its
    // in-point alike.
    for (bool atInPoint : {false, true}) {
        SCOPED_TRACE(atInPoint ? "in-point" : "path");
        Testing::FlowFixture run;
        auto path = std::make_shared<MovementPath>(&run.context, "p", 10);
        std::vector<double> entered;
        path->OnEnter.Add([&](MovementPath&, const LoadPtr&) { entered.push_back(run.Now()); });
        std::vector<std::shared_ptr<BaseLoad>> loads;
        for (int i = 0; i < 20; ++i) {
            auto load = std::make_shared<BaseLoad>(&run.context, std::string("l").append(Zyvo::ToText(i)));
            load->SetLength(1);
            loads.push_back(load);
            // The load is captured by value because the loop variable is gone when the event runs;
            // the rest outlives the run.
            run.At(i, [&, load] {
                if (atInPoint) {
                    path->InPoint()->Accepts(load);
                } else {
                    path->Accepts(load);
                }
            });
        }
        // The last of the 20 enters at 19 * 1.4995 = 28.4905, and this runs until 30.99.
        run.RunUntil(20 * 1.4995 + 1);
        ASSERT_EQ(entered.size(), 20u);
        for (std::size_t i = 0; i < entered.size(); ++i) {
            EXPECT_NEAR(entered[i], 1.4995 * static_cast<double>(i), 1e-9) << i;
        }
        // The path and its in-point have separate waiting lists, and whichever was used has to be
        // empty.
        EXPECT_EQ(path->NumberOfWaitingOnAcceptance() + path->InPoint()->NumberOfWaitingOnAcceptance(), 0);
        run.RunUntil(100);
        for (const auto& load : loads) EXPECT_TRUE(load->Disposed()) << load->Name();
    }
}

TEST_F(PathTest, EveryHandlerOfTheInPointSeesTheEnteringLoad) {
    auto path = Path("p", 10);
    std::vector<LoadPtr> seen;
    // Added next to the path's own handling of its in-point. Both must get the load: the handler
    // once, and the path as its new content, without the clock moving.
    path->InPoint()->OnEnter.Add([&](Load::ILoadControlPoint&, const LoadPtr& l) { seen.push_back(l); });
    auto a = Load("a");
    path->InPoint()->Accepts(a);
    EXPECT_EQ(seen, (std::vector<LoadPtr>{a}));
    EXPECT_EQ(path->Loads(), (std::vector<LoadPtr>{a}));
}

TEST_F(PathTest, AFrontEdgeThatReachesAPointButForRoundingMovesOn) {
    // The front edge meets the point at 3.2999999999999994: the point takes the load once, and the load goes
    // on to the end instead of meeting the same point again and again at one time.
    auto path = Path("p", 10, 0.7);
    auto lead = PathControlPoint::Create<LeadingEdgePathControlPoint>(&context, path.get(), 3.3);
    lead->SetName("lead");
    WatchPoint(*lead);
    auto a = Load("a", 0.3);
    // The front edge starts at 0.1 + 0.15 = 0.25 and has 3.05 to go at speed 0.7, which gives no
    // round time. That is why the count below matches the start of the line and ignores the time.
    path->InsertLoadAtDistance(a, 0.1);
    a->Release();
    path->ScheduleNextUpdateEventForLoad(a);
    RunUntil(20);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.starts_with("lead took a"); }),
              1);
    EXPECT_TRUE(a->Disposed());
}
