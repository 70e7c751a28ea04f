/*
 * Calls two small components directly: a trigger that resets parts falling onto it, and a setter
 * that gives parts their registry ids by object name. The fake parts record the requests made to
 * them, which is how the first test sees a reset. The second reads the shared id registry, which
 * the base fixture empties around each test.
 */
#include <gtest/gtest.h>

#include "app/steps/HardcodedDocentraSDKObjectSetter.hpp"
#include "app/steps/ItemRespawnTrigger.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Work {
namespace {

using Testing::FakeNestedPart;

class SmallComponentTest : public Testing::StepTest {
protected:
    // Relies on CreatePart having added a box collider, which is found here through its base type.
    Engine::Collider& Collider(FakeNestedPart& part) {
        return *part.GetSceneObject().GetComponent<Engine::Collider>();
    }
};

TEST_F(SmallComponentTest, TheRespawnTriggerResetsFallingPartsOnce) {
    ItemRespawnTrigger* trigger = nullptr;
    world->Build([&] { trigger = &world->Create("Floor").AddComponent<ItemRespawnTrigger>(); });
    Engine::SceneObject* model = nullptr;
    world->Build([&] { model = &world->Create("Model"); });
    FakeNestedPart& part = CreatePart("uID1", &model->GetTransform());
    FakeNestedPart& loose = CreatePart("uID2");
    auto* body = part.GetSceneObject().GetComponent<Engine::Rigidbody>();
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    // This part has no parent and keeps gravity off, as CreatePart leaves it. Although it is not
    // kinematic either, it must not be reset.
    loose.GetSceneObject().GetComponent<Engine::Rigidbody>()->SetIsKinematic(false);
    trigger->OnTriggerEnter(Collider(loose));
    EXPECT_TRUE(loose.requests.empty());

    trigger->OnTriggerEnter(Collider(part));
    // The first entry has already made the body kinematic and switched its gravity off, so
    // entering again must add no second request.
    trigger->OnTriggerEnter(Collider(part));
    EXPECT_EQ(part.requests, std::vector<std::string>{"reset"});
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
}

TEST_F(SmallComponentTest, NamePairingsGiveTheFirstMatchingPartItsIds) {
    Engine::SceneObject* model = nullptr;
    world->Build([&] { model = &world->Create("Model"); });
    FakeNestedPart& cover = CreatePart("Cover", &model->GetTransform());
    // A second part of the same name, which must stay without an id: this is why "COVER" is
    // expected to have just one object.
    CreatePart("Cover", &model->GetTransform());
    // Lies below the cover, so the search has to go deeper than the model's direct children.
    FakeNestedPart& bolt = CreatePart("Bolt", &cover.GetTransform());
    HardcodedDocentraSDKObjectSetter* setter = nullptr;
    world->Build([&] {
        setter = &world->Create("Setter").AddComponent<HardcodedDocentraSDKObjectSetter>(
            [](HardcodedDocentraSDKObjectSetter& s) {
                // "Cover" appears twice and both ids go to the same first part, in list order:
                // "COVER" is its component 0 and "LID" its component 1. "Nut" matches no part, and
                // an empty name gives no id either.
                s._pairings = {
                    {"Cover", "COVER"}, {"Nut", "NUT"}, {"", "EMPTY"}, {"Bolt", "BOLT"}, {"Cover", "LID"}};
                s._customerPairings = {{"Bolt", "CUSTOMER_BOLT"}};
            });
    });
    EXPECT_EQ(HardcodedDocentraSDKObjectSetter::INSTANCE(), setter);
    setter->AddDocentraSDKObjectScripts({model});
    ASSERT_EQ(DocentraSDKObject::GetDocentraSDKObjects("COVER")->size(), 1u);
    EXPECT_EQ(DocentraSDKObject::First("COVER"),
              cover.GetSceneObject().GetComponents<DocentraSDKObject>().at(0));
    EXPECT_EQ(DocentraSDKObject::First("LID"),
              cover.GetSceneObject().GetComponents<DocentraSDKObject>().at(1));
    EXPECT_EQ(DocentraSDKObject::First("BOLT")->GetSceneObject().GetInstanceID(),
              bolt.GetSceneObject().GetInstanceID());
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("NUT"));
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("EMPTY"));

    // GetNext hands out the ids in list order, whether or not a part was found for them, and then
    // returns no value. The id from the customer pairings is not among them.
    for (const char* id : {"COVER", "NUT", "EMPTY", "BOLT", "LID"})
        EXPECT_EQ(setter->GetNext(), std::optional<std::string>(id));
    EXPECT_EQ(setter->GetNext(), std::nullopt);
}

}  // namespace
}  // namespace Zyvo::Work
