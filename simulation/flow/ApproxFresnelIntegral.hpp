#pragma once

#include <functional>

namespace Zyvo::Util::Calc {

// The Fresnel integrals of cos(x²) and sin(x²) (without the π/2 factor) by adaptive Simpson integration.
class ApproxFresnelIntegral {
public:
    static constexpr double EPSILON = 1e-6;
    // Past this depth an interval takes its estimate as it stands: over wide intervals x² oscillates so fast
    // that the tolerance would otherwise cost unbounded recursion.
    static constexpr int MaxDepth = 50;

    static double Cos2(double x);
    static double Sin2(double x);
    double ApproxFresnelCos(double a, double b) const;
    double ApproxFresnelSin(double a, double b) const;

private:
    static double Integrate(const std::function<double(double)>& f, double a, double b);
    static double Simpson(const std::function<double(double)>& f, double a, double b, int depth,
                          bool& limited);
};

}  // namespace Zyvo::Util::Calc
