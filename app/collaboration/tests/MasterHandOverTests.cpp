/*
 * Covers the hand-over of the master role in two halves. Gesture drives the component from a
 * simulated left controller, without a room, and counts the requests it logs. HandOver puts
 * several members in a room and follows a request to the current master, which passes the role on
 * or refuses it with a warning; the new master's wrist menu is then switched on. The members'
 * components must share one view id for these calls to find each other.
 */
#include <gtest/gtest.h>

#include "app/collaboration/BecomeTheMaster.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/collaboration/tests/RoomManagerSupport.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/XrFeed.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using namespace Zyvo::Platform;
using Zyvo::Engine::LogType;
using Zyvo::Engine::SceneObject;
using Zyvo::Work::PlayerRoles;

namespace {

// The left controller's X (primary) and Y (secondary) buttons, pressed for one frame of `seconds`.
class Gesture : public ::testing::Test {
protected:
    void SetUp() override {
        using C = Xr::InputDeviceCharacteristics;
        // The controller is connected before the input component is built, so it is there from the
        // first step.
        left = Xr::XrFeed::Connect("Left", C::HeldInHand | C::Controller | C::Left, {1, true, false});
        world.Build([&] {
            world.Create("Input").AddComponent<Vr::ControllerInput>();
            handOver = &world.Create("Hand-over").AddComponent<BecomeTheMaster>();
        });
        world.Step();
    }
    // The feed is reached through static calls and not through the world, so the device has to be
    // taken out by hand before the next test.
    void TearDown() override { Xr::XrFeed::Disconnect(left); }

    // A press takes two steps, button down and button up. Without the second step the next press
    // would look like the same button still held. At the default 0.1 s, five presses take half a
    // second, well inside the window.
    void Press(const Xr::InputFeatureUsage<bool>& button, double seconds = 0.1) {
        Xr::XrFeed::SetFeature(left, button, true);
        world.Step(1, seconds / 2);
        Xr::XrFeed::SetFeature(left, button, false);
        world.Step(1, seconds / 2);
    }
    void Y(int times) {
        for (int i = 0; i < times; ++i) Press(Xr::CommonUsages::secondaryButton);
    }
    void X() { Press(Xr::CommonUsages::primaryButton); }
    // Counts over the whole life of the world's console, so the expected numbers add up within a
    // test.
    std::size_t Requests() { return world.Console().Count(LogType::Log, "IM THE MASTER!"); }

    Zyvo::Engine::Testing::World world;
    Xr::InputDevice left;
    BecomeTheMaster* handOver = nullptr;
};

}  // namespace

TEST_F(Gesture, MoreThanFourPressesOfYWithinFourSecondsThenXAskForTheMasterRole) {
    Y(4);
    // Four presses are not enough, and this X does not clear them: the next Y makes five.
    X();
    EXPECT_EQ(Requests(), 0u);
    Y(1);
    EXPECT_EQ(handOver->counter, 5);
    X();
    EXPECT_EQ(Requests(), 1u);
    // Each X inside the window asks again.
    X();
    EXPECT_EQ(Requests(), 2u);

    // The window closes four seconds after its first press, whatever happened in between.
    world.StepSeconds(4.0, 0.1);
    EXPECT_EQ(handOver->counter, 0);
    X();
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(Gesture, AnXAfterTheWindowClosedDoesNothing) {
    Y(5);
    // The window opened with the first of the five presses, 0.5 s earlier, so the X comes about 5
    // s after it.
    world.StepSeconds(4.5, 0.1);
    X();
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(handOver->counter, 0);
}

namespace {

// Takes the place of the wrist menu; the tests look just at whether its object is active.
class WristStandIn : public Zyvo::Engine::SceneBehaviour {
    ZYVO_COMPONENT(WristStandIn, Zyvo::Engine::SceneBehaviour)
};

// Members with VR players whose wrist menus start switched off, and the hand-over component on view 4.
class HandOver : public RoomManagerFixture {
protected:
    void SetUp() override {
        RoomManagerFixture::SetUp();
        SceneObject& blueprint = SceneObject::CreateBlueprint("VRPlayer");
        blueprint.AddComponent<Room::NetworkView>();
        SceneObject& wrist = SceneObject::CreateBlueprint("Wrist");
        wrist.GetTransform().SetParent(&blueprint.GetTransform());
        auto& menu = wrist.AddComponent<WristStandIn>();
        // Starts off, so that finding it on proves that the hand-over switched it.
        wrist.SetActive(false);
        blueprint.AddComponent<Zyvo::Shell::CollabVRPlayer>([&](Zyvo::Shell::CollabVRPlayer& p) {
            p._pivotTransform = &blueprint.GetTransform();
            p._wristMenu = &menu;
        });
        Zyvo::Engine::Resources::Register("Blueprints/VRPlayer", blueprint);
        interactions->SetRelayPlayerBlueprint(&blueprint);
    }
    void TearDown() override {
        Zyvo::Engine::Resources::Remove("Blueprints/VRPlayer");
        RoomManagerFixture::TearDown();
    }

    // Adds one member's copy of the hand-over object. The fixed view id 4 is the same for all
    // members, while the policy flag is set on each copy separately.
    BecomeTheMaster& AddHandOver(Member& m, bool anyMember = false) {
        auto& object = world.Create("Hand-over");
        object.AddComponent<Room::NetworkView>([&](Room::NetworkView& v) {
            v.SetClient(*m.client);
            v.SetViewId(4);
        });
        return object.AddComponent<BecomeTheMaster>(
            [&](BecomeTheMaster& b) { b.anyMemberMayBecomeMaster = anyMember; });
    }
    static bool WristMenuOn(const Member& m) {
        // The cast gives null both for no player yet and for another kind of player, so the menu
        // then counts as off and a PumpUntil can keep asking.
        auto* player = dynamic_cast<Zyvo::Shell::CollabVRPlayer*>(m.manager->LocalPlayer());
        return player && player->WristMenu() && player->WristMenu()->GetSceneObject().ActiveSelf();
    }
};

}  // namespace

TEST_F(HandOver, TheMasterHandsTheRoleToAHostThatAsksForItselfAndSwitchesItsWristMenuOn) {
    // A enters first and so starts as master; the three become actors 1, 2 and 3. B is a learner
    // as well, but its Organizer role lets it host, while C has nothing beyond Learner.
    Member& a = Enter("A", true, PlayerRoles::Teacher);
    Member& b = Enter("B", true, PlayerRoles::Learner | PlayerRoles::Organizer);
    Member& c = Enter("C", true, PlayerRoles::Learner);
    BecomeTheMaster& atA = AddHandOver(a);
    BecomeTheMaster& atB = AddHandOver(b);
    BecomeTheMaster& atC = AddHandOver(c);
    (void)atA;
    // All members must know each other before the requests start; further down the test
    // dereferences B's entry for member 3.
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));
    ASSERT_TRUE(a.client->IsMasterClient());
    EXPECT_FALSE(WristMenuOn(a));

    // A learner is refused.
    atC.MakeMeMaster();
    Settle();
    EXPECT_TRUE(a.client->IsMasterClient());
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "Master role refused to actor 3"));

    atB.MakeMeMaster();
    ASSERT_TRUE(PumpUntil([&] { return b.client->IsMasterClient() && WristMenuOn(b); }));
    // Leaves time for a wrist menu on A or C to be switched on by mistake before both are checked.
    Settle();
    // C took no part in this exchange, yet it must learn who the new master is.
    EXPECT_TRUE(c.client->MasterActorNumber() == 2);
    EXPECT_FALSE(WristMenuOn(a));
    EXPECT_FALSE(WristMenuOn(c));

    // Nobody may ask on someone else's behalf.
    ASSERT_TRUE(
        atA.View()->Call(RoomCalls::MakeMeMaster, Room::CallTarget::MasterClient, *b.client->FindMember(3)));
    // B is master by now, so the call goes to B. It comes from actor 1 but names actor 3, and the
    // refusal names the caller.
    Settle();
    EXPECT_TRUE(b.client->IsMasterClient());
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "Master role refused to actor 1"));

    // The master asking for itself stays master and gets its wrist menu.
    atB.MakeMeMaster();
    Settle();
    EXPECT_TRUE(b.client->IsMasterClient());
    EXPECT_TRUE(WristMenuOn(b));
}

TEST_F(HandOver, WithTheOpenPolicyAnyMemberBecomesMaster) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    // The request is decided by the master, so the flag has to be set on A's copy and not just on
    // B's.
    AddHandOver(a, true);
    BecomeTheMaster& atB = AddHandOver(b, true);
    atB.MakeMeMaster();
    ASSERT_TRUE(PumpUntil([&] { return b.client->IsMasterClient() && a.client->MasterActorNumber() == 2; }));
}
