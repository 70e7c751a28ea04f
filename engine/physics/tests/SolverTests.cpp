/*
 * Checks how bodies and joints move under the solver by comparing the outcome with values from
 * mechanics. Each test builds its scene with the helpers below, sets velocities or forces, lets
 * the world run for a fixed time and then reads positions, angles or speeds within a tolerance.
 * Floor and Box supply the objects, and EllipticK gives the exact pendulum period. Expected
 * figures that involve mass rest on a body's default mass of 1, except where a test sets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// Its top is at y = 0, so a box of height h rests with its centre at h / 2. It has no Rigidbody
// and so never moves.
SceneObject& Floor(Testing::World& world) {
    auto& floor = world.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    return floor;
}

// Sizes the collider and leaves the transform unscaled, so joint anchors given in local
// coordinates are in metres. Returns the body; the object is reached through GetSceneObject.
Rigidbody& Box(Testing::World& world, const char* name, Vector3 at, Vector3 size,
               Quaternion rotation = Quaternion::Identity()) {
    auto& o = world.Create(name);
    o.GetTransform().SetPositionAndRotation(at, rotation);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o.AddComponent<Rigidbody>();
}

// The complete elliptic integral of the first kind, by the arithmetic-geometric mean.
double EllipticK(double k) {
    double a = 1, b = std::sqrt(1 - k * k);
    for (int i = 0; i < 20; ++i) {
        // Held back until b is computed, because the geometric mean needs the old a. The gap
        // between the two closes so fast that 20 rounds are ample.
        double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
    }
    return M_PI / (2 * a);
}

}  // namespace

TEST(Solver, ABoxOnItsEdgeTipsOverWithinASecond) {
    Testing::World world;
    Rigidbody* box = nullptr;
    world.Build([&] {
        Floor(world);
        // Turned 30 degrees about z, standing on its lower edge: the centre of mass is beside that edge.
        float height = 0.5f * (std::cos(Mathf::PI / 6) + std::sin(Mathf::PI / 6));
        box = &Box(world, "Box", {0, height + 0.001f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 30));
    });
    world.StepSeconds(1);
    // Lying on a face: one of its axes points straight up, its centre half a metre above the floor.
    Vector3 up = Quaternion::Inverse(box->Rotation()) * Vector3::Up();
    float straightest = std::fmax(std::fabs(up.x), std::fmax(std::fabs(up.y), std::fabs(up.z)));
    EXPECT_NEAR(straightest, 1, 1e-3f);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.01f);
}

TEST(Solver, APendulumSwingsWithTheAnalyticPeriod) {
    // A bar of 1 m on a hinge at its end, let go at 10 degrees and held out sideways (90 degrees).
    for (float amplitude : {10.0f, 90.0f}) {
        SCOPED_TRACE(amplitude);
        Testing::World world;
        HingeJoint* hinge = nullptr;
        const float length = 1, thickness = 0.05f;
        const Vector3 pivot(0, 2, 0);
        world.Build([&] {
            float phi = amplitude * Mathf::Deg2Rad;
            // Places the centre half a length from the pivot at angle phi from straight down. The
            // rotation by amplitude - 90 turns the bar's local x the same way, so the anchor at
            // its -x end falls on the pivot.
            Vector3 centre = pivot + Vector3(std::sin(phi), -std::cos(phi), 0) * (length / 2);
            Rigidbody& bar = Box(world, "Bar", centre, {length, thickness, thickness},
                                 Quaternion::Euler(0, 0, amplitude - 90));
            // The analytic period knows no losses, so drag must not slow the swing.
            bar.SetAngularDrag(0);
            hinge = &bar.GetSceneObject().AddComponent<HingeJoint>();
            hinge->axis = Vector3::Forward();
            hinge->anchor = {-length / 2, 0, 0};
        });
        // Times the bar passes the vertical going up, between them whole periods (the hinge's angle counts
        // from the pose it was let go in).
        std::vector<double> crossings;
        float previous = 0;
        double dt = Time::fixedDeltaTime();
        // Stops at the fourth crossing. The limit of 600 keeps a bar that does not swing from
        // looping forever.
        for (int step = 0; step < 600 && crossings.size() < 4; ++step) {
            world.Step();
            // Angle from the vertical: the hinge starts at 0 in the released pose, which is
            // amplitude degrees away from hanging down.
            float angle = hinge->Angle() + amplitude;
            if (step > 0 && previous < 0 && angle >= 0)
                crossings.push_back((step - 1 + previous / (previous - angle)) * dt);
            previous = angle;
        }
        ASSERT_EQ(crossings.size(), 4u);
        // Only crossings from negative to positive are recorded, one per period, so four of them
        // span three periods.
        double period = (crossings[3] - crossings[0]) / 3;
        double mass = 1, g = 9.81, d = length / 2;
        // A bar turning about its own centre, plus mass * d * d for moving the axis to its end.
        double inertia = mass * (length * length + thickness * thickness) / 12 + mass * d * d;
        double k = std::sin(amplitude * Mathf::Deg2Rad / 2);
        // Comes to about 1.64 s at 10 degrees and 1.93 s at 90. The small-swing formula would give
        // 1.64 s for both, so the wide swing tests more than the simple case.
        double analytic = 4 * std::sqrt(inertia / (mass * g * d)) * EllipticK(k);
        EXPECT_NEAR(period, analytic, 0.02 * analytic);
    }
}

TEST(Solver, AStackOfFiveBoxesStandsStill) {
    Testing::World world;
    std::vector<Rigidbody*> boxes;
    const float size = 0.4f;
    world.Build([&] {
        Floor(world);
        for (int i = 0; i < 5; ++i)
            boxes.push_back(&Box(world, "Box", {0, size * (i + 0.5f), 0}, {size, size, size}));
    });
    world.StepSeconds(10);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Vector3 at = boxes[static_cast<std::size_t>(i)]->Position();
        EXPECT_NEAR(at.y, size * (i + 0.5f), 0.005f);
        EXPECT_NEAR(std::hypot(at.x, at.z), 0, 0.005f);
    }
    // Still long enough, the stack sleeps.
    EXPECT_TRUE(boxes.back()->IsSleeping());
}

TEST(Solver, AFastThrownPartDoesNotPassThroughAThinWall) {
    struct Case {
        const char* name;
        // Runs inside Build, so it may create objects and add components there.
        std::function<Rigidbody&(Testing::World&)> part;
    };
    Case cases[] = {
        {"box of 4 cm",
         [](Testing::World& world) -> Rigidbody& {
             return Box(world, "Part", {0, 1, 0}, {0.04f, 0.04f, 0.04f});
         }},
        {"ball of 3 cm",
         [](Testing::World& world) -> Rigidbody& {
             auto& o = world.Create("Part");
             o.GetTransform().SetPosition({0, 1, 0});
             o.AddComponent<SphereCollider>().SetRadius(0.015f);
             return o.AddComponent<Rigidbody>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::World world;
        Rigidbody* part = nullptr;
        world.Build([&] {
            auto& wall = world.Create("Wall");
            wall.GetTransform().SetPosition({1.05f, 1, 0});
            // Only 1 cm thick, far less than the part moves in a step. At 0.4 a step the free
            // positions would be 0.8 and then 1.2, on either side of the wall and never in it.
            wall.AddComponent<BoxCollider>().SetSize({0.01f, 2, 2});
            part = &c.part(world);
            // Without gravity the part keeps its height and meets the middle of the wall.
            part->SetUseGravity(false);
        });
        part->SetVelocity({20, 0, 0});  // 40 cm a step
        world.StepSeconds(0.5);
        EXPECT_LT(part->Position().x, 1.05f);
        // The lower bound shows that the part really reached the wall and was neither stopped
        // early nor thrown back.
        EXPECT_GT(part->Position().x, 0.9f);
    }
}

TEST(Solver, TorquesTurnABodyByItsInertia) {
    Testing::World world;
    Rigidbody* body = nullptr;
    world.Build([&] {
        body = &Box(world, "Box", {0, 0, 0}, {2, 0.2f, 0.2f});
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        body->SetMass(3);
    });
    // About y a bar of 2 m and 3 kg has the inertia 3 * (4 + 0.04) / 12 = 1.01.
    body->AddTorque({0, 1.01f, 0}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(body->AngularVelocity().y, 1, 0.01f);
    body->AddForce({6, 0, 0}, ForceMode::Impulse);
    world.Step();
    // 6 / 3 kg = 2 m/s.
    EXPECT_NEAR(body->Velocity().x, 2, 1e-3f);
}

TEST(Solver, FrozenAxesStayAndBodiesWithoutCollisionsPassThrough) {
    Testing::World world;
    Rigidbody *frozen = nullptr, *ghost = nullptr;
    world.Build([&] {
        Floor(world);
        // Unfrozen, a box in this tilted pose would tip over. Its lower edge starts below the
        // floor's top, so contact also pushes on it from the start.
        frozen = &Box(world, "Frozen", {0, 0.5f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 30));
        frozen->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
        ghost = &Box(world, "Ghost", {3, 1, 0}, {1, 1, 1});
        ghost->SetDetectCollisions(false);
    });
    // Pushes along the frozen axis; the position must not follow.
    frozen->SetVelocity({5, 0, 0});
    world.StepSeconds(1);
    EXPECT_NEAR(Quaternion::Angle(frozen->Rotation(), Quaternion::Euler(0, 0, 30)), 0, 0.01f);
    EXPECT_NEAR(frozen->Position().x, 0, 1e-4f);
    EXPECT_LT(ghost->Position().y, -1);  // fell through the floor
}

TEST(Solver, KinematicBodiesStartAtRestEitherWay) {
    Testing::World world;
    Rigidbody* body = nullptr;
    world.Build([&] {
        body = &Box(world, "Part", {0, 10, 0}, {0.1f, 0.1f, 0.1f});
        body->SetUseGravity(false);
    });
    body->SetVelocity({3, 0, 0});
    body->SetAngularVelocity({0, 2, 0});
    world.Step();
    // Turning kinematic discards the velocity at once, without a step.
    body->SetIsKinematic(true);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    body->SetVelocity({1, 0, 0});  // ignored
    // Steps while kinematic, so a velocity kept somewhere would have the chance to act.
    world.Step(3);
    Vector3 at = body->Position();
    body->SetIsKinematic(false);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_EQ(body->AngularVelocity(), Vector3::Zero());
    // Gravity is off, so movement in these steps could come only from a velocity left over from
    // before.
    world.Step(5);
    EXPECT_NEAR((body->Position() - at).Magnitude(), 0, 1e-5f);
}

TEST(Joints, EachKindHoldsWhatItShould) {
    // One joint on one body: add attaches it during Build, push disturbs the body after the first
    // step, and check compares the result with the starting position. No connected body is set, so
    // each joint ties its body to the world.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        std::function<void(Rigidbody&)> push;
        std::function<void(Rigidbody&, Vector3 start)> check;
    };
    Case cases[] = {
        {"fixed joint holds the pose under gravity and a push",
         [](SceneObject& o) { o.AddComponent<FixedJoint>(); },
         [](Rigidbody& body) {
             body.SetAngularVelocity({1, 2, 3});
         },
         [](Rigidbody& body, Vector3 start) {
             EXPECT_NEAR((body.Position() - start).Magnitude(), 0, 2e-3f);
             EXPECT_NEAR(Quaternion::Angle(body.Rotation(), Quaternion::Identity()), 0, 0.5f);
         }},
        {"spring joint stretches by m g / k",
         [](SceneObject& o) {
             auto& spring = o.AddComponent<SpringJoint>();
             spring.spring = 100;
             spring.damper = 5;
             // With no slack the spring works from the first bit of stretch: 1 kg * 9.81 / 100 =
             // 0.0981.
             spring.tolerance = 0;
         },
         [](Rigidbody&) {},
         [](Rigidbody& body, Vector3 start) { EXPECT_NEAR(start.y - body.Position().y, 0.0981f, 0.005f); }},
        {"configurable joint with only y free lets it fall straight",
         [](SceneObject& o) {
             auto& joint = o.AddComponent<ConfigurableJoint>();
             // yMotion is left as it is and stays free. The sideways push that follows must then
             // come to nothing while the body falls.
             joint.xMotion = joint.zMotion = ConfigurableJointMotion::Locked;
             joint.angularXMotion = joint.angularYMotion = joint.angularZMotion =
                 ConfigurableJointMotion::Locked;
         },
         [](Rigidbody& body) {
             body.SetVelocity({2, 0, 2});
         },
         [](Rigidbody& body, Vector3 start) {
             EXPECT_LT(body.Position().y, start.y - 1);
             EXPECT_NEAR(body.Position().x, start.x, 2e-3f);
             EXPECT_NEAR(body.Position().z, start.z, 2e-3f);
         }},
        {"character joint keeps its swing within the limit",
         [](SceneObject& o) {
             auto& joint = o.AddComponent<CharacterJoint>();
             // The anchor is at the top of the bar, which hangs from it. The twist axis runs along
             // the bar, so tilting it away from the vertical is swing.
             joint.anchor = {0, 0.5f, 0};
             joint.axis = Vector3::Up();
             joint.swingAxis = Vector3::Forward();
             joint.swing1Limit.limit = 20;
             joint.swing2Limit.limit = 20;
         },
         [](Rigidbody& body) {
             body.SetVelocity({3, 0, 0});
         },
         [](Rigidbody& body, Vector3) {
             Vector3 down = body.Rotation() * Vector3::Down();
             EXPECT_LT(Vector3::Angle(down, Vector3::Down()), 21.0f);
             // The lower bound makes sure the push did swing the body, or the limit would be met
             // without being tested.
             EXPECT_GT(Vector3::Angle(down, Vector3::Down()), 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::World world;
        Rigidbody* body = nullptr;
        const Vector3 start(0, 3, 0);
        world.Build([&] {
            body = &Box(world, "Body", start, {0.2f, 1, 0.2f});
            c.add(body->GetSceneObject());
        });
        world.Step();
        c.push(*body);
        // The character joint is read while it swings, the others once they have settled.
        world.StepSeconds(c.name[0] == 'c' && c.name[1] == 'h' ? 0.3 : 3);
        c.check(*body, start);
    }
}

TEST(Joints, AHingeMotorDrivesAndAHingeSpringPulls) {
    Testing::World world;
    HingeJoint *motor = nullptr, *spring = nullptr;
    world.Build([&] {
        // Each wheel turns about z through its own centre. They stand 5 apart, so they never
        // touch.
        auto addHinge = [&](const char* name, Vector3 at) -> HingeJoint& {
            Rigidbody& wheel = Box(world, name, at, {1, 1, 0.1f});
            wheel.SetUseGravity(false);
            auto& hinge = wheel.GetSceneObject().AddComponent<HingeJoint>();
            hinge.axis = Vector3::Forward();
            return hinge;
        };
        motor = &addHinge("Motor", {0, 0, 0});
        motor->useMotor = true;
        // In degrees per second, the unit in which Velocity answers below.
        motor->motor.targetVelocity = 90;
        motor->motor.force = 10;
        spring = &addHinge("Spring", {5, 0, 0});
        spring->useSpring = true;
        spring->spring.spring = 20;
        spring->spring.damper = 2;
        spring->spring.targetPosition = 30;
    });
    world.StepSeconds(3);
    EXPECT_NEAR(motor->Velocity(), 90, 1);
    EXPECT_NEAR(spring->Angle(), 30, 1);
    // Together with the angle this shows that the spring has come to rest at 30 degrees and is not
    // just swinging through it.
    EXPECT_NEAR(spring->Velocity(), 0, 1);
}

TEST(Joints, ConfigurableDrivesReachTheirTargetsAndProjectionPullsBack) {
    Testing::World world;
    ConfigurableJoint *slide = nullptr, *turn = nullptr, *held = nullptr;
    auto add = [&](const char* name, Vector3 at) -> ConfigurableJoint& {
        Rigidbody& body = Box(world, name, at, {0.2f, 0.2f, 0.2f});
        body.SetUseGravity(false);
        auto& joint = body.GetSceneObject().AddComponent<ConfigurableJoint>();
        // Starts with all six motions locked, so each joint below moves only where it is freed,
        // and Held not at all.
        joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
        joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Locked;
        return joint;
    };
    world.Build([&] {
        slide = &add("Slide", {0, 0, 0});
        slide->xMotion = ConfigurableJointMotion::Free;
        slide->xDrive = {50, 10, 1000};
        slide->targetPosition = {0.3f, 0, 0};
        turn = &add("Turn", {3, 0, 0});
        turn->angularXMotion = ConfigurableJointMotion::Free;
        turn->angularXDrive = {20, 2, 1000};
        turn->targetRotation = Quaternion::AngleAxis(30, Vector3::Right());
        held = &add("Held", {6, 0, 0});
        held->projectionMode = JointProjectionMode::PositionOnly;
        // How far the body may stay from its anchor before it is pulled back. The check allows 1
        // mm on top of this centimetre.
        held->projectionDistance = 0.01f;
    });
    world.StepSeconds(3);
    EXPECT_NEAR(slide->GetTransform().Position().x, 0.3f, 0.01f);
    EXPECT_NEAR(
        Quaternion::Angle(turn->GetTransform().Rotation(), Quaternion::AngleAxis(30, Vector3::Right())), 0,
        1);
    held->GetTransform().SetPosition({6, 0.5f, 0});  // pulled far off its anchor
    // A single step must undo the half metre, which shows a correction of position and not a slow
    // pull.
    world.Step();
    EXPECT_LT(Vector3::Distance(held->GetTransform().Position(), {6, 0, 0}), 0.011f);
}

TEST(Solver, SwitchingCollisionsOffLetsARestingBoxFallThrough) {
    Testing::World world;
    Rigidbody* box = nullptr;
    world.Build([&] {
        Floor(world);
        box = &Box(world, "Box", {0, 0.5f, 0}, {1, 1, 1});
    });
    world.StepSeconds(3);
    ASSERT_NEAR(box->Position().y, 0.5f, 0.01f);
    box->SetDetectCollisions(false);
    // After three seconds at rest the box may be asleep, and a sleeping body would stay where it
    // is.
    box->WakeUp();
    world.StepSeconds(1);
    EXPECT_LT(box->Position().y, -1);
}

TEST(Solver, ABodyWithoutSolidCollidersStopsNothing) {
    // A hand: a kinematic body with only a trigger below it, in the path of a fast part.
    Testing::World world;
    Rigidbody* part = nullptr;
    world.Build([&] {
        auto& hand = world.Create("Hand");
        hand.GetTransform().SetPosition({1, 1, 0});
        hand.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& reach = world.Create("Reach", &hand.GetTransform());
        // The sphere covers x from 0.5 to 1.5, right across the part's path, but a trigger has no
        // solid surface to stop it.
        reach.AddComponent<SphereCollider>().SetIsTrigger(true);
        part = &Box(world, "Part", {0, 1, 0}, {0.04f, 0.04f, 0.04f});
        part->SetUseGravity(false);
    });
    part->SetVelocity({7, 0, 0});
    world.StepSeconds(0.5);
    // At 7 m/s for half a second the part gets to about 3.5; stopped at the hand it would stay
    // below 1.5.
    EXPECT_GT(part->Position().x, 3);
}
