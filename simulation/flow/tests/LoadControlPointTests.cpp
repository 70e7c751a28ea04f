/*
 * Checks how a control point admits, holds and hands on loads, first for the single-load point,
 * then for the capacity point, the stacking queue, and the group and model registries. The fixture
 * turns notifications into lines of text in one list, so a test can assert their order as well as
 * their effect. A load goes to a point through Accepts, is taken or put on a waiting list, and
 * leaves by release, by disposal or by moving to another point. The hand-overs happen inside these
 * calls, and no test here runs the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/CapacityLoadControlPoint.hpp"
#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/flow/LoadControlPointGroup.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using Zyvo::Simulator::Load::BaseLoad;
using Zyvo::Simulator::Load::ILoad;
using Zyvo::Simulator::Model::CapacityLoadControlPoint;
using Zyvo::Simulator::Model::LoadAlignment;
using Zyvo::Simulator::Model::LoadControlPoint;
using Zyvo::Simulator::Model::LoadControlPointGroup;
using Zyvo::Simulator::Model::LoadQueue;
using Zyvo::Simulator::Model::SimModel;
using LoadPtr = std::shared_ptr<ILoad>;

namespace {

struct PointTest : ::testing::Test, Testing::FlowFixture {
    std::vector<std::string> events;

    // A fresh load starts out stopped. With moving set it is released before the handlers are
    // attached, so that first release never appears in events.
    std::shared_ptr<BaseLoad> NewLoad(const std::string& name, bool moving = false) {
        auto load = std::make_shared<BaseLoad>(&context, name);
        if (moving) load->Release();
        // ControlPoint is null when the load was released while at no point, hence the "none"
        // branch.
        load->OnReleased.Add([this, name](ILoad&, const Load::LoadReleasedEventArgs& args) {
            events.push_back(name + " released by " +
                             (args.ControlPoint ? args.ControlPoint->Name() : "none"));
        });
        load->OnStopped.Add([this, name](ILoad&) { events.push_back(name + " stopped"); });
        return load;
    }
    // Handlers must be attached before the first Accepts, since earlier notifications are not
    // replayed. The point's stop flag is left alone.
    template <class P>
    void Watch(P& point) {
        point.OnEnter.Add([this](Load::ILoadControlPoint& p, const LoadPtr& l) {
            events.push_back("enter " + p.Name() + " " + l->Name());
        });
        point.OnLeave.Add([this](Load::ILoadControlPoint& p, const LoadPtr& l) {
            events.push_back("leave " + p.Name() + " " + l->Name());
        });
        point.OnWaitingToEnter.Add(
            [this](Load::ILoadControlPoint&, const LoadPtr& l) { events.push_back("waiting " + l->Name()); });
    }
};

}  // namespace

// With the stop flag set, a point halts the load it takes. Releasing a hands the place to b within
// the same ReleaseLoad call, so no clock step is needed.
TEST_F(PointTest, OneLoadAtATimeAndTheWaitingOneEntersOnRelease) {
    auto point = std::make_shared<LoadControlPoint>(&context, "cp");
    Watch(*point);
    point->SetStopLoad(true);
    auto a = NewLoad("a", true);
    auto b = NewLoad("b", true);
    point->Accepts(a);
    point->Accepts(b);
    EXPECT_TRUE(a->Stopped());
    EXPECT_EQ(a->CurrentLoadControlPoint(), point);
    EXPECT_EQ(point->NumberOfWaitingOnAcceptance(), 1);
    EXPECT_TRUE(point->ReleaseLoad());
    EXPECT_EQ(point->CurrentLoad(), b);
    EXPECT_EQ(point->NumberOfWaitingOnAcceptance(), 0);
    // Admitted from the waiting list the same way as directly: b is stopped too.
    EXPECT_TRUE(b->Stopped());
    // The order is part of the contract: a load is stopped before its entry is reported, and the
    // old load has been released and has left before the next one is touched.
    EXPECT_EQ(events, (std::vector<std::string>{"a stopped", "enter cp a", "waiting b", "a released by cp",
                                                "leave cp a", "b stopped", "enter cp b"}));
}

TEST_F(PointTest, TakingALoadReleasesItFromItsPreviousPoint) {
    auto first = std::make_shared<LoadControlPoint>(&context, "first");
    auto second = std::make_shared<LoadControlPoint>(&context, "second");
    Watch(*first);
    first->SetStopLoad(true);
    auto a = NewLoad("a", true);
    auto b = NewLoad("b", true);
    first->Accepts(a);
    first->Accepts(b);  // waits at first
    // No explicit release of a: second takes it over and first is made to let go. Only first is
    // watched, so second adds nothing to events.
    second->Accepts(a);
    EXPECT_EQ(second->CurrentLoad(), a);
    EXPECT_FALSE(a->Stopped());
    EXPECT_EQ(first->CurrentLoad(), b);  // first let a go and took the waiting b
    EXPECT_EQ(events[3], "leave first a");
    EXPECT_EQ(events[4], "b stopped");
    // On a takeover the release is reported last, after b has already entered first. With
    // ReleaseLoad it comes before the leave.
    EXPECT_EQ(events[6], "a released by first");
}

TEST_F(PointTest, IgnoredPointsAndDisposedLoads) {
    Testing::ScopedCapture capture;
    auto point = std::make_shared<LoadControlPoint>(&context, "cp");
    auto a = NewLoad("a");
    auto b = NewLoad("b");
    // An ignored point drops the load altogether. It does not queue it either, as a has to be
    // offered again once the flag is cleared.
    point->SetIgnore(true);
    point->Accepts(a);
    EXPECT_EQ(point->CurrentLoad(), nullptr);
    point->SetIgnore(false);
    point->Accepts(a);
    point->Accepts(b);
    a->Dispose();  // releases a, which admits b
    EXPECT_EQ(point->CurrentLoad(), b);
    auto c = NewLoad("c");
    c->Dispose();
    // The point is occupied by b, so a live load would wait here. A disposed one is turned away
    // instead.
    point->Accepts(c);
    EXPECT_FALSE(point->IsLoadWaiting(c));
}

TEST_F(PointTest, PlacementFailsBeforeTheLoadIsTaken) {
    auto point = std::make_shared<LoadControlPoint>(&context, "cp");
    point->SetPosition({1, 2, 3});
    point->SetUpdateLoadPositioning(true);
    auto a = NewLoad("a");
    point->Accepts(a);
    EXPECT_EQ(a->Position(), (Mathematics::Vector3{1, 2, 3}));
    // Reset empties the point. Otherwise b would only wait below and never reach the placement
    // that throws.
    point->Reset();
    point->SetAlignment(LoadAlignment::FRONT);
    auto b = NewLoad("b");
    EXPECT_THROW(point->Accepts(b), Zyvo::NotSupportedException);
    // Neither side keeps a trace of the failed entry: placement is worked out before the point and
    // the load are linked.
    EXPECT_EQ(point->CurrentLoad(), nullptr);
    EXPECT_EQ(b->CurrentLoadControlPoint(), nullptr);
}

TEST_F(PointTest, CapacityPointReleasesTheOldestWhenFull) {
    auto point = std::make_shared<CapacityLoadControlPoint>(&context, 2);
    auto a = NewLoad("a");
    auto b = NewLoad("b");
    auto c = NewLoad("c");
    point->Accepts(a);
    point->Accepts(b);
    point->Accepts(c);
    EXPECT_EQ(point->NumberOfWaitingOnAcceptance(), 1);
    EXPECT_EQ(point->RemainingCapacity(), 0);
    // Takes c off the waiting list, so that the places freed below are not filled by it.
    EXPECT_TRUE(point->RemoveWaitingLoad(c));
    auto d = NewLoad("d");
    // Unlike Accepts, InsertLoad does not wait for room but makes it, by releasing from the front
    // of the deque.
    point->InsertLoad(d);  // full: a goes first
    EXPECT_EQ(point->CurrentLoads(), (std::deque<LoadPtr>{b, d}));
    EXPECT_EQ(a->CurrentLoadControlPoint(), nullptr);
    EXPECT_THROW(point->InsertLoad(nullptr), Zyvo::ArgumentException);
    int changed = 0;
    point->OnCapacityChanged.Add([&] { ++changed; });
    // Shrinking releases the oldest loads until the rest fit: b goes, d stays.
    point->SetCapacity(1);
    EXPECT_EQ(point->CurrentLoads(), (std::deque<LoadPtr>{d}));
    EXPECT_EQ(changed, 1);
    point->SetCapacity(-1);
    EXPECT_TRUE(point->CurrentLoads().empty());
    // Remaining capacity is capacity less loads held, here -1 - 0, and is not clamped at zero.
    EXPECT_EQ(point->RemainingCapacity(), -1);
    // Over its capacity, the point admits nothing.
    point->Accepts(b);
    EXPECT_TRUE(point->CurrentLoads().empty());
}

TEST_F(PointTest, QueueStacksUpwardsOutsideTheKnownAlignments) {
    auto queue = std::make_shared<LoadQueue>(&context);
    EXPECT_EQ(queue->RemainingCapacity(), 1);
    auto a = NewLoad("a");
    a->SetHeight(1);
    auto b = NewLoad("b");
    b->SetHeight(2);
    queue->Accepts(a);
    // An empty queue reports room for 1, but once it holds a load the figure is the largest 32-bit
    // int less the number held.
    EXPECT_EQ(queue->RemainingCapacity(), 2147483647 - 1);
    // 7 stands for a value outside the alignments the queue handles by name, which selects the
    // stacking fallback.
    queue->SetAlignment(static_cast<LoadAlignment>(7));
    queue->Accepts(b);
    // Positions are load centres, each half a height above what lies beneath: a is at 1 / 2 = 0.5,
    // b at 1 + 2 / 2 = 2.
    EXPECT_EQ(a->Position().Y, 0.5);
    EXPECT_EQ(b->Position().Y, 2);
}

TEST_F(PointTest, GroupsAndModelRegistry) {
    // The registry lives as long as the process: every run of this test takes a key of its own.
    static int runs = 0;
    // A repeated run in the same process would otherwise find the group of the run before, with
    // its point still in it, and the count of 1 would fail.
    std::string key = "line-" + Zyvo::ToText(++runs);
    auto g = LoadControlPointGroup::FindOrCreate(key);
    EXPECT_EQ(LoadControlPointGroup::FindOrCreate(key), g);
    auto point = std::make_shared<LoadControlPoint>(&context, "cp");
    g->AddEntity(point);
    EXPECT_EQ(g->NumberOfLoadControlPoints(), 1);
    EXPECT_EQ(g->GroupName(), key);
    EXPECT_FALSE(LoadControlPointGroup::Groups().empty());
    SimModel model(&context);
    model.AddEntity(point);
    model.AddEntity(std::make_shared<BaseLoad>(&context));
    // The model sorts entities by kind as they are added, so one point and one load count once
    // each under their own heading.
    EXPECT_EQ(model.NumberOfControlPoints(), 1);
    EXPECT_EQ(model.NumberOfLoads(), 1);
}
