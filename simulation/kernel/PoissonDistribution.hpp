#pragma once

#include "simulation/kernel/UniformDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Multiplication of uniforms below a mean of 200, whose cost grows with the mean; rejection with a Lorentzian
// comparison function from 200 on.
class PoissonDistribution : public IDiscreteDistribution,
                            public INumericalDistribution,
                            public DistributionStream<> {
public:
    static constexpr double itsMeanSplit = 200;
    static constexpr double pi = 3.141592653589793;

    // Mean 1 on a default Lehmer stream of its own.
    PoissonDistribution();
    // A negative mean is a range error; a mean of 0 always samples 0.
    PoissonDistribution(double mean, std::shared_ptr<IRNG> stream);

    double Mean() const override { return mean; }
    void SetMean(double value);
    double StdDev() const override;
    // Sets the mean to the square of the value.
    void SetStdDev(double value);
    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override;
    std::int64_t discreteSample() override { return static_cast<std::int64_t>(sample()); }

    // ln Γ(x) by the series of Numerical Recipes; the sampler uses the Lanczos form instead.
    static double gammln(double x);

private:
    double mean = 0;
    UniformDistribution uniform;
};

}  // namespace Zyvo::Util::Distributions
