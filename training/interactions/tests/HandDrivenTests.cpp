/*
 * Plays complete hand movements against a loose part, a lever, a steering wheel and a screw zone,
 * and checks what the movement brings about. A test closes the grip on its target, moves the hand
 * along a path in small steps, and then reads the resulting state or the logged values. The path
 * means nothing without a hold, so a failed grip ends the test at once. Devices are built next to
 * the rig's own part and get one world step before a hand reaches for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "training/interactions/rotating/TurnableJointSnapZone.hpp"
#include "training/interactions/rotating/ZyvoLever.hpp"
#include "training/interactions/rotating/ZyvoSteeringWheel.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

using Vr::GrabPhysics;
using Vr::SecondaryGrabBehavior;

// Every test here drives the hands only as a front end does: controller poses and the grip, through the XR
// feed; the hands find what they take with their reach volumes.

TEST(HandDriven, TwoHandsTakeThePartAndLetGoOneAfterTheOther) {
    GrabRig rig([](ZyvoGrabbable& g) {
        g.secondaryGrabBehavior = SecondaryGrabBehavior::DualGrab;
        g.grabPhysics = GrabPhysics::DualGrab;
    });
    auto values = LogValues(*rig.registry);
    ASSERT_TRUE(rig.GripAt(*rig.left, *rig.part));
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    EXPECT_TRUE(rig.left->HoldingItem());
    EXPECT_EQ(rig.part->HeldByGrabbers().size(), 2u);
    // Carried up between the hands.
    Vector3 start = rig.part->GetTransform().Position();
    // Over ten steps each hand moves 0.2 m outward and 0.3 m up. The part has to rise by more than
    // 0.2 m, which leaves it up to 0.1 m to lag behind.
    for (int i = 1; i <= 10; ++i) {
        // Only posed here; the right hand's move then carries both new poses into the same step,
        // so the pair is not tilted on the way.
        rig.Pose(*rig.left, start + Vector3(-0.02f * i, 0.03f * i, 0));
        rig.MoveHand(*rig.right, start + Vector3(0.02f * i, 0.03f * i, 0));
    }
    EXPECT_GT(rig.part->GetTransform().Position().y, start.y + 0.2f);
    // The part must survive the first hand's release and stay with the left hand until that one
    // opens too.
    rig.Ungrip(*rig.right);
    EXPECT_TRUE(rig.part->IsHeld());
    rig.Ungrip(*rig.left);
    EXPECT_FALSE(rig.part->IsHeld());
    EXPECT_EQ(values->Of("Part"),
              (Strings{"GRABBED", "GRABBEDWITHBOTHHANDS", "RELEASEDWITHONEHAND", "RELEASED"}));
}

TEST(HandDriven, APartLetGoFromASwingingHandIsThrown) {
    GrabRig rig;
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    // The hand swings along +x at 2 m/s for longer than the hand averages its speed over.
    Vector3 at = rig.right->GetTransform().Position();
    float dt = Time::fixedDeltaTime();
    // One move spans one fixed step, so an offset of 2 * dt per move is 2 m/s; with a dt of 0.02
    // that is 0.04 m. Offsets are taken from the starting point, so no error builds up along the
    // way.
    for (int i = 1; i <= 8; ++i) rig.MoveHand(*rig.right, at + Vector3(2 * dt * i, 0, 0));
    rig.Pose(*rig.right, at + Vector3(2 * dt * 9, 0, 0));  // the grip opens while the hand still moves
    rig.Ungrip(*rig.right);
    ASSERT_FALSE(rig.part->IsHeld());
    float thrown = rig.Body().Velocity().x;
    // The hand's speed times the throw multiplier, no faster than the move force allows in a step.
    EXPECT_NEAR(thrown, std::min(2 * rig.part->throwForceMultiplier, rig.part->moveVelocityForce * dt), 0.1f);
    Vector3 from = rig.part->GetTransform().Position();
    rig.world.StepSeconds(0.5);
    // At constant speed half a second would carry the part 0.5 * thrown; asking for 0.4 leaves
    // room for some slowing.
    EXPECT_GT(rig.part->GetTransform().Position().x - from.x, 0.4f * thrown);
}

TEST(HandDriven, AHandPullingALeverUpAndDownReachesBothEnds) {
    GrabRig rig;
    ZyvoLever* lever = nullptr;
    const Vector3 pivot(0, 1, 1.5f);
    rig.world.Build([&] {
        Engine::SceneObject& object = rig.world.Create("Lever");
        object.GetTransform().SetPosition(pivot);
        // The handle: a box 0.3 m out along the lever's forward axis.
        auto& handle = object.AddComponent<BoxCollider>();
        handle.SetCenter({0, 0, 0.3f});
        handle.SetSize({0.05f, 0.05f, 0.1f});
        // Without gravity the lever moves only when the hand pulls it, so its own weight cannot
        // bring it to an end.
        object.AddComponent<Rigidbody>().SetUseGravity(false);
        auto& hinge = object.AddComponent<HingeJoint>();
        // The sweeps below run to about 80 degrees either way, well past these 45 degree limits,
        // so the lever is sure to be pressed against each end.
        hinge.useLimits = true;
        hinge.limits.min = -45;
        hinge.limits.max = 45;
        object.AddComponent<ZyvoGrabbable>();
        lever = &object.AddComponent<ZyvoLever>([](ZyvoLever& l) {
            l._id = "Lever";
            l.UseSmoothLook = false;
        });
    });
    // The step comes before the log is attached, so anything the lever reports while starting
    // stays out of the expected list.
    rig.world.Step();
    auto values = LogValues(*lever);
    auto* grabbable = lever->GetComponent<ZyvoGrabbable>();
    // Grips at the centre of the handle, 0.3 m in front of the pivot, because there is no collider
    // at the lever's origin.
    ASSERT_TRUE(rig.GripAt(*rig.right, *grabbable, pivot + Vector3(0, 0, 0.3f)));
    // Moves the hand along the arc one degree at a time, about 5 mm at this radius, so that the
    // hold can follow. `from` is included and `to` is not: the first sweep ends at 79 and the next
    // begins at 80, without visiting an angle twice.
    auto sweep = [&](int from, int to) {
        for (int degrees = from; degrees != to; degrees += from < to ? 1 : -1) {
            float a = degrees * Mathf::Deg2Rad;
            rig.MoveHand(*rig.right, pivot + Vector3(0, std::sin(a), std::cos(a)) * 0.3f);
        }
    };
    // Raising the handle turns the lever to its lower limit (left-handed: a turn about +x tips forward down).
    sweep(0, 80);
    EXPECT_EQ(ValueOf(*lever), "DOWN");
    sweep(80, -80);
    // Each end is reported once, and crossing the middle on the way from one to the other adds no
    // value.
    EXPECT_EQ(values->Of("Lever"), (Strings{"GRABBED", "DOWN", "UP"}));
}

TEST(HandDriven, AHandOnTheRimTurnsTheSteeringWheel) {
    GrabRig rig;
    ZyvoSteeringWheel* wheel = nullptr;
    const Vector3 centre(0, 1, 1.5f);
    rig.world.Build([&] {
        Engine::SceneObject& object = rig.world.Create("Wheel");
        object.GetTransform().SetPosition(centre);
        object.AddComponent<BoxCollider>().SetSize({0.8f, 0.8f, 0.05f});
        auto& grabbable = object.AddComponent<ZyvoGrabbable>();
        // With no grab physics the hold itself does not move the object; the turn has to come from
        // the wheel following the hand.
        grabbable.grabPhysics = GrabPhysics::None;
        grabbable.secondaryGrabBehavior = SecondaryGrabBehavior::DualGrab;
        Transform& rim = rig.world.Create("Rim", &object.GetTransform()).GetTransform();
        wheel =
            &object.AddComponent<ZyvoSteeringWheel>([&](ZyvoSteeringWheel& w) { w.RotatorObject = &rim; });
    });
    rig.world.Step();
    auto* grabbable = wheel->GetComponent<ZyvoGrabbable>();
    // 0.35 m to the side lies just inside the 0.4 m half width of the collider. This is angle zero
    // of the path below.
    ASSERT_TRUE(rig.GripAt(*rig.right, *grabbable, centre + Vector3(0.35f, 0, 0)));
    // A quarter turn counter-clockwise along the rim.
    for (int degrees = 5; degrees <= 90; degrees += 5) {
        float a = degrees * Mathf::Deg2Rad;
        rig.MoveHand(*rig.right, centre + Vector3(std::cos(a), std::sin(a), 0) * 0.35f);
    }
    EXPECT_NEAR(wheel->Angle(), 90, 1);
    rig.Ungrip(*rig.right);
    EXPECT_FALSE(grabbable->IsHeld());
}

TEST(HandDriven, AScrewCarriedIntoItsZoneIsHungOnTheHingeAndTurnedInByTheHand) {
    GrabRig rig({}, [](SceneObject& part) {
        auto& snap = part.AddComponent<TurnableJointSnapObject>();
        // The point is attached with `false`, which keeps its local pose, so it sits at the part's
        // own origin.
        snap._jointTransform = &SceneObject::Create("PartPoint").GetTransform();
        snap._jointTransform->SetParent(&part.GetTransform(), false);
    });
    TurnableJointSnapZone* zone = nullptr;
    const Vector3 at(0, 1, 1.5f);
    int achieved = 0;
    rig.world.Build([&] {
        Engine::SceneObject& object = rig.world.Create("Zone");
        object.GetTransform().SetPosition(at);
        auto& trigger = object.AddComponent<BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({0.3f, 0.3f, 0.3f});
        object.AddComponent<HingeJoint>();
        // The body was not added by hand: it comes with the hinge joint, so this line must follow
        // it. Kinematic keeps the zone in place while the screw hangs on it.
        object.GetComponent<Rigidbody>()->SetIsKinematic(true);
        Transform& point = rig.world.Create("ZonePoint", &object.GetTransform()).GetTransform();
        zone = &object.AddComponent<TurnableJointSnapZone>([&](TurnableJointSnapZone& z) {
            z._objectToSnap = rig.part->GetComponent<TurnableJointSnapObject>();
            z._jointTransform = &point;
            // Sixty degrees counter-clockwise, which the hand reaches below with negative turns
            // about x.
            z._totalRotation = 60;
            z._clockwise = false;
        });
    });
    zone->_OnTotalRotationAchieved.Add([&](TurnableJointSnapZone&) { ++achieved; });
    rig.world.Step();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    // Each pass covers 30 percent of the remaining way, so after ten about 3 percent would be
    // left. The loop stops at attachment so that the hand does not keep pulling on the hinge.
    for (int i = 1; i <= 10 && !zone->IsAttached(); ++i) {
        Vector3 from = rig.right->GetTransform().Position();
        rig.MoveHand(*rig.right, Vector3::Lerp(from, at, 0.3f));
    }
    ASSERT_TRUE(zone->IsAttached());
    // The position is fixed from here on, which makes the rest of the movement a pure turn of the
    // wrist.
    Vector3 hand = rig.right->GetTransform().Position();
    // If the screw follows the hand exactly, the 60 degrees are reached at the twelfth move; going
    // on to 90 allows for lag. The loop ends as soon as the event arrives.
    for (int degrees = 5; degrees <= 90 && achieved == 0; degrees += 5)
        rig.MoveHand(*rig.right, hand, Quaternion::AngleAxis(static_cast<float>(-degrees), Vector3::Right()));
    EXPECT_EQ(achieved, 1);
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
