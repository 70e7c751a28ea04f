#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

class UniformDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    static constexpr double sqrt12 = 3.4641016151377544;

    // [0, 1] on a default Lehmer stream of its own.
    UniformDistribution();
    UniformDistribution(double a, double b, std::shared_ptr<IRNG> stream);

    double Mean() const override { return mean; }
    double StdDev() const override { return stdDev; }
    double sample() override { return min + (max - min) * Draw(); }

private:
    double min;
    double max;
    double mean;
    double stdDev;
};

}  // namespace Zyvo::Util::Distributions
