#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

class ExponentialDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    ExponentialDistribution();
    // A negative mean is a range error; a mean of 0 always samples 0.
    ExponentialDistribution(double mean, std::shared_ptr<IRNG> stream);

    double Mean() const override { return mean; }
    double StdDev() const override { return mean; }
    void SetMean(double value);
    // The standard deviation of an exponential is its mean.
    void SetStdDev(double value);
    double sample() override;

private:
    double mean;
};

}  // namespace Zyvo::Util::Distributions
