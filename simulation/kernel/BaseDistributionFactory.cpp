/*
 * Turns a name and its numbers into a distribution by falling through the overloads: each tests
 * the names that use its count of numbers and passes what is left to the overload with one number
 * fewer. Surplus numbers are dropped on the way, and only the one-number overload rejects a name.
 * SetRNG changes the stream just for distributions made afterwards, since each one is given the
 * stream held at that moment.
 */
#include "simulation/kernel/BaseDistributionFactory.hpp"

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "simulation/kernel/ConstantDistribution.hpp"
#include "simulation/kernel/ExponentialDistribution.hpp"
#include "simulation/kernel/GammaDistribution.hpp"
#include "simulation/kernel/LogNormalDistribution.hpp"
#include "simulation/kernel/NormalDistribution.hpp"
#include "simulation/kernel/TriangularDistribution.hpp"
#include "simulation/kernel/UniformDistribution.hpp"
#include "simulation/kernel/WeibullDistribution.hpp"

namespace Zyvo::Util::Distributions {

namespace {
// The match is case-sensitive, so callers pass the upper-cased name.
bool Named(const std::string& upper, std::string_view prefix) { return upper.starts_with(prefix); }
}  // namespace

std::shared_ptr<IDistribution<>> BaseDistributionFactory::create() {
    return std::make_shared<UniformDistribution>();
}

std::shared_ptr<IDistribution<>> BaseDistributionFactory::create(const std::string& name, double p1,
                                                                 double p2, double p3) {
    if (Named(ToUpperInvariant(name), "TRIANG"))
        return std::make_shared<TriangularDistribution>(p1, p2, p3, _rng);
    return create(name, p1, p2);
}

std::shared_ptr<IDistribution<>> BaseDistributionFactory::create(const std::string& name, double p1,
                                                                 double p2) {
    const std::string upper = ToUpperInvariant(name);
    if (Named(upper, "NORMAL")) return std::make_shared<NormalDistribution>(p1, p2, _rng);
    if (Named(upper, "WEIBUL")) return std::make_shared<WeibullDistribution>(p1, p2, _rng);
    // The comparison starts at the front of the name, so "LOGNORMAL" fails the NORMAL test above
    // and the order of these tests is free.
    if (Named(upper, "LOGNORMAL")) return std::make_shared<LogNormalDistribution>(p1, p2, _rng);
    if (Named(upper, "GAMMA")) return std::make_shared<GammaDistribution>(p1, p2, _rng);
    if (Named(upper, "UNIFORM")) return std::make_shared<UniformDistribution>(p1, p2, _rng);
    return create(name, p1);
}

std::shared_ptr<IDistribution<>> BaseDistributionFactory::create(const std::string& name, double p1) {
    const std::string upper = ToUpperInvariant(name);
    if (Named(upper, "EXPONENTIAL")) return std::make_shared<ExponentialDistribution>(p1, _rng);
    if (Named(upper, "CONSTANT")) return std::make_shared<ConstantDistribution>(p1);
    // Known names with too few numbers end here too: create("normal", 3) throws, because NORMAL is
    // tested only where two numbers are given.
    throw ArgumentException("Missing parameter or Unknown distribution" + name);
}

}  // namespace Zyvo::Util::Distributions
