// Samples per second of each kernel distribution beside the standard library's distribution of the same
// kind, both drawing from the same Lehmer stream; prints the ratio of each pair after the runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "simulation/kernel/BernoulliDistribution.hpp"
#include "simulation/kernel/BinomialDistribution.hpp"
#include "simulation/kernel/ExponentialDistribution.hpp"
#include "simulation/kernel/GammaDistribution.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/LogNormalDistribution.hpp"
#include "simulation/kernel/NormalDistribution.hpp"
#include "simulation/kernel/PoissonDistribution.hpp"
#include "simulation/kernel/TriangularDistribution.hpp"
#include "simulation/kernel/UniformDistribution.hpp"
#include "simulation/kernel/WeibullDistribution.hpp"

namespace {

using namespace Zyvo::Util::Distributions;

// Times each kernel distribution and a standard one under matching parameters and prints how their
// rates compare. Register makes a pair of benchmarks per distribution, "ours/" and "std/" with the
// same name after the slash; Ours and Std build their distribution and a stream with the same seed
// and add up samples in batches. RatioReporter gathers the rates while the runs go on, and
// PrintRatios joins the pairs by name, so it has to be called after them.
constexpr int Batch = 1024;

// The Lehmer stream as a standard uniform random bit generator: each call advances it once and returns its
// state, so both sides consume the very same sequence.
struct LehmerBits {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 1; }
    // Standard distributions scale by min and max, so these must bound what operator() returns.
    static constexpr result_type max() { return static_cast<result_type>(LRNG::modulus - 1); }
    result_type operator()() {
        stream->random();
        return static_cast<result_type>(stream->Seed());
    }
    // Copies of the generator advance one common stream.
    std::shared_ptr<LRNG> stream;
};

template <class MakeOurs>
void Ours(benchmark::State& state, MakeOurs make) {
    auto stream = std::make_shared<LRNG>("bench", 4242);
    auto distribution = make(stream);
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) sum += distribution->sample();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}

template <class MakeStd>
void Std(benchmark::State& state, MakeStd make) {
    LehmerBits bits{std::make_shared<LRNG>("bench", 4242)};
    auto distribution = make();
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) sum += static_cast<double>(distribution(bits));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}

// Returns a factory that adds the stream as the last constructor argument: With for
// NormalDistribution and (3.0, 2.0) later calls make_shared with 3.0, 2.0 and the stream. The
// argument types are deduced here, so they must be given exactly as wanted.
template <class D, class... A>
auto With(A... args) {
    return [=](std::shared_ptr<IRNG> stream) { return std::make_shared<D>(args..., stream); };
}

void Register() {
    auto pair = [](const std::string& name, auto ours, auto std) {
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), [=](benchmark::State& s) { Ours(s, ours); });
        benchmark::RegisterBenchmark(("std/" + name).c_str(), [=](benchmark::State& s) { Std(s, std); });
    };
    pair("uniform(2,4)", With<UniformDistribution>(2.0, 4.0),
         [] { return std::uniform_real_distribution<>(2, 4); });
    // The standard class takes a rate, so 0.5 stands for a mean of 1 / 0.5 = 2.
    pair("exponential(2)", With<ExponentialDistribution>(2.0),
         [] { return std::exponential_distribution<>(0.5); });
    pair("normal(3,2)", With<NormalDistribution>(3.0, 2.0), [] { return std::normal_distribution<>(3, 2); });
    pair("lognormal(0,0.5)", With<LogNormalDistribution>(0.0, 0.5),
         [] { return std::lognormal_distribution<>(0, 0.5); });
    // The standard class takes shape and scale; a scale of 0.5 is the inverse of the 2 given to
    // the kernel's class.
    pair("gamma(2.5,2)", With<GammaDistribution>(2.5, 2.0),
         [] { return std::gamma_distribution<>(2.5, 0.5); });
    pair("weibull(2,1)", With<WeibullDistribution>(2.0, 1.0),
         [] { return std::weibull_distribution<>(2, 1); });
    // The density rises in a straight line from zero at 0 to its peak at 2 and falls to zero at 5;
    // the library normalises the weights, so the peak's 1 needs no scaling.
    pair("triangular(0,2,5)", With<TriangularDistribution>(0.0, 2.0, 5.0), [] {
        const double x[] = {0, 2, 5};
        const double w[] = {0, 1, 0};
        return std::piecewise_linear_distribution<>(std::begin(x), std::end(x), std::begin(w));
    });
    pair("bernoulli(0.3)", With<BernoulliDistribution>(0.3), [] { return std::bernoulli_distribution(0.3); });
    pair("binomial(10,0.4)", With<BinomialDistribution>(std::int64_t{10}, 0.4),
         [] { return std::binomial_distribution<>(10, 0.4); });
    pair("poisson(4)", With<PoissonDistribution>(4.0), [] { return std::poisson_distribution<>(4); });
    pair("poisson(250)", With<PoissonDistribution>(250.0), [] { return std::poisson_distribution<>(250); });
}

// Remembers samples per second of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end()) rates[run.benchmark_name()] = rate->second.value;
        }
    }
    void PrintRatios() const {
        std::printf("\n%-20s %16s %16s %8s\n", "distribution", "ours samples/s", "std samples/s", "ours/std");
        for (const auto& [name, ours] : rates) {
            // rfind from position 0 tests for the prefix; its five characters are then cut off to
            // find the partner.
            if (name.rfind("ours/", 0) != 0) continue;
            auto std = rates.find("std/" + name.substr(5));
            // No row is printed when the partner was filtered out, and a zero rate is never
            // divided by.
            if (std == rates.end() || std->second == 0) continue;
            // 2e8 against 1e8 samples per second prints 2.00, so above 1 the kernel's class is
            // faster.
            std::printf("%-20s %16.3e %16.3e %8.2f\n", name.substr(5).c_str(), ours, std->second,
                        ours / std->second);
        }
    }

private:
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
