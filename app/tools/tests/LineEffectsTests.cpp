/*
 * Checks the animated lines, the alpha fade, the tube generator, the simulated wire, and the
 * easing and scrolling components. Those that run per frame are put in a small world and stepped
 * with fixed frame times, so elapsed time and hence the expected positions and offsets can be
 * worked out by hand. The alpha fade and the tube generator are called directly. The wire test
 * joins several parts: end points drive a path, the path gives the wire its points, and the points
 * become a tube mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/tools/BezierPath.hpp"
#include "app/tools/CylinderGenerator.hpp"
#include "app/tools/LerpToTarget.hpp"
#include "app/tools/LineRendererAnimator.hpp"
#include "app/tools/MaterialEffects.hpp"
#include "app/tools/Wire.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;

TEST(LineRendererAnimator, PointCountsSpacingAndWave) {
    // The length is cut to whole units, with one as the least, and a unit gets 50 points: 3.7
    // gives 3 x 50 = 150, while 0.5 and 1 both give 50.
    struct Case {
        Vector2 limits;
        int points;
    } cases[] = {{{0, 3.7f}, 150}, {{0, 0.5f}, 50}, {{0, 1}, 50}};
    for (const Case& c : cases) {
        Testing::World world;
        LineRendererAnimator* animator = nullptr;
        world.Build([&] {
            animator =
                &world.Create("Lines").AddComponent<LineRendererAnimator>([&](LineRendererAnimator& a) {
                    a._lrAmount = 3;
                    a._spacing = {0, 0.2f, 0};
                    a._axisLimits = c.limits;
                    a._lineMat = &Assets::Create<Material>("Unlit/Color");
                    a._panEnabled = true;
                });
        });
        world.Step(2, 0.25);
        ASSERT_EQ(animator->lrList.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            LineRenderer& line = *animator->lrList[static_cast<std::size_t>(i)];
            EXPECT_EQ(line.PositionCount(), c.points);
            // Lines are spread by their index times the spacing: 0, 0.2 and 0.4 upwards.
            EXPECT_EQ(line.GetTransform().LocalPosition(), Vector3(0, 0.2f * static_cast<float>(i), 0));
            EXPECT_EQ(line.GetSceneObject().Name(), "Linerender_" + std::to_string(i));
            // The lines share one material, so a change to it reaches all of them.
            EXPECT_EQ(line.SharedMaterial(), animator->sharedMat.Get());
        }
        // The last point is at the end coordinate, lifted by the wave at the scene's time.
        LineRenderer& first = *animator->lrList[0];
        Vector3 end = first.GetPosition(c.points - 1);
        EXPECT_FLOAT_EQ(end.x, c.limits.y);
        // The wave is sin(2 pi x + t) with the default settings, evaluated at the point's own
        // coordinate and not at its share of the length.
        EXPECT_NEAR(end.y, std::sin(2 * 3.14159265f * c.limits.y + Time::timeSinceLevelLoad()), 1e-4f);
        // Panned by direction x speed x time: two frames of a quarter second.
        EXPECT_NEAR(animator->currentOffset.y, 0.5f, 1e-6f);
    }
}

TEST(LineRendererAnimator, BendCurveAndRedraw) {
    Testing::World world;
    LineRendererAnimator* animator = nullptr;
    world.Build([&] {
        animator = &world.Create("Lines").AddComponent<LineRendererAnimator>([&](LineRendererAnimator& a) {
            a._sinWaveEnabled = false;
            a._bendLR = true;
            a._axis = lrAnimAxis::z;
            // One point per unit over a length of 3 gives three points, so index 2 below is the
            // last.
            a._quality = 1;
            a._axisLimits = {0, 3};
            a._bendcurve = [](float t) { return t * 10; };
        });
    });
    world.Step();
    LineRenderer* line = animator->lrList[0].Get();
    // The curve is given the share of the way along the line, from 0 to 1: the last point gets 10
    // x 1 = 10, where its coordinate of 3 would have given 30.
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 10, 3));
    animator->_redrawLines = true;
    world.Step();
    // The old pointer is compared but not dereferenced, since a redraw replaces the line object.
    // The list keeps one entry, so the new line takes the old one's place.
    EXPECT_NE(animator->lrList[0].Get(), line);
    EXPECT_EQ(animator->lrList.size(), 1u);
}

TEST(MaterialAlphaPingPong, FadesBetweenTheTwoValues) {
    MaterialAlphaPingPong pingPong;
    pingPong._alphaValues = {0.2f, 0.8f};
    // The span is 0.6, covered at one unit per second: at 0.9 s the value is 0.3 past the top and
    // back at 0.5, and a full cycle takes 1.2 s.
    const float expected[][2] = {{0, 0.2f}, {0.3f, 0.5f}, {0.6f, 0.8f}, {0.9f, 0.5f}, {1.2f, 0.2f}};
    for (const auto& e : expected) EXPECT_NEAR(pingPong.AlphaAt(e[0]), e[1], 1e-5f) << e[0];
    // Equal ends leave a span of zero, and the value must simply stay there.
    pingPong._alphaValues = {0.4f, 0.4f};
    EXPECT_EQ(pingPong.AlphaAt(3), 0.4f);
}

TEST(CylinderGenerator, FramesAndTubeSize) {
    auto straight = [](Vector3 step) {
        std::vector<Vector3> p;
        for (int i = 0; i < 4; ++i) p.push_back(step * static_cast<float>(i));
        return p;
    };
    // On a straight line the frame must not twist, so all four points share one normal.
    for (const auto& frame : CylinderGenerator::CalcNormals(straight({1, 0, 0}))) {
        EXPECT_EQ(frame.normal, Vector3(0, 0, -1));
    }
    for (const auto& frame : CylinderGenerator::CalcNormals(straight({0, 1, 0}))) {
        EXPECT_EQ(frame.normal, Vector3(1, 0, 0));
    }
    // Coinciding points carry the frame on instead of dividing by zero.
    auto repeated =
        CylinderGenerator::CalcNormals(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    for (const auto& frame : repeated) EXPECT_FALSE(std::isnan(frame.normal.x));
    // A single point has no direction to build a frame from.
    EXPECT_THROW(CylinderGenerator::CalcNormals(std::vector<Vector3>{{0, 0, 0}}), Zyvo::ArgumentException);

    Testing::World world;
    std::vector<Vector3> curve;
    for (int i = 0; i < 20; ++i) curve.push_back({std::cos(0.3f * i), 0.1f * i, std::sin(0.3f * i)});
    // Null asks for a new mesh; the tube has five sides and a radius of 0.1.
    Mesh& tube = CylinderGenerator::CreateMesh(nullptr, curve, 5, 0.1f);
    EXPECT_EQ(tube.vertices.size(), 100u);
    // 19 segments of five sides with two triangles each make 190, which leaves none for end caps.
    EXPECT_EQ(tube.triangles.size(), 190u * 3);
    for (std::size_t i = 0; i < tube.vertices.size(); ++i) {
        // Vertices are stored ring by ring, so `i / 5` is the curve point that vertex `i`
        // surrounds at the radius.
        EXPECT_NEAR(Vector3::Distance(tube.vertices[i], curve[i / 5]), 0.1f, 1e-5f);
    }
    // Unlike the frame calculation, this accepts a single point: the given mesh is emptied and
    // returned, so a stale tube does not stay visible.
    EXPECT_EQ(&CylinderGenerator::CreateMesh(&tube, std::vector<Vector3>{{0, 0, 0}}, 5, 1), &tube);
    EXPECT_TRUE(tube.vertices.empty());
}

TEST(Wire, RestsWhenItsEndsStopAndKeepsAboveTheFloor) {
    Testing::World world;
    Wire* wire = nullptr;
    PathAutoEndPoints* ends = nullptr;
    SceneObject* target = nullptr;
    world.Build([&] {
        auto& holder = world.Create("Rope");
        auto& path = holder.AddComponent<BezierPath>();
        path.SetControlPoints({{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}});
        auto& origin = world.Create("Origin");
        origin.GetTransform().SetPosition({0, 2, 0});
        target = &world.Create("Target");
        target->GetTransform().SetPosition({3, 2, 0});
        ends = &holder.AddComponent<PathAutoEndPoints>([&](PathAutoEndPoints& e) {
            e.origin = &origin.GetTransform();
            e.target = &target->GetTransform();
            e.runInPlayMode = true;
            e.pathCreator = &path;
        });
        auto& tube = world.Create("Tube");
        // Starts off the origin on purpose: the wire must move the tube object back, as its
        // vertices follow world points.
        tube.GetTransform().SetPosition({4, 4, 4});
        auto& filter = tube.AddComponent<MeshFilter>();
        tube.AddComponent<MeshRenderer>();
        wire = &holder.AddComponent<Wire>([&](Wire& w) {
            w.pathInfo = ends;
            w.meshFilter = &filter;
            w.meshThickness = 0.2f;
            w._minYLevel = 1.5f;
        });
    });
    world.Step(1, 0.02);
    EXPECT_FLOAT_EQ(wire->pathLength, 3);
    // The straight path of length 3 divided by 20.
    EXPECT_FLOAT_EQ(wire->pointSpacing, 3.0f / 20);
    EXPECT_EQ(wire->meshFilter->GetTransform().Position(), Vector3::Zero());
    // 20 rings of five vertices.
    EXPECT_EQ(wire->mesh->vertices.size(), 100u);

    world.Step(100, 0.02);
    // The first frame and the hundred after it are counted; from then on the wire rests and its
    // points stay as they are.
    EXPECT_EQ(wire->_currentFirstFrame, 101);
    std::vector<Vector3> rested = wire->points;
    world.Step(5, 0.02);
    EXPECT_FALSE(wire->Simulated());
    EXPECT_EQ(wire->points, rested);
    // The end points are skipped because they are held by the origin and the target. The others
    // must stay above the floor of 1.5 by 0.1, half the thickness of 0.2.
    for (std::size_t j = 1; j + 1 < rested.size(); ++j) EXPECT_GE(rested[j].y, 0.1f + 1.5f - 1e-6f);

    // Moving an end wakes the wire, and its last point is at the target within the same frame.
    target->GetTransform().SetPosition({2.5f, 2, 0});
    world.Step(1, 0.02);
    EXPECT_TRUE(wire->Simulated());
    EXPECT_EQ(wire->points.back(), Vector3(2.5f, 2, 0));
    // The path's end control point followed the target too, in the holder's space.
    EXPECT_EQ(ends->pathCreator->GetPoint(3), Vector3(2.5f, 2, 0));
}

TEST(LerpToTargetAndTracer, EaseAndScroll) {
    Testing::World world;
    LerpToTarget* lerp = nullptr;
    TracerMat *tracer = nullptr, *second = nullptr;
    world.Build([&] {
        auto& goal = world.Create("Goal");
        goal.GetTransform().SetPosition({10, 0, 0});
        goal.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
        lerp = &world.Create("Mover").AddComponent<LerpToTarget>([&](LerpToTarget& l) {
            l._target = &goal.GetTransform();
            l._lerpToPosition = l._lerpToRotation = true;
            l._lerpDuration = 2;
        });
        auto& parent = world.Create("Barrel");
        parent.GetTransform().SetLocalScale({1, 1, 3});
        auto& beam = world.Create("Tracer", &parent.GetTransform());
        beam.AddComponent<MeshRenderer>().SetSharedMaterial(&Assets::Create<Material>("Unlit/Texture"));
        tracer = &beam.AddComponent<TracerMat>();
        second = &world.Create("Other").AddComponent<TracerMat>();
    });
    // The mover is still inactive in this frame, but the tracer already scrolls.
    world.Step(1, 0.25);
    EXPECT_EQ(lerp->GetTransform().Position(), Vector3::Zero());  // not active yet
    lerp->SetIsActive(true);
    world.Step(1, 0.25);
    // One active frame: 0.25 s of a duration of 2 s is an eighth, and an eighth of 10 is 1.25.
    EXPECT_NEAR(lerp->GetTransform().Position().x, 1.25f, 1e-5f);
    EXPECT_GT(Quaternion::Angle(lerp->GetTransform().Rotation(), Quaternion::Identity()), 1);

    EXPECT_EQ(TracerMat::INSTANCE(), tracer);
    // The tiling along the beam is twice the parent's z scale of 3, so a longer barrel repeats the
    // texture instead of stretching it.
    EXPECT_EQ(tracer->tracerMat->MainTextureScale(), Vector2(1, 6));
    // Both frames count here: 0.5 s at 0.05 per second.
    EXPECT_NEAR(tracer->Offset.y, 0.025f, 1e-6f);
    Object::Destroy(tracer->GetSceneObject());
    world.Step();
    // The other tracer does not move up when the registered one is destroyed.
    EXPECT_EQ(TracerMat::INSTANCE(), nullptr);
    (void)second;
}
