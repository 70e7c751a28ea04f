// Loads moved along a chain of paths, and the skip list and the AVL tree against std::multiset.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "simulation/flow/AVLTree.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/BasePathConnector.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/SkipList.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/PauseEngineJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"

using namespace Zyvo::Simulator;

namespace {

// Times a skip list, an AVL tree and std::multiset doing the same work on the same shuffled keys,
// and a simulation that drives loads through a chain of connected paths. The three collection
// benchmarks each add, look up and remove all keys from one call of Keys, made outside the timed
// loop. main runs everything through RatioReporter, which stores a time per benchmark name, and
// afterwards looks those names up to print how the two collections compare with std::multiset at
// each size.
std::vector<int> Keys(int n) {
    std::vector<int> keys(static_cast<std::size_t>(n));
    // The fixed seed gives the same permutation on every call, so the three containers see their
    // keys in the same order.
    std::mt19937 rng(7);
    for (int i = 0; i < n; ++i) keys[static_cast<std::size_t>(i)] = i;
    std::shuffle(keys.begin(), keys.end(), rng);
    return keys;
}

void SkipListInsertFindRemove(benchmark::State& state) {
    std::vector<int> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The list is made and destroyed inside the timed loop, so its construction and
        // destruction are part of the measured time.
        Zyvo::Util::Collections::SkipList<int> list(1);
        for (int k : keys) list.Add(k);
        int found = 0;
        for (int k : keys) {
            int s;
            found += list.TryWeakSuccessor(k, s) ? 1 : 0;
        }
        for (int k : keys) list.Remove(k);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

void AvlTreeInsertFindRemove(benchmark::State& state) {
    std::vector<int> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Zyvo::Util::Collections::AVLTree<int> tree;
        for (int k : keys) tree.Add(k);
        int found = 0;
        for (int k : keys) {
            int s;
            found += tree.TryWeakSuccessor(k, s) ? 1 : 0;
        }
        for (int k : keys) tree.Remove(k);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

void MultisetInsertFindRemove(benchmark::State& state) {
    std::vector<int> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::multiset<int> set;
        for (int k : keys) set.insert(k);
        int found = 0;
        for (int k : keys) found += set.lower_bound(k) != set.end() ? 1 : 0;
        // Erasing through the iterator takes out one element, where erasing by value would take
        // out all equal ones; find cannot return end() because each key is inserted once and
        // removed once.
        for (int k : keys) set.erase(set.find(k));
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

// A chain of paths of length 10 joined by connectors, each with plain control points at 2.5, 5 and 7.5; the
// loads enter the first path two seconds apart and are disposed at the end of the last. A run counts only
// when every load made was sunk exactly once and no path still lists or keeps waiting a load.
void LoadsAlongAChainOfPaths(benchmark::State& state) {
    const int loads = static_cast<int>(state.range(0));
    const int paths = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Engine::SimContext context(Engine::SimContext::SimTimeMaster::STAGE3D);
        auto& engine = static_cast<Engine::SimEngine&>(*context.Engine());
        std::vector<std::shared_ptr<PathMovement::MovementPath>> chain;
        // Never read back: the vector holds a shared reference to each control point until the
        // iteration ends.
        std::vector<std::shared_ptr<PathMovement::PathControlPoint>> points;
        std::vector<std::shared_ptr<PathMovement::BasePathConnector>> connectors;
        for (int p = 0; p < paths; ++p) {
            auto path = std::make_shared<PathMovement::MovementPath>(&context, std::string("p"), 10);
            for (double d : {2.5, 5.0, 7.5})
                points.push_back(PathMovement::PathControlPoint::Create(&context, path.get(), d));
            // The first path has nothing before it, and the last never gets an out connector, so
            // 10 paths make 9 connectors.
            if (!chain.empty()) {
                auto c = std::make_shared<PathMovement::BasePathConnector>(&context, "c", chain.back(), path);
                chain.back()->SetOut(c);
                connectors.push_back(c);
            }
            chain.push_back(path);
        }
        int sunk = 0;
        // Only the last path is listened to, so a load is counted when it leaves the whole chain,
        // not at each hop.
        chain.back()->OnLeave.Add(
            [&](PathMovement::MovementPath&, const std::shared_ptr<Load::ILoad>&) { ++sunk; });
        std::vector<std::shared_ptr<Load::BaseLoad>> made;
        for (int i = 0; i < loads; ++i) {
            // The captures are by reference, which works because the job runs within engine.Run()
            // below, while context, made and chain are still alive. Loads are due at 1, 3, 5 and
            // so on.
            auto job = MakeJob<Engine::ActionJob>(&context, [&] {
                auto load = std::make_shared<Load::BaseLoad>(&context, std::string("l"));
                load->SetLength(1);
                made.push_back(load);
                chain.front()->Accepts(load);
            });
            engine.ScheduleJobAt(job, 1.0 + 2.0 * i);
        }
        // Time enough for the last load to run the whole chain.
        engine.SetMaxRunTime(1e9);
        // With 200 loads and 10 paths the last load is due at 399 and the pause at 400 + 100 + 100
        // = 600. The largest arguments put it at 5100, far below the maximum run time.
        engine.ScheduleJobAt(MakeJob<Engine::PauseEngineJob>(&context), 2.0 * loads + 10.0 * paths + 100);
        engine.Run();
        int disposed = 0;
        for (const auto& load : made) disposed += load->Disposed() ? 1 : 0;
        std::size_t left = 0;
        for (const auto& path : chain) {
            left += path->Loads().size() + static_cast<std::size_t>(path->NumberOfWaitingOnAcceptance()) +
                    static_cast<std::size_t>(path->InPoint()->NumberOfWaitingOnAcceptance());
        }
        if (static_cast<int>(made.size()) != loads || disposed != loads || sunk != loads || left != 0) {
            state.SkipWithError(("loads not conserved: " + std::to_string(made.size()) + " made, " +
                                 std::to_string(disposed) + " disposed, " + std::to_string(sunk) + " sunk, " +
                                 std::to_string(left) + " left in the chain")
                                    .c_str());
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * loads);
    // One load crossing one path counts as one: 200 loads over 10 paths add 2000 per iteration.
    state.counters["load_paths_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * loads * paths, benchmark::Counter::kIsRate);
    state.SetLabel("loads through " + std::to_string(paths) + " paths");
}

}  // namespace

// main looks for the sizes 1000 and 100000 by name, so a size changed here must be changed there
// too, or its ratio is not printed.
BENCHMARK(SkipListInsertFindRemove)->Arg(1000)->Arg(100000);
BENCHMARK(AvlTreeInsertFindRemove)->Arg(1000)->Arg(100000);
BENCHMARK(MultisetInsertFindRemove)->Arg(1000)->Arg(100000);
BENCHMARK(LoadsAlongAChainOfPaths)
    ->Args({200, 10})
    ->Args({2000, 10})
    ->Args({200, 100})
    ->Args({2000, 100})
    ->Unit(benchmark::kMillisecond);

namespace {

// Keeps the time of every run so that the sorted collections can be set against std::multiset.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1000", "100000"}) {
        auto peer = reporter.times.find(std::string("MultisetInsertFindRemove/") + n);
        if (peer == reporter.times.end()) continue;
        for (const char* mine : {"SkipListInsertFindRemove/", "AvlTreeInsertFindRemove/"}) {
            auto own = reporter.times.find(std::string(mine) + n);
            if (own != reporter.times.end()) {
                // Both times are in the run's own unit, and none of these benchmarks sets one, so
                // dividing them is meaningful: 30 against 20 prints 1.50.
                std::printf("%s%s takes %.2f times as long as std::multiset\n", mine, n,
                            own->second / peer->second);
            }
        }
    }
    benchmark::Shutdown();
}
