/*
 * Checks the edge cases of the small numeric helpers: comparison within a tolerance, integer and
 * floating-point calculators, and numerically approximated Fresnel integrals. The integer cases go
 * through the ICalculator interface, the floating-point ones call the concrete classes. The
 * unbounded integral also needs a ScopedCapture, since giving up is reported in the log and not by
 * an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulation/flow/ApproxFresnelIntegral.hpp"
#include "simulation/flow/ICalculator.hpp"
#include "simulation/flow/IntCalculator.hpp"
#include "simulation/flow/MathHelper.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using Zyvo::Simulator::Mathematics::MathHelper;
using namespace Zyvo::Util::Calc;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

// 1.0, 1.5, 2.0 and 0.5 are exact in binary, so the difference equals the tolerance without
// rounding and really tests the inclusive bound. A negative tolerance refuses even equal values.
TEST(MathHelperTest, ToleranceBoundsAreInclusiveAndNaNNeverMatches) {
    struct Case {
        double a, b, tol;
        bool expected;
    } cases[] = {
        {1.0, 1.5, 0.5, true},   {2.0, 1.5, 0.5, true},  {2.0000001, 1.5, 0.5, false}, {1.5, 1.5, 0, true},
        {1.5, 1.5, -0.1, false}, {NaN, 1.5, 0.5, false}, {1.5, NaN, 0.5, false},       {1.5, 1.5, NaN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::EqualsWithinTolerance(c.a, c.b, c.tol), c.expected)
            << c.a << " " << c.b << " " << c.tol;
    }
}

TEST(IntCalculatorTest, WrapsAndNeverTraps) {
    IntCalculator calc;
    const ICalculator<std::int32_t>& any = calc;
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(any.Divide(7, -2), -3);
    EXPECT_EQ(any.Divide(7, 0), 0);
    // The true quotient is 2147483648, one more than max; a plain C++ division would be undefined
    // here, so the calculator has to handle this pair itself.
    EXPECT_EQ(any.Divide(min, -1), min);
    EXPECT_EQ(any.Add(max, 1), min);
    EXPECT_EQ(any.Subtract(min, 1), max);
    // Twice max is 4294967294, which is -2 modulo 2^32.
    EXPECT_EQ(any.Multiply(max, 2), -2);
    EXPECT_TRUE(any.GreaterThanOrEqual(3, 3));
    EXPECT_FALSE(any.SmallerThan(3, 3));
}

TEST(FloatingCalculatorTest, IeeeDivisionAndComparison) {
    FloatCalculator f;
    DoubleCalculator d;
    EXPECT_TRUE(std::isinf(f.Divide(1.0f, 0.0f)));
    EXPECT_TRUE(std::isnan(d.Divide(0.0, 0.0)));
    EXPECT_FALSE(f.Equal(std::nanf(""), std::nanf("")));
    // The sum is 0.30000000000000004 as a double, which shows that Equal has no tolerance.
    EXPECT_FALSE(d.Equal(0.1 + 0.2, 0.3));
    EXPECT_TRUE(d.SmallerThanOrEqual(1, 1));
    EXPECT_EQ(d.Subtract(5, 3), 2);
}

TEST(ApproxFresnelIntegralTest, KnownValuesEmptyIntervalsAndSwappedBounds) {
    ApproxFresnelIntegral fresnel;
    EXPECT_EQ(fresnel.ApproxFresnelCos(0.7, 0.7), 0);
    EXPECT_EQ(fresnel.ApproxFresnelSin(0.7, 0.7), 0);
    // These are the integrals of cos(x²) and sin(x²) themselves, without the factor pi/2 that some
    // definitions put into the argument.
    EXPECT_NEAR(fresnel.ApproxFresnelCos(0, 1), 0.904524, 1e-6);
    EXPECT_NEAR(fresnel.ApproxFresnelSin(0, 1), 0.310268, 1e-6);
    EXPECT_NEAR(fresnel.ApproxFresnelCos(1, 0), -fresnel.ApproxFresnelCos(0, 1), 1e-12);
    EXPECT_NEAR(fresnel.ApproxFresnelSin(2, -1), -fresnel.ApproxFresnelSin(-1, 2), 1e-12);
}

TEST(ApproxFresnelIntegralTest, UnboundedInputsStopAtTheDepthLimit) {
    Zyvo::Simulator::Testing::ScopedCapture capture;
    ApproxFresnelIntegral fresnel;
    double result = fresnel.ApproxFresnelCos(0, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(std::isfinite(result));
    EXPECT_TRUE(capture->ContainsPrefix("Log", "ApproxFresnelIntegral: depth limit reached"));
    // A wide interval where x² oscillates fast still ends with a finite value.
    EXPECT_TRUE(std::isfinite(fresnel.ApproxFresnelSin(0, 500)));
}
