// Casts per second against 100, 1 000 and 10 000 static colliders, through the bounding-volume tree and by
// testing every collider; main prints the tree's gain at each size (bar: 10 times at 10 000).

#include "engine/physics/Physics.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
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
Scene& SceneOf(int count) {
    static std::unique_ptr<Scene> scene;
    static int size = 0;
    if (!scene || size != count) {
        scene.reset();
        scene = std::make_unique<Scene>(count);
        size = count;
    }
    return *scene;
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* kind : {"BM_Raycast", "BM_SphereCast"}) {
        for (const char* count : {"100", "1000", "10000"}) {
            std::string base = std::string(kind) + "/colliders:" + count;
            auto indexed = reporter.rates.find(base + "/indexed:1");
            auto brute = reporter.rates.find(base + "/indexed:0");
            if (indexed == reporter.rates.end() || brute == reporter.rates.end()) continue;
            std::printf("%s, %s colliders: %.0f casts/s with the tree, %.0f by testing all, gain %.1f%s\n",
                        kind + 3, count, indexed->second, brute->second, indexed->second / brute->second,
                        std::string(count) == "10000" ? " (bar: 10)" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
