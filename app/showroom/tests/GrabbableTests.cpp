#include <gtest/gtest.h>

#include "app/showroom/CloneableGrabObject.hpp"
#include "app/showroom/NetworkedGrabbableObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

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

class Grabbables : public Platform::Room::Testing::RoomFixture {
protected:
    ZyvoGrabber& Hand(const std::string& name) {
        ZyvoGrabber* hand = nullptr;
        world.Build([&] { hand = &world.Create(name).AddComponent<ZyvoGrabber>(); });
        return *hand;
    }

    // One member's dispenser at (2, 1, 0) with its hidden cup template.
    CloneableGrabObject& Dispenser(RoomClient& client) {
        CloneableGrabObject* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Cup dispenser");
            o.GetTransform().SetPosition(Vector3(2, 1, 0));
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
        world.Step();
        return *made;
    }

    static ZyvoGrabbable& CopyGrab(const CloneableGrabObject& d, std::size_t at = 0) {
        return *d._cloneViews.at(at)->GetComponent<ZyvoGrabbable>();
    }
};

TEST_F(Grabbables, AGrabbedCopyAppearsForEveryMemberUnderOneIdAndGoesWhenLetGo) {
    RoomClient& a = Join("A");  // the master
    RoomClient& b = Join("B");
    CloneableGrabObject& atA = Dispenser(a);
    CloneableGrabObject& atB = Dispenser(b);
    EXPECT_TRUE(atA.Rigidbody()->IsKinematic());
    EXPECT_FALSE(atA._clone->ActiveSelf());

    struct Case {
        const char* who;
        bool master;
        bool quickRelease;  // let go before the hand even closed on the copy
    };
    for (const Case c : {Case{"master", true, false}, Case{"member", false, true}}) {
        CloneableGrabObject& grabber = c.master ? atA : atB;
        CloneableGrabObject& other = c.master ? atB : atA;
        RoomClient& client = c.master ? a : b;
        ZyvoGrabber& hand = Hand(std::string("Hand of ") + c.who);
        grabber.Grabbable()->OnObjectGrab.Raise(&hand, *grabber.Grabbable());
        ASSERT_EQ(grabber._cloneViews.size(), 1u) << c.who;
        const int id = grabber._cloneViews[0]->ViewId();
        if (c.master) {
            EXPECT_TRUE(id > 0 && id < 1000) << id;  // a room id
        } else {
            EXPECT_EQ(id / 1000, client.LocalActorNumber()) << id;  // one of the member's own
        }
        EXPECT_EQ(grabber._cloneViews[0]->GetTransform().Position(), Vector3(2, 1, 0));
        EXPECT_TRUE(grabber._cloneViews[0]->GetSceneObject().ActiveSelf());
        Settle();
        ASSERT_EQ(other._cloneViews.size(), 1u) << c.who;
        EXPECT_EQ(other._cloneViews[0]->ViewId(), id);

        ZyvoGrabbable& copy = CopyGrab(grabber);
        if (c.quickRelease) {
            copy.OnObjectRelease.Raise(&hand, copy);
        } else {
            world.Step();
            EXPECT_EQ(hand.HeldGrabbable(), &copy) << c.who;
            hand.TryRelease();
        }
        Settle();
        world.Step();
        EXPECT_TRUE(grabber._cloneViews.empty()) << c.who;
        EXPECT_TRUE(other._cloneViews.empty()) << c.who;
        EXPECT_EQ(grabber.GetTransform().ChildCount(), 1) << c.who;  // only the template is left
        EXPECT_EQ(other.GetTransform().ChildCount(), 1) << c.who;
    }
    EXPECT_FALSE(world.Console().Contains(LogType::Error, "not present in _cloneViews"));
    atA.DestroyCloneOverNetwork(77);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Trying to get relayview with id:77 but it is not present in _cloneViews list!"));
}

TEST_F(Grabbables, TheGrabbingMemberTakesTheViewAndThePreviousHolderLetsGo) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    auto spawn = [&](RoomClient& client) {
        NetworkedGrabbableObject* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Torch");
            o.GetTransform().SetPosition(Vector3(0, 1, 0));
            o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(30);
            });
            o.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            auto& grab = o.AddComponent<ZyvoGrabbable>();
            made = &o.AddComponent<NetworkedGrabbableObject>([&](NetworkedGrabbableObject& n) { n._grabbable = &grab; });
        });
        return made;
    };
    NetworkedGrabbableObject& atA = *spawn(a);
    NetworkedGrabbableObject& atB = *spawn(b);
    world.Step();
    ZyvoGrabber& handA = Hand("Hand A");
    ZyvoGrabber& handB = Hand("Hand B");
    auto owners = [&](int actor) {
        return atA.View()->OwnerActorNumber() == actor && atB.View()->OwnerActorNumber() == actor;
    };

    handA.GrabGrabbable(*atA._grabbable);
    ASSERT_TRUE(PumpUntil([&] { return owners(a.LocalActorNumber()); }));
    handB.GrabGrabbable(*atB._grabbable);
    ASSERT_TRUE(PumpUntil([&] { return owners(b.LocalActorNumber()); }));
    EXPECT_FALSE(handA.HoldingItem());
    EXPECT_TRUE(handB.HoldingItem());

    handB.TryRelease();
    handB.GrabGrabbable(*atB._grabbable);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Not requesting ownership. Already mine."));
    atB.GetTransform().SetPosition(Vector3(3, 3, 3));
    handB.TryRelease();
    EXPECT_EQ(atB.GetTransform().Position(), Vector3(0, 1, 0));  // back where it started
    Settle();
    EXPECT_TRUE(owners(b.LocalActorNumber()));
}

}  // namespace
