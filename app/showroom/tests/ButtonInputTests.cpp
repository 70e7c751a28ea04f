#include <gtest/gtest.h>

#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;

TEST(ShowroomButtons, PointerClicksReachTheButtonsListenersAndNothingElse) {
    Engine::Testing::World world;
    PlayerPointerTrigger* bare = nullptr;
    UiBtnPlayerPointerTrigger* trigger = nullptr;
    Engine::Button* button = nullptr;
    world.Build([&] {
        bare = &world.Create("Bare").AddComponent<PlayerPointerTrigger>();
        auto& object = world.Create("Button");
        button = &object.AddComponent<Engine::Button>();
        trigger = &object.AddComponent<UiBtnPlayerPointerTrigger>(
            [&](UiBtnPlayerPointerTrigger& t) { t._button = button; });
    });
    bare->TriggerEvent();  // no subscribers: nothing happens
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    trigger->TriggerEvent();
    EXPECT_EQ(clicks, 1);
}

TEST(ShowroomButtons, AValveTurnsButStaysInPlace) {
    Engine::Testing::World world;
    Engine::Transform* valve = nullptr;
    world.Build([&] {
        auto& object = world.Create("Valve");
        object.GetTransform().SetLocalPosition({1, 2, 3});
        object.AddComponent<KeepValveInPlace>();
        valve = &object.GetTransform();
    });
    valve->SetLocalPosition({5, 5, 5});
    valve->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    world.Step();
    EXPECT_EQ(valve->LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(valve->LocalRotation().EulerAngles().y, 90, 1e-3);
}

namespace {
using ShowroomContacts = Platform::Room::Testing::RoomFixture;
}

TEST_F(ShowroomContacts, OnlyTheOwnFingerPressesButEveryHandPoints) {
    Platform::Room::RoomClient& here = Join("Here");
    Platform::Room::RoomClient& there = Join("There");
    using Collaboration::Testing::Hand;
    auto hand = [&](int owner) { return Collaboration::Testing::MakeHand(world, here, owner); };
    Hand mine = hand(here.LocalActorNumber());
    Hand theirs = hand(there.LocalActorNumber());
    Engine::SphereCollider* stray = nullptr;
    world.Build([&] { stray = &world.Create("Stray").AddComponent<Engine::SphereCollider>(); });

    EXPECT_EQ(ShowroomContact::HandContact(*stray), nullptr);
    EXPECT_FALSE(ShowroomContact::OwnFingerPress(*stray));
    EXPECT_EQ(ShowroomContact::HandContact(*mine.palm), mine.hands);
    EXPECT_FALSE(ShowroomContact::OwnFingerPress(*mine.palm)) << "a palm is no finger";
    EXPECT_TRUE(ShowroomContact::OwnFingerPress(*mine.finger));
    EXPECT_FALSE(ShowroomContact::OwnFingerPress(*theirs.finger)) << "a remote avatar's finger";
    EXPECT_TRUE(theirs.finger->GetSceneObject().ActiveSelf()) << "it still points";
}
