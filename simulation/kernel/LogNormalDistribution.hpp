#pragma once

#include "simulation/kernel/NormalDistribution.hpp"

namespace Zyvo::Util::Distributions {

class LogNormalDistribution : public INumericalDistribution, public DistributionStream<> {
public:
    // (0, 1) on a default Lehmer stream of its own.
    LogNormalDistribution();
    LogNormalDistribution(double mu, double sigma, std::shared_ptr<IRNG> stream);

    double Mu() const { return mu; }
    double Sigma() const { return sigma; }
    double Mean() const override { return mean; }
    double StdDev() const override { return stdev; }
    // The inner standard normal draws from the new stream as well.
    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override;

private:
    double mu;
    double sigma;
    double mean;
    double stdev;
    NormalDistribution normalDistribution;
};

}  // namespace Zyvo::Util::Distributions
