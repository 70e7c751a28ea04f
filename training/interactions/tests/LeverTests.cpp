#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/rotating/ZyvoLever.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;

enum class JointKind { Hinge, Configurable, None };

class LeverTest : public ::testing::Test {
protected:
    ~LeverTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    ZyvoLever& MakeLever(JointKind kind = JointKind::Hinge) {
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Lever");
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
            hand = &world.Create("Hand").AddComponent<Platform::Vr::Grabber>();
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

    Engine::Testing::World world;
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
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Lever: the lever has neither a hinge nor a configurable joint"));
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
    MakeLever();
    lever->SnapToGrabber = true;
    lever->UseSmoothLook = false;
    hand->GetTransform().SetPosition({0.3f, 1, 1});
    hand->GrabGrabbable(*lever->GetComponent<Platform::Vr::Grabbable>());
    world.Step();
    EXPECT_FALSE(lever->GetComponent<Engine::Rigidbody>()->IsKinematic());
    Engine::Transform& own = lever->GetTransform();
    EXPECT_NEAR(Vector3::Angle(own.Forward(), Vector3(0, 1, 1)), 0, 0.1f);
    EXPECT_NEAR(own.Right().x, 1, 1e-4f);
    // Released with physics forces off: kinematic, and back toward the identity when asked to return.
    lever->ReturnToCenter = true;
    hand->TryRelease();
    world.Step(80);
    EXPECT_TRUE(lever->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_LT(Quaternion::Angle(own.LocalRotation(), Quaternion::Identity()), 1);
}

}  // namespace
}  // namespace Zyvo::Interactions
