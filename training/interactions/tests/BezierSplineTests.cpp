/*
 * Checks the Bezier arithmetic, the spline component built on it and the single-curve component
 * against values worked out by hand. Most spline tests take a fresh component from the fixture,
 * write its points directly or through its setters, and read positions back without stepping.
 * Tests of the drawn line and of the two followed transforms step the world first, because those
 * results are refreshed by frames. Control points are local to the object, while the sampled
 * points come out in world space.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/curves/Bezier.hpp"
#include "training/interactions/curves/BezierCurve.hpp"
#include "training/interactions/curves/BezierSpline.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Vector3;

// Compares component by component, so the tolerance applies to each axis and not to the distance.
// A failure on one axis prints the whole vector.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

class BezierSplineTest : public ::testing::Test {
protected:
    // The result refers to a component living in the fixture's world, so it must not outlive the
    // test. Following two transforms is switched off unless asked for, which leaves the points a
    // test writes in place over later frames.
    BezierSpline& MakeSpline(Vector3 at = {}, bool sourceDestination = false) {
        BezierSpline* made = nullptr;
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Spline");
            object.GetTransform().SetPosition(at);
            made = &object.AddComponent<BezierSpline>(
                [&](BezierSpline& s) { s._useSourceDestination = sourceDestination; });
        });
        return *made;
    }
    Engine::Testing::World world;
};

TEST(BezierTest, CurvesMatchHandComputedPoints) {
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0), d(3, 3, 0);
    // With t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    ExpectNear(Bezier::GetPoint(a, b, c, 0.5f), {1, 1, 0});
    // A parameter beyond 1 is clamped, so t = 2 lands on the last point instead of extrapolating.
    ExpectNear(Bezier::GetPoint(a, b, c, 2.0f), c);
    // 2 (1 - t)(b - a) + 2 t (c - b) gives (1, 2) + (1, -2) = (2, 0) at the middle. At t = 2 the
    // same formula gives (-2, -4) + (4, -8) = (2, -12).
    ExpectNear(Bezier::GetFirstDerivative(a, b, c, 0.5f), {2, 0, 0});
    // The quadratic derivative is not clamped.
    ExpectNear(Bezier::GetFirstDerivative(a, b, c, 2.0f), {2, -12, 0});
    // 0.125 a + 0.375 b + 0.375 c + 0.125 d
    ExpectNear(Bezier::GetPoint(a, b, c, d, 0.5f), {1.5f, 1.125f, 0});
    ExpectNear(Bezier::GetPoint(a, b, c, d, -3.0f), a);
    // 0.75 (b - a) + 1.5 (c - b) + 0.75 (d - c)
    ExpectNear(Bezier::GetFirstDerivative(a, b, c, d, 0.5f), {3, 0.75f, 0});
    // Unlike the quadratic one, the cubic derivative clamps its parameter: t = 5 is taken as 1,
    // where just the last leg counts, 3 * (1, 3, 0) = (3, 9, 0).
    ExpectNear(Bezier::GetFirstDerivative(a, b, c, d, 5.0f), 3 * (d - c));
}

TEST_F(BezierSplineTest, EveryCurveTakesAnEqualShareOfTheParameterInWorldSpace) {
    BezierSpline& spline = MakeSpline({10, 0, 0});
    // Neighbouring curves share a point, so two curves need 3 * 2 + 1 = 7 points. The modes belong
    // to the joins, one more than there are curves, hence 3.
    spline._points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
    spline._modes.assign(3, BezierControlPointMode::Free);
    ASSERT_EQ(spline.CurveCount(), 2);
    // Each of the two curves covers half of the parameter. 0.5 is the start of the second curve
    // and 0.75 its middle, where y = 0.375 * 1 + 0.375 * 2 + 0.125 * 3 = 1.5. Values outside 0 to
    // 1 stop at the ends, and the x values include the object's offset of 10.
    struct Case {
        float t;
        Vector3 expected;
    } cases[] = {{0.5f, {13, 0, 0}},
                 {0.75f, {13, 1.5f, 0}},
                 {1.2f, {13, 3, 0}},
                 {-1, {10, 0, 0}},
                 {0.25f, {11.5f, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(spline.GetPoint(c.t), c.expected);
        // GetLocation leaves the object's position out, so it must differ from GetPoint by exactly
        // the offset given to MakeSpline.
        ExpectNear(spline.GetLocation(c.t), c.expected - Vector3(10, 0, 0));
    }
    // The derivative is by the curve's own parameter and carries no translation.
    ExpectNear(spline.GetVelocity(0.25f), {3, 0, 0});
    // The direction is the velocity brought to unit length: (0, 3, 0) becomes (0, 1, 0).
    ExpectNear(spline.GetDirection(0.75f), {0, 1, 0});
}

TEST_F(BezierSplineTest, LengthOfAStraightCurve) {
    BezierSpline& spline = MakeSpline();
    spline._points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // The looser tolerance leaves room for a length that is approximated. An argument of 0 must
    // yield exactly zero.
    EXPECT_NEAR(spline.GetLength(), 3.0f, 1e-3f);
    EXPECT_EQ(spline.GetLength(0), 0.0f);
}

TEST_F(BezierSplineTest, JoinModesTieTheHandles) {
    BezierSpline& spline = MakeSpline();
    spline._points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
    spline._modes.assign(3, BezierControlPointMode::Free);

    // Point 3 is the join of the two curves. Moving handle 2 to (3, -1, 0) puts it straight below
    // the join, so handle 4 must swing straight above it, at its old distance 5 - 3 = 2.
    spline.SetControlPointMode(3, BezierControlPointMode::Aligned);
    spline.SetControlPoint(2, {3, -1, 0});
    // The handle after the join keeps its length 2 and lines up with the one before.
    ExpectNear(spline.GetControlPoint(4), {3, 2, 0});

    // The handles on both sides of a join share its mode, so a mode set through point 4 is read
    // back through point 2.
    spline.SetControlPointMode(4, BezierControlPointMode::Mirrored);
    EXPECT_EQ(spline.GetControlPointMode(2), BezierControlPointMode::Mirrored);
    // Mirroring also copies the length: 2 * (3, 0, 0) - (2, 1, 0) = (4, -1, 0).
    spline.SetControlPoint(2, {2, 1, 0});
    ExpectNear(spline.GetControlPoint(4), {4, -1, 0});
    // Moving the join carries both handles along.
    spline.SetControlPoint(3, {3, 1, 0});
    // The join went up by 1, and both handles must go up by the same 1, which keeps them mirrored
    // around it.
    ExpectNear(spline.GetControlPoint(2), {2, 2, 0});
    ExpectNear(spline.GetControlPoint(4), {4, 0, 0});
    // The end joins of an open spline are never enforced.
    spline.SetControlPointMode(0, BezierControlPointMode::Mirrored);
    // Mirroring at point 0 has no partner handle while the spline is open, so the handle must stay
    // where it is put.
    spline.SetControlPoint(1, {1, 5, 0});
    ExpectNear(spline.GetControlPoint(1), {1, 5, 0});
}

TEST_F(BezierSplineTest, LoopClosesTheSplineAndMovesTheEndWithTheStart) {
    BezierSpline& spline = MakeSpline();
    // The new curve shares its first point with the old end, so it adds 3 points to the 4 of a
    // single curve.
    spline.AddCurve();
    ASSERT_EQ(spline.ControlPointCount(), 7);
    ExpectNear(spline.GetControlPoint(6), {7, 0, 0});
    spline.SetControlPointMode(0, BezierControlPointMode::Mirrored);
    // Closing the loop puts the last point on the first and gives it the first point's mode, which
    // is why the mode is set before this call.
    spline.SetLoop(true);
    ExpectNear(spline.GetControlPoint(6), spline.GetControlPoint(0));
    EXPECT_EQ(spline.GetControlPointMode(6), BezierControlPointMode::Mirrored);
    spline.SetControlPoint(0, {0, 2, 0});
    ExpectNear(spline.GetControlPoint(6), {0, 2, 0});
    // Mirrored around point 0: the handle before it (count - 2) is the point reflection of handle 1.
    ExpectNear(spline.GetControlPoint(5), 2 * spline.GetControlPoint(0) - spline.GetControlPoint(1));
}

TEST_F(BezierSplineTest, ControlPointsThroughAListOfPoints) {
    BezierSpline& spline = MakeSpline();
    // With two points each handle lies 0.4 of the way towards the other point: 0 + 4 = 4 and 10 -
    // 4 = 6.
    spline.SetControlPoints({{0, 0, 0}, {10, 0, 0}}, 0.4f);
    ASSERT_EQ(spline.ControlPointCount(), 4);
    ExpectNear(spline.GetControlPoint(1), {4, 0, 0});
    ExpectNear(spline.GetControlPoint(2), {6, 0, 0});

    // Four points make three curves, so 3 * 3 + 1 = 10 control points and one mode per given
    // point. Handle 4 is (10, 0) + (10, 10) * 0.2 = (12, 2).
    spline.SetControlPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0.4f);
    ASSERT_EQ(spline.ControlPointCount(), 10);
    ASSERT_EQ(spline._modes.size(), 4u);
    // Out-handle of P1 is P1 + (P2 - P0) h / 2; in-handle of P2 is P2 + (P1 - P3) h / 2.
    ExpectNear(spline.GetControlPoint(4), {12, 2, 0});
    ExpectNear(spline.GetControlPoint(5), {12, 8, 0});
    ExpectNear(spline.GetControlPoint(6), {10, 10, 0});
    // Out-handle of P2, by the same rule as for P1: (10, 10) + ((0, 10) - (10, 0)) * 0.2 = (8,
    // 12).
    ExpectNear(spline.GetControlPoint(7), {8, 12, 0});
    // The last handle sits on the last point.
    ExpectNear(spline.GetControlPoint(8), {0, 10, 0});
    ExpectNear(spline.GetControlPoint(9), {0, 10, 0});
}

TEST_F(BezierSplineTest, TooFewPointsAreRefusedAndChangeNothing) {
    BezierSpline& spline = MakeSpline();
    spline.SetControlPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0.4f);
    // A single point cannot form a curve. The call must log an error and leave the 7 control
    // points of the previous list as they were.
    spline.SetControlPoints({{5, 5, 5}}, 0.4f);
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Can't set Bezier Control points because the provided list doesn't have enough values."));
    EXPECT_EQ(spline.ControlPointCount(), 7);
    ExpectNear(spline.GetControlPoint(6), {10, 10, 0});
}

TEST_F(BezierSplineTest, LineIsSampledPerCurveAndScrollsItsTexture) {
    BezierSpline& spline = MakeSpline();
    spline.AddCurve();
    spline.AddCurve();
    world.Step();
    // The test adds no LineRenderer itself, so finding one after a frame shows that the spline
    // supplies it.
    Engine::LineRenderer* line = spline.GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Three curves of 20 steps share their joins, which gives 3 * 20 + 1 = 61 positions, the last
    // one at the end of the spline.
    EXPECT_EQ(line->PositionCount(), 61);
    ExpectNear(line->GetPosition(60), spline.GetPoint(1));
    // Zero steps would leave nothing to sample, so the count has to stay at 20.
    spline.SetStepsPerCurve(0);
    EXPECT_EQ(spline.StepsPerCurve(), 20);
    // The line is resampled within the setter, with no frame in between: 3 * 2 + 1 = 7.
    spline.SetStepsPerCurve(2);
    EXPECT_EQ(line->PositionCount(), 7);

    auto* material = &Engine::Assets::Create<Engine::Material>("Unlit/Texture");
    line->SetSharedMaterial(material);
    // Five frames of 0.25 s let 1.25 s pass, after which the texture has to stand at an offset of
    // 0.25.
    world.Step(5, 0.25);
    EXPECT_NEAR(line->GetMaterial()->MainTextureOffset().x, 0.25f, 1e-4f);
}

TEST_F(BezierSplineTest, FramesWithoutALineDoNotDrawOne) {
    BezierSpline* spline = nullptr;
    world.Build([&] {
        spline = &world.Create("Spline").AddComponent<BezierSpline>([](BezierSpline& s) {
            s._useLineRenderer = false;
            s._useSourceDestination = false;
        });
    });
    world.Step(3);
    EXPECT_EQ(spline->GetComponent<Engine::LineRenderer>(), nullptr);
}

TEST_F(BezierSplineTest, SourceAndDestinationKeepOneCurveBetweenTwoTransforms) {
    Engine::Transform* source = nullptr;
    Engine::Transform* destination = nullptr;
    BezierSpline* spline = nullptr;
    world.Build([&] {
        source = &world.Create("Source").GetTransform();
        destination = &world.Create("Destination").GetTransform();
        destination->SetPosition({2, 0, 0});
        // The flag for following two transforms is not set here, so the test also relies on its
        // default being on.
        spline = &world.Create("Spline").AddComponent<BezierSpline>([&](BezierSpline& s) {
            s._sourceTransform = source;
            s._destinationTransform = destination;
        });
    });
    world.Step();
    // Both handles stand 1.5 along z from their ends, so the middle reaches z = 2 * 0.375 * 1.5 =
    // 1.125.
    ExpectNear(spline->GetControlPoint(1), {0, 0, 1.5f});
    ExpectNear(spline->GetControlPoint(2), {2, 0, 1.5f});
    ExpectNear(spline->GetPoint(0.5f), {1, 0, 1.125f});
    destination->SetPosition({4, 0, 0});
    // The spline picks up a moved transform during a frame, so the step has to come before the
    // check.
    world.Step();
    ExpectNear(spline->GetPoint(1), {4, 0, 0});
    EXPECT_EQ(spline->GetComponent<Engine::LineRenderer>()->PositionCount(), 21);
    // Losing one of the two transforms must leave the curve at its last shape, with the end still
    // at (4, 0, 0).
    spline->SetSourceAndDestinationTransform(source, nullptr);
    ExpectNear(spline->GetPoint(1), {4, 0, 0});
}

TEST_F(BezierSplineTest, CompanionCurveIsOneCubicInWorldSpace) {
    BezierCurve* curve = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Curve");
        object.GetTransform().SetPosition({0, 1, 0});
        curve = &object.AddComponent<BezierCurve>();
    });
    // The object's height of 1 shows up in the point but not in the velocity.
    ExpectNear(curve->GetPoint(0.5f), {2.5f, 1, 0});
    ExpectNear(curve->GetVelocity(0.5f), {3, 0, 0});
}

}  // namespace
}  // namespace Zyvo::Interactions
