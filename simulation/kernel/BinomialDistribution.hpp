#pragma once

#include "simulation/kernel/BernoulliDistribution.hpp"

namespace Zyvo::Util::Distributions {

// The number of successes in `trials` Bernoulli draws.
class BinomialDistribution : public IDiscreteDistribution,
                             public INumericalDistribution,
                             public DistributionStream<> {
public:
    // One trial with p = 0.5 on a default Lehmer stream of its own.
    BinomialDistribution();
    BinomialDistribution(std::int64_t n, double p, std::shared_ptr<IRNG> stream);

    std::int64_t Trials() const { return trials; }
    void SetTrials(std::int64_t value);
    double Mean() const override { return probability * static_cast<double>(trials); }
    double StdDev() const override;
    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override;
    std::int64_t discreteSample() override { return static_cast<std::int64_t>(sample()); }

private:
    double probability;
    std::int64_t trials = 0;
    BernoulliDistribution bernoulli;
};

}  // namespace Zyvo::Util::Distributions
