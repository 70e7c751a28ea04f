#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/kernel/DiscreteOneOfZone.hpp"
#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Util::Distributions {

// Chooses a zone by its percentage, then a whole number inside the zone. The two lists are the caller's.
class OneOfFromRange : public DistributionStream<> {
public:
    // A missing stream is replaced by a Lehmer stream of its own.
    OneOfFromRange(std::shared_ptr<std::vector<double>> percentages,
                   std::shared_ptr<std::vector<DiscreteOneOfZone>> zones, std::shared_ptr<IRNG> stream);

    void SetStream(std::shared_ptr<IRNG> value) override;
    double sample() override;

private:
    IDistribution<std::int32_t>& ZoneDistribution(std::size_t zone);

    std::shared_ptr<std::vector<double>> _fractions;
    std::shared_ptr<std::vector<DiscreteOneOfZone>> _zones;
    double totalrange = 0;
    // Each zone's integer distribution, built on first use.
    std::vector<std::shared_ptr<IDistribution<std::int32_t>>> _distinzones;
};

}  // namespace Zyvo::Util::Distributions
