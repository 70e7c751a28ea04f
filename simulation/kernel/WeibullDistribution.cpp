/*
 * Draws Weibull samples by putting uniform numbers through the inverse distribution function. Mean
 * and deviation are computed once, at construction. The base and the inner uniform distribution
 * share one stream, so SetStream must hand a new one to both.
 */
#include "simulation/kernel/WeibullDistribution.hpp"

#include <cmath>
#include <iostream>

#include "core/TextForm.hpp"
#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/GammaFunction.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

WeibullDistribution::WeibullDistribution() : WeibullDistribution(0.5, 1, std::make_shared<LRNG>()) {
    std::cout << "Weibulldist met alpha = 0.5 and beta = 1 has mean 2 times gama(2) = " + ToText(mean)
              << '\n';
}

WeibullDistribution::WeibullDistribution(double a, double b, std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_, "WeibullDistribution"), alpha(a), beta(b), uniform(0, 1, stream_) {
    if (!(alpha > 0)) throw RangeError("Alpha", alpha, "Weibull requires alpha > 0");
    // Equals beta * Γ(1 + 1/alpha); alpha 0.5 and beta 1 give Γ(2) * 1 / 0.5 = 2.
    mean = GammaFunction::Gamma(1 / alpha) * beta / alpha;
    const double g1 = GammaFunction::Gamma(1 + 1 / alpha);
    // Rounding can push the difference just below 0, where the root would be NaN.
    stdDev = beta * std::sqrt(std::max(0.0, GammaFunction::Gamma(1 + 2 / alpha) - g1 * g1));
}

void WeibullDistribution::SetStream(std::shared_ptr<IRNG> value) {
    uniform.SetStream(value);
    DistributionStream::SetStream(std::move(value));
}

double WeibullDistribution::sample() {
    RequireStream();
    return beta * std::pow(-std::log(uniform.sample()), 1 / alpha);
}

}  // namespace Zyvo::Util::Distributions
