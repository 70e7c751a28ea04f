/*
 * Samples a gamma distribution in two parts, using constants the constructor derives from alpha
 * and beta: a rejection loop for alpha's fraction, then one exponential for each whole unit,
 * scaled by theta at the end.
 */
#include "simulation/kernel/GammaDistribution.hpp"

#include <cmath>

#include "core/TextForm.hpp"
#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

GammaDistribution::GammaDistribution() : GammaDistribution(1, 1, std::make_shared<LRNG>()) {}

GammaDistribution::GammaDistribution(double alpha_, double beta_, std::shared_ptr<IRNG> stream_)
    : DistributionStream(std::move(stream_), "GammaDistribution"), alpha(alpha_), beta(beta_) {
    if (!(beta > 0)) {
        throw ArgumentOutOfRangeException::For(
            "beta", "For Gamma distribution beta  should> 0 , was " + ToText(beta));
    }
    if (!(alpha > 0)) throw RangeError("Alpha", alpha, "Gamma requires alpha > 0");
    theta = 1 / beta;
    // For alpha 2.5 the fraction is 0.5 and aux2 about 0.845, the share of proposals taken from
    // the power branch.
    aux1 = alpha - std::floor(alpha);
    aux2 = e / (aux1 + e);
}

double GammaDistribution::StdDev() const { return std::sqrt(theta * alpha * theta); }

double GammaDistribution::sample() {
    const double delta = aux1;
    double x = 0;
    while (true) {
        // Both draws come before the whole-number check, so a whole alpha uses them up too.
        const double u1 = Draw();
        const double u2 = Draw();
        // A whole-number alpha leaves no fractional part: the step yields 0 (without dividing by zero).
        if (delta == 0) break;
        const double w = 1 - u1;
        double h;
        if (w <= aux2) {
            x = std::pow(w / aux2, 1 / delta);
            h = std::pow(x, delta - 1);
        } else {
            x = 1 - std::log((w - aux2) / (1 - aux2));
            h = std::exp(-x);
        }
        if ((1 - u2) * h <= std::pow(x, delta - 1) * std::exp(-x)) break;
    }
    // Alpha 2.5 adds two exponentials, for i = 1 and 2; alpha below 1 adds none.
    for (int i = 1; i <= alpha; ++i) x -= std::log(Draw());
    return x * theta;
}

}  // namespace Zyvo::Util::Distributions
