/*
 * Builds, checks and re-streams a 0-or-1 distribution that gets its randomness from an inner
 * uniform on [0, 1]; the uniform and the base class must hold the same stream.
 */
#include "simulation/kernel/BernoulliDistribution.hpp"

#include <cmath>

#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

BernoulliDistribution::BernoulliDistribution() : BernoulliDistribution(0.5, std::make_shared<LRNG>()) {}

BernoulliDistribution::BernoulliDistribution(double p, std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_, "BernoulliDistribution"), probability(p), uniform(0, 1, stream_) {
    if (p < 0 || p > 1)
        throw RangeError("Probability", p, "Specified argument was out of the range of valid values.");
}

double BernoulliDistribution::StdDev() const { return std::sqrt(probability * (1 - probability)); }

void BernoulliDistribution::SetStream(std::shared_ptr<IRNG> value) {
    // The uniform is served first, because the move on the next line leaves value empty.
    uniform.SetStream(value);
    DistributionStream::SetStream(std::move(value));
}

}  // namespace Zyvo::Util::Distributions
