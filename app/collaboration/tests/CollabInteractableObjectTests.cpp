#include <gtest/gtest.h>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "engine/physics/Rigidbody.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Vector3;
using Zyvo::Interactions::ZyvoGrabbable;
using Zyvo::Platform::Room::NetworkView;
using Zyvo::Platform::Room::OwnershipOption;
using Zyvo::Platform::Room::RoomClient;

namespace {

constexpr int PlaneViewId = 5;

class Interactables : public ManagedCollabFixture {
protected:
    struct Copy {
        SceneObject* object = nullptr;
        CollabInteractableObject* io = nullptr;
        ZyvoGrabbable* grab = nullptr;
        Zyvo::Engine::Rigidbody* body = nullptr;
        NetworkView* view = nullptr;
    };

    // One member's copy of a scene object with a room view id, as a scene would hold it.
    Copy Spawn(RoomClient& client, int viewId = PlaneViewId, bool withView = true, bool withGrab = true) {
        Copy c;
        world.Build([&] {
            SceneObject& o = world.Create("Plane");
            o.GetTransform().SetPosition(Vector3(1, 2, 3));
            o.GetTransform().SetLocalRotation(Quaternion::Euler(Vector3(0, 90, 0)));
            o.GetTransform().SetLocalScale(Vector3(2, 2, 2));
            c.body = &o.AddComponent<Zyvo::Engine::Rigidbody>();
            c.body->SetIsKinematic(true);  // nothing falls while the test moves things
            if (withView) {
                c.view = &o.AddComponent<NetworkView>([&](NetworkView& v) {
                    v.SetClient(client);
                    v.ownershipOption = OwnershipOption::Takeover;
                    v.SetViewId(viewId);
                });
            }
            if (withGrab) c.grab = &o.AddComponent<ZyvoGrabbable>();
            c.io = &o.AddComponent<CollabInteractableObject>();
            c.object = &o;
        });
        world.Step();
        return c;
    }

    // The master's copy first, then the other member's, which takes the master's start state (event 2).
    std::pair<Copy, Copy> SpawnOnBoth(RoomClient& master, RoomClient& other) {
        Copy onMaster = Spawn(master);
        onMaster.io->StartPosition = Vector3(4, 5, 6);
        Copy onOther = Spawn(other);
        EXPECT_TRUE(PumpUntil([&] { return onOther.io->StartPosition == Vector3(4, 5, 6); }));
        return {onMaster, onOther};
    }
};

TEST_F(Interactables, GrabByANonOwnerTakesTheViewAndMakesTheBodyKinematicEverywhere) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    auto [onA, onB] = SpawnOnBoth(a, b);
    ASSERT_EQ(ManagerOf(a).FindInteractableObject(PlaneViewId), onA.io);
    EXPECT_EQ(onB.io->_relayID, PlaneViewId);

    for (Copy* c : {&onA, &onB}) c->body->SetIsKinematic(false), c->body->SetUseGravity(false);
    Grab(*onB.grab);
    EXPECT_TRUE(onB.body->IsKinematic());  // All runs on the sender at once
    EXPECT_FALSE(onA.body->IsKinematic());
    ASSERT_TRUE(PumpUntil([&] {
        return onA.body->IsKinematic() && onA.view->OwnerActorNumber() == b.LocalActorNumber() &&
               onB.view->OwnerActorNumber() == b.LocalActorNumber();
    }));

    // The owner's second grab sends nothing; a non-owner's release neither.
    Grab(*onB.grab);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not requesting ownership. Already mine."));
    Release(*onA.grab);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not mine, I have no business changing ownership."));

    // The owner's release keeps the body where the hand left it, everywhere.
    onA.body->SetIsKinematic(false);
    onA.body->SetUseGravity(true);
    Release(*onB.grab);
    ASSERT_TRUE(PumpUntil([&] { return onA.body->IsKinematic() && !onA.body->UseGravity(); }));
}

TEST_F(Interactables, ResetShowAndHideReachEveryMemberThroughTheServer) {
    RoomClient& a = JoinWithManager("A");
    RoomClient& b = JoinWithManager("B");
    auto [onA, onB] = SpawnOnBoth(a, b);
    FakeInteractionManager& selection = InteractionManager();
    selection.SetSelectedObject(onA.io);

    for (Copy* c : {&onA, &onB}) {
        c->object->GetTransform().SetPosition(Vector3(9, 9, 9));
        c->object->GetTransform().SetLocalScale(Vector3(1, 1, 1));
        c->object->GetTransform().SetLocalRotation(Quaternion::Identity());
    }
    // The world position and the local rotation and scale; on B the master's values.
    onB.io->ResetTransform();
    EXPECT_EQ(onB.object->GetTransform().Position(), Vector3(9, 9, 9));  // applied when the server echoes it
    ASSERT_TRUE(PumpUntil([&] {
        return onA.object->GetTransform().Position() == Vector3(4, 5, 6) &&
               onB.object->GetTransform().Position() == Vector3(4, 5, 6);
    }));
    EXPECT_EQ(onA.object->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(onB.object->GetTransform().LocalRotation(), Quaternion::Euler(Vector3(0, 90, 0)));

    onB.io->ShowHideObject(false);
    ASSERT_TRUE(PumpUntil([&] { return !onA.object->ActiveSelf() && !onB.object->ActiveSelf(); }));
    EXPECT_EQ(selection.releases, 1);  // only A had it selected
    EXPECT_EQ(hiddenList.hidden.size(), 2u);

    // A hidden object still takes calls, in the server's order.
    onA.io->SetObjectKinematic(false);
    onA.io->ShowHideObject(true);
    ASSERT_TRUE(PumpUntil([&] { return onA.object->ActiveSelf() && onB.object->ActiveSelf(); }));
    EXPECT_TRUE(hiddenList.hidden.empty());
    EXPECT_FALSE(onB.body->IsKinematic());
}

class Replaying : public Zyvo::Shell::IReplayManager {
public:
    Replaying() { Register(this); }
    ~Replaying() override { Unregister(this); }
    bool IsReplaying() const override { return true; }
};

TEST_F(Interactables, RegistrationKeepsTheFirstObjectOfAViewIdAndRefusesIncompleteObjects) {
    RoomClient& a = JoinWithManager("A");
    Copy first = Spawn(a, 7);
    EXPECT_EQ(first.io->_relayID, 7);

    // An id the manager holds already: the refused object must not unregister the holder when it goes.
    ASSERT_TRUE(ManagerOf(a).AddInteractableObject(8, *first.io));
    Copy duplicate = Spawn(a, 8);
    EXPECT_EQ(duplicate.io->_relayID, -1);
    Zyvo::Engine::Object::Destroy(duplicate.object);
    world.Step();
    EXPECT_TRUE(Registered(a, 8));

    Copy noGrab = Spawn(a, 9, true, false);
    Copy noView = Spawn(a, 0, false, true);
    world.Step();
    EXPECT_FALSE(noGrab.object->GetComponent<CollabInteractableObject>());
    EXPECT_FALSE(noView.object->GetComponent<CollabInteractableObject>());
    EXPECT_FALSE(Registered(a, 9));

    Zyvo::Engine::Object::Destroy(first.object);
    world.Step();
    EXPECT_FALSE(Registered(a, 7));

    // During a replay nothing registers, and an object without a view stays with an error.
    Replaying replay;
    Copy replayed = Spawn(a, 11);
    Copy viewless = Spawn(a, 0, false, true);
    EXPECT_EQ(replayed.io->_relayID, -1);
    EXPECT_FALSE(Registered(a, 11));
    EXPECT_TRUE(viewless.object->GetComponent<CollabInteractableObject>());
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "No relayview found on this object"));
}

}  // namespace
