// Job churn: a sequential job of 100 000 action jobs and a parallel job of 10 000 delay jobs, in jobs per
// second, with the allocations counted per job while they run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"

namespace {
std::atomic<std::int64_t> allocations{0};
}

// Counts every allocation of the process; the compiler cannot see that new and delete match here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Zyvo::Simulator::Engine;

constexpr int SequentialJobs = 100000;
constexpr int ParallelJobs = 10000;

void BM_SequentialActionJobs(benchmark::State& state) {
    SimContext context(SimContext::SimTimeMaster::STAGE3D);
    auto& engine = static_cast<SimEngine&>(*context.Engine());
    engine.SetTimeScale(1);
    engine.Run();  // running, waiting for the clock: actions run
    std::int64_t counter = 0;
    std::int64_t runAllocations = 0;
    std::int64_t jobs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_shared<CombinedJobController>(&context, "churn", true);
        for (int i = 0; i < SequentialJobs; ++i)
            controller->AddJob(MakeJob<ActionJob>(&context, [&counter] { ++counter; }));
        std::int64_t before = allocations.load();
        state.ResumeTiming();
        controller->Execute();
        runAllocations += allocations.load() - before;
        jobs += SequentialJobs;
    }
    benchmark::DoNotOptimize(counter);
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(jobs), benchmark::Counter::kIsRate);
    state.counters["allocations_per_job"] = static_cast<double>(runAllocations) / static_cast<double>(jobs);
}

// The same with each job made as it is queued: what a flow that builds its tree on the fly pays.
void BM_SequentialActionJobsIncludingCreation(benchmark::State& state) {
    SimContext context(SimContext::SimTimeMaster::STAGE3D);
    auto& engine = static_cast<SimEngine&>(*context.Engine());
    engine.SetTimeScale(1);
    engine.Run();
    std::int64_t counter = 0;
    std::int64_t jobs = 0;
    for (auto _ : state) {
        auto controller = std::make_shared<CombinedJobController>(&context, "churn", true);
        for (int i = 0; i < SequentialJobs; ++i)
            controller->AddJob(MakeJob<ActionJob>(&context, [&counter] { ++counter; }));
        controller->Execute();
        jobs += SequentialJobs;
    }
    benchmark::DoNotOptimize(counter);
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(jobs), benchmark::Counter::kIsRate);
}

void BM_ParallelDelayJobs(benchmark::State& state) {
    std::int64_t jobs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SimContext context(SimContext::SimTimeMaster::STAGE3D);
        auto& engine = static_cast<SimEngine&>(*context.Engine());
        auto parallel = std::make_shared<ParallelCombinedJobController>(&context, "churn");
        for (int i = 0; i < ParallelJobs; ++i) parallel->AddJob(MakeJob<DelayJob>(&context, 1.0 + i % 10));
        engine.ScheduleJobAfter(parallel, 0);
        state.ResumeTiming();
        engine.SetRunning(true);  // runs until the last delay job finished
        jobs += ParallelJobs;
    }
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(jobs), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SequentialActionJobs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialActionJobsIncludingCreation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelDelayJobs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
