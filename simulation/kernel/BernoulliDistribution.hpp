#pragma once

#include "simulation/kernel/UniformDistribution.hpp"

namespace Zyvo::Util::Distributions {

// 1 with probability p, else 0.
class BernoulliDistribution : public IDiscreteDistribution,
                              public INumericalDistribution,
                              public DistributionStream<> {
public:
    // p = 0.5 on a default Lehmer stream of its own.
    BernoulliDistribution();
    // p must lie in [0, 1].
    BernoulliDistribution(double p, std::shared_ptr<IRNG> stream);

    double Mean() const override { return probability; }
    double StdDev() const override;
    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override {
        RequireStream();
        return uniform.sample() < 1 - probability ? 0 : 1;
    }
    std::int64_t discreteSample() override { return static_cast<std::int64_t>(sample()); }

private:
    double probability;
    UniformDistribution uniform;
};

}  // namespace Zyvo::Util::Distributions
