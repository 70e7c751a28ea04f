/*
 * Advances a Lehmer stream by one state for each random call. A new seed is stored first and
 * checked afterwards, so one out of range is reported but used.
 */
#include "simulation/kernel/LRNG.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Util::Distributions {

LRNG::LRNG() : name("Default Lehmer Random Number Generator"), seed(defaultseed) {}

LRNG::LRNG(std::string name_, std::int64_t seed_) : name(std::move(name_)), seed(seed_) { WarnOutOfRange(); }

void LRNG::SetSeed(std::int64_t value) {
    seed = value;
    WarnOutOfRange();
}

void LRNG::WarnOutOfRange() const {
    if (seed >= 1 && seed < modulus) return;
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment()) {
        environment->ErrorLog("LRNG " + name + ": seed " + ToText(seed) + " lies outside 1.." +
                              ToText(modulus - 1) + ", the stream does not draw uniformly");
    }
}

double LRNG::random() {
    // Q is 44488 and R is 3399. Seed 1 gives 48271; seed 44488 gives 0 - 3399, which the next line
    // lifts to 2147480248.
    std::int64_t t = multiplier * (seed % Q) - (seed / Q) * R;
    if (t <= 0) t += modulus;
    seed = t;
    return static_cast<double>(t) / static_cast<double>(modulus);
}

}  // namespace Zyvo::Util::Distributions
