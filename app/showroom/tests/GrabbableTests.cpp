/*
 * Checks two kinds of shared grabbable objects with two members and a pair of simulated hands. A
 * dispenser hands out a networked copy of its template when gripped, and the copy disappears for
 * both members once it is let go. A networked object instead stays single and passes its ownership
 * to whoever grips it. The hands act locally, so the tests settle or pump the room before they
 * look at the other member's objects.
 */
#include <gtest/gtest.h>

#include "app/showroom/CloneableGrabObject.hpp"
#include "app/showroom/NetworkedGrabbableObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "training/interactions/tests/GrabRig.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Engine::LogType;
using Engine::SceneObject;
using Engine::Vector3;
using Interactions::ZyvoGrabbable;
using Interactions::ZyvoGrabber;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {

// The members' objects share the fixture's world, each member's copy in a place of its own; the rig's hands
// (whose part stays clear of them) take them by controller poses and the grip.
class Grabbables : public Platform::Room::Testing::RoomFixture {
protected:
    // One member's dispenser at `at` with its hidden cup template.
    CloneableGrabObject& Dispenser(RoomClient& client, Vector3 at) {
        // Both members' dispensers use view id 20 and so form one networked object. The cup's view
        // gets neither a client nor an id, because it is a template and each copy receives an id
        // of its own.
        CloneableGrabObject* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Cup dispenser");
            o.GetTransform().SetPosition(at);
            o.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(20);
            });
            auto& body = o.AddComponent<Engine::Rigidbody>();
            auto& grab = o.AddComponent<ZyvoGrabbable>();
            SceneObject& cup = world.Create("Cup", &o.GetTransform());
            cup.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            cup.AddComponent<NetworkView>();
            cup.AddComponent<ZyvoGrabbable>();
            made = &o.AddComponent<CloneableGrabObject>([&](CloneableGrabObject& d) {
                d._grabbable = &grab;
                d._rigidbody = &body;
                d._clone = &cup;
            });
        });
        // Lets a frame pass before the dispenser is used; the tests expect it to be kinematic and
        // its template hidden by then.
        world.Step();
        return *made;
    }

    static ZyvoGrabbable& CopyGrab(const CloneableGrabObject& d, std::size_t at = 0) {
        // The checked access throws when there is no copy at that position, which fails the test
        // instead of reading past the list.
        return *d._cloneViews.at(at)->GetComponent<ZyvoGrabbable>();
    }

    Interactions::Testing::GrabRig rig{world};
};

TEST_F(Grabbables, AGrabbedCopyAppearsForEveryMemberUnderOneIdAndGoesWhenLetGo) {
    RoomClient& a = Join("A");  // the master
    RoomClient& b = Join("B");
    const Vector3 placeA(2, 1, 0), placeB(2, 1, -1);
    CloneableGrabObject& atA = Dispenser(a, placeA);
    CloneableGrabObject& atB = Dispenser(b, placeB);
    EXPECT_TRUE(atA.Rigidbody()->IsKinematic());
    EXPECT_FALSE(atA._clone->ActiveSelf());

    struct Case {
        const char* who;
        bool master;
        bool quickRelease;  // let go before the hand even closed on the copy
    };
    // The two passes swap the roles, so the copy is made once by the master and once by an
    // ordinary member, and the second pass also covers an early release.
    for (const Case c : {Case{"master", true, false}, Case{"member", false, true}}) {
        CloneableGrabObject& grabber = c.master ? atA : atB;
        CloneableGrabObject& other = c.master ? atB : atA;
        RoomClient& client = c.master ? a : b;
        // The master's left hand, the member's right one; the grip closes on the dispenser.
        ZyvoGrabber& hand = c.master ? *rig.left : *rig.right;
        rig.GripOn(hand, *grabber.Grabbable());
        ASSERT_EQ(grabber._cloneViews.size(), 1u) << c.who;
        // Ids below 1000 belong to the room, and a member's own start at its actor number times
        // 1000. The second member has actor number 2, so an id such as 2001 divided by 1000 gives
        // 2.
        const int id = grabber._cloneViews[0]->ViewId();
        if (c.master) {
            EXPECT_TRUE(id > 0 && id < 1000) << id;  // a room id
        } else {
            EXPECT_EQ(id / 1000, client.LocalActorNumber()) << id;  // one of the member's own
        }
        EXPECT_EQ(grabber._cloneViews[0]->GetTransform().Position(), c.master ? placeA : placeB);
        EXPECT_TRUE(grabber._cloneViews[0]->GetSceneObject().ActiveSelf());
        // The copy exists at once for the grabbing member; the other one gets it, under the same
        // id, after the room's messages have been delivered.
        Settle();
        ASSERT_EQ(other._cloneViews.size(), 1u) << c.who;
        EXPECT_EQ(other._cloneViews[0]->ViewId(), id);

        ZyvoGrabbable& copy = CopyGrab(grabber);
        if (c.quickRelease) {
            // Raised before the world steps, so the hand has not yet taken hold of the copy. The
            // copy must still be removed on both sides, or it would be left hanging at the
            // dispenser.
            copy.OnObjectRelease.Raise(&hand, copy);
        } else {
            world.Step();
            EXPECT_EQ(hand.HeldGrabbable(), &copy) << c.who;
            rig.Ungrip(hand);
        }
        Settle();
        world.Step();
        EXPECT_TRUE(grabber._cloneViews.empty()) << c.who;
        EXPECT_TRUE(other._cloneViews.empty()) << c.who;
        EXPECT_EQ(grabber.GetTransform().ChildCount(), 1) << c.who;  // only the template is left
        EXPECT_EQ(other.GetTransform().ChildCount(), 1) << c.who;
    }
    // Checked before the next call, which logs this very error on purpose. Up to here no copy may
    // have been destroyed twice or under an unknown id.
    EXPECT_FALSE(world.Console().Contains(LogType::Error, "not present in _cloneViews"));
    // The list is empty after both passes, so any id is unknown. The call must report it and carry
    // on.
    atA.DestroyCloneOverNetwork(77);
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error, "Trying to get relayview with id:77 but it is not present in _cloneViews list!"));
}

TEST_F(Grabbables, TheGrabbingMemberTakesTheViewAndThePreviousHolderLetsGo) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    const Vector3 placeA(0, 1, 0), placeB(0, 1, -1);
    auto spawn = [&](RoomClient& client, Vector3 at) {
        NetworkedGrabbableObject* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Torch");
            o.GetTransform().SetPosition(at);
            o.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(30);
            });
            o.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            auto& grab = o.AddComponent<ZyvoGrabbable>();
            made = &o.AddComponent<NetworkedGrabbableObject>(
                [&](NetworkedGrabbableObject& n) { n._grabbable = &grab; });
        });
        return made;
    };
    NetworkedGrabbableObject& atA = *spawn(a, placeA);
    NetworkedGrabbableObject& atB = *spawn(b, placeB);
    world.Step();
    ZyvoGrabber& handA = *rig.left;
    ZyvoGrabber& handB = *rig.right;
    // Compares the owner as both members see it, so a change that has reached just one of them
    // does not count.
    auto owners = [&](int actor) {
        return atA.View()->OwnerActorNumber() == actor && atB.View()->OwnerActorNumber() == actor;
    };

    ASSERT_TRUE(rig.GripAt(handA, *atA._grabbable));
    ASSERT_TRUE(PumpUntil([&] { return owners(a.LocalActorNumber()); }));
    ASSERT_TRUE(rig.GripAt(handB, *atB._grabbable));
    ASSERT_TRUE(PumpUntil([&] { return owners(b.LocalActorNumber()); }));
    // The first hand was never opened by the test; losing the ownership is what made it let go.
    EXPECT_FALSE(handA.HoldingItem());
    EXPECT_TRUE(handB.HoldingItem());

    // Letting go does not give up the ownership, so gripping the object again sends no request and
    // logs the reason.
    rig.Ungrip(handB);
    ASSERT_TRUE(rig.GripAt(handB, *atB._grabbable));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not requesting ownership. Already mine."));
    // Moved while held, then let go.
    atB.GetTransform().SetPosition(Vector3(3, 3, 3));
    // Releasing sends the object back to the place where it was spawned, whatever happened to it
    // while held. The ownership stays with the last holder, as the final check shows.
    rig.Ungrip(handB);
    EXPECT_EQ(atB.GetTransform().Position(), placeB);  // back where it started
    Settle();
    EXPECT_TRUE(owners(b.LocalActorNumber()));
}

}  // namespace
