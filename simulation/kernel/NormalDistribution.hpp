#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Samples by the rational approximation of Odeh and Evans to the inverse normal distribution function.
class NormalDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    static constexpr double p0 = 0.322232431088, p1 = 1.0, p2 = 0.342242088547, p3 = 0.0204231210245,
                            p4 = 0.0000453642210148;
    static constexpr double q0 = 0.099348462606, q1 = 0.588581570495, q2 = 0.531103462366, q3 = 0.10353775285,
                            q4 = 0.0038560700634;

    // The standard normal without a stream: one must be set before drawing.
    NormalDistribution();
    NormalDistribution(double mean, double stdDev, std::shared_ptr<IRNG> stream);

    double Mean() const override { return mean; }
    void SetMean(double value) { mean = value; }
    double StdDev() const override { return stdev; }
    void SetStdDev(double value) { stdev = value; }
    double variance() const { return stdev * stdev; }
    double sample() override;

private:
    double mean;
    double stdev;
};

}  // namespace Zyvo::Util::Distributions
