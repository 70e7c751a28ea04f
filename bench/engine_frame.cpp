// Frame-loop dispatch against a bare loop of virtual calls over the same components, coroutine resumption,
// and allocations per frame in steady state (counted by replacing the global allocator).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

namespace {
// Counts calls to the replaced operator new in the whole process, whichever thread makes them.
// Relaxed order is enough because only the number matters and it guards no other data.
std::atomic<long> allocations{0};
}

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read here as out of memory, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Zyvo::Engine;

namespace {

// Each callback only bumps a counter, so the time measured is almost all the cost of reaching it.
class Ticker : public SceneBehaviour {
    ZYVO_COMPONENT(Ticker, SceneBehaviour)
public:
    long fixed = 0, updates = 0, late = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++late; }
};

struct Scene {
    Testing::World world;
    std::vector<SceneBehaviour*> behaviours;
    explicit Scene(int count) {
        for (int i = 0; i < count; ++i) behaviours.push_back(&world.Create("t").AddComponent<Ticker>());
        world.Step(3);  // past Start, lists settled
    }
};

// Three callbacks per component, as a frame with one fixed step makes.
void BM_BareVirtualLoop(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Three separate passes keep the order of a frame: every FixedUpdate runs before the first
        // Update. Merging them would visit each component once instead of three times and make the
        // baseline cheaper.
        for (SceneBehaviour* b : scene.behaviours) b->FixedUpdate();
        for (SceneBehaviour* b : scene.behaviours) b->Update();
        for (SceneBehaviour* b : scene.behaviours) b->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameDispatch(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    Runtime& runtime = scene.world.GetRuntime();
    // Advancing by exactly one fixed step matches the single FixedUpdate pass of the bare loop.
    double step = Time::fixedDeltaTime();
    // Read after the scene is built and stepped, so setup allocations stay out of the difference.
    long before = allocations.load();
    for (auto _ : state) {
        runtime.Frame(step);
        benchmark::ClobberMemory();
    }
    // Taken before the counters are touched, since adding a named counter can itself allocate.
    long allocated = allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    // Tests the total, not the average: one allocation in 10000 frames shows as 0.0001 per frame
    // and still fails the run.
    if (allocated != 0) state.SkipWithError("the frame loop allocated in steady state");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Never finishes: each resumption adds one and suspends again. It keeps a reference, so the
// counter must stay in place while the coroutine can still be resumed.
Coroutine Spin(long& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

void BM_CoroutineResumption(benchmark::State& state) {
    Testing::World world;
    SceneBehaviour& owner = world.Create("owner").AddComponent<Ticker>();
    // Sized once and never grown, because every coroutine refers to its own element.
    std::vector<long> ticks(static_cast<std::size_t>(state.range(0)));
    for (long& t : ticks) owner.StartCoroutine(Spin(t));
    world.Step(3);
    Runtime& runtime = world.GetRuntime();
    long before = allocations.load();
    for (auto _ : state) {
        runtime.Frame(Time::fixedDeltaTime());
        benchmark::ClobberMemory();
    }
    long allocated = allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    if (allocated != 0) state.SkipWithError("coroutine resumption allocated in steady state");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// main looks results up by names such as "BM_FrameDispatch/1000", so these sizes and its list must
// change together.
BENCHMARK(BM_BareVirtualLoop)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameDispatch)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CoroutineResumption)->Arg(1000)->Arg(10000);

// Keeps each run's time so main can print the dispatch ratio beside the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1000", "10000"}) {
        auto bare = reporter.times.find(std::string("BM_BareVirtualLoop/") + n);
        auto frame = reporter.times.find(std::string("BM_FrameDispatch/") + n);
        // A benchmark filter can leave out either side; that size then prints no ratio.
        if (bare == reporter.times.end() || frame == reporter.times.end()) continue;
        // Both times are per iteration in the same unit: 30 against 20 gives 1.50.
        double ratio = frame->second / bare->second;
        std::printf("frame dispatch / bare virtual loop, %s components: %.2f (bar: 2.00)\n", n, ratio);
    }
    benchmark::Shutdown();
    return 0;
}
