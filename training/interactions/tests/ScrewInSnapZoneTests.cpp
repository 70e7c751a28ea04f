#include <gtest/gtest.h>

#include <vector>

#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/rotating/TurnableJointSnapZone.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// A zone at the origin with its hinge, the part it accepts 2 m away and a stranger part, with the rig's
// hands (whose own part stays clear of the zone). The parts do not follow the hand that holds them unless a
// test has the hand carry the part.
class ScrewInSnapZoneTest : public ::testing::Test {
protected:
    ScrewInSnapZoneTest() {
        world.Build([&] {
            Engine::SceneObject& zoneObject = world.Create("Zone");
            zoneObject.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            zoneObject.AddComponent<Engine::HingeJoint>();
            zoneObject.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
            jointPoint = &world.Create("JointPoint", &zoneObject.GetTransform()).GetTransform();
            jointPoint->SetLocalPosition({0, 0.1f, 0});
            screw = &world.Create("Screw", &zoneObject.GetTransform());
            screw->AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
                &Engine::Assets::Create<Engine::Material>("Standard"));
            part = &Part("Part", {2, 0, 0});
            stranger = &Part("Stranger", {-2, 0, 0});
            zone = &zoneObject.AddComponent<TurnableJointSnapZone>([&](TurnableJointSnapZone& z) {
                z._objectToSnap = part;
                z._jointTransform = jointPoint;
                z._totalRotation = 95;
                z._screwObject = screw;
            });
        });
        zone->_OnSnapObjectAttached.Add([this](TurnableJointSnapZone&) { ++attached; });
        zone->_OnTotalRotationAchieved.Add([this](TurnableJointSnapZone&) { ++achieved; });
        zone->_OnValueChanged.Add([this](float v) { values.push_back(v); });
        world.Step();
    }

    TurnableJointSnapObject& Part(const char* name, Vector3 at) {
        Engine::SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Platform::Vr::Grabbable>().grabPhysics = Platform::Vr::GrabPhysics::None;
        auto& snap = object.AddComponent<TurnableJointSnapObject>();
        snap._jointTransform =
            &world.Create(std::string(name) + "Point", &object.GetTransform()).GetTransform();
        snap._jointTransform->SetLocalPosition({0, -0.05f, 0});
        return snap;
    }
    void Enter(TurnableJointSnapObject& which) {
        which.GetTransform().SetPosition({0, 0, 0});
        world.Step();
    }
    // Turns about the part's own up axis, a frame each: by the controller of the hand that carries it, or
    // on the part itself while nothing holds it.
    // The hand poses the part after the physics steps of its frame, so the zone reads the hand's last turn
    // in the frame after it.
    void Turn(float degrees, int steps) {
        const bool held = part->Grabbable()->BeingHeld();
        for (int i = 0; i < steps; ++i) {
            if (held) {
                Engine::Transform& at = hand->GetTransform();
                rig.MoveHand(*hand, at.Position(),
                             at.Rotation() * Quaternion::AngleAxis(degrees, Vector3::Up()));
            } else {
                part->GetTransform().Rotate(Vector3::Up(), degrees, Engine::Space::Self);
                world.Step();
            }
        }
        if (held) world.Step();
    }

    // The right hand's grip takes the part where it is.
    void Grip() { ASSERT_TRUE(rig.GripAt(*hand, *part->Grabbable())); }
    // The same with the part carried by the hand (kinematic, posed on the hand each frame, not its child:
    // the zone reads the part's own local turn): the controller's turns turn it. The hand comes with the
    // part's own rotation, so the grip itself turns nothing.
    void GripToTurn() {
        part->Grabbable()->grabPhysics = Platform::Vr::GrabPhysics::Kinematic;
        part->Grabbable()->parentToHands = false;
        ASSERT_TRUE(rig.GripAt(*hand, *part->Grabbable(), part->GetTransform().Rotation()));
    }

    Testing::GrabRig rig;
    Engine::Testing::World& world = rig.world;
    Platform::Vr::Grabber* hand = rig.right;
    Engine::Transform* jointPoint = nullptr;
    Engine::SceneObject* screw = nullptr;
    TurnableJointSnapObject* part = nullptr;
    TurnableJointSnapObject* stranger = nullptr;
    TurnableJointSnapZone* zone = nullptr;
    int attached = 0, achieved = 0;
    std::vector<float> values;
};

TEST_F(ScrewInSnapZoneTest, OnlyTheNamedPartIsHungOnTheHingeOnce) {
    Engine::HingeJoint* joint = zone->Joint();
    ASSERT_NE(joint, nullptr);
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
    EXPECT_EQ(joint->limits.max, 90);
    Enter(*stranger);
    EXPECT_FALSE(zone->IsAttached());
    Enter(*part);
    ASSERT_TRUE(zone->IsAttached());
    EXPECT_EQ(joint->connectedBody.Get(), part->GetComponent<Engine::Rigidbody>());
    EXPECT_EQ(joint->connectedAnchor, Vector3(0, -0.05f, 0));
    part->GetTransform().SetPosition({3, 0, 0});
    world.Step();
    Enter(*part);
    EXPECT_EQ(attached, 1);
}

TEST_F(ScrewInSnapZoneTest, CountsForwardTurnsOfTheHeldPartUpToTheTotal) {
    Enter(*part);
    Turn(20, 2);
    EXPECT_EQ(zone->CountedRotation(), 0);
    // The first held step sees the whole unheld turn as one jump.
    GripToTurn();
    world.Step();
    EXPECT_EQ(zone->CountedRotation(), 0);
    // A jump of 30 degrees or more in one step, and any backward turn, count nothing.
    Turn(35, 1);
    Turn(-5, 1);
    EXPECT_EQ(zone->CountedRotation(), 0);
    Turn(10, 9);
    EXPECT_NEAR(zone->CountedRotation(), 90, 1e-3f);
    EXPECT_EQ(achieved, 0);
    Turn(10, 1);
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(zone->Joint()->connectedBody.Get(), nullptr);
    EXPECT_FLOAT_EQ(values.back(), 1);
    for (float v : values) EXPECT_LE(v, 1);
    Turn(10, 3);
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(values.size(), 10u);
}

TEST_F(ScrewInSnapZoneTest, ScrewTravelsWithTheUnclampedFractionAndFadesOutAfterTheEnd) {
    zone->_hasScrew = true;
    Enter(*part);
    GripToTurn();
    world.Step();
    Turn(10, 10);
    ASSERT_EQ(achieved, 1);
    const Vector3 expected = Vector3(0, 0.1f, 0) + Vector3(0, 0.1f * 100 / 95, 0);
    EXPECT_NEAR(zone->Joint()->anchor.y, expected.y, 1e-4f);
    EXPECT_NEAR(screw->GetTransform().LocalPosition().y, expected.y, 1e-4f);
    world.StepSeconds(1.5, 0.05);
    auto* renderer = screw->GetComponent<Engine::MeshRenderer>();
    EXPECT_LT(renderer->GetMaterial()->GetMainColor().a, 1);
    EXPECT_GT(renderer->GetMaterial()->GetMainColor().a, 0);
    world.StepSeconds(0.9, 0.05);
    EXPECT_NE(zone->_screwObject.Get(), nullptr);
    world.StepSeconds(0.3, 0.05);
    EXPECT_EQ(zone->_screwObject.Get(), nullptr);
}

TEST_F(ScrewInSnapZoneTest, CounterClockwiseZoneCountsAFallingMeasure) {
    zone->_clockwise = false;
    part->GetTransform().SetLocalEulerAngles({0, 200, 0});
    Enter(*part);
    GripToTurn();
    world.Step();
    Turn(10, 3);
    EXPECT_EQ(zone->CountedRotation(), 0);
    Turn(-10, 3);
    EXPECT_NEAR(zone->CountedRotation(), 30, 1e-3f);
}

TEST_F(ScrewInSnapZoneTest, CompanionTurnsThePartOneWayAfterTheHand) {
    TurnableJointLimitRotationDirection* companion = nullptr;
    world.Build(
        [&] { companion = &zone->GetSceneObject().AddComponent<TurnableJointLimitRotationDirection>(); });
    world.Step();
    Grip();
    rig.MoveHand(*hand, {0, 0, 1});
    Enter(*part);
    EXPECT_TRUE(part->GetComponent<Engine::Rigidbody>()->IsKinematic());
    // From in front to above: a quarter turn about x.
    rig.MoveHand(*hand, {0, 1, 0});
    EXPECT_NEAR(companion->CurrentRotationValue(), 90, 1e-2f);
    const Quaternion turned = part->GetTransform().Rotation();
    rig.MoveHand(*hand, {0, 0, 1});
    EXPECT_NEAR(companion->CurrentRotationValue(), 90, 1e-2f);
    EXPECT_TRUE(part->GetTransform().Rotation() == turned);
    EXPECT_EQ(part->GetTransform().Position(), zone->GetTransform().Position());
    zone->SetCurrentRotation(95);
    world.Step();
    EXPECT_EQ(zone->GetComponent<TurnableJointLimitRotationDirection>(), nullptr);
    EXPECT_FALSE(part->GetComponent<Engine::Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace Zyvo::Interactions
