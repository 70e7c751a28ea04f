#pragma once

#include "simulation/kernel/UniformDistribution.hpp"

namespace Zyvo::Util::Distributions {

class WeibullDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    // Alpha 0.5, beta 1 on a default Lehmer stream; announces its mean on standard output.
    WeibullDistribution();
    // Alpha must be above 0.
    WeibullDistribution(double a, double b, std::shared_ptr<IRNG> stream);

    double Mean() const override { return mean; }
    // beta * sqrt(Γ(1 + 2/alpha) - Γ(1 + 1/alpha)²)
    double StdDev() const override { return stdDev; }
    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override;

private:
    double alpha;
    double beta;
    double mean;
    double stdDev;
    UniformDistribution uniform;
};

}  // namespace Zyvo::Util::Distributions
