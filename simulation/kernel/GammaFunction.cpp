/*
 * Evaluates the gamma function through its logarithm, summing the Lanczos series.
 */
#include "simulation/kernel/GammaFunction.hpp"

#include <cmath>

#include "simulation/kernel/DistributionErrors.hpp"

namespace Zyvo::Util::Distributions {

double GammaFunction::lnGamma(double x) {
    if (!(x > 0)) throw RangeError("xx", x, "Gamma funtion requires xx > 0");
    double a = aLanczosArr[0];
    for (std::size_t i = 1; i < aLanczosArr.size(); ++i)
        a += aLanczosArr[i] / (x + static_cast<double>(i - 1));
    return (x - 0.5) * std::log(x + 6.5) - (x + 6.5) + std::log(a) + lnsqrt2pi;
}

// Overflows to infinity for x above about 171.6, where lnGamma is still finite.
double GammaFunction::Gamma(double x) { return std::exp(lnGamma(x)); }

}  // namespace Zyvo::Util::Distributions
