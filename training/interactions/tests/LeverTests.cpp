#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/rotating/ZyvoLever.hpp"
#include "training/interactions/rotating/ZyvoSteeringWheel.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;

enum class JointKind { Hinge, Configurable, None };

// Levers pivot at (0, 1, -1.5), clear of the rig's part.
class LeverTest : public ::testing::Test {
protected:
    ~LeverTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    ZyvoLever& MakeLever(JointKind kind = JointKind::Hinge) {
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Lever");
            object.GetTransform().SetPosition(pivot);
            object.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
            if (kind == JointKind::Hinge) {
                auto& hinge = object.AddComponent<Engine::HingeJoint>();
                hinge.useLimits = true;
                hinge.limits.min = -45;
                hinge.limits.max = 45;
            } else if (kind == JointKind::Configurable) {
                auto& joint = object.AddComponent<Engine::ConfigurableJoint>();
                joint.lowAngularXLimit.limit = -30;
                joint.highAngularXLimit.limit = 30;
                joint.linearLimit.limit = 0.5f;
            }
            object.AddComponent<Platform::Vr::Grabbable>();
            lever = &object.AddComponent<ZyvoLever>([](ZyvoLever& l) {
                l._id = "Lever";
                l.AllowPhysicsForces = false;
                l.ReturnToCenter = false;
            });
        });
        lever->onLeverDown.Add([this] { ++downs; });
        lever->onLeverUp.Add([this] { ++ups; });
        return *lever;
    }
    void At(float angle) {
        lever->GetTransform().SetLocalEulerAngles({angle, 0, 0});
        world.Step();
    }
    std::string Value() const {
        return lever->Value().has_value() ? std::any_cast<std::string>(lever->Value()) : "";
    }

    // A handle the hand's reach finds, 1 m out along the lever's forward axis, and the framework's own hand
    // on the rig's right controller in place of the rig's hands.
    Platform::Vr::Grabbable& Handle() {
        world.Build([&] {
            auto& handle = lever->GetSceneObject().AddComponent<Engine::BoxCollider>();
            handle.SetCenter({0, 0, 0.5f});
            handle.SetSize({0.05f, 0.05f, 1.1f});
            rig.left->GetSceneObject().SetActive(false);
            rig.right->GetSceneObject().SetActive(false);
            hand = &rig.Hand<Platform::Vr::Grabber>("Hand", Platform::Vr::ControllerHand::Right);
        });
        world.Step();
        return *lever->GetComponent<Platform::Vr::Grabbable>();
    }

    Testing::GrabRig rig;
    Engine::Testing::World& world = rig.world;
    const Vector3 pivot{0, 1, -1.5f};
    ZyvoLever* lever = nullptr;
    Platform::Vr::Grabber* hand = nullptr;
    int downs = 0, ups = 0;
};

TEST_F(LeverTest, EachEndIsReportedOncePerArrival) {
    MakeLever();
    At(0);
    EXPECT_NEAR(lever->LeverPercentage, 50, 1e-3f);
    EXPECT_EQ(downs + ups, 0);
    At(-44);
    EXPECT_NEAR(lever->LeverPercentage, 1.111f, 1e-3f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(Value(), "DOWN");
    // Still within the margin (2.2 %), then back out past it (3.3 %), then in again.
    At(-43);
    At(-44);
    EXPECT_EQ(downs, 1);
    At(-42);
    At(-44);
    EXPECT_EQ(downs, 2);
    // 44.9 degrees counts as 44.
    At(0);
    At(44.9f);
    EXPECT_NEAR(lever->LeverPercentage, 98.889f, 1e-3f);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(Value(), "UP");
}

TEST_F(LeverTest, ConfigurableJointReadsItsAngularLimits) {
    MakeLever(JointKind::Configurable);
    At(15);
    EXPECT_NEAR(lever->LeverPercentage, 75, 1e-3f);
    At(29.5f);
    EXPECT_EQ(ups, 1);
}

TEST_F(LeverTest, ALeverWithoutAJointReportsNoEnd) {
    MakeLever(JointKind::None);
    At(0);
    At(-44);
    EXPECT_EQ(lever->LeverPercentage, 0);
    EXPECT_EQ(downs + ups, 0);
    EXPECT_FALSE(lever->Value().has_value());
    EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                         "Lever: the lever has neither a hinge nor a configurable joint"));
}

TEST_F(LeverTest, InitialAngleAndClampedSetter) {
    world.Build([&] {
        lever = &world.Create("Lever").AddComponent<ZyvoLever>([](ZyvoLever& l) { l.InitialXRotation = 20; });
    });
    EXPECT_NEAR(lever->GetTransform().LocalEulerAngles().x, 20, 1e-3f);
    lever->SetLeverAngle(60);
    EXPECT_NEAR(lever->GetTransform().LocalEulerAngles().x, 45, 1e-3f);
}

TEST_F(LeverTest, HeldLeverTurnsOnlyAboutItsXAxisTowardTheHand) {
    // The framework's velocity grab pulls the lever's origin toward the hand, which the hinge never lets it
    // reach; a hand beside the lever's plane must not twist it off its axis.
    MakeLever();
    lever->SnapToGrabber = true;
    lever->UseSmoothLook = false;
    Platform::Vr::Grabbable& grabbable = Handle();
    ASSERT_TRUE(rig.GripAt(*hand, grabbable, pivot + Vector3(0, 0, 1)));
    Engine::Transform& own = lever->GetTransform();
    // The hand 0.3 m beside the plane, then in it: the lever turns only about x, toward the hand's height.
    for (Vector3 at : {Vector3(0.3f, 0.5f, 1), Vector3(0, 0.5f, 1), Vector3(-0.3f, -0.5f, 1)}) {
        const Vector3 toward = Vector3(0, at.y, at.z).Normalized();
        float last = 1000;
        bool settled = world.StepUntil(
            [&] {
                rig.Pose(*hand, pivot + at);
                float angle = Vector3::Angle(own.Forward(), toward);
                bool still = std::fabs(angle - last) < 0.01f;
                last = angle;
                return still;
            },
            200);
        ASSERT_TRUE(settled) << "hand at " << at.x << ", " << at.y;
        for (int frame = 0; frame < 10; ++frame) {
            rig.MoveHand(*hand, pivot + at);
            ASSERT_NEAR(own.Right().x, 1, 1e-4f) << "hand at " << at.x << ", " << at.y;
            ASSERT_NEAR(own.Forward().x, 0, 1e-3f) << "hand at " << at.x << ", " << at.y;
            ASSERT_LT(Vector3::Distance(own.Position(), pivot), 0.01f) << "hand at " << at.x << ", " << at.y;
        }
        // The follow's turn toward the hand's own rotation keeps it a few degrees short of pointing at it.
        EXPECT_LT(Vector3::Angle(own.Forward(), toward), 8) << "hand at " << at.x << ", " << at.y;
        EXPECT_GT(own.Forward().y * at.y, 0) << "hand at " << at.x << ", " << at.y;
        EXPECT_FALSE(lever->GetComponent<Engine::Rigidbody>()->IsKinematic());
    }
    // Let go with physics forces off: kinematic, and back toward the identity when asked to return.
    lever->ReturnToCenter = true;
    rig.Ungrip(*hand);
    EXPECT_TRUE(world.StepUntil(
        [&] { return Quaternion::Angle(own.LocalRotation(), Quaternion::Identity()) < 1; }, 200));
    EXPECT_TRUE(lever->GetComponent<Engine::Rigidbody>()->IsKinematic());
}

TEST_F(LeverTest, AHandPullingTheLeverUnderVelocityGrabReachesBothEnds) {
    // The framework's default grab physics follows the hand by velocity; the lever turns itself toward the
    // hand each fixed step, and the two must not fight.
    MakeLever();
    lever->UseSmoothLook = false;
    Platform::Vr::Grabbable& grabbable = Handle();
    ASSERT_EQ(grabbable.grabPhysics, Platform::Vr::GrabPhysics::Velocity);
    ASSERT_TRUE(rig.GripAt(*hand, grabbable, pivot + Vector3(0, 0, 1)));
    // The hand sweeps over the lever's end, up and then down, a degree per frame. Raising it tips the
    // lever's forward up, a turn about -x: toward the lower limit.
    auto at = [&](int degrees) {
        float a = degrees * Engine::Mathf::Deg2Rad;
        return pivot + Vector3(0, std::sin(a), std::cos(a));
    };
    for (int degrees = 0; degrees <= 80 && downs == 0; ++degrees) rig.MoveHand(*hand, at(degrees));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(Value(), "DOWN");
    for (int degrees = 80; degrees >= -80 && ups == 0; --degrees) rig.MoveHand(*hand, at(degrees));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(Value(), "UP");
}

// A wheel of 1 m radius at (0, 1, -1.5), clear of the rig's part and facing the hands; the framework's own
// hands on the rig's controllers, in place of the rig's hands, hold it on its rim.
class SteeringWheelTest : public ::testing::Test {
protected:
    SteeringWheelTest() {
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Wheel");
            object.GetTransform().SetPosition(centre);
            object.AddComponent<Engine::BoxCollider>().SetSize({2.2f, 2.2f, 0.05f});
            auto& grabbable = object.AddComponent<Platform::Vr::Grabbable>();
            grabbable.grabPhysics = Platform::Vr::GrabPhysics::None;
            grabbable.secondaryGrabBehavior = Platform::Vr::SecondaryGrabBehavior::DualGrab;
            rotator = &world.Create("Rim", &object.GetTransform()).GetTransform();
            wheel = &object.AddComponent<ZyvoSteeringWheel>(
                [&](ZyvoSteeringWheel& w) { w.RotatorObject = rotator; });
            rig.left->GetSceneObject().SetActive(false);
            rig.right->GetSceneObject().SetActive(false);
            right = &rig.Hand<Platform::Vr::Grabber>("Right", Platform::Vr::ControllerHand::Right);
            left = &rig.Hand<Platform::Vr::Grabber>("Left", Platform::Vr::ControllerHand::Left);
        });
        wheel->onAngleChange.Add([this](float a) { angles.push_back(a); });
        wheel->onValueChange.Add([this](float v) { lastValue = v; });
        rig.Pose(*right, centre + Vector3(1, 0, 0));
        rig.Pose(*left, centre + Vector3(-1, 0, 0));
        world.Step();
    }
    ~SteeringWheelTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }
    // The grip closes where the hand is.
    void Grab(Platform::Vr::Grabber& hand) {
        ASSERT_TRUE(rig.GripAt(hand, *wheel->GetComponent<Platform::Vr::Grabbable>(),
                               hand.GetTransform().Position()));
    }
    // The controller goes to a point given about the wheel's centre.
    void Move(Platform::Vr::Grabber& hand, Vector3 to) { rig.MoveHand(hand, centre + to); }

    Testing::GrabRig rig;
    Engine::Testing::World& world = rig.world;
    const Vector3 centre{0, 1, -1.5f};
    ZyvoSteeringWheel* wheel = nullptr;
    Engine::Transform* rotator = nullptr;
    Platform::Vr::Grabber* right = nullptr;
    Platform::Vr::Grabber* left = nullptr;
    std::vector<float> angles;
    float lastValue = 0;
};

TEST_F(SteeringWheelTest, ACounterClockwiseHandTurnsTheWheelUp) {
    Grab(*right);
    EXPECT_EQ(wheel->PrimaryGrabber(), right);
    EXPECT_EQ(wheel->SecondaryGrabber(), nullptr);
    Move(*right, {0, 1, 0});
    EXPECT_NEAR(wheel->Angle(), 90, 1e-3f);
    EXPECT_NEAR(rotator->LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(angles.size(), 1u);
    EXPECT_NEAR(lastValue, 0.25f, 1e-4f);
    world.Step();
    EXPECT_EQ(angles.size(), 1u);
}

TEST_F(SteeringWheelTest, TwoHandsTurnByTheirMeanAndTheLeftAloneNeedsTwoHanded) {
    wheel->AllowTwoHanded = false;
    Grab(*left);
    Move(*left, {0, -1, 0});
    EXPECT_EQ(wheel->Angle(), 0);
    // Both holding: the right hand's step counts half even without two-handed turning.
    Grab(*right);
    Move(*right, {0, 1, 0});
    EXPECT_NEAR(wheel->Angle(), 45, 1e-3f);
    // The left hand's reference stayed at its grab point while it did not count: both count 90 now.
    wheel->AllowTwoHanded = true;
    Move(*right, {-1, 0, 0});
    EXPECT_NEAR(wheel->Angle(), 135, 1e-3f);
    Move(*left, {1, 0, 0});
    EXPECT_NEAR(wheel->Angle(), 180, 1e-3f);
}

TEST_F(SteeringWheelTest, ClampReturnAndScale) {
    Grab(*right);
    Move(*right, {0, 1, 0});
    Move(*right, {-1, 0, 0});
    Move(*right, {0, -1, 0});
    Move(*right, {1, 0, 0});
    Move(*right, {0, 1, 0});
    EXPECT_NEAR(wheel->Angle(), 360, 1e-2f);
    EXPECT_NEAR(wheel->ScaleValue(), 1, 1e-4f);
    wheel->ResetToNewValues(0, 90);
    Move(*right, {-1, 0, 0});
    Move(*right, {0, -1, 0});
    EXPECT_NEAR(wheel->Angle(), 180, 1e-2f);
    EXPECT_NEAR(wheel->ScaleValue(), 3, 1e-3f);
    wheel->ResetToNewValues(-360, 360);
    Move(*right, {1, 0, 0});
    EXPECT_NEAR(wheel->Angle(), 90, 1e-2f);
    EXPECT_NEAR(wheel->ScaleValueInverted(), -0.25f, 1e-4f);

    wheel->ReturnToCenter = true;
    rig.Ungrip(*right);
    world.StepSeconds(0.2, 0.05);
    EXPECT_GT(wheel->Angle(), 0);
    world.StepSeconds(0.1, 0.05);
    EXPECT_EQ(wheel->Angle(), 0);
}

}  // namespace
}  // namespace Zyvo::Interactions
