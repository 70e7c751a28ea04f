#include <gtest/gtest.h>

#include "app/steps/PlaceableZone.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Work {
namespace {

using Testing::FakeNestedPart;

class PlaceableZoneTest : public Testing::StepTest {
protected:
    PlaceableZone& CreateZone(const std::string& id, bool forceRelease, const std::string& target = {},
                              bool destroyWhenPlaced = false) {
        PlaceableZone* zone = nullptr;
        world->Build([&] {
            Engine::SceneObject& object = world->Create(id);
            object.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            Engine::SceneObject& anchor = world->Create("Anchor", &object.GetTransform());
            anchor.GetTransform().SetPosition({2, 1, 0});
            anchor.GetTransform().SetEulerAngles({0, 90, 0});
            zone = &object.AddComponent<PlaceableZone>();
            zone->InitializeZone(&anchor.GetTransform(), target, id, destroyWhenPlaced, forceRelease);
        });
        return *zone;
    }
    DocentraSDKObject& Registered(FakeNestedPart& part, const std::string& id) {
        auto& object = part.GetSceneObject().AddComponent<DocentraSDKObject>();
        object.Initialize(id);
        return object;
    }
    Engine::Collider& ColliderOf(FakeNestedPart& part) {
        return *part.GetSceneObject().GetComponent<Engine::Collider>();
    }
};

TEST_F(PlaceableZoneTest, AForceReleaseZoneTakesHeldPartsOutOfTheHandAndIgnoresFallingOnes) {
    PlaceableZone& zone = CreateZone("Table 1", true);
    FakeNestedPart& part = CreatePart("uID1");
    DocentraSDKObject& object = Registered(part, "uID1");
    auto* body = part.GetSceneObject().GetComponent<Engine::Rigidbody>();
    body->SetIsKinematic(false);
    body->SetUseGravity(true);

    zone.OnTriggerEnter(ColliderOf(part));
    EXPECT_FALSE(object.Value().has_value());

    part.Grab();
    zone.OnTriggerEnter(ColliderOf(part));
    EXPECT_EQ(object.ValueText(), "Table 1");
    EXPECT_EQ(part.requests, std::vector<std::string>{"drop"});
    EXPECT_EQ(part.GetTransform().Position(), Engine::Vector3(2, 1, 0));
    EXPECT_NEAR(part.GetTransform().EulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
}

TEST_F(PlaceableZoneTest, AHeldPartThatIsNotTheTargetIsDroppedButNotPlaced) {
    PlaceableZone& zone = CreateZone("Table 1", true, "uID2");
    FakeNestedPart& part = CreatePart("uID1");
    DocentraSDKObject& object = Registered(part, "uID1");
    part.Grab();
    zone.OnTriggerEnter(ColliderOf(part));
    EXPECT_FALSE(part.held);
    EXPECT_EQ(object.ValueText(), "UNGRABBED");
}

TEST_F(PlaceableZoneTest, AZoneWithoutForceReleasePlacesThePartTheFrameAfterItIsLetGo) {
    PlaceableZone& zone = CreateZone("Shelf", false, "uID1");
    FakeNestedPart& part = CreatePart("uID1");
    FakeNestedPart& other = CreatePart("uID2");
    DocentraSDKObject& object = Registered(part, "uID1");
    DocentraSDKObject& resting = Registered(other, "uID2");

    part.Grab();
    zone.OnTriggerEnter(ColliderOf(part));
    zone.OnTriggerEnter(ColliderOf(other));
    world->Step(3);
    EXPECT_EQ(object.ValueText(), "GRABBED");
    part.Release();
    world->Step();
    EXPECT_EQ(object.ValueText(), "Shelf");
    EXPECT_EQ(part.requests, std::vector<std::string>{});
    // A part that is not the target may rest in the zone.
    EXPECT_FALSE(resting.Value().has_value());
    ASSERT_EQ(zone.ObjectsInZone().size(), 1u);
    zone.OnTriggerExit(ColliderOf(other));
    EXPECT_TRUE(zone.ObjectsInZone().empty());
}

TEST_F(PlaceableZoneTest, AZoneThatDestroysItselfGoesAtTheEndOfTheFrameItPlacedIn) {
    PlaceableZone& zone = CreateZone("ASSEMBLED", true, "uID1", true);
    FakeNestedPart& part = CreatePart("uID1");
    Registered(part, "uID1");
    Engine::Ref<Engine::SceneObject> ghost(&zone.GetSceneObject());
    part.Grab();
    zone.OnTriggerEnter(ColliderOf(part));
    EXPECT_TRUE(ghost);
    world->Step();
    EXPECT_FALSE(ghost);
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("ASSEMBLED"));
}

}  // namespace
}  // namespace Zyvo::Work
