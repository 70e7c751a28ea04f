// The per-frame work of the teleport aim: a spline through the arc's samples re-sampled into its line, and a
// whole aiming frame (arc, line casts, hit evaluation, spline) in scenes of 10 to 10 000 static colliders.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/curves/BezierSpline.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Interactions;

namespace {

// Measures two parts of the teleport aim in a test world. One benchmark feeds the same falling arc
// of points to a spline again and again and has it refill its line; the other scatters colliders,
// turns the aiming object a little before each step and times the whole step. Worlds are built
// before the timed loops, so setup is not measured.
void BM_SplineThroughArc(benchmark::State& state) {
    Testing::World world;
    BezierSpline* spline = nullptr;
    world.Build([&] {
        spline = &world.Create("Spline").AddComponent<BezierSpline>(
            [](BezierSpline& s) { s._useSourceDestination = false; });
    });
    world.Step();
    std::vector<Vector3> points;
    for (int i = 0; i < state.range(0); ++i) {
        // The sample at i = 10 has t = 0.6 and lies at (0, -3.53, 3).
        float t = 0.06f * static_cast<float>(i);
        points.push_back({0, -9.8f * t * t, 5 * t});
    }
    for (auto _ : state) {
        spline->SetControlPoints(points, 0.4f);
        spline->AssignLineRendererPoints();
        benchmark::DoNotOptimize(spline->LineRenderer()->PositionCount());
    }
}
BENCHMARK(BM_SplineThroughArc)->Arg(12)->Arg(18);

void BM_AimingFrame(benchmark::State& state) {
    Testing::World world;
    ZyvoPlayerTeleport* aim = nullptr;
    world.Build([&] {
        SceneObject& floor = world.Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({200, 1, 200});
        // The fixed seed rebuilds the same scene every time the benchmark function is called.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> at(-50, 50), size(0.2f, 1.5f);
        for (int i = 0; i < state.range(0); ++i) {
            SceneObject& box = world.Create("Box");
            box.GetTransform().SetPosition({at(random), size(random) / 2, at(random)});
            box.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
        }
        SceneObject& object = world.Create("Aim");
        object.GetTransform().SetPosition({0, 1.5f, 0});
        auto& spline =
            object.AddComponent<BezierSpline>([](BezierSpline& s) { s._useSourceDestination = false; });
        aim = &object.AddComponent<ZyvoPlayerTeleport>([&](ZyvoPlayerTeleport& a) { a._spline = &spline; });
    });
    // Always true, so the aim sees its key as held in each step.
    aim->SetInputKeyFunction([] { return true; });
    float yaw = 0;
    for (auto _ : state) {
        // Turning 7 degrees per frame points the aim at other boxes each time, so one view does
        // not decide the result.
        aim->GetTransform().SetRotation(Quaternion::Euler(-10, yaw += 7, 0));
        world.Step();
        benchmark::DoNotOptimize(aim->TeleportDestinationIsValid());
    }
}
BENCHMARK(BM_AimingFrame)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
