/*
 * Tests the application's turnable joint with a simulated hand that carries a tool into a fixture,
 * turns it and pulls it out. The fixture object holds the joint and a registry object side by
 * side, and the tests read the joint's reports from that registry object's value. The second test
 * leaves the hand out and passes the joint through the save and load functions.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/steps/ZyvoTurnableJoint.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "training/interactions/tests/RotatingTestSupport.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Work {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The grab rig's part is the tool (following the hand by velocity), with its target point and a trigger on
// children; the fixture at (0, 1, 2) carries the application's joint and registry object and turns its
// anchor about z.
class TurnableJointCopyTest : public ::testing::Test {
protected:
    // The order inside the build matters: the joint's callback stores the target and the anchor,
    // so both have to exist before the joint is added.
    TurnableJointCopyTest() {
        rig.world.Build([&] {
            Engine::SceneObject& tip = rig.world.Create("Tip", &rig.part->GetTransform());
            tip.GetTransform().SetLocalPosition({0, 0, 0.1f});
            target = &tip.AddComponent<ZyvoTurnableJointTarget>([&](auto& t) { t._grabbable = rig.part; });
            sensor =
                &rig.world.Create("Sensor", &rig.part->GetTransform()).AddComponent<Engine::SphereCollider>();
            // A trigger collider on a child lets the test see whether a layer change reaches the
            // tool's triggers as well.
            sensor->SetIsTrigger(true);
            Engine::SceneObject& fixture = rig.world.Create("Fixture");
            fixture.GetTransform().SetPosition({0, 1, 2});
            anchor = &rig.world.Create("Anchor", &fixture.GetTransform()).GetTransform();
            registry =
                &fixture.AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "Valve"; });
            joint = &fixture.AddComponent<ZyvoTurnableJoint>([&](ZyvoTurnableJoint& j) {
                j._localRotationAnchor = anchor;
                j._localRotationAxis = {0, 0, 1};
                j._handLocalRotationAxis = {0, 0, 1};
                j._target = target;
                j._maxRotationAngle = 30;
            });
        });
        // Only counts the calls; the float passed by the event is ignored.
        joint->OnMaxRotationReached.Add([this](float) { ++limits; });
        rig.world.Step();
    }
    // The registry is static and would carry "Valve" into the next test. This body runs before the
    // members are destroyed, so the rig's world still exists.
    ~TurnableJointCopyTest() override { DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    // Gives an empty text while no value was reported. A value of another type than std::string
    // makes any_cast throw and so fails the test.
    std::string Value() const {
        return registry->Value().has_value() ? std::any_cast<std::string>(registry->Value()) : "";
    }

    Interactions::Testing::GrabRig rig;
    ZyvoTurnableJointTarget* target = nullptr;
    Engine::SphereCollider* sensor = nullptr;
    Engine::Transform* anchor = nullptr;
    DocentraSDKObject* registry = nullptr;
    ZyvoTurnableJoint* joint = nullptr;
    int limits = 0;
};

TEST_F(TurnableJointCopyTest, SnapsTurnsAndReportsOnlySnappedOnTheApplicationsRegistry) {
    // The hand carries the tool to the anchor, where it snaps in once the joint's delay (which counts from
    // time 0) is over.
    auto& hand = *rig.right;
    ASSERT_TRUE(rig.GripAt(hand, *rig.part));
    // The tip sits 0.1 ahead of the tool, so a tool held near z = 1.9 brings it to about z = 2,
    // where the anchor is. The tool follows by velocity and needs several steps to get there.
    rig.Pose(hand, {0.05f, 1, 1.9f});
    ASSERT_TRUE(rig.world.StepUntil([&]() -> bool { return joint->IsTargetSnapped; }, 100));
    EXPECT_EQ(Value(), "SNAPPED");
    // The joint snaps the target without marking the tool as snapped; code that asks the tool
    // alone does not learn of it.
    EXPECT_FALSE(rig.part->IsSnappedInSnapzoneOrJoint());
    const int handsOnly = Engine::LayerMask::NameToLayer("HandsOnly");
    EXPECT_EQ(rig.part->GetSceneObject().Layer(), handsOnly);
    EXPECT_EQ(sensor->GetSceneObject().Layer(), handsOnly);  // triggers too

    // Turned past its limit: the event fires, the registry keeps "SNAPPED".
    for (float degrees : {10.0f, 20.0f, 40.0f}) Interactions::Testing::Twist(rig, hand, degrees);
    EXPECT_NEAR(joint->TotalRotationDifference, 30, 1e-3f);
    EXPECT_NEAR(Interactions::Testing::AngleAboutZ(anchor->LocalRotation()), 30, 0.5f);
    EXPECT_GE(limits, 1);
    EXPECT_EQ(Value(), "SNAPPED");

    // Pulled out by the hand.
    ASSERT_TRUE(rig.world.StepUntil(
        [&] {
            // Moves the hand back by 0.5 but keeps its twisted rotation, so the distance and not a
            // turn back releases the tool. The pose is set again for each check until the joint
            // lets go.
            rig.Pose(hand, {0.05f, 1, 1.4f}, hand.GetTransform().Rotation());
            return !joint->IsTargetSnapped;
        },
        20));
    // Letting go is not reported either: the value stays, and only the layer returns to 0.
    EXPECT_EQ(Value(), "SNAPPED");
    EXPECT_EQ(sensor->GetSceneObject().Layer(), 0);
}

TEST_F(TurnableJointCopyTest, IsSavedAsAPlainScriptComponent) {
    Training::ObjectReferenceStructure structure;
    Training::ActivityPartSaveData parent;
    std::shared_ptr<Training::ZyvoComponentSaveData> record;
    Training::DocentraSDKExtensionMethods::SaveData(*joint, parent, structure, "", "", record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ClassName(), "SceneBehaviourSaveData");
    // Set after saving. The load must leave the 12 in place, which shows that the record holds no
    // rotation of the joint.
    joint->TotalRotationDifference = 12;
    Training::DocentraSDKExtensionMethods::LoadData(joint, record, parent, structure);
    EXPECT_EQ(joint->TotalRotationDifference, 12);
}

}  // namespace
}  // namespace Zyvo::Work
