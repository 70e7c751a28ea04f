/*
 * Draws log-normal values as the exponential of a scaled standard normal draw.
 */
#include "simulation/kernel/LogNormalDistribution.hpp"

#include <cmath>

#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

LogNormalDistribution::LogNormalDistribution() : LogNormalDistribution(0, 1, std::make_shared<LRNG>()) {}

// mu and sigma describe the logarithm, so the moments are derived: mu 0 and sigma 1 give a mean of
// exp(0.5), about 1.65, and a deviation of about 2.16.
LogNormalDistribution::LogNormalDistribution(double mu_, double sigma_, std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_, "LogNormalDistribution"),
      mu(mu_),
      sigma(sigma_),
      mean(std::exp(mu_ + sigma_ * sigma_ / 2)),
      stdev(std::sqrt((std::exp(sigma_ * sigma_) - 1) * std::exp(2 * mu_ + sigma_ * sigma_))),
      normalDistribution(0, 1, stream_) {}

void LogNormalDistribution::SetStream(std::shared_ptr<IRNG> value) {
    // Copied here, since the next line moves the pointer away.
    normalDistribution.SetStream(value);
    DistributionStream::SetStream(std::move(value));
}

double LogNormalDistribution::sample() {
    RequireStream();
    return std::exp(mu + sigma * normalDistribution.sample());
}

}  // namespace Zyvo::Util::Distributions
