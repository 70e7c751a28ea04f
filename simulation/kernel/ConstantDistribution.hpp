#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Always the same value, without a draw; it needs no stream.
class ConstantDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    ConstantDistribution() : ConstantDistribution(0) {}
    explicit ConstantDistribution(double value)
        : DistributionStream(nullptr, "ConstantDistribution"), mean(value) {}

    double Mean() const override { return mean; }
    void SetMean(double value) { mean = value; }
    double StdDev() const override { return 0; }
    double sample() override { return mean; }

private:
    double mean;
};

}  // namespace Zyvo::Util::Distributions
