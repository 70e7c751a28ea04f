/*
 * Integrates cos(x²) or sin(x²) between two bounds by splitting intervals until two Simpson
 * estimates agree. The flag shared by the whole recursion tells Integrate whether some interval
 * was accepted without agreement, which it logs.
 */
#include "simulation/flow/ApproxFresnelIntegral.hpp"

#include <cmath>

#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Util::Calc {

double ApproxFresnelIntegral::Cos2(double x) { return std::cos(x * x); }

double ApproxFresnelIntegral::Sin2(double x) { return std::sin(x * x); }

double ApproxFresnelIntegral::ApproxFresnelCos(double a, double b) const { return Integrate(Cos2, a, b); }

double ApproxFresnelIntegral::ApproxFresnelSin(double a, double b) const { return Integrate(Sin2, a, b); }

double ApproxFresnelIntegral::Integrate(const std::function<double(double)>& f, double a, double b) {
    bool limited = false;
    double result = Simpson(f, a, b, 0, limited);
    if (limited) {
        if (Zyvo::Utils::IEnvironment* env = Zyvo::Utils::Environment::CurrentEnvironment()) {
            env->Log("ApproxFresnelIntegral: depth limit reached between " + Zyvo::ToText(a) + " and " +
                     Zyvo::ToText(b) + "; the result may miss the tolerance");
        }
    }
    return result;
}

double ApproxFresnelIntegral::Simpson(const std::function<double(double)>& f, double a, double b, int depth,
                                      bool& limited) {
    double m = (a + b) * 0.5;
    double fa = f(a);
    double fb = f(b);
    double fm = f(m);
    double whole = (b - a) / 6 * (fa + 4 * fm + fb);
    double halves = (b - a) / 12 * (fa + 4 * f((m + a) * 0.5) + 2 * fm + 4 * f((m + b) * 0.5) + fb);
    // Halving the step cuts Simpson's error about sixteenfold, so the difference is about fifteen
    // times the error left in halves; adding a fifteenth removes most of it. EPSILON applies to
    // each interval, not to the sum.
    if (std::abs(halves - whole) <= EPSILON) return halves + (halves - whole) / 15;
    // A NaN or infinite estimate can never meet the tolerance, so it ends here instead of
    // recursing to the full depth.
    if (depth >= MaxDepth || !std::isfinite(halves)) {
        limited = true;
        return halves + (halves - whole) / 15;
    }
    return Simpson(f, a, m, depth + 1, limited) + Simpson(f, m, b, depth + 1, limited);
}

}  // namespace Zyvo::Util::Calc
