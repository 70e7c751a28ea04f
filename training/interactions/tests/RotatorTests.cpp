/*
 * Drives a rotator through a rigged hand: the hand grips the valve's handle, the controller is
 * twisted about z, and a frame runs for the twist. Results are read from three places: the
 * rotator's running total in degrees, the wheel's local angle, and the fractions and limit angles
 * its events deliver. Most tests follow one order, because a twist counts only after activation
 * and a grip: change settings, activate, grip, twist, check. The fixture holds the scene objects
 * and event logs that the tests share.
 */
#include <gtest/gtest.h>

#include "training/interactions/rotating/ZyvoRotator.hpp"
#include "training/interactions/tests/RotatingTestSupport.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::ValueOf;

// The rig's part is the handle of a valve at (0, 1, 2) whose wheel turns about the parent's z axis; the
// hands are measured by their controllers' z angles.
class RotatorTest : public ::testing::Test {
protected:
    RotatorTest()
        : rig([](ZyvoGrabbable& g) {
              // With no grab physics the hand does not carry the part, so the handle's position
              // shows the rotator's work and not the hand's.
              g.grabPhysics = Platform::Vr::GrabPhysics::None;
              // A second hand may join the first instead of taking the part over. The two-hand
              // test needs both hands to stay on the handle.
              g.secondaryGrabBehavior = Platform::Vr::SecondaryGrabBehavior::DualGrab;
          }) {
        rig.world.Build([&] {
            Engine::SceneObject& valve = rig.world.Create("Valve");
            valve.GetTransform().SetPosition({0, 1, 2});
            wheel = &rig.world.Create("Wheel", &valve.GetTransform()).GetTransform();
            grip = &rig.world.Create("Grip", wheel).GetTransform();
            // The grip sits 0.2 off the wheel's axis, so turning the wheel moves it. At the axis,
            // a handle that failed to follow its anchor would go unnoticed.
            grip->SetLocalPosition({0, 0.2f, 0});
            rotator = &valve.AddComponent<ZyvoRotator>([&](ZyvoRotator& r) {
                r._id = "Valve";
                r._grabbable = rig.part;
                r._grabbableAnchor = grip;
                r._rotationTransform = wheel;
                r._localRotationAxis = {0, 0, 1};
                r._handLocalRotationAxis = {0, 0, 1};
                // Reported fractions are the total divided by this turn: 30 degrees gives 0.333.
                // They are not capped, so 95 degrees gives 1.056.
                r._degreesToRotate = 90;
            });
        });
        rotator->OnJointRotatedPercentage.Add([this](float f) { fractions.push_back(f); });
        rotator->OnMaxRotationReached.Add([this](float a) { limits.push_back(a); });
        rig.world.Step();
    }
    // A destructor's body runs before the members are destroyed, so the SDK objects are disposed
    // of while the rig and its world still exist.
    ~RotatorTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    void Twist(ZyvoGrabber& hand, float degrees) { Testing::Twist(rig, hand, degrees); }
    // Measured relative to the valve, and signed, so a backward turn reads as negative.
    float WheelAngle() const { return Testing::AngleAboutZ(wheel->LocalRotation()); }

    Testing::GrabRig rig;
    Engine::Transform* wheel = nullptr;
    Engine::Transform* grip = nullptr;
    ZyvoRotator* rotator = nullptr;
    std::vector<float> fractions, limits;
};

TEST_F(RotatorTest, TheShownHandleTurnsThePartUntilTheTurnIsComplete) {
    EXPECT_FALSE(rig.part->GetSceneObject().ActiveSelf());
    rotator->Activate();
    EXPECT_TRUE(rig.part->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    EXPECT_TRUE(rotator->CanRotate());
    Twist(*rig.right, 30);
    Twist(*rig.right, 60);
    EXPECT_NEAR(WheelAngle(), 60, 1e-2f);
    // 60 degrees is short of the 90 required, so no value is set yet.
    EXPECT_FALSE(rotator->Value().has_value());
    // Ends 5 degrees past the goal, which shows that reaching the goal does not clamp the total.
    Twist(*rig.right, 95);
    EXPECT_NEAR(rotator->TotalRotationDifference, 95, 1e-2f);
    EXPECT_EQ(ValueOf(*rotator), "ROTATIONACHIEVED");
    // Every held frame reports, the grip's own first.
    ASSERT_EQ(fractions.size(), 4u);
    EXPECT_EQ(fractions[0], 0);
    EXPECT_NEAR(fractions[1], 30.0f / 90, 1e-3f);
    EXPECT_NEAR(fractions.back(), 95.0f / 90, 1e-3f);
    // The handle stays on its anchor, which turned with the wheel.
    EXPECT_NEAR(Vector3::Distance(rig.part->GetTransform().Position(), grip->Position()), 0, 1e-4f);
    rig.Ungrip(*rig.right);
    // With the hand off the handle, a further 25 degrees of controller turn adds nothing.
    Twist(*rig.right, 120);
    EXPECT_NEAR(rotator->TotalRotationDifference, 95, 1e-2f);
}

TEST_F(RotatorTest, DeactivationStopsTheTurningButLeavesTheHandleShown) {
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    // The hand still holds the part here, so it is the deactivation that stops the count, not a
    // release.
    rotator->Deactivate();
    Twist(*rig.right, 30);
    EXPECT_EQ(rotator->TotalRotationDifference, 0);
    EXPECT_TRUE(rig.part->GetSceneObject().ActiveSelf());
}

TEST_F(RotatorTest, SpeedLimitCapsForwardStepsOnly) {
    rotator->_rotationMode = RotationMode::SpeedRestricted;
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    rig.Pose(*rig.right, rig.right->GetTransform().Position(), Quaternion::Euler(0, 0, 30));
    // The step length is explicit because the cap is speed times frame time. At one degree per
    // second, a 60th of a second lets through 1/60 of the 30 degrees turned.
    rig.world.Step(1, 1.0 / 60);
    EXPECT_NEAR(rotator->TotalRotationDifference, 1.0f / 60, 1e-4f);
    rig.Pose(*rig.right, rig.right->GetTransform().Position(), Quaternion::Euler(0, 0, 20));
    rig.world.Step(1, 1.0 / 60);
    // The backward step is measured from the controller's last angle, 30, and not from the capped
    // total. Going to 20 therefore takes off the full 10 degrees and leaves about -9.98.
    EXPECT_NEAR(rotator->TotalRotationDifference, 1.0f / 60 - 10, 1e-3f);
}

TEST_F(RotatorTest, LimitsClampTheTotalInEveryFramePastThem) {
    rotator->_maxRotationAngle = 45;
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    Twist(*rig.right, 40);
    Twist(*rig.right, 50);
    Twist(*rig.right, 60);
    EXPECT_EQ(rotator->TotalRotationDifference, 45);
    // Turning to 40 stays under the limit and reports nothing. The frames at 50 and 60 each push
    // the total past 45, so each is clamped and reports the limit again.
    EXPECT_EQ(limits, (std::vector<float>{45, 45}));
    EXPECT_NEAR(WheelAngle(), 45, 1e-2f);
}

TEST_F(RotatorTest, TwoHandsTurnByTheirMeanAndEitherReleaseStopsIt) {
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    ASSERT_TRUE(rig.GripAt(*rig.left, *rig.part));
    ASSERT_EQ(rotator->Hands().size(), 2u);
    // Only posed, without a frame, so that both hands' turns fall into the frame run by the next
    // twist. Their mean is (10 + 30) / 2 = 20.
    rig.Pose(*rig.left, rig.left->GetTransform().Position(), Quaternion::Euler(0, 0, 10));
    Twist(*rig.right, 30);
    EXPECT_NEAR(rotator->TotalRotationDifference, 20, 1e-2f);
    rig.Ungrip(*rig.left);
    // The right hand still holds the handle, yet losing one of two hands ends the turning.
    EXPECT_FALSE(rotator->CanRotate());
    Twist(*rig.right, 60);
    EXPECT_NEAR(rotator->TotalRotationDifference, 20, 1e-2f);
}

TEST_F(RotatorTest, ThePartSlidesWithTheTurn) {
    Engine::Transform *from = nullptr, *to = nullptr;
    rig.world.Build([&] {
        from = &rig.world.Create("From").GetTransform();
        from->SetPosition({0, 1, 2});
        to = &rig.world.Create("To").GetTransform();
        to->SetPosition({0, 1, 3});
    });
    rotator->_sourceTransform = from;
    rotator->_destinationTransform = to;
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    Twist(*rig.right, 45);
    // 45 of 90 degrees is half the way from z = 2 to z = 3.
    EXPECT_NEAR(wheel->Position().z, 2.5f, 1e-3f);
    Twist(*rig.right, 120);
    // 120 of 90 degrees would be 1.33 of the way, but the slide stops at the destination, unlike
    // the reported fraction.
    EXPECT_NEAR(wheel->Position().z, 3, 1e-3f);
}

TEST_F(RotatorTest, AHandOfAnotherKindTurnsNothing) {
    // The framework's own hand on the left controller, in place of the rig's.
    Platform::Vr::Grabber* plain = nullptr;
    rig.world.Build([&] {
        // The rig's own left hand is switched off first so that two hands do not answer to the
        // same controller.
        rig.left->GetSceneObject().SetActive(false);
        plain = &rig.Hand<Platform::Vr::Grabber>("Plain", Platform::Vr::ControllerHand::Left);
    });
    rotator->Activate();
    ASSERT_TRUE(rig.GripAt(*plain, *rig.part));
    Testing::Twist(rig, *plain, 30);
    // The grip itself succeeded, so the rotator must be the one that leaves out hands that are not
    // of its own kind.
    EXPECT_TRUE(rotator->Hands().empty());
    EXPECT_EQ(rotator->TotalRotationDifference, 0);
}

TEST_F(RotatorTest, PinningTheHandleToItsAnchor) {
    rotator->Activate();
    // Moved well away from the anchor so that the zero local position checked below can come only
    // from the pinning.
    rig.part->GetTransform().SetPosition({5, 5, 5});
    rotator->ParentGrabbableToAnchor();
    EXPECT_EQ(rig.part->GetTransform().Parent(), grip);
    EXPECT_TRUE(rig.Body().IsKinematic());
    EXPECT_TRUE(rig.part->IsKinematicOnDrop());
    rig.world.Step();
    EXPECT_EQ(rig.part->GetTransform().LocalPosition(), Vector3::Zero());
    rotator->ReleaseGrabbableFromAnchor();
    EXPECT_FALSE(rig.Body().IsKinematic());
    EXPECT_EQ(rig.part->OriginalParent(), nullptr);
    rotator->SetValues(180, 2);
    EXPECT_EQ(rotator->DegreesToRotate(), 180);
}

TEST(RotatorCreation, AMissingAnchorIsReported) {
    Engine::Testing::World world;
    world.Build([&] { world.Create("Crank").AddComponent<ZyvoRotator>(); });
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "GrabbableAnchor on Crank is null!"));
    // This test has no fixture whose destructor would do the disposal, so it disposes of the
    // rotator itself while the world still exists.
    Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
}

}  // namespace
}  // namespace Zyvo::Interactions
