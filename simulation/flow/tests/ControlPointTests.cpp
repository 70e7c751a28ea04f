/*
 * Exercises a control point that holds one item at a time and queues the others, and a registry of
 * keyed entity groups. The fixture records enter and leave events in one list, so the tests can
 * check their relative order as well as the final state. Items carry a link back to the point that
 * holds them, set on entering and cleared on leaving. The group test runs without the fixture and
 * shares process-wide state with other runs of itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/flow/BaseControlPoint.hpp"
#include "simulation/flow/SimEntityGroup.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEntity.hpp"

using namespace Zyvo::Simulator::Model;
using Zyvo::Simulator::Engine::SimContext;

namespace {

// The least an entity needs to pass through a BaseControlPoint: a plain pointer that the point
// writes through SetCurrentControlPoint and the tests read directly.
struct Item : SimEntity, IControlPointVisitor<Item> {
    Item(SimContext* context, std::string name) : SimEntity(context, std::move(name)) {}
    IControlPoint<Item>* CurrentControlPoint() const override { return point; }
    void SetCurrentControlPoint(IControlPoint<Item>* value) override { point = value; }
    IControlPoint<Item>* point = nullptr;
};

// The context is declared first because the point and the items take its address when they are
// constructed; members are destroyed in reverse order, so it also outlives them here.
struct PointFixture : ::testing::Test {
    SimContext context{SimContext::SimTimeMaster::STAGE3D};
    BaseControlPoint<Item> point{&context, "cp"};
    std::vector<std::string> events;
    std::shared_ptr<Item> a = std::make_shared<Item>(&context, "a");
    std::shared_ptr<Item> b = std::make_shared<Item>(&context, "b");
    std::shared_ptr<Item> c = std::make_shared<Item>(&context, "c");

    void SetUp() override {
        point.OnEnter.Add([this](IControlPoint<Item>& sender, const std::shared_ptr<Item>& item) {
            EXPECT_EQ(&sender, &point);
            events.push_back("enter " + item->Name());
        });
        point.OnLeave.Add([this](IControlPoint<Item>&, const std::shared_ptr<Item>& item) {
            events.push_back("leave " + item->Name());
        });
    }
};

}  // namespace

TEST_F(PointFixture, OneAtATimeAndTheOldestWaitingEntersOnRelease) {
    point.Accepts(a);
    point.Accepts(b);
    point.Accepts(a);  // the current one again: nothing
    point.Accepts(c);
    EXPECT_EQ(point.Current(), a);
    EXPECT_EQ(a->point, &point);
    // b and c wait; the repeated Accepts(a) added no entry because a already held the point.
    EXPECT_EQ(point.NumberOfWaitingOnAcceptance(), 2);
    EXPECT_TRUE(point.IsLoadWaiting(b));
    EXPECT_FALSE(point.Remove(b));  // not current: admits nobody
    EXPECT_TRUE(point.Remove(a));
    EXPECT_EQ(a->point, nullptr);
    EXPECT_EQ(point.Current(), b);
    EXPECT_EQ(point.NumberOfWaitingOnAcceptance(), 1);
    // Reset makes b leave and admits the next in line, just as Remove(a) admitted b.
    point.Reset();
    EXPECT_EQ(point.Current(), c);
    point.Reset();
    point.Reset();  // empty: no events
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter a", "leave a", "enter b", "leave b", "enter c", "leave c"}));
    EXPECT_FALSE(point.Release());
}

TEST_F(PointFixture, RefusedTwiceWaitsTwiceAndFiltersRefuseEvenWhenEmpty) {
    point.AcceptanceFilters().push_back(
        [](const std::shared_ptr<Item>& item) { return item->Name() != "b"; });
    point.Accepts(b);
    point.Accepts(b);
    EXPECT_EQ(point.Current(), nullptr);
    EXPECT_EQ(point.NumberOfWaitingOnAcceptance(), 2);
    point.Accepts(a);
    // a passes the filter and leaves again, but the waiting b is still refused, so the point stays
    // empty and both of its entries remain queued.
    point.Release();
    EXPECT_EQ(point.Current(), nullptr);
    // Takes out one entry, not every entry of b: the count goes from 2 to 1.
    point.RemoveWaitingLoad(b);
    EXPECT_EQ(point.NumberOfWaitingOnAcceptance(), 1);
}

TEST_F(PointFixture, InsertReplacesWithoutAdmittingWaitingOnes) {
    point.Accepts(a);
    point.Accepts(c);
    // a leaves and b enters past the queue, while c goes on waiting.
    point.Insert(b);
    EXPECT_EQ(point.Current(), b);
    EXPECT_EQ(a->point, nullptr);
    EXPECT_EQ(point.NumberOfWaitingOnAcceptance(), 1);
    point.Insert(nullptr);  // releases, which admits c
    EXPECT_EQ(point.Current(), c);
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "leave a", "enter b", "leave b", "enter c"}));
}

TEST(SimEntityGroupTest, RegistryAndMembership) {
    using Group = SimEntityGroup<std::string, int>;
    // The registry lives as long as the process: every run of this test takes keys of its own.
    static int runs = 0;
    std::string run = Zyvo::ToText(++runs);
    // Counts are compared with this starting value, since groups from earlier runs are still
    // registered.
    int before = Group::NumberOfGroups();
    auto g1 = Group::FindOrCreate("line-1-" + run);
    EXPECT_EQ(Group::FindOrCreate("line-1-" + run), g1);
    EXPECT_EQ(Group::NumberOfGroups(), before + 1);
    // Neither Create nor the constructor registers the group, so Find returns null for both keys;
    // FindOrCreate is the call that does.
    auto loose = Group::Create("line-2-" + run);
    Group constructed("line-3-" + run);
    EXPECT_EQ(Group::Find("line-2-" + run), nullptr);
    EXPECT_EQ(Group::Find("line-3-" + run), nullptr);
    EXPECT_EQ(loose->GroupKey(), "line-2-" + run);

    // The handlers refer to these locals while the group stays in the registry, another reason why
    // a later run must not get the same key.
    int added = 0;
    int removed = 0;
    g1->OnEntityAdded.Add([&](Group& sender, const int&) {
        EXPECT_EQ(&sender, g1.get());
        ++added;
    });
    g1->OnEntityRemoved.Add([&](Group&, const int&) { ++removed; });
    g1->AddEntity(4);
    g1->AddEntity(4);
    g1->AddEntity(5);
    // 9 was never added, yet the removal event is raised. The second AddEntity(4), in contrast,
    // raises nothing and stores no duplicate, hence 2 added and 1 removed.
    g1->RemoveEntity(9);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(g1->Entities(), (std::vector<int>{4, 5}));
    g1->RemoveEntity(4);
    EXPECT_FALSE(g1->ContainsEntity(4));
}
