/*
 * Draws Poisson-distributed whole numbers, returned as doubles. The mean is the only parameter
 * stored, since the standard deviation is derived from it, so a setter call takes effect at the
 * next sample. Both sampling branches take their random numbers from the uniform member.
 */
#include "simulation/kernel/PoissonDistribution.hpp"

#include <array>
#include <cmath>

#include "simulation/kernel/DistributionErrors.hpp"
#include "simulation/kernel/GammaFunction.hpp"
#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

PoissonDistribution::PoissonDistribution() : PoissonDistribution(1, std::make_shared<LRNG>()) {}

PoissonDistribution::PoissonDistribution(double mean_, std::shared_ptr<IRNG> stream_)
    : DistributionStream(stream_, "PoissonDistribution"), uniform(0, 1, stream_) {
    SetMean(mean_);
}

void PoissonDistribution::SetMean(double value) {
    if (value < 0) throw RangeError("Mean", value, "Poisson requires mean > 0");
    mean = value;
}

double PoissonDistribution::StdDev() const { return std::sqrt(mean); }

void PoissonDistribution::SetStdDev(double value) {
    if (value < 0) throw RangeError("StdDev", value, "Poisson requires StdDev > 0");
    mean = value * value;
}

// The uniform member keeps its own reference to the stream, so both must be switched; it goes
// first because the second call moves the value away.
void PoissonDistribution::SetStream(std::shared_ptr<IRNG> value) {
    uniform.SetStream(value);
    DistributionStream::SetStream(std::move(value));
}

double PoissonDistribution::sample() {
    RequireStream();
    if (mean < itsMeanSplit) {
        // At means below 200 this limit stays above about 1e-87, well within a double's range.
        const double limit = std::exp(-mean);
        double k = 0;
        double q = 1;
        do {
            q *= uniform.sample();
            k += 1;
        } while (q >= limit);
        // The draw that takes the product below the limit is not counted. With mean 1 the limit is
        // about 0.368; draws 0.8, 0.6, 0.5 give 0.8, 0.48, 0.24, so k is 3 and the result 2.
        return k - 1;
    }
    const double a = std::log(mean);
    const double g = mean * a - GammaFunction::lnGamma(mean + 1);
    const double spread = std::sqrt(2 * mean);
    while (true) {
        double y;
        double m;
        do {
            y = std::tan(pi * uniform.sample());
            m = spread * y + mean;
        } while (m < 0);
        m = std::floor(m);
        // Compares the Poisson probability at m with the comparison curve; working in logarithms
        // keeps the huge factorials from overflowing.
        if (uniform.sample() <= 0.9 * (1 + y * y) * std::exp(m * a - GammaFunction::lnGamma(m + 1) - g))
            return m;
    }
}

double PoissonDistribution::gammln(double x) {
    static constexpr std::array<double, 6> c = {76.18009172947146,    -86.50532032941677,
                                                24.01409824083091,    -1.231739572450155,
                                                0.001208650973866179, -0.000005395239384953};
    double tmp = x + 5.5 - (x + 0.5) * std::log(x + 5.5);
    double ser = 1.000000000190015;
    for (std::size_t j = 0; j < c.size(); ++j) ser += c[j] / (x + static_cast<double>(j + 1));
    return std::log(2.5066282746310005 * ser / x) - tmp;
}

}  // namespace Zyvo::Util::Distributions
