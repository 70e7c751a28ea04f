#pragma once

#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Makes a distribution from a name and up to three numbers. The name is matched by its upper-case prefix,
// so "normal", "Weibull" and "triangular" are all accepted.
class BaseDistributionFactory : public IDistributionFactory {
public:
    // Every distribution made with parameters draws from this stream, except the constant one.
    explicit BaseDistributionFactory(std::shared_ptr<IRNG> stream) : _rng(std::move(stream)) {}

    // A default uniform on [0, 1], on its own default stream.
    std::shared_ptr<IDistribution<>> create() override;
    std::shared_ptr<IDistribution<>> create(const std::string& name, double p1) override;
    std::shared_ptr<IDistribution<>> create(const std::string& name, double p1, double p2) override;
    std::shared_ptr<IDistribution<>> create(const std::string& name, double p1, double p2,
                                            double p3) override;
    std::shared_ptr<IRNG> RNG() const override { return _rng; }
    void SetRNG(std::shared_ptr<IRNG> rng) override { _rng = std::move(rng); }

private:
    std::shared_ptr<IRNG> _rng;
};

}  // namespace Zyvo::Util::Distributions
