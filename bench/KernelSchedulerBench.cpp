// The hold model: N events pending; each executed job schedules one new job at now + Exp(1). Reports events
// per second for the kernel's engine (as fast as possible, and set up as the training flows set up theirs)
// and, with the same ordering, for a bare std::priority_queue.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/EventScheduler.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimModel.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;

constexpr std::int64_t Batch = 100000;

// Exp(1) from a fast generator, the same in both models.
struct Exponential {
    std::mt19937_64 generator{12345};
    double operator()() {
        double u;
        do {
            u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
        } while (u == 0.0);
        return -std::log(u);
    }
};

// Runs as fast as possible, or set up as the training flows set up theirs: a model attached, time scale 1,
// render updates every 0.02 s, the clock fed by fixed steps of the 3D engine (but no maximum run time, so
// that a long measurement does not end the run).
struct HoldModel {
    HoldModel(std::int64_t pending, bool training)
        : context(SimContext::SimTimeMaster::STAGE3D), training(training) {
        engine = static_cast<SimEngine*>(context.Engine().get());
        if (training) {
            model = std::make_unique<Zyvo::Simulator::Model::SimModel>(&context);
            engine->SetTimeScale(1);
            engine->SetIncludeRenderUpdates(true);
            engine->SetDeltaRenderTime(Step);
        }
        engine->SetMaxRunTime(std::numeric_limits<double>::infinity());
        for (std::int64_t i = 0; i < pending; ++i) engine->ScheduleJobAfter(NewJob(), exponential());
    }
    std::shared_ptr<IJob> NewJob() {
        return MakeJob<ActionJob>(&context, [this] {
            // Checked, so that a rate is only reported for a run in time order.
            double now = engine->SimulatedTime();
            if (now < last) ordered = false;
            last = now;
            engine->ScheduleJobAfter(NewJob(), exponential());
            if (++executed == stopAt) engine->Pause();
        });
    }
    void RunBatch() {
        stopAt = executed + Batch;
        engine->SetRunning(true);
        if (!training) return;
        IRenderClock& clock = *context.RenderClock();
        while (executed < stopAt) clock.Delta(static_cast<float>(Step));
    }

    static constexpr double Step = 0.02;
    SimContext context;
    bool training;
    SimEngine* engine;
    std::unique_ptr<Zyvo::Simulator::Model::SimModel> model;
    Exponential exponential;
    std::int64_t executed = 0;
    std::int64_t stopAt = 0;
    double last = 0;
    bool ordered = true;
};

void Hold(benchmark::State& state, bool training) {
    HoldModel model(state.range(0), training);
    for (auto _ : state) model.RunBatch();
    if (!model.ordered) state.SkipWithError("events ran out of time order");
    state.SetItemsProcessed(model.executed);
    state.counters["events_per_second"] =
        benchmark::Counter(static_cast<double>(model.executed), benchmark::Counter::kIsRate);
}
void BM_KernelHold(benchmark::State& state) { Hold(state, false); }
void BM_KernelHoldTraining(benchmark::State& state) { Hold(state, true); }

// The queue alone: the same event record and the same total order, nothing else.
struct BareEvent {
    double time;
    std::int32_t priority;
    std::uint64_t identity;
    std::int64_t sortOrder;
};
struct BareLater {
    bool operator()(const BareEvent& a, const BareEvent& b) const {
        if (a.time != b.time) return a.time > b.time;
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.identity != b.identity) return a.identity < b.identity;
        return a.sortOrder > b.sortOrder;
    }
};

void BM_BareQueueHold(benchmark::State& state) {
    std::priority_queue<BareEvent, std::vector<BareEvent>, BareLater> queue;
    Exponential exponential;
    std::uint64_t next = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        ++next;
        queue.push({exponential(), 0, next, static_cast<std::int64_t>(next)});
    }
    std::int64_t executed = 0;
    double last = 0;
    bool ordered = true;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < Batch; ++i) {
            BareEvent event = queue.top();
            queue.pop();
            ordered &= event.time >= last;
            last = event.time;
            ++next;
            queue.push({event.time + exponential(), 0, next, static_cast<std::int64_t>(next)});
        }
        executed += Batch;
        benchmark::DoNotOptimize(queue.top());
    }
    if (!ordered) state.SkipWithError("events ran out of time order");
    state.SetItemsProcessed(executed);
    state.counters["events_per_second"] =
        benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : {10, 100, 1000, 10000, 100000}) b->Arg(n);
}

BENCHMARK(BM_KernelHold)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KernelHoldTraining)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueueHold)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
