/*
 * Checks what the player's head sees, how the training flow reaches it, and how a helmet is put on
 * and taken off. The gaze tests line up targets in front of the head and read the result from the
 * targets' registry values. The helmet tests use the grab rig: the hand carries the part to a snap
 * zone on the head, and the swap of models is checked both on the helmet and in the hand's list of
 * nearby colliders. The gaze fixture clears the static object registry before and after each test,
 * since identifiers are looked up there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "training/interactions/ZyvoPlayerHead.hpp"
#include "training/interactions/tests/GrabRig.hpp"
#include "training/runtime/JobHandlerBase.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::Vector3;
using Testing::ValueOf;

// Puts the head at the origin and four targets along z at 2, 4, 6 and 8. The nearest is a trigger
// and the others are solid, so each solid one hides those behind it.
class GazeTest : public ::testing::Test {
protected:
    GazeTest() {
        // Also done at the start, so that objects registered by an earlier test cannot answer for
        // the identifiers used here.
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
        world.Build([&] {
            Engine::SceneObject& headObject = world.Create("Head");
            head = &headObject.AddComponent<ZyvoPlayerHead>();
            headObject.AddComponent<Training::DocentraSDKObject>([](auto& o) { o._id = "PlayerHead"; });
            fog = &Target("Fog", 2, true);
            gauge = &Target("Gauge", 4, false);
            wall = &Target("Wall", 6, false);
            sign = &Target("Sign", 8, false);
        });
    }
    ~GazeTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    // A registry object whose collider sits on a child object.
    Training::DocentraSDKObject& Target(const std::string& id, float z, bool trigger) {
        // The registry component is on the parent and the collider on the child, so a hit has to
        // be traced from the shape back up to its owner.
        Engine::SceneObject& object = world.Create(id);
        object.GetTransform().SetPosition({0, 0, z});
        auto& collider =
            world.Create(id + "Shape", &object.GetTransform()).AddComponent<Engine::BoxCollider>();
        collider.SetIsTrigger(trigger);
        return object.AddComponent<Training::DocentraSDKObject>([&](auto& o) { o._id = id; });
    }
    bool Looked(const Training::DocentraSDKObject& object) const { return ValueOf(object) == "LOOKED_AT"; }

    Engine::Testing::World world;
    ZyvoPlayerHead* head = nullptr;
    Training::DocentraSDKObject *fog = nullptr, *gauge = nullptr, *wall = nullptr, *sign = nullptr;
};

TEST_F(GazeTest, TriggersAreSeenThroughAndTheFirstSolidHitEndsTheGaze) {
    // Five frames before looking starts: facing the targets must not be enough to mark them.
    world.Step(5);
    EXPECT_FALSE(Looked(*fog) || Looked(*gauge) || Looked(*wall));
    head->StartLooking();
    world.Step();
    EXPECT_TRUE(Looked(*fog));
    EXPECT_TRUE(Looked(*gauge));
    EXPECT_FALSE(Looked(*wall));
    EXPECT_FALSE(Looked(*sign));
    // With the gauge gone, the next solid hit is the wall, which again hides the sign.
    gauge->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_TRUE(Looked(*wall));
    EXPECT_FALSE(Looked(*sign));
    head->StopLooking();
    // Removing the wall would open the view to the sign. Because looking was stopped first, the
    // sign must stay unmarked.
    wall->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(Looked(*sign));
}

TEST_F(GazeTest, TheTrainingFlowSwitchesLookingThroughTheRegistry) {
    // Looks up the head by identifier and interface, without naming its concrete class.
    auto& found =
        Training::DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject<Training::IZyvoPlayerHead>(
            "PlayerHead");
    // The cast brings both pointers to the interface type. In an object with several bases the
    // addresses of its parts can differ, so the comparison is made on the same part.
    EXPECT_EQ(&found, static_cast<Training::IZyvoPlayerHead*>(head));
    found.SetIsLooking(true);
    EXPECT_TRUE(head->IsLooking());
}

// The sign of the result is what counts, not its size: negative for nearer first, positive for
// farther first, zero for a tie.
TEST(RaycastHitComparerTest, NearestFirstAndEqualDistancesCompareEqual) {
    Engine::RaycastHit near, far, same;
    near.distance = 1;
    far.distance = 3;
    same.distance = 1;
    RaycastHitComparer compare;
    EXPECT_LT(compare.Compare(near, far), 0);
    EXPECT_GT(compare.Compare(far, near), 0);
    EXPECT_EQ(compare.Compare(near, same), 0);
}

// The rig's part is a helmet with a normal and a worn model; the head zone takes it.
class HeadwearTest : public ::testing::Test {
protected:
    HeadwearTest() {
        rig.world.Build([&] {
            Engine::SceneObject& normal = rig.world.Create("Normal", &rig.part->GetTransform());
            normalCollider = &normal.AddComponent<Engine::BoxCollider>();
            normalCollider->SetSize({0.3f, 0.3f, 0.3f});
            // Both models name the rig's part as their grabbable, so gripping either collider
            // takes hold of the helmet itself.
            normal.AddComponent<Platform::Vr::GrabbableChild>().parentGrabbable = rig.part;
            Engine::SceneObject& worn = rig.world.Create("Worn", &rig.part->GetTransform());
            wornCollider = &worn.AddComponent<Engine::BoxCollider>();
            worn.AddComponent<Platform::Vr::GrabbableChild>().parentGrabbable = rig.part;
            // The helmet starts off the head, so the worn model is hidden at first.
            worn.SetActive(false);
            helmet = &rig.part->GetSceneObject().AddComponent<ZyvoHeadwear>([&](ZyvoHeadwear& h) {
                h._normalModel = &normal;
                h._headModel = &worn;
                h._normalColliders = {normalCollider};
                h._headColliders = {wornCollider};
            });
            Engine::SceneObject& headObject = rig.world.Create("Head");
            headObject.GetTransform().SetPosition({0, 1.7f, 0});
            auto& reach = headObject.AddComponent<Engine::BoxCollider>();
            reach.SetSize({0.4f, 0.4f, 0.4f});
            reach.SetIsTrigger(true);
            zone = &headObject.AddComponent<ZyvoSnapzone>([&](ZyvoSnapzone& z) {
                z._targets = {rig.part};
                z._snapTransform = &headObject.GetTransform();
            });
            // Added after the zone, because the callback copies the pointer that the zone's
            // creation has just stored.
            head = &headObject.AddComponent<ZyvoPlayerHead>([&](ZyvoPlayerHead& h) { h._snapzone = zone; });
        });
        rig.world.Step();
    }
    // Searches the right hand's own list of nearby colliders, which is where a model hidden while
    // in reach could linger.
    bool InReach(const Engine::Collider* collider) {
        const auto& nearby = rig.right->GetGrabReach()->NearbyGrabbables();
        return std::any_of(nearby.begin(), nearby.end(),
                           [&](const auto& e) { return e.collider.Get() == collider; });
    }

    Testing::GrabRig rig;
    Engine::BoxCollider* normalCollider = nullptr;
    Engine::BoxCollider* wornCollider = nullptr;
    ZyvoHeadwear* helmet = nullptr;
    ZyvoSnapzone* zone = nullptr;
    ZyvoPlayerHead* head = nullptr;
};

TEST_F(HeadwearTest, PuttingOnAndTakingOffSwapsTheModelsAndTheHandForgetsTheHiddenOne) {
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    // Establishes that the hand did know this collider, so that its absence after the swap means
    // it was removed.
    ASSERT_TRUE(InReach(normalCollider));
    // Worn: carried onto the head and let go there.
    rig.Carry(*rig.right, *rig.part, zone->GetTransform().Position());
    // The hand is at the head when it opens, so the zone takes the helmet, and that is what
    // triggers the swap.
    rig.Ungrip(*rig.right);
    ASSERT_EQ(zone->CurrentSnappedObject(), rig.part);
    EXPECT_FALSE(helmet->_normalModel->ActiveSelf());
    EXPECT_TRUE(helmet->_headModel->ActiveSelf());
    EXPECT_FALSE(InReach(normalCollider));

    // Taken off by the grip.
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    EXPECT_EQ(zone->CurrentSnappedObject(), nullptr);
    EXPECT_TRUE(helmet->_normalModel->ActiveSelf());
    EXPECT_FALSE(helmet->_headModel->ActiveSelf());
    // The same rule in the other direction: the worn model is hidden while the hand is right
    // beside it and must leave the list too.
    EXPECT_FALSE(InReach(wornCollider));
}

}  // namespace
}  // namespace Zyvo::Interactions
