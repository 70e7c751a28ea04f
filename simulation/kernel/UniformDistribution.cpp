#include "simulation/kernel/UniformDistribution.hpp"

#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

UniformDistribution::UniformDistribution() : UniformDistribution(0, 1, std::make_shared<LRNG>()) {}

UniformDistribution::UniformDistribution(double a, double b, std::shared_ptr<IRNG> stream_)
    : DistributionStream(std::move(stream_), "UniformDistribution"),
      min(a),
      max(b),
      mean((a + b) / 2),
      stdDev((b - a) / sqrt12) {}

}  // namespace Zyvo::Util::Distributions
