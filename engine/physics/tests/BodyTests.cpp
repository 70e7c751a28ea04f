#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/detail/Gjk.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

TEST(Bodies, FreeFallCoversTheAnalyticDistance) {
    Testing::World world;
    Rigidbody* body = nullptr;
    world.Build([&] {
        auto& o = world.Create("Falling");
        o.GetTransform().SetPosition({0, 100, 0});
        body = &o.AddComponent<Rigidbody>();
        body->SetVelocity({1, 0, 0});
    });
    world.Step(100);  // two seconds of fixed steps of 0.02
    float t = 100 * Time::fixedDeltaTime();
    // The solver's steps take the speed at the end of each step: one step's worth (1%) ahead of the formula.
    float drop = 0.5f * 9.81f * t * t;
    EXPECT_NEAR(100 - body->Position().y, drop, 0.011f * drop);
    EXPECT_NEAR(body->Position().x, t, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, -9.81f * t, 1e-3f);
}

TEST(Bodies, NothingMovesWhileAutomaticSimulationIsOff) {
    Testing::World world;
    Rigidbody* body = nullptr;
    world.Build([&] {
        auto& o = world.Create("Falling");
        o.GetTransform().SetPosition({0, 10, 0});
        body = &o.AddComponent<Rigidbody>();
    });
    Physics::SetAutoSimulation(false);
    world.Step(10);
    EXPECT_FLOAT_EQ(body->Position().y, 10);
    Physics::SetAutoSimulation(true);
    world.Step(10);
    EXPECT_LT(body->Position().y, 10);
}

TEST(Bodies, KinematicAndGravityFreeBodiesStayAndDragSlows) {
    Testing::World world;
    Rigidbody *kinematic = nullptr, *floating = nullptr, *dragged = nullptr;
    world.Build([&] {
        kinematic = &world.Create("K").AddComponent<Rigidbody>();
        kinematic->SetIsKinematic(true);
        kinematic->SetVelocity({5, 0, 0});
        floating = &world.Create("F").AddComponent<Rigidbody>();
        floating->SetUseGravity(false);
        dragged = &world.Create("D").AddComponent<Rigidbody>();
        dragged->SetUseGravity(false);
        dragged->SetDrag(1);
        dragged->SetVelocity({1, 0, 0});
    });
    world.Step(50);
    EXPECT_EQ(kinematic->Position(), Vector3::Zero());
    EXPECT_EQ(floating->Position(), Vector3::Zero());
    EXPECT_LT(dragged->Velocity().x, 0.5f);
    EXPECT_GT(dragged->Velocity().x, 0.2f);
    EXPECT_THROW(dragged->SetMass(0), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(dragged->SetDrag(-1), Zyvo::ArgumentOutOfRangeException);
}

TEST(Bodies, AngularVelocityTurnsTheBodyAndIsCapped) {
    Testing::World world;
    Rigidbody* body = nullptr;
    world.Build([&] {
        body = &world.Create("Spinner").AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        body->SetAngularVelocity({0, Mathf::PI, 0});  // half a turn per second
    });
    world.Step(25);
    EXPECT_NEAR(Quaternion::Angle(body->Rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.05f);
    body->SetAngularVelocity({0, 100, 0});
    world.Step();
    EXPECT_NEAR(body->AngularVelocity().Magnitude(), 7, 1e-4f);
}

TEST(Bodies, HingeKeepsTheBodyOnItsAxisAndWithinItsLimits) {
    Testing::World world;
    Rigidbody* door = nullptr;
    HingeJoint* hinge = nullptr;
    world.Build([&] {
        auto& o = world.Create("Door");
        o.GetTransform().SetPosition({1, 2, 0});
        door = &o.AddComponent<Rigidbody>();
        hinge = &o.AddComponent<HingeJoint>();
        hinge->axis = Vector3::Up();
        hinge->anchor = {-0.5f, 0, 0};
        hinge->useLimits = true;
        hinge->limits.min = -30;
        hinge->limits.max = 45;
    });
    // Gravity would pull it down; the hinge keeps the anchor at (0.5, 2, 0).
    world.StepSeconds(1);
    EXPECT_NEAR(door->GetTransform().TransformPoint(hinge->anchor).y, 2, 1e-3f);
    // Spinning about the axis stops at the upper limit.
    door->SetAngularVelocity({0, 3, 0});
    world.StepSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 45, 0.5f);
    EXPECT_NEAR(door->AngularVelocity().Magnitude(), 0, 0.05f);
    // Put by hand into a tilt about another axis, or past a limit, the solver brings it back.
    door->GetTransform().SetRotation(Quaternion::Euler(20, 10, 0));
    world.StepSeconds(1);
    Vector3 euler = door->Rotation().EulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.x), 0, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.z), 0, 0.5f);
    // The limit pushes it back inside: it may spring on into the free range.
    door->GetTransform().SetRotation(Quaternion::Euler(0, -80, 0));
    world.StepSeconds(1);
    EXPECT_GE(hinge->Angle(), -30.5f);
    EXPECT_LE(hinge->Angle(), 45.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(door->Rotation().EulerAngles().y, hinge->Angle()), 0, 0.5f);
    Vector3 anchor = door->GetTransform().TransformPoint(hinge->anchor);
    EXPECT_NEAR((anchor - Vector3(0.5f, 2, 0)).Magnitude(), 0, 1e-3f);
}

// A thin bar of 1.1 m on a hinge about x at its end, whose origin is pulled each step toward a point it can
// never reach, off the hinge's plane (as a hand's velocity follow pulls a held lever): the velocities far
// beyond what the hinge allows must not twist the bar about its locked axes or tear it off its anchor.
TEST(Bodies, AHingedThinBarPulledHardOffItsPlaneKeepsItsLockedAxes) {
    Testing::World world;
    Rigidbody* bar = nullptr;
    world.Build([&] {
        auto& object = world.Create("Bar");
        object.GetTransform().SetPosition({0, 1, 0});
        auto& box = object.AddComponent<BoxCollider>();
        box.SetCenter({0, 0, 0.5f});
        box.SetSize({0.05f, 0.05f, 1.1f});
        bar = &object.AddComponent<Rigidbody>();
        bar->SetUseGravity(false);
        auto& hinge = object.AddComponent<HingeJoint>();
        hinge.useLimits = true;
        hinge.limits.min = -45;
        hinge.limits.max = 45;
    });
    world.Step();
    Transform& t = bar->GetTransform();
    const float dt = Time::fixedDeltaTime();
    for (Vector3 pull : {Vector3(0.3f, 0.5f, 1), Vector3(0, 0.5f, 1), Vector3(-0.3f, -0.5f, 1)}) {
        for (int step = 0; step < 50; ++step) {
            bar->SetVelocity((Vector3(0, 1, 0) + pull - t.Position()) / dt);
            bar->SetAngularVelocity(Vector3::Zero());
            world.Step();
            ASSERT_NEAR(t.Right().x, 1, 1e-4f) << "pull " << pull.x << " step " << step;
            ASSERT_NEAR(t.Forward().x, 0, 1e-2f) << "pull " << pull.x << " step " << step;
            ASSERT_LT(Vector3::Distance(t.Position(), {0, 1, 0}), 0.01f)
                << "pull " << pull.x << " step " << step;
        }
        // Turned toward the pull as far as the hinge allows, at the capped spin (7 rad/s) at most.
        EXPECT_GT(t.Forward().y * pull.y, 0);
    }
}

TEST(Bodies, HingeOnAStillFixtureHoldsTheConnectedBody) {
    Testing::World world;
    Rigidbody* part = nullptr;
    HingeJoint* hinge = nullptr;
    world.Build([&] {
        auto& fixture = world.Create("Fixture");
        fixture.AddComponent<Rigidbody>().SetIsKinematic(true);
        hinge = &fixture.AddComponent<HingeJoint>();
        hinge->axis = Vector3::Forward();
        hinge->useLimits = true;
        hinge->limits.max = 90;
        auto& screw = world.Create("Screw");
        screw.GetTransform().SetPosition({0, 0, 0.2f});
        part = &screw.AddComponent<Rigidbody>();
        part->SetUseGravity(false);
        part->SetAngularDrag(5);
        hinge->connectedBody = part;
    });
    world.Step();
    part->GetTransform().SetRotation(Quaternion::Euler(0, 30, -60));  // turn about +z, and a tilt
    world.StepSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 60, 0.5f);  // the own side turned +60 against the part
    EXPECT_NEAR(Quaternion::Angle(part->Rotation(), Quaternion::Euler(0, 0, -60)), 0, 0.5f);
    // Turned on past the limit, it stops there.
    part->SetAngularVelocity({0, 0, -3});
    world.StepSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 90, 0.5f);
    EXPECT_NEAR(part->Rotation().EulerAngles().z, 270, 0.5f);
    EXPECT_NEAR((part->Position() - Vector3(0, 0, 0.2f)).Magnitude(), 0, 1e-3f);
}

namespace {
struct ConvexCase {
    const char* name;
    detail::Convex a, b;
    float separation;
    Vector3 normal;
};
detail::Convex UnitBox(Vector3 centre, float half = 0.5f) {
    detail::Convex c;
    c.kind = detail::Convex::Kind::Box;
    c.center = centre;
    c.axes[0] = Vector3::Right();
    c.axes[1] = Vector3::Up();
    c.axes[2] = Vector3::Forward();
    c.half = {half, half, half};
    return c;
}
}  // namespace

TEST(Bodies, ConvexContactsGiveDistanceOrDepthWithTheNormalTowardTheFirstShape) {
    using detail::Convex;
    ConvexCase cases[] = {
        {"spheres apart", Convex::Point({3, 0, 0}, 1), Convex::Point({0, 0, 0}, 1), 1, {1, 0, 0}},
        {"spheres overlapping",
         Convex::Point({0, 1.5f, 0}, 1),
         Convex::Point({0, 0, 0}, 1),
         -0.5f,
         {0, 1, 0}},
        {"deep spheres", Convex::Point({0, 0, 0.2f}, 1), Convex::Point({0, 0, 0}, 1), -1.8f, {0, 0, 1}},
        {"boxes apart", UnitBox({0, 0, 3}), UnitBox({0, 0, 0}), 2, {0, 0, 1}},
        {"boxes overlapping", UnitBox({0.8f, 0.1f, 0}), UnitBox({0, 0, 0}), -0.2f, {1, 0, 0}},
        {"sphere on box", Convex::Point({0, 0.8f, 0}, 0.5f), UnitBox({0, 0, 0}), -0.2f, {0, 1, 0}},
        {"sphere deep in box", Convex::Point({0, 0.3f, 0}, 0.5f), UnitBox({0, 0, 0}), -0.7f, {0, 1, 0}},
        {"capsule over box",
         Convex::Segment({-1, 1, 0}, {1, 1, 0}, 0.25f),
         UnitBox({0, 0, 0}),
         0.25f,
         {0, 1, 0}},
        {"box under triangle",
         UnitBox({0, 0, 0}),
         Convex::Triangle({-2, 0.4f, -2}, {2, 0.4f, -2}, {0, 0.4f, 3}),
         -0.1f,
         {0, -1, 0}},
    };
    for (const ConvexCase& c : cases) {
        SCOPED_TRACE(c.name);
        detail::ConvexContact contact = detail::Collide(c.a, c.b);
        EXPECT_NEAR(contact.separation, c.separation, 2e-3f);
        EXPECT_NEAR(Vector3::Dot(contact.normal, c.normal), 1, 1e-3f);
    }
}
