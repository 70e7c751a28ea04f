/*
 * Checks the engine's maths helpers against hand-worked values and, for rotations and matrices,
 * against glm. The tests share no state, so they can run in any order. Quaternion results go
 * through ExpectSameRotation because q and -q turn a vector alike, while vectors are compared part
 * by part with ExpectNear. The angle helper compares around the circle, so a result just under 360
 * still matches 0.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TestSupport.hpp"
#include "engine/AnimationCurve.hpp"
#include "engine/Bounds.hpp"
#include "engine/Color.hpp"
#include "engine/Mathf.hpp"
#include "engine/Matrix4x4.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Rect.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

using namespace Zyvo::Engine;
using EngineTests::ExpectNear;

namespace {

// The same rotation (q or -q) within a tolerance.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and fabs
    // folds -q onto q. The default tolerance asks for more than 0.9999, which lets through
    // rotations up to about 1.6 degrees apart. Inputs must be of unit length, since a longer one
    // would pass too easily.
    EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1 - tolerance) << a.ToString() << " vs " << b.ToString();
}

// Measures the shorter way round: 359.99 against 0 gives 0.01, not 359.99.
float AngleDifference(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

}  // namespace

TEST(Vector3, EqualityNormaliseAndAngleGuards) {
    // Vector equality is approximate: a gap near 1e-6 counts as equal, one of 1e-4 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).Normalized() == Vector3::Zero()) << "below 1e-5 normalises to zero";
    // Length is 5, so the parts become 3/5 and 4/5.
    ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
    // A zero vector has no direction; the result must be exactly 0, not NaN from a division by its
    // length.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), Vector3::Right()), 90, 1e-4);
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), Vector3::Down()), 180, 1e-4);
    ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up()), {1, 0, 3});
    // The length of the target vector must not matter: the dot product 4 over the squared length 4
    // gives 1 times {0, 2, 0}.
    ExpectNear(Vector3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // A step longer than the remaining distance stops at the target instead of overshooting.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    // Lerp clamps its factor, so 2 acts as 1.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), {10, 0, 0});
    // Slerp blends direction and length separately: halfway is 45 degrees between x and z, with
    // length (1 + 2) / 2 = 1.5.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3(0.70710678f, 0, 0.70710678f) * 1.5f);
    EXPECT_EQ(Vector3(0.5f, -1.25f, 2).ToString(), "(0.50, -1.25, 2.00)");
}

// The axis decides the sign: the first and third rows differ only in a flipped axis and expect 90
// and -90.
TEST(Vector3, SignedAngleIsLeftHanded) {
    struct Case {
        Vector3 from, to, axis;
        float angle;
    } cases[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90},  // clockwise seen from above
        {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90},
        {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Forward(), Vector3::Forward(), Vector3::Up(), 0},
        {Vector3::Zero(), Vector3::Right(), Vector3::Up(), 0},
    };
    // Rows expecting 0 skip the turn check below, because one of them starts from a zero vector,
    // which no rotation can take onto a direction.
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.angle, 1e-3)
            << c.from.ToString() << c.to.ToString();
        // The turn about the axis by the signed angle takes `from` onto `to`.
        if (c.angle != 0) ExpectNear(Quaternion::AngleAxis(c.angle, c.axis) * c.from, c.to);
    }
    // With no axis to pass in 2D, the turn from x towards y counts as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90, 1e-4);
}

TEST(Quaternion, RotationAgreesWithGlm) {
    // The last axis is about 0.99 long, so AngleAxis has to normalise it itself; the angles cover
    // negative turns and one above 180.
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0.3f, -0.5f, 0.8f}};
    const float angles[] = {-135, 30, 90, 200};
    const Vector3 v(0.2f, 1.5f, -3);
    for (Vector3 axis : axes) {
        for (float angle : angles) {
            Quaternion q = Quaternion::AngleAxis(angle, axis);
            // glm wants radians and a unit axis, where the engine takes degrees and an axis of
            // other lengths.
            glm::quat g = glm::angleAxis(glm::radians(angle), glm::normalize(axis.ToGlm()));
            ExpectSameRotation(q, Quaternion(g));
            ExpectNear(q * v, Vector3(g * v.ToGlm()));
            // Read from the right: scale, then rotate, then translate. TRS must use the same
            // order, or the uneven scale would act along turned axes and the points would differ.
            glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(1, 2, 3)) * glm::mat4_cast(g) *
                          glm::scale(glm::mat4(1), glm::vec3(2, 1, 0.5f));
            Matrix4x4 ours = Matrix4x4::TRS({1, 2, 3}, q, {2, 1, 0.5f});
            ExpectNear(ours.MultiplyPoint3x4(v), Vector3(glm::vec3(m * glm::vec4(v.ToGlm(), 1))));
            ExpectNear(ours.Inverse().MultiplyPoint3x4(ours.MultiplyPoint3x4(v)), v);
            // Rotation and scale can be split apart again because all three factors are positive;
            // two negative ones would look the same as a half-turn.
            ExpectSameRotation(ours.Rotation(), q);
            ExpectNear(ours.LossyScale(), {2, 1, 0.5f});
        }
    }
    ExpectNear(Quaternion::Inverse(Quaternion::AngleAxis(40, {0, 1, 0})) *
                   (Quaternion::AngleAxis(40, {0, 1, 0}) * v),
               v);
}

// Each row pairs the input angles with those EulerAngles should return, which may differ while the
// rotation is the same: -10 comes back as 350, and a pitch of 135 as 45 with yaw and roll of 180.
TEST(Quaternion, EulerAppliesZThenXThenYAndReadsBackInRange) {
    struct Case {
        Vector3 euler;
        Vector3 readBack;
    } cases[] = {
        {{30, 45, 60}, {30, 45, 60}},  {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},     {{90, 30, 0}, {90, 30, 0}},  // looking straight down: Z folds into Y
        {{-90, 0, 0}, {270, 0, 0}},    {{0, 0, 180}, {0, 0, 180}},
        {{135, 0, 0}, {45, 180, 180}},  // same rotation, pitch brought into range
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        // Z first, then X, then Y, against glm's own angle-axis products.
        glm::quat expected = glm::angleAxis(glm::radians(c.euler.y), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(c.euler.x), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(c.euler.z), glm::vec3(0, 0, 1));
        ExpectSameRotation(q, Quaternion(expected));
        Vector3 back = q.EulerAngles();
        // The range is half open: 0 is allowed and 360 is not, so a tiny negative angle must not
        // be wrapped to exactly 360.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            EXPECT_LT(AngleDifference(back[i], c.readBack[i]), 1e-2)
                << c.euler.ToString() << " -> " << back.ToString();
        }
        // Rebuilding from the angles read back must give the same rotation, even at a pitch of 90
        // where several triples describe it.
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
    // Hand-computed: yaw 90 turns forward to right; pitch 90 turns forward to down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    // Roll 90 turns right to up.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, LookRotationAndFromToRotation) {
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    EXPECT_NEAR(Quaternion::LookRotation(Vector3::Right()).EulerAngles().y, 90, 1e-3);
    // The direction is not of unit length. It drops 1 for each 1 forward, so the pitch is 45, and
    // looking down counts as positive.
    Quaternion look = Quaternion::LookRotation({0, -1, 1}, Vector3::Up());
    ExpectNear(look * Vector3::Forward(), Vector3(0, -1, 1).Normalized());
    EXPECT_NEAR(look.EulerAngles().x, 45, 1e-3);
    ExpectNear(look * Vector3::Right(), Vector3::Right());  // the right axis stays level
    // A zero direction gives no way to look, so the result falls back to identity.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward parallel to up still points forward where asked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up());

    // Four of the pairs point in opposite directions, where the cross product is zero and gives no
    // turning axis. The others are a right angle and two equal vectors.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {0, 0, -1}},   {{1, 0, 0}, {-1, 0, 0}},
                                {{0, 1, 0}, {0, -2, 0}}, {{1, 2, 3}, {-1, -2, -3}}, {{1, 1, 0}, {1, 1, 0}}};
    for (const auto& pair : pairs) {
        Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        ExpectNear(q * pair[0].Normalized(), pair[1].Normalized());
        // Landing on the target is not enough, as extra spin about it would pass too; the whole
        // turn must be as small as the angle between the vectors.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(pair[0], pair[1]), 1e-2);
    }
}

TEST(Quaternion, AngleAxisReadBackSlerpAndRotateTowards) {
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(190, Vector3::Up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 190, 1e-3) << "above 180 is read back as is";
    ExpectNear(axis, Vector3::Up());
    // Identity has no axis of its own, so a fixed one, Right, is expected with angle 0.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    ExpectNear(axis, Vector3::Right());

    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 45, 1e-3);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 2).EulerAngles().y, 90, 1e-3);
    // The last argument is a limit in degrees: 30 of the 90 are covered.
    EXPECT_NEAR(Quaternion::RotateTowards(a, b, 30).EulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3);
    EXPECT_TRUE(Quaternion::Euler(0, 90, 0) == Quaternion::AngleAxis(90, Vector3::Up()));
    // Operator == tells q from -q although both turn vectors alike, which is why
    // ExpectSameRotation takes an absolute value.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_FALSE(b == negated) << "a quaternion and its negation compare as different";
}

TEST(Shapes, BoundsRectColorAndScalarHelpers) {
    // The second argument is the full size, not half of it: the box runs from -1 to 1 on each axis
    // until Encapsulate stretches x to 3.
    Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vector3{3, 0, 0});
    ExpectNear(box.Min(), {-1, -1, -1});
    ExpectNear(box.Max(), {3, 1, 1});
    ExpectNear(box.ClosestPoint({5, 5, 0}), {3, 1, 0});
    EXPECT_TRUE(box.Contains({2, 0, 0}));
    // The other box starts at 4 - 1.25 = 2.75 in x, just inside the edge at 3.
    EXPECT_TRUE(box.Intersects(Bounds({4, 0, 0}, {2.5f, 1, 1})));
    float distance = 0;
    EXPECT_TRUE(box.IntersectRay({-5, 0, 0}, {1, 0, 0}, distance));
    // From x = -5 to the near face at -1.
    EXPECT_FLOAT_EQ(distance, 4);
    EXPECT_FALSE(box.IntersectRay({-5, 5, 0}, {1, 0, 0}, distance));

    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    // The far edge is outside: x = 10 equals 0 + 10.
    EXPECT_FALSE(r.Contains({10, 1}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 3, 3)));

    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(Color::FromBytes(255, 0, 51).b, 0.2f);
    // DeltaAngle takes the short way and keeps the sign: 350 to 10 crosses 360 and is 20, the
    // reverse is -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 4), 4);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 4);
    struct Case {
        const AnimationCurve* curve;
        float time, value;
    };
    // Outside the keys the end values hold. The ease starts and ends flat, following 3t² - 2t³:
    // time 0.5 of 2 is t = 0.25, giving 0.15625, and times 4 that is 0.625.
    const Case cases[] = {{&line, -1, 0}, {&line, 0.25f, 0.25f}, {&line, 0.5f, 0.5f}, {&line, 3, 1},
                          {&ease, 1, 2},  {&ease, 0.5f, 0.625f}, {&ease, 2, 4}};
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve step({{1, 5, 0, 0}});
    // Added later but earlier in time, this key must move to the front, as keys are kept in time
    // order.
    step.AddKey({0, 1, 0, 0});
    EXPECT_EQ(step.Keys().front().time, 0);
}

TEST(ColorTest, HsvCornersAndRandomColoursStayInRange) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue is a fraction of a full turn, so 1 wraps back to red. With saturation 0 the hue has no
    // effect; with 0.5 the lowest channel is 1 * (1 - 0.5) = 0.5.
    const Case cases[] = {{0, 1, 1, {1, 0, 0, 1}},
                          {1.0f / 3, 1, 1, {0, 1, 0, 1}},
                          {2.0f / 3, 1, 1, {0, 0, 1, 1}},
                          {0.5f, 0.5f, 1, {0.5f, 1, 1, 1}},
                          {0.25f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                          {1, 1, 1, {1, 0, 0, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.h << " " << c.s << " " << c.v;
    // A fixed seed makes a failing sample repeatable.
    Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        const Color c = Random::ColorHSV();
        for (float channel : {c.r, c.g, c.b}) ASSERT_TRUE(channel >= 0 && channel <= 1);
        // The upper bound of the integer range is left out, so only 2 and 3 may come up.
        const int n = Random::Range(2, 4);
        ASSERT_TRUE(n == 2 || n == 3);
    }
}
