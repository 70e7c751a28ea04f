#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

class TriangularDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    // (0, 0.5, 1) on a default Lehmer stream of its own.
    TriangularDistribution();
    // The mode must lie between min and max (either end included).
    TriangularDistribution(double min, double mode, double max, std::shared_ptr<IRNG> stream);

    double Mode() const { return mode; }
    double Mean() const override { return mean; }
    double StdDev() const override { return stdDev; }
    double sample() override;

private:
    double min;
    double mode;
    double max;
    double mean;
    double stdDev;
    double ratio;
};

}  // namespace Zyvo::Util::Distributions
