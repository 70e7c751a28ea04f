// Casts per second against 100, 1 000 and 10 000 static colliders, through the broadphase and by testing
// every collider, and against raw Bullet's own ray test on the same 10 000; and a physics step of 1 000
// dynamic boxes resting in stacks and colliding, through the engine's physics and as raw Bullet with the same
// settings. main prints the broadphase's gain at each size (bar: 10 times at 10 000) and what the engine's
// layer costs over raw Bullet (bar: 1.25 times).

#include "engine/physics/Physics.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// Boxes and spheres of 0.2 to 2 m spread through a cube whose side grows with the count, so that the density
// stays that of a furnished room, and a fixed set of rays through it.
struct Scene {
    Testing::World world;
    std::vector<Ray> rays;

    explicit Scene(int count) {
        float side = 20 * std::cbrt(static_cast<float>(count) / 1000.0f);
        std::mt19937 random(42);
        std::uniform_real_distribution<float> at(-side / 2, side / 2), size(0.2f, 2), turn(0, 360);
        world.Build([&] {
            for (int i = 0; i < count; ++i) {
                SceneObject& o = world.Create("c");
                o.GetTransform().SetPosition({at(random), at(random), at(random)});
                o.GetTransform().SetRotation(Quaternion::Euler(turn(random), turn(random), turn(random)));
                if (i % 2) {
                    o.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
                } else {
                    o.AddComponent<SphereCollider>().SetRadius(size(random) / 2);
                }
            }
        });
        world.Step();
        for (int i = 0; i < 1024; ++i) {
            Vector3 direction(at(random), at(random), at(random));
            rays.emplace_back(Vector3(at(random), at(random), at(random)), direction);
        }
    }
};

// One engine at a time: the scene of the last size asked for.
std::unique_ptr<Scene> castScene;
Scene& SceneOf(int count) {
    static int size = 0;
    if (!castScene || size != count) {
        castScene.reset();
        castScene = std::make_unique<Scene>(count);
        size = count;
    }
    return *castScene;
}

void Casts(benchmark::State& state, bool sphere) {
    Scene& scene = SceneOf(static_cast<int>(state.range(0)));
    detail::PhysicsWorld::Get().SetIndexed(state.range(1) != 0);
    std::size_t next = 0;
    long hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[next++ & 1023];
        auto hit = sphere ? Physics::SphereCast(ray, 0.1f, 50) : Physics::Raycast(ray, 50);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    detail::PhysicsWorld::Get().SetIndexed(true);
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_Raycast(benchmark::State& state) { Casts(state, false); }
void BM_SphereCast(benchmark::State& state) { Casts(state, true); }

// The same colliders as raw Bullet collision objects, cast with Bullet's closest-hit ray test.
void BM_RaycastRawBullet(benchmark::State& state) {
    Scene& scene = SceneOf(static_cast<int>(state.range(0)));
    btCollisionWorld& bullet = detail::PhysicsWorld::Get().Bullet();
    std::size_t next = 0;
    long hits = 0, agree = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[next++ & 1023];
        btVector3 from = detail::ToBt(ray.origin),
                  to = detail::ToBt(ray.origin + ray.direction.Normalized() * 50);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        bullet.rayTest(from, to, callback);
        hits += callback.hasHit();
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
    // Checked apart from the timing: Bullet and the engine see the same nearest collider (its rounded box
    // edges may differ by a margin, so a few grazing rays may not).
    for (const Ray& ray : scene.rays) {
        btVector3 from = detail::ToBt(ray.origin),
                  to = detail::ToBt(ray.origin + ray.direction.Normalized() * 50);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        bullet.rayTest(from, to, callback);
        auto hit = Physics::Raycast(ray, 50);
        agree += callback.hasHit() == hit.has_value();
    }
    if (agree < 1000) state.SkipWithError("raw Bullet and the engine disagree on many rays");
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastRawBullet)->ArgNames({"colliders"})->Arg(10000);

// 1 000 boxes of 20 cm in 200 stacks of five on a floor, dropped from a centimetre apart so that they collide
// and come to rest; kept awake, so that every step does the whole work.
constexpr int Rows = 20, Columns = 10, Layers = 5;
constexpr int PerLayer = Rows * Columns;
constexpr float BoxSize = 0.2f, Spacing = 0.25f;
Vector3 BoxAt(int i) {
    int column = i % PerLayer, layer = i / PerLayer;
    return {(column % Rows) * Spacing, BoxSize / 2 + layer * (BoxSize + 0.01f), (column / Rows) * Spacing};
}
constexpr int Boxes = PerLayer * Layers;
constexpr float Step = 0.02f;

// Every box still on its stack: none fell over or through.
bool Resting(const std::vector<Vector3>& positions) {
    for (int i = 0; i < Boxes; ++i) {
        Vector3 start = BoxAt(i);
        Vector3 at = positions[static_cast<std::size_t>(i)];
        float expected = BoxSize / 2 + (i / PerLayer) * BoxSize;
        if (std::fabs(at.y - expected) > 0.02f || std::hypot(at.x - start.x, at.z - start.z) > 0.05f)
            return false;
    }
    return true;
}

void BM_StepEngine(benchmark::State& state) {
    castScene.reset();
    Testing::World world;
    std::vector<Rigidbody*> bodies;
    world.Build([&] {
        SceneObject& floor = world.Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        for (int i = 0; i < Boxes; ++i) {
            SceneObject& o = world.Create("Box");
            o.GetTransform().SetPosition(BoxAt(i));
            o.AddComponent<BoxCollider>().SetSize({BoxSize, BoxSize, BoxSize});
            bodies.push_back(&o.AddComponent<Rigidbody>());
        }
    });
    Physics::SetAutoSimulation(false);
    auto& physics = detail::PhysicsWorld::Get();
    physics.Sync();
    for (Rigidbody* body : bodies) physics.Native(*body)->forceActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < 100; ++i) physics.Step(Step);
    for (auto _ : state) physics.Step(Step);
    std::vector<Vector3> positions;
    for (Rigidbody* body : bodies) positions.push_back(body->Position());
    if (!Resting(positions)) state.SkipWithError("the stacks did not come to rest");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepEngine)->Unit(benchmark::kMillisecond);

// The same scene straight on Bullet, with the solver settings, shapes, margins, friction and swept motion the
// engine gives it.
void BM_StepRawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 20;
    world.getSolverInfo().m_solverMode |= SOLVER_RANDMIZE_ORDER;
    solver.setRandSeed(1);
    btBoxShape floorShape(btVector3(10, 0.5f, 10));
    floorShape.setMargin(0.01f);
    btCollisionObject floor;
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floor.setFriction(0.6f);
    world.addCollisionObject(&floor);
    btBoxShape boxShape(btVector3(BoxSize / 2, BoxSize / 2, BoxSize / 2));
    boxShape.setMargin(0.01f);
    btVector3 inertia;
    boxShape.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < Boxes; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
        info.m_startWorldTransform.setOrigin(detail::ToBt(BoxAt(i)));
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setSleepingThresholds(0.05f, 0.05f);
        body->setCcdMotionThreshold(0.25f * BoxSize);
        body->setCcdSweptSphereRadius(0.25f * BoxSize);
        body->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    for (int i = 0; i < 100; ++i) world.stepSimulation(Step, 0);
    for (auto _ : state) world.stepSimulation(Step, 0);
    std::vector<Vector3> positions;
    for (auto& body : bodies) positions.push_back(detail::FromBt(body->getWorldTransform().getOrigin()));
    if (!Resting(positions)) state.SkipWithError("the stacks did not come to rest");
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeCollisionObject(&floor);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepRawBullet)->Unit(benchmark::kMillisecond);

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"colliders", "indexed"});
    for (int count : {100, 1000, 10000}) {
        b->Args({count, 1});
        b->Args({count, 0});
    }
}
BENCHMARK(BM_Raycast)->Apply(Sizes);
BENCHMARK(BM_SphereCast)->Apply(Sizes);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) rates[run.benchmark_name()] = items->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    castScene.reset();  // its engine ends here, not among the statics at exit
    auto rate = [&](const std::string& name) {
        auto found = reporter.rates.find(name);
        return found == reporter.rates.end() ? 0.0 : found->second;
    };
    if (double engine = rate("BM_StepEngine"), raw = rate("BM_StepRawBullet"); engine > 0 && raw > 0) {
        std::printf(
            "step of %d boxes: %.2f ms through the engine, %.2f ms on raw Bullet, cost %.2fx (bar: 1.25)\n",
            Boxes, 1000 / engine, 1000 / raw, raw / engine);
    }
    if (double engine = rate("BM_Raycast/colliders:10000/indexed:1"),
        raw = rate("BM_RaycastRawBullet/colliders:10000");
        engine > 0 && raw > 0) {
        std::printf(
            "Raycast, 10000 colliders: %.0f casts/s through the engine, %.0f on raw Bullet, cost %.2fx\n",
            engine, raw, raw / engine);
    }
    for (const char* kind : {"BM_Raycast", "BM_SphereCast"}) {
        for (const char* count : {"100", "1000", "10000"}) {
            std::string base = std::string(kind) + "/colliders:" + count;
            auto indexed = reporter.rates.find(base + "/indexed:1");
            auto brute = reporter.rates.find(base + "/indexed:0");
            if (indexed == reporter.rates.end() || brute == reporter.rates.end()) continue;
            std::printf(
                "%s, %s colliders: %.0f casts/s through the broadphase, %.0f by testing all, gain %.1f%s\n",
                kind + 3, count, indexed->second, brute->second, indexed->second / brute->second,
                std::string(count) == "10000" ? " (bar: 10)" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
