/*
 * Turns one uniform draw into one normal value by approximating the inverse distribution function.
 */
#include "simulation/kernel/NormalDistribution.hpp"

#include <cmath>

namespace Zyvo::Util::Distributions {

NormalDistribution::NormalDistribution() : NormalDistribution(0, 1, nullptr) {}

NormalDistribution::NormalDistribution(double mean_, double stdDev_, std::shared_ptr<IRNG> stream_)
    : DistributionStream(std::move(stream_), "NormalDistribution"), mean(mean_), stdev(stdDev_) {}

double NormalDistribution::sample() {
    const double u = Draw();
    // The approximation covers the lower tail, so upper draws are mirrored and the sign restored
    // in z: 0.025 gives about -1.96 and 0.975 about +1.96.
    const double v = u < 0.5 ? u : 1 - u;
    const double t = std::sqrt(-2 * std::log(v));
    const double p = p0 + t * (p1 + t * (p2 + t * (p3 + t * p4)));
    const double q = q0 + t * (q1 + t * (q2 + t * (q3 + t * q4)));
    const double z = u < 0.5 ? p / q - t : t - p / q;
    return mean + stdev * z;
}

}  // namespace Zyvo::Util::Distributions
