#include <gtest/gtest.h>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::Vector3;
using Zyvo::Platform::Room::RoomClient;
using Zyvo::Platform::Room::RoomEvent;
using Zyvo::Platform::Room::Value;
using Zyvo::Platform::Room::ValueArray;

namespace {

class NestedSync : public ManagedCollabFixture {
protected:
    // 0 -> {1 -> {3}, 2}, all along x.
    const std::vector<PartSpec> tree{{-1, {0, 0, 0}}, {0, {1, 0, 0}}, {0, {2, 0, 0}}, {1, {3, 0, 0}}};

    // Counts the events 1 a client receives.
    int CountEvents(RoomClient& client) {
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        client.OnRoomEvent.Add([counter](const RoomEvent& e) {
            if (e.code == CollabRaiseEventData::UpdateNestedObjectEvent) ++*counter;
        });
        return static_cast<int>(counters.size()) - 1;
    }
    int Events(int counter) const { return *counters.at(counter); }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(NestedSync, AGrabTakesThePartAndItsSubtreeAndOthersFollowTheOwnersMoves) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    Model onA = BuildModel(world, a, tree);
    Model onB = BuildModel(world, b, tree);
    const int seenByA = CountEvents(a);
    const int seenByB = CountEvents(b);
    std::vector<int> ownersSeenOnB;
    onB.Info(3).OnOwnerChanged.Add(
        [&](const Zyvo::Platform::Room::RoomMember* p) { ownersSeenOnB.push_back(p ? p->actorNumber : 0); });

    // A non-owner's move snaps back at the next frame and sends nothing.
    onA.At(0).SetLocalPosition(Vector3(0, 5, 0));
    world.Step();
    EXPECT_EQ(onA.At(0).LocalPosition(), Vector3(0, 0, 0));

    // Part 0 taken apart locally on both, so that part 1 is shown and takes grabs.
    for (const Model* m : {&onA, &onB}) m->nested->RPCDisassembleObject(0);
    world.Step();
    Grab(onB.Grabbable(1));
    ASSERT_TRUE(PumpUntil([&] {
        return onA.Info(1).OwnerActorNumber() == b.LocalActorNumber() &&
               onB.Info(1).OwnerActorNumber() == b.LocalActorNumber();
    }));
    for (const Model* m : {&onA, &onB}) {
        EXPECT_EQ(m->Info(3).OwnerActorNumber(), b.LocalActorNumber());
        EXPECT_EQ(m->Info(0).Owner(), nullptr);
        EXPECT_EQ(m->Info(2).Owner(), nullptr);
    }
    EXPECT_FALSE(ownersSeenOnB.empty());  // the sender hears of its own change once the server echoes it
    Grab(onB.Grabbable(1));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not requesting ownership. Already mine."));

    // The owner's move goes out as event 1 once per frame while it moves; the others take it as theirs.
    Settle();
    const int before = Events(seenByA);
    for (int frame = 1; frame <= 3; ++frame) {
        onB.At(1).SetLocalPosition(Vector3(1, static_cast<float>(frame), 0));
        world.Step();
    }
    ASSERT_TRUE(PumpUntil([&] { return onA.At(1).LocalPosition() == Vector3(1, 3, 0); }));
    Settle();
    EXPECT_EQ(Events(seenByA) - before, 3);
    EXPECT_EQ(Events(seenByB), 0);  // nobody else moved anything
    EXPECT_TRUE(onA.Info(1).ServerTransform().CompareTransform(onA.At(1)));

    // A release by the owner makes the part kinematic everywhere; by anyone else it only logs.
    onA.parts[1]->Rigidbody()->SetIsKinematic(false);
    Release(onB.Grabbable(1));
    ASSERT_TRUE(PumpUntil([&] { return onA.parts[1]->Rigidbody()->IsKinematic(); }));
    Release(onA.Grabbable(2));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not mine. Current owner: none. local player: 1"));
    Release(onA.Grabbable(1));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not mine. Current owner: 2. local player: 1"));
}

TEST_F(NestedSync, ShowHideResetAndKinematicRunOnEveryMemberInTheServersOrder) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    Model onA = BuildModel(world, a, tree);
    Model onB = BuildModel(world, b, tree);
    FakeInteractionManager& selection = InteractionManager();
    selection.SetSelectedObject(onA.parts[0]);

    // A takes part 0; B's grab then takes it away and releases it from A's hand.
    Grab(onA.Grabbable(0));
    ASSERT_TRUE(PumpUntil([&] { return onB.Info(0).OwnerActorNumber() == a.LocalActorNumber(); }));
    Grab(onB.Grabbable(0));
    ASSERT_TRUE(PumpUntil([&] {
        return onA.Info(0).OwnerActorNumber() == b.LocalActorNumber() &&
               onB.Info(0).OwnerActorNumber() == b.LocalActorNumber();
    }));
    EXPECT_EQ(selection.releases, 1);

    onB.At(0).SetLocalPosition(Vector3(4, 4, 4));
    ASSERT_TRUE(PumpUntil([&] { return onA.At(0).LocalPosition() == Vector3(4, 4, 4); }));
    onA.parts[0]->ResetTransform();
    ASSERT_TRUE(PumpUntil([&] {
        return onA.At(0).LocalPosition() == Vector3(0, 0, 0) && onB.At(0).LocalPosition() == Vector3(0, 0, 0);
    }));

    onA.parts[0]->SetObjectKinematic(false);
    onA.parts[0]->ShowHideObject(false);
    ASSERT_TRUE(PumpUntil([&] { return !onA.Shown(0) && !onB.Shown(0); }));
    EXPECT_FALSE(onA.parts[0]->Rigidbody()->IsKinematic());
    EXPECT_FALSE(onB.parts[0]->Rigidbody()->IsKinematic());
    EXPECT_EQ(hiddenList.hidden.size(), 2u);
    onB.parts[0]->ShowHideObject(true);
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(0) && onB.Shown(0); }));
    EXPECT_TRUE(hiddenList.hidden.empty());

    onB.parts[2]->SetIsInteractable(false);
    EXPECT_TRUE(onB.Grabbable(2).Enabled());  // applied when the server echoes it
    ASSERT_TRUE(PumpUntil([&] { return !onA.Grabbable(2).Enabled() && !onB.Grabbable(2).Enabled(); }));
}

TEST_F(NestedSync, AJoinerReceivesTheMastersPartsHiddenOnesIncluded) {
    RoomClient& a = JoinWithManager("A");
    Model onA = BuildModel(world, a, tree);
    // The master owns the model, takes it apart, hides part 2 and moves part 3.
    Grab(onA.Grabbable(0));
    ASSERT_TRUE(PumpUntil([&] { return onA.Info(3).OwnerActorNumber() == a.LocalActorNumber(); }));
    onA.parts[0]->Disassemble();
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(1) && !onA.Shown(0); }));
    onA.parts[1]->Disassemble();
    onA.parts[2]->ShowHideObject(false);
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(3) && !onA.Shown(2); }));
    onA.At(3).SetLocalPosition(Vector3(7, 7, 7));
    world.Step();

    RoomClient& c = JoinWithManager("C");
    const int seenByA = CountEvents(a);
    Model onC = BuildModel(world, c, tree);
    // The master resends on the next member's entry; here the joiner built its model after it entered.
    ManagerOf(a)._OnPlayerEnteredRoom.Raise();
    ASSERT_TRUE(PumpUntil([&] { return onC.At(3).LocalPosition() == Vector3(7, 7, 7); }));
    Settle();
    for (int id = 0; id < 4; ++id) EXPECT_EQ(onC.Shown(id), onA.Shown(id)) << "part " << id;
    EXPECT_FALSE(onC.Shown(2));
    EXPECT_EQ(onC.Info(3).ResetPosition(), onA.Info(3).ResetPosition());
    EXPECT_EQ(Events(seenByA), 0);            // others only
    EXPECT_EQ(onC.Info(3).Owner(), nullptr);  // owners are not resent

    // Only the master answers.
    const int seenByC = CountEvents(c);
    ManagerOf(c)._OnPlayerEnteredRoom.Raise();
    Settle();
    EXPECT_EQ(Events(seenByC), 0);
}

TEST_F(NestedSync, DisassemblyShowsTheChildrenAtTheirOffsetsAndAssemblyFoldsThemBack) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    Model onA = BuildModel(world, a, tree);
    Model onB = BuildModel(world, b, tree);
    Grab(onB.Grabbable(0));
    ASSERT_TRUE(PumpUntil([&] {
        return onA.Info(0).OwnerActorNumber() == b.LocalActorNumber() &&
               onB.Info(0).OwnerActorNumber() == b.LocalActorNumber();
    }));
    // Turn part 0 a quarter about y and move it: its children land at P + R * offset.
    const Quaternion r = Quaternion::Euler(Vector3(0, 90, 0));
    onB.At(0).SetLocalPosition(Vector3(10, 0, 0));
    onB.At(0).SetLocalRotation(r);
    ASSERT_TRUE(PumpUntil([&] { return onA.At(0).LocalPosition() == Vector3(10, 0, 0); }));

    onA.parts[0]->Disassemble();
    ASSERT_TRUE(PumpUntil([&] { return !onA.Shown(0) && !onB.Shown(0); }));
    for (const Model* m : {&onA, &onB}) {
        EXPECT_TRUE(m->Shown(1) && m->Shown(2));
        EXPECT_FALSE(m->Shown(3));
        EXPECT_EQ(m->At(1).LocalPosition(), Vector3(10, 0, 0) + r * Vector3(1, 0, 0));
        EXPECT_EQ(m->At(2).LocalPosition(), Vector3(10, 0, 0) + r * Vector3(2, 0, 0));
        EXPECT_EQ(m->At(2).LocalRotation(), r);
        EXPECT_EQ(m->Info(2).ResetPosition(), m->At(2).LocalPosition());
    }
    // A reset of a child returns it to where the disassembly put it.
    onA.At(2).SetLocalPosition(Vector3(0, 9, 0));
    onB.Info(2).UpdateServerTransform(Vector3(0, 9, 0));
    onA.Info(2).UpdateServerTransform(Vector3(0, 9, 0));
    onB.parts[2]->ResetTransform();
    ASSERT_TRUE(
        PumpUntil([&] { return onA.At(2).LocalPosition() == Vector3(10, 0, 0) + r * Vector3(2, 0, 0); }));

    // Take part 1 apart too, then reassemble the whole model from part 3's side.
    onB.parts[1]->Disassemble();
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(3) && !onA.Shown(1); }));
    onB.parts[3]->ReassembleParent();  // assembles part 1
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(1) && !onA.Shown(3); }));
    onB.parts[1]->DisassembleParent();  // part 0 again, a no-op: it is taken apart already
    onB.parts[1]->Disassemble();
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(3) && !onA.Shown(1); }));
    onA.parts[0]->Reassemble();  // part 1 is taken apart: its child goes first
    ASSERT_TRUE(PumpUntil([&] { return onA.Shown(0) && onB.Shown(0); }));
    for (const Model* m : {&onA, &onB}) {
        for (int id : {1, 2, 3}) EXPECT_FALSE(m->Shown(id)) << "part " << id;
        EXPECT_EQ(m->At(0).LocalPosition(), Vector3(10, 0, 0));  // the pose it had when hidden
    }
}

TEST_F(NestedSync, UpdatesOfAnotherFormOrForAnotherRootAreIgnored) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    Model onA = BuildModel(world, a, tree);
    Model other = BuildModel(world, a, tree, 301, 5);
    auto update = [](int32_t root, int32_t part, bool active) {
        return ValueArray{Value(root),
                          Value(part),
                          Value(Vector3(1, 1, 1)),
                          Value(Quaternion::Identity()),
                          Value(Vector3::One()),
                          Value(Vector3(1, 1, 1)),
                          Value(Quaternion::Identity()),
                          Value(Vector3::One()),
                          Value(active)};
    };
    ValueArray shortOne = update(0, 0, true);
    shortOne.pop_back();
    ValueArray wrongKind = update(0, 0, true);
    wrongKind[2] = Value(1.0f);
    b.RaiseEvent(CollabRaiseEventData::UpdateNestedObjectEvent, Value(shortOne));
    b.RaiseEvent(CollabRaiseEventData::UpdateNestedObjectEvent, Value(wrongKind));
    b.RaiseEvent(CollabRaiseEventData::UpdateNestedObjectEvent, Value(update(0, 42, true)));
    b.RaiseEvent(CollabRaiseEventData::UpdateNestedObjectEvent, Value(update(5, 0, false)));
    Settle();
    EXPECT_EQ(onA.At(0).LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(onA.Shown(0));
    EXPECT_FALSE(other.Shown(0));
    EXPECT_EQ(other.At(0).LocalPosition(), Vector3(1, 1, 1));
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "ignored a nested object update of another form"));

    // A second root under a root id that is taken would follow the first one's events: said at once.
    EXPECT_FALSE(world.Console().Contains(LogType::Warning, "another root has the root id"));
    BuildModel(world, a, tree, 302, 5);
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "another root has the root id 5"));
}

}  // namespace
