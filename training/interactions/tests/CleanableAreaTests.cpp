/*
 * Drives a cloth's pad through two overlapping trigger boxes and checks when wiping starts, how
 * the measure of a sub-area grows and what is reported once it is clean. One fixture template
 * builds the scene for both kinds of area: one that accepts listed utensils and one that judges a
 * cloth by its state. Tests move the cloth with PadAt, and the frames stepped there produce the
 * contacts and the growth of the measure. Events of the area collect in the fixture's list and
 * counter.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/CleanableArea.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::Vector3;
using ClothState = CleaningCloth::ClothState;

// Gives an empty string while the object has no value. A value of any type but std::string would
// make the cast throw.
std::string ValueOf(const Training::DocentraSDKObject& object) {
    return object.Value().has_value() ? std::any_cast<std::string>(object.Value()) : "";
}

// Two overlapping sub-areas of 0.3 m at x = 0 and x = 0.2 and a cloth whose pad is the cleaner.
template <class Area>
class AreaFixture : public ::testing::Test {
protected:
    // The registry of SDK objects is static and outlives a test, so it is emptied before the
    // identifiers are used again. The cloth starts far from the boxes, and the area is activated
    // after a first frame, so no test begins in the middle of a wipe.
    AreaFixture() {
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
        world.Build([&] {
            first = &SubArea("First", 0);
            second = &SubArea("Second", 0.2f);
            Engine::SceneObject& clothObject = world.Create("Cloth");
            clothObject.GetTransform().SetPosition({5, 5, 5});
            clothObject.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            pad = &world.Create("Pad", &clothObject.GetTransform()).AddComponent<Engine::SphereCollider>();
            pad->SetRadius(0.01f);
            auto& grip =
                world.Create("Grip", &clothObject.GetTransform()).AddComponent<Engine::BoxCollider>();
            // The grip sits 0.5 above the pad, so with the pad at the height of the boxes the grip
            // is clear of them.
            grip.GetTransform().SetLocalPosition({0, 0.5f, 0});
            grip.SetSize({0.05f, 0.05f, 0.05f});
            gripCollider = &grip;
            cloth = &clothObject.AddComponent<CleaningCloth>([&](CleaningCloth& c) {
                c._id = "CleanCloth";
                c._cleanerCollider = pad;
            });
            area = &world.Create("Panel").AddComponent<Area>([&](Area& a) {
                a._id = "Panel";
                a._areas = {first, second};
            });
        });
        area->OnAreaCleaned.Add(
            [this](TriggerCollisionEventPasser& r) { cleaned.push_back(r.GetSceneObject().Name()); });
        area->OnAllAreasCleaned.Add([this] { ++allCleaned; });
        world.Step();
        area->Activate();
    }
    // The body runs before the members are destroyed, so the world and its objects still exist
    // while the registry is emptied.
    ~AreaFixture() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    // With sides of 0.3 the first box spans x from -0.15 to 0.15 and the second from 0.05 to 0.35.
    // Both cover heights from 0.85 to 1.15.
    TriggerCollisionEventPasser& SubArea(const std::string& name, float x) {
        Engine::SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition({x, 1, 0});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize({0.3f, 0.3f, 0.3f});
        box.SetIsTrigger(true);
        return object.AddComponent<TriggerCollisionEventPasser>();
    }
    // Puts the pad at x on the sub-areas' line and steps frames.
    void PadAt(float x, int frames = 1) {
        cloth->GetTransform().SetPosition({x, 1, 0});
        world.Step(frames);
    }

    Engine::Testing::World world;
    TriggerCollisionEventPasser* first = nullptr;
    TriggerCollisionEventPasser* second = nullptr;
    Engine::SphereCollider* pad = nullptr;
    Engine::BoxCollider* gripCollider = nullptr;
    CleaningCloth* cloth = nullptr;
    Area* area = nullptr;
    std::vector<std::string> cleaned;
    int allCleaned = 0;
};

using CleanableAreaTest = AreaFixture<CleanableArea>;

TEST_F(CleanableAreaTest, OnlyAListedUtensilsCleanerStartsWiping) {
    // The pad is well inside the first box, yet no utensil is listed at this point, so wiping must
    // not start.
    PadAt(-0.05f);
    EXPECT_EQ(area->CurrentArea(), nullptr);
    area->_targetUtensils = {cloth};
    // Its grip touching the area is not its cleaner.
    cloth->GetTransform().SetPosition({-0.05f, 0.5f, 0});
    world.Step();
    EXPECT_EQ(area->CurrentArea(), nullptr);
    // Leaving first makes the next move a new entry of the pad, now with the cloth listed.
    PadAt(5);
    PadAt(-0.05f);
    EXPECT_EQ(area->CurrentArea(), first);
}

TEST_F(CleanableAreaTest, TheMeasureGrowsByTheDistanceFromTheEntryPointEachFrame) {
    area->_targetUtensils = {cloth};
    PadAt(-0.05f);
    // The pad is 0.004 from its entry point at -0.05, which is too little to count even over ten
    // frames.
    PadAt(-0.054f, 10);
    EXPECT_EQ(*area->MeasureOf(*first), 0);
    // Each frame adds the distance from the entry point, not the distance moved since the last
    // frame: 29 * 0.01 = 0.29, although the pad rests.
    PadAt(-0.06f, 29);
    EXPECT_NEAR(*area->MeasureOf(*first), 0.29f, 1e-4f);
    // Two more frames would bring 0.31, which is enough. A cleaned sub-area loses its measure and
    // is switched off, and the area has no value while the second one is left.
    PadAt(-0.06f, 2);
    EXPECT_FALSE(area->MeasureOf(*first).has_value());
    EXPECT_EQ(cleaned, (std::vector<std::string>{"First"}));
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(cloth->CurrentClothState(), ClothState::LightlyUsed);
    EXPECT_EQ(allCleaned, 0);
    EXPECT_EQ(ValueOf(*area), "");
}

TEST_F(CleanableAreaTest, TheWiperStaysWithItsSubAreaUnlessAnotherIsStrictlyNearer) {
    area->_targetUtensils = {cloth};
    // With its radius of 0.01 the pad reaches into both boxes here. The centres are 0.05 and 0.15
    // away, and 0.06 and 0.14 after the next move, so the first stays the current one.
    PadAt(0.05f);
    EXPECT_EQ(area->CurrentArea(), first);
    PadAt(0.06f);
    EXPECT_EQ(area->CurrentArea(), first);
    PadAt(5);
    EXPECT_EQ(area->CurrentArea(), nullptr);
    PadAt(0.3f);
    EXPECT_EQ(area->CurrentArea(), second);
}

TEST_F(CleanableAreaTest, StrokesMustFollowTheRequiredDirection) {
    area->_targetUtensils = {cloth};
    area->_requiresDirection = true;
    area->_requiredLocalDirection = {1, 0, 0};
    // Resting on the entry point adds nothing, however many frames pass.
    PadAt(-0.1f);
    PadAt(-0.1f, 5);
    EXPECT_EQ(*area->MeasureOf(*first), 0);
    // Backwards: more than 45 degrees off.
    PadAt(-0.12f);
    EXPECT_EQ(*area->MeasureOf(*first), 0);
    // The stroke is measured from the entry at -0.1 and not from the turning point at -0.12, so
    // one frame adds 0.05 rather than 0.07.
    PadAt(-0.05f);
    EXPECT_NEAR(*area->MeasureOf(*first), 0.05f, 1e-4f);
}

TEST_F(CleanableAreaTest, TheLastSubAreaReportsCleanedOnceAndUsesTheClothUp) {
    area->_targetUtensils = {cloth};
    area->_distanceToClean = 0.05f;
    PadAt(-0.1f);
    // The pad is 0.1 from its entry point, twice the distance needed, so the sub-area is done
    // before the three frames are over. At x = 0 the pad does not reach the second box.
    PadAt(0.0f, 3);
    PadAt(5);
    EXPECT_EQ(cloth->CurrentClothState(), ClothState::LightlyUsed);
    PadAt(0.3f);
    PadAt(0.2f, 3);
    EXPECT_EQ(cleaned, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(allCleaned, 1);
    EXPECT_EQ(ValueOf(*area), "CLEANED");
    EXPECT_EQ(cloth->CurrentClothState(), ClothState::Used);
    EXPECT_EQ(cloth->ID(), "UsedCloth");
    // Further wiping over the same place must not raise the event a second time.
    PadAt(0.25f, 3);
    EXPECT_EQ(allCleaned, 1);
}

using ClothAreaTest = AreaFixture<ClothCleanableArea>;

TEST_F(ClothAreaTest, AnyClothInAnAcceptedStateCleans) {
    int exits = 0;
    area->OnAreaTriggerExit.Add([&](Engine::Collider&, TriggerCollisionEventPasser&) { ++exits; });
    // No utensil is listed in this test. The state alone decides, and a lightly used cloth is
    // refused at first, so its leaving must not be reported either.
    cloth->SetClothState(ClothState::LightlyUsed);
    PadAt(-0.05f);
    EXPECT_EQ(area->CurrentArea(), nullptr);
    PadAt(5);
    EXPECT_EQ(exits, 0);
    cloth->SetClothState(ClothState::Clean);
    PadAt(-0.05f);
    EXPECT_EQ(area->CurrentArea(), first);
    // The accepted cloth has been entered in the list of utensils by the area itself.
    ASSERT_EQ(area->_targetUtensils.size(), 1u);
    PadAt(5);
    EXPECT_EQ(exits, 1);
    // The accepted states travel as one mask, the enum values joined by or. With this mask the
    // state refused at the start of the test is let in.
    area->ChangeTargetState(static_cast<std::uint32_t>(ClothState::Clean) |
                            static_cast<std::uint32_t>(ClothState::LightlyUsed));
    cloth->SetClothState(ClothState::LightlyUsed);
    PadAt(-0.05f);
    EXPECT_EQ(area->CurrentArea(), first);
}

}  // namespace
}  // namespace Zyvo::Interactions
