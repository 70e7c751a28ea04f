#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Shape alpha, rate beta: the fractional part of alpha by acceptance-rejection, the whole part as a sum of
// exponentials.
class GammaDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    static constexpr double e = 2.718281828459045;

    // (1, 1) on a default Lehmer stream of its own.
    GammaDistribution();
    // Alpha and beta must both be above 0.
    GammaDistribution(double alpha, double beta, std::shared_ptr<IRNG> stream);

    double Alpha() const { return alpha; }
    double Beta() const { return beta; }
    double Mean() const override { return alpha * theta; }
    double StdDev() const override;
    double sample() override;

private:
    double alpha;
    double beta;
    double aux1;
    double aux2;
    double theta;
};

}  // namespace Zyvo::Util::Distributions
