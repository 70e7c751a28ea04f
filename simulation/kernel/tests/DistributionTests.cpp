/*
 * Tests the numerical distributions in three ways: long seeded runs whose mean and spread are
 * compared with reported and textbook values, scripted draws whose results follow from a formula,
 * and bad parameters or absent streams that must raise particular errors. Stream supplies a
 * freshly seeded generator and Measure reduces a run of samples to its moments. Most tests walk a
 * table whose lambdas build a distribution when its row is reached, so a constructor that throws
 * does so inside the row's own check. The last test covers the factory that turns a name and up to
 * three numbers into a distribution.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/BaseDistributionFactory.hpp"
#include "simulation/kernel/BernoulliDistribution.hpp"
#include "simulation/kernel/BinomialDistribution.hpp"
#include "simulation/kernel/ConstantDistribution.hpp"
#include "simulation/kernel/ExponentialDistribution.hpp"
#include "simulation/kernel/GammaDistribution.hpp"
#include "simulation/kernel/GammaFunction.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/LogNormalDistribution.hpp"
#include "simulation/kernel/NormalDistribution.hpp"
#include "simulation/kernel/PoissonDistribution.hpp"
#include "simulation/kernel/TriangularDistribution.hpp"
#include "simulation/kernel/UniformDistribution.hpp"
#include "simulation/kernel/WeibullDistribution.hpp"
#include "simulation/kernel/tests/ScriptedRNG.hpp"

using namespace Zyvo::Util::Distributions;
using Zyvo::Simulator::Testing::ScriptedRNG;

namespace {

// Each call returns a new generator with the same start, so runs repeat exactly and no case
// depends on how many draws another one took.
std::shared_ptr<IRNG> Stream(std::int64_t seed = 2024) { return std::make_shared<LRNG>("test", seed); }

struct Moments {
    double mean = 0;
    double sd = 0;
};

// Keeps two running sums instead of the samples and uses variance = mean of squares - square of
// mean. Samples 1 and 3 give sums 4 and 10, mean 2 and variance 10 / 2 - 4 = 1. n must be
// positive, as both sums are divided by it.
Moments Measure(IDistribution<>& distribution, int n) {
    double sum = 0, sumSquares = 0;
    for (int i = 0; i < n; ++i) {
        const double x = distribution.sample();
        sum += x;
        sumSquares += x * x;
    }
    const double mean = sum / n;
    // For samples that are equal or nearly so, rounding can leave the difference slightly below
    // zero; without the clamp the root would be NaN and the comparisons would fail.
    return {mean, std::sqrt(std::max(0.0, sumSquares / n - mean * mean))};
}

}  // namespace

// Over 10^6 draws each distribution's sample mean and spread agree with what it reports as Mean and StdDev,
// and with the textbook values.
TEST(Distributions, SampleMomentsMatchOverAMillionDraws) {
    // The expected values are written out independently of the class, so an error shared by Mean()
    // and the sampler is still noticed.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<INumericalDistribution>()> make;
        double mean;
        double sd;
    };
    const double sqrt12 = std::sqrt(12.0);
    // The rows also fix what the parameters mean: exponential takes its mean, gamma's second
    // number is a rate (2.5 / 2 = 1.25), and triangular takes min, mode, max, with mean (0 + 2 +
    // 5) / 3. Gamma appears with a fractional, a whole and a below-one shape, and Poisson on both
    // sides of 200, where its method changes.
    const Case cases[] = {
        {"uniform", [] { return std::make_shared<UniformDistribution>(2, 4, Stream()); }, 3, 2 / sqrt12},
        {"exponential", [] { return std::make_shared<ExponentialDistribution>(2, Stream()); }, 2, 2},
        {"normal", [] { return std::make_shared<NormalDistribution>(3, 2, Stream()); }, 3, 2},
        {"lognormal", [] { return std::make_shared<LogNormalDistribution>(0, 0.5, Stream()); },
         std::exp(0.125), std::sqrt((std::exp(0.25) - 1) * std::exp(0.25))},
        {"gamma fractional", [] { return std::make_shared<GammaDistribution>(2.5, 2, Stream()); }, 1.25,
         std::sqrt(2.5) / 2},
        {"gamma whole", [] { return std::make_shared<GammaDistribution>(3, 1, Stream()); }, 3,
         std::sqrt(3.0)},
        {"gamma below one", [] { return std::make_shared<GammaDistribution>(0.5, 1, Stream()); }, 0.5,
         std::sqrt(0.5)},
        {"weibull", [] { return std::make_shared<WeibullDistribution>(2, 1, Stream()); }, std::sqrt(M_PI) / 2,
         std::sqrt(1 - M_PI / 4)},
        {"triangular", [] { return std::make_shared<TriangularDistribution>(0, 2, 5, Stream()); }, 7.0 / 3,
         std::sqrt((0 + 4 + 25 - 0 - 0 - 10) / 18.0)},
        {"bernoulli", [] { return std::make_shared<BernoulliDistribution>(0.3, Stream()); }, 0.3,
         std::sqrt(0.21)},
        {"binomial", [] { return std::make_shared<BinomialDistribution>(10, 0.4, Stream()); }, 4,
         std::sqrt(2.4)},
        {"poisson small", [] { return std::make_shared<PoissonDistribution>(4, Stream()); }, 4, 2},
        {"poisson large", [] { return std::make_shared<PoissonDistribution>(250, Stream()); }, 250,
         std::sqrt(250.0)},
        {"constant", [] { return std::make_shared<ConstantDistribution>(7); }, 7, 0},
    };
    const int n = 1000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto distribution = c.make();
        // The added 1 keeps the tolerance above zero when the expected value is 0, as for the
        // constant's spread.
        EXPECT_NEAR(distribution->Mean(), c.mean, 1e-9 * (1 + c.mean));
        EXPECT_NEAR(distribution->StdDev(), c.sd, 1e-9 * (1 + c.sd));
        Moments measured = Measure(*distribution, n);
        // A sample mean strays by about sd / sqrt(n), so this allows five such steps: for the
        // Poisson with mean 250, 5 * 15.81 / 1000 = 0.079. The small constant leaves room for
        // rounding when sd is 0.
        EXPECT_NEAR(measured.mean, c.mean, 5 * c.sd / std::sqrt(n) + 1e-12);
        EXPECT_NEAR(measured.sd, c.sd, 0.01 * c.sd + 1e-12);
    }
}

TEST(Distributions, ParameterErrorsCarryTheirTexts) {
    struct Case {
        const char* text;  // what() begins with it
        std::function<void()> make;
    };
    auto s = Stream();
    // Several rows go through a setter on a default object, since a bad value must be refused
    // there as well as in the constructor.
    const Case cases[] = {
        {"Exponential requires mean > 0", [&] { ExponentialDistribution(-1, s); }},
        {"Exponential requires mean > 0", [&] { ExponentialDistribution().SetMean(-0.5); }},
        {"Exponential requires StdDev > 0", [&] { ExponentialDistribution().SetStdDev(-2); }},
        {"Poisson requires mean > 0", [&] { PoissonDistribution(-3, s); }},
        {"Poisson requires StdDev > 0", [&] { PoissonDistribution().SetStdDev(-1); }},
        {"Weibull requires alpha > 0", [&] { WeibullDistribution(-1, 1, s); }},
        {"Weibull requires alpha > 0", [&] { WeibullDistribution(0, 1, s); }},
        {"Gamma funtion requires xx > 0", [] { GammaFunction::lnGamma(0); }},
        {"For Gamma distribution beta  should> 0 , was 0", [&] { GammaDistribution(1, 0, s); }},
        {"Gamma requires alpha > 0", [&] { GammaDistribution(0, 1, s); }},
        {"Specified argument was out of the range of valid values.", [&] { BernoulliDistribution(1.5, s); }},
        {"Binomial requires probability p >= 0", [&] { BinomialDistribution(3, -0.1, s); }},
        {"Binomial requires probability p <= 1", [&] { BinomialDistribution(3, 1.1, s); }},
        {"Binomial requires trials >= 0", [&] { BinomialDistribution(-1, 0.5, s); }},
        {"Binomial requires trials >= 0", [&] { BinomialDistribution().SetTrials(-4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.make();
            // Records a missing error without ending the loop, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const Zyvo::ArgumentOutOfRangeException& error) {
            // Compares the beginning only, because the parameter name and the actual value follow
            // the text.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.text)) << error.what();
        }
    }
    // The table's first row already requires this call to throw; here the complete message is
    // pinned, with the parameter name and the value after the line break.
    try {
        ExponentialDistribution(-1, s);
    } catch (const Zyvo::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "Mean");
        EXPECT_EQ(std::string(error.what()),
                  "Exponential requires mean > 0 (Parameter 'Mean')\nActual value was -1.");
    }
    try {
        // The mode is the middle argument, and 1.5 lies above the maximum of 1. The message
        // carries all three numbers.
        TriangularDistribution(0, 1.5, 1, s);
        ADD_FAILURE() << "no error";
    } catch (const Zyvo::ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "The mode : 1.5 in Triangular Distribution should be between min 0 and theMax 1");
    }
    EXPECT_NO_THROW(TriangularDistribution(0, 0, 1, s));  // the mode may sit on either end
    EXPECT_NO_THROW(TriangularDistribution(0, 1, 1, s));
    // A mean of exactly 0 is accepted by both, while the negative means in the table are refused.
    EXPECT_NO_THROW(PoissonDistribution(0, s));
    EXPECT_NO_THROW(ExponentialDistribution(0, s));
}

TEST(Distributions, DrawingWithoutAStreamIsAClearError) {
    NormalDistribution normal;  // has no stream of its own
    EXPECT_THROW(normal.sample(), Zyvo::InvalidOperationException);
    // The failed draw does not spoil the object: it works once it is given a stream.
    normal.SetStream(Stream());
    EXPECT_NO_THROW(normal.sample());

    // Weibull gets explicit arguments here, as its default constructor prints a line to standard
    // output.
    std::vector<std::shared_ptr<IDistribution<>>> all = {
        std::make_shared<UniformDistribution>(),
        std::make_shared<ExponentialDistribution>(),
        std::make_shared<LogNormalDistribution>(),
        std::make_shared<GammaDistribution>(),
        std::make_shared<TriangularDistribution>(),
        std::make_shared<BernoulliDistribution>(),
        std::make_shared<BinomialDistribution>(),
        std::make_shared<PoissonDistribution>(),
        std::make_shared<WeibullDistribution>(0.7, 1, Stream()),
    };
    for (auto& distribution : all) {
        // Default-built distributions can bring their own stream, so it has to be taken away
        // first. Setting null is not itself an error; the next draw is.
        distribution->SetStream(nullptr);
        try {
            distribution->sample();
            ADD_FAILURE() << "no error";
        } catch (const Zyvo::InvalidOperationException& error) {
            EXPECT_TRUE(std::string(error.what()).find("has no stream to draw from") != std::string::npos);
        }
    }
    ConstantDistribution constant(4);  // draws nothing, so it needs no stream
    EXPECT_EQ(constant.sample(), 4);
}

TEST(Distributions, SetStreamReachesTheInnerSamplers) {
    // The two scripts answer 0.1 and 0.9, on opposite sides of the 0.5 threshold, so a result
    // shows which stream was read.
    auto first = std::make_shared<ScriptedRNG>(std::vector<double>{0.1});
    auto second = std::make_shared<ScriptedRNG>(std::vector<double>{0.9});
    BernoulliDistribution bernoulli(0.5, first);
    BinomialDistribution binomial(4, 0.5, first);
    PoissonDistribution poisson(1, first);
    WeibullDistribution weibull(1, 1, first);
    LogNormalDistribution lognormal(0, 1, first);
    EXPECT_EQ(bernoulli.sample(), 0);
    bernoulli.SetStream(second);
    binomial.SetStream(second);
    poisson.SetStream(second);
    weibull.SetStream(second);
    lognormal.SetStream(second);
    // The first stream has already been drawn from, so the count is noted after the switch and
    // must stay the same from here on.
    const std::size_t before = first->taken;
    EXPECT_EQ(bernoulli.sample(), 1);
    // Each of the four trials sees 0.9 and succeeds; one still reading the old stream would see
    // 0.1 and lower the sum.
    EXPECT_EQ(binomial.sample(), 4);
    poisson.sample();
    // With both parameters 1 the Weibull reduces to -ln(u), which is about 0.105 for u = 0.9.
    EXPECT_NEAR(weibull.sample(), -std::log(0.9), 1e-15);
    lognormal.sample();
    EXPECT_EQ(first->taken, before);
    // One draw for Bernoulli, four for the binomial's trials and at least one for each of the
    // other three make eight or more.
    EXPECT_GT(second->taken, 7u);
}

TEST(Distributions, SamplersAtTheirEdges) {
    // Bernoulli p = 0.3 answers 1 exactly when the draw is at least 0.7.
    auto draws = std::make_shared<ScriptedRNG>(std::vector<double>{0.69999, 0.7, 0.99, 0.0001});
    BernoulliDistribution bernoulli(0.3, draws);
    EXPECT_EQ(bernoulli.discreteSample(), 0);
    EXPECT_EQ(bernoulli.discreteSample(), 1);
    EXPECT_EQ(bernoulli.discreteSample(), 1);
    EXPECT_EQ(bernoulli.discreteSample(), 0);

    // Poisson: mean 0 is always 0; below 200 it multiplies uniforms (about mean + 1 draws), from 200 on it
    // rejects (a few draws).
    PoissonDistribution zero(0, Stream());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(zero.sample(), 0);
    auto counting = std::make_shared<LRNG>("count", 7);
    // Passes draws on from a real generator and counts them, which reveals the method Poisson uses
    // without looking inside it. inner must be set before the first draw.
    struct Counter : IRNG {
        std::shared_ptr<IRNG> inner;
        std::size_t taken = 0;
        std::string Name() const override { return "counter"; }
        void SetName(std::string) override {}
        double random() override {
            ++taken;
            return inner->random();
        }
    };
    auto counter = std::make_shared<Counter>();
    counter->inner = counting;
    PoissonDistribution below(199.9, counter);
    for (int i = 0; i < 100; ++i) below.sample();
    // At about 201 draws per sample, 100 samples take some 20,000, well above this floor of
    // 15,000. The ceiling of 2,000 below is far lower, so one method could not meet both bounds.
    EXPECT_GT(counter->taken, 100u * 150u);
    // Starts the second count from zero while the generator simply carries on.
    counter->taken = 0;
    PoissonDistribution at(200, counter);
    for (int i = 0; i < 100; ++i) at.sample();
    EXPECT_LT(counter->taken, 100u * 20u);

    // Exponential and triangular follow their formulas draw for draw.
    auto fixed = std::make_shared<ScriptedRNG>(std::vector<double>{0.25});
    EXPECT_DOUBLE_EQ(ExponentialDistribution(2, fixed).sample(), -2 * std::log(0.25));
    // The mode sits at (2 - 0) / 4 = 0.5 of the range, so a draw of 0.25 falls on the rising side,
    // where the result is 0 + sqrt(0.25 * 4 * 2), about 1.414.
    EXPECT_DOUBLE_EQ(TriangularDistribution(0, 2, 4, fixed).sample(), 4 * std::sqrt(0.25 * 0.5));
    EXPECT_DOUBLE_EQ(UniformDistribution(10, 20, fixed).sample(), 12.5);

    // A whole-number gamma is a sum of exponentials: two draws for the empty fraction, then one per unit.
    auto halves = std::make_shared<ScriptedRNG>(std::vector<double>{0.3, 0.3, 0.5, 0.5});
    // Shape 2 adds -ln(0.5) twice and divides by the rate 4, giving about 0.347. The two draws of
    // 0.3 leave no trace in the value, so the count below is what shows that they were taken.
    EXPECT_DOUBLE_EQ(GammaDistribution(2, 4, halves).sample(), -2 * std::log(0.5) / 4);
    EXPECT_EQ(halves->taken, 4u);
}

TEST(Distributions, DefaultsAndTheGammaFunction) {
    UniformDistribution uniform;
    // Compared exactly, not within a tolerance: 1 / sqrt(12) for the range 0 to 1.
    EXPECT_EQ(uniform.StdDev(), 0.2886751345948129);
    EXPECT_EQ(uniform.Mean(), 0.5);
    TriangularDistribution triangular;
    // For 0, 0.5, 1 the variance is (0 + 0.25 + 1 - 0 - 0 - 0.5) / 18 = 0.0417, whose root is this
    // value.
    EXPECT_EQ(triangular.StdDev(), 0.2041241452319315);
    EXPECT_EQ(triangular.Mode(), 0.5);
    BinomialDistribution binomial;
    EXPECT_EQ(binomial.Trials(), 1);
    EXPECT_EQ(binomial.Mean(), 0.5);
    NormalDistribution normal;
    normal.SetStdDev(3);
    EXPECT_EQ(normal.variance(), 9);
    GammaDistribution gamma;
    EXPECT_EQ(gamma.Alpha(), 1);
    EXPECT_EQ(gamma.Beta(), 1);
    LogNormalDistribution lognormal;
    EXPECT_EQ(lognormal.Mu(), 0);
    EXPECT_EQ(lognormal.Sigma(), 1);
    PoissonDistribution poisson;
    // A Poisson's variance equals its mean, so setting the spread to 3 sets the mean to 3 * 3 = 9;
    // an exponential's spread equals its mean, so 5 stays 5 below.
    poisson.SetStdDev(3);
    EXPECT_EQ(poisson.Mean(), 9);
    ExponentialDistribution exponential;
    exponential.SetStdDev(5);
    EXPECT_EQ(exponential.Mean(), 5);

    // Defaults draw from their own default Lehmer stream, so two of a kind agree.
    GammaDistribution gamma2;
    LogNormalDistribution lognormal2;
    // The pairs agree only if they start in step, so gamma and lognormal must not be sampled
    // before this loop.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(gamma.sample(), gamma2.sample());
        EXPECT_EQ(lognormal.sample(), lognormal2.sample());
    }

    // Capturing has to begin before the object is built, since the constructor does the printing,
    // and lasts until the captured text is fetched.
    testing::internal::CaptureStdout();
    WeibullDistribution weibull;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Weibulldist met alpha = 0.5 and beta = 1 has mean 2 times gama(2) = " +
                  Zyvo::ToText(weibull.Mean()) + "\n");
    // The mean is Γ(1 + 1 / 0.5) = Γ(3) = 2, and the spread below uses Γ(1 + 2 / 0.5) = Γ(5) = 24.
    EXPECT_NEAR(weibull.Mean(), 2, 1e-12);
    EXPECT_NEAR(weibull.StdDev(), std::sqrt(24.0 - 4.0), 1e-9);  // beta*sqrt(Γ(5) - Γ(3)²)

    EXPECT_NEAR(GammaFunction::Gamma(5), 24, 1e-9);
    EXPECT_NEAR(GammaFunction::Gamma(0.5), std::sqrt(M_PI), 1e-12);
    EXPECT_NEAR(GammaFunction::lnGamma(100), std::lgamma(100.0), 1e-9);
    // Poisson has a log-gamma function of its own, so it is checked apart from GammaFunction.
    EXPECT_NEAR(PoissonDistribution::gammln(10), std::lgamma(10.0), 1e-9);
}

TEST(BaseDistributionFactory, MakesByNamePrefix) {
    auto s = std::make_shared<LRNG>("factory", 99);
    BaseDistributionFactory factory(s);
    auto uniform = std::dynamic_pointer_cast<UniformDistribution>(factory.create("uniform", 2, 4));
    // The cast yields null for a wrong type, so the test must stop here before the pointer is
    // used.
    ASSERT_TRUE(uniform);
    EXPECT_EQ(uniform->Mean(), 3);
    EXPECT_EQ(uniform->StdDev(), 2 / UniformDistribution::sqrt12);
    EXPECT_EQ(uniform->Stream(), s);
    // A second generator with the same seed predicts the factory stream's first draw. This holds
    // only while nothing has drawn from s before, so creating the distribution must not use up a
    // draw.
    LRNG twin("twin", 99);
    EXPECT_EQ(uniform->sample(), 2 + 2 * twin.random());

    struct Case {
        std::function<std::shared_ptr<IDistribution<>>()> make;
        std::function<bool(const std::shared_ptr<IDistribution<>>&)> is;
    };
    // The argument is a null pointer passed for its type alone: element_type names the class to
    // cast to, and the returned check tells whether an object is of that class.
    auto is = [](auto typed) {
        return [](const std::shared_ptr<IDistribution<>>& d) {
            return std::dynamic_pointer_cast<typename decltype(typed)::element_type>(d) != nullptr;
        };
    };
    // Names match in either case as written here, and "NormalDist" matches by its beginning. Extra
    // numbers are tolerated, as for "normal" with three, and a call without arguments gives a
    // uniform distribution.
    const Case cases[] = {
        {[&] { return factory.create("Triangular", 0, 1, 2); },
         is(std::shared_ptr<TriangularDistribution>())},
        {[&] { return factory.create("normal", 0, 1, 2); }, is(std::shared_ptr<NormalDistribution>())},
        {[&] { return factory.create("NormalDist", 0, 1); }, is(std::shared_ptr<NormalDistribution>())},
        {[&] { return factory.create("Weibull", 1, 1); }, is(std::shared_ptr<WeibullDistribution>())},
        {[&] { return factory.create("lognormal", 0, 1); }, is(std::shared_ptr<LogNormalDistribution>())},
        {[&] { return factory.create("Gamma", 2, 1); }, is(std::shared_ptr<GammaDistribution>())},
        {[&] { return factory.create("exponential", 3, 9); }, is(std::shared_ptr<ExponentialDistribution>())},
        {[&] { return factory.create("Constant", 3); }, is(std::shared_ptr<ConstantDistribution>())},
        {[&] { return factory.create(); }, is(std::shared_ptr<UniformDistribution>())},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.is(c.make()));
    // A constant draws nothing and gets no stream, and the argument-free create() does not hand
    // out the factory's stream either.
    EXPECT_EQ(factory.create("Constant", 3)->Stream(), nullptr);
    EXPECT_NE(factory.create()->Stream(), s);
    // The first number is the mean; the 9 has no influence on it.
    EXPECT_EQ(std::dynamic_pointer_cast<ExponentialDistribution>(factory.create("exponential", 3, 9))->Mean(),
              3);

    try {
        // A name the factory does not match is refused, not replaced by a default, and it follows
        // the text directly, with no blank between.
        factory.create("poisson", 3);
        ADD_FAILURE() << "no error";
    } catch (const Zyvo::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Missing parameter or Unknown distributionpoisson");
    }
}
