/*
 * Counts the successes in a number of Bernoulli trials, drawing them one by one from an inner
 * distribution that shares the base class's stream.
 */
#include "simulation/kernel/BinomialDistribution.hpp"

#include <cmath>

#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

namespace {
// Hands p back so that the check can sit in the constructor's initializer list.
double CheckedProbability(double p) {
    if (p < 0) throw RangeError("Probability", p, "Binomial requires probability p >= 0");
    if (p > 1) throw RangeError("Probability", p, "Binomial requires probability p <= 1");
    return p;
}
}  // namespace

BinomialDistribution::BinomialDistribution() : BinomialDistribution(1, 0.5, std::make_shared<LRNG>()) {}

BinomialDistribution::BinomialDistribution(std::int64_t n, double p, std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_, "BinomialDistribution"),
      probability(CheckedProbability(p)),
      bernoulli(p, stream_) {
    SetTrials(n);
}

void BinomialDistribution::SetTrials(std::int64_t value) {
    if (value < 0) throw RangeError("Trials", static_cast<double>(value), "Binomial requires trials >= 0");
    trials = value;
}

// For 100 trials at p = 0.5 this gives sqrt(0.5 * 100 * 0.5) = 5.
double BinomialDistribution::StdDev() const {
    return std::sqrt(probability * static_cast<double>(trials) * (1 - probability));
}

void BinomialDistribution::SetStream(std::shared_ptr<IRNG> value) {
    bernoulli.SetStream(value);
    DistributionStream::SetStream(std::move(value));
}

double BinomialDistribution::sample() {
    RequireStream();
    std::int64_t sum = 0;
    // The cost of a sample grows with trials; three trials giving 1, 0 and 1 return 2, and zero
    // trials return 0 without a draw.
    for (std::int64_t i = 0; i < trials; ++i) sum += bernoulli.discreteSample();
    return static_cast<double>(sum);
}

}  // namespace Zyvo::Util::Distributions
