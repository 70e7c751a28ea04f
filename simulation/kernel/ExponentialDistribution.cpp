/*
 * Samples an exponential distribution by inverting its distribution function, with the mean as the
 * only parameter.
 */
#include "simulation/kernel/ExponentialDistribution.hpp"

#include <cmath>

#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

ExponentialDistribution::ExponentialDistribution() : ExponentialDistribution(1, std::make_shared<LRNG>()) {}

ExponentialDistribution::ExponentialDistribution(double mean_, std::shared_ptr<IRNG> stream_)
    : DistributionStream(std::move(stream_), "ExponentialDistribution"), mean(0) {
    // Goes through the setter so that construction has the same range check.
    SetMean(mean_);
}

void ExponentialDistribution::SetMean(double value) {
    if (value < 0) throw RangeError("Mean", value, "Exponential requires mean > 0");
    mean = value;
}

void ExponentialDistribution::SetStdDev(double value) {
    if (value < 0) throw RangeError("StdDev", value, "Exponential requires StdDev > 0");
    mean = value;
}

// A draw of 0.5 with a mean of 2 gives about 1.386; smaller draws give larger samples.
double ExponentialDistribution::sample() { return -mean * std::log(Draw()); }

}  // namespace Zyvo::Util::Distributions
