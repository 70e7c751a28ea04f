#include "simulation/kernel/TriangularDistribution.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

TriangularDistribution::TriangularDistribution()
    : TriangularDistribution(0, 0.5, 1, std::make_shared<LRNG>()) {}

TriangularDistribution::TriangularDistribution(double min_, double mode_, double max_,
                                               std::shared_ptr<IRNG> stream_)
    : DistributionStream(std::move(stream_), "TriangularDistribution"), min(min_), mode(mode_), max(max_) {
    if (mode < min || mode > max) {
        throw ArgumentException("The mode : " + ToText(mode) +
                                " in Triangular Distribution should be between min " + ToText(min) +
                                " and theMax " + ToText(max));
    }
    mean = (min + mode + max) / 3;
    ratio = (mode - min) / (max - min);
    stdDev = std::sqrt((min * min + mode * mode + max * max - min * mode - min * max - mode * max) / 18);
}

double TriangularDistribution::sample() {
    const double u = Draw();
    if (u < ratio) return min + (max - min) * std::sqrt(u * ratio);
    return min + (max - min) * (1 - std::sqrt((1 - u) * (1 - ratio)));
}

}  // namespace Zyvo::Util::Distributions
