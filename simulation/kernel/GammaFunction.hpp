#pragma once

#include <array>

namespace Zyvo::Util::Distributions {

// The Lanczos approximation (g = 7, nine coefficients) shared by the Weibull and Poisson distributions.
struct GammaFunction {
    static constexpr double lnsqrt2pi = 0.9189385332046727;
    static constexpr std::array<double, 9> aLanczosArr = {
        0.9999999999995183,  676.5203681218835,       -1259.139216722289,
        771.3234287757674,   -176.6150291498386,      12.50734324009056,
        -0.1385710331296526, 0.000009934937113930748, 0.0000001659470187408462};

    // ln Γ(x) for x > 0; other x are a range error.
    static double lnGamma(double x);
    static double Gamma(double x);
};

}  // namespace Zyvo::Util::Distributions
