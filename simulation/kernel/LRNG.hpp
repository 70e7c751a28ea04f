#pragma once

#include <cstdint>
#include <string>

#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Util::Distributions {

// The library's reproducible stream: the minimal standard Lehmer generator with multiplier 48271 (the same
// sequence as std::minstd_rand), computed with Schrage's decomposition so no product leaves 64-bit range.
class LRNG : public IRNG {
public:
    static constexpr std::int64_t modulus = 2147483647;
    static constexpr std::int64_t multiplier = 48271;
    static constexpr std::int64_t defaultseed = 123456789;

    LRNG();
    // A seed outside 1 .. modulus - 1 is taken as given but logged: 0 and modulus degenerate to a constant.
    LRNG(std::string name, std::int64_t seed);

    std::int64_t Seed() const { return seed; }
    void SetSeed(std::int64_t value);
    std::string Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }

    // The next state divided by the modulus: strictly between 0 and 1 for a seed in range.
    double random() override;

private:
    void WarnOutOfRange() const;

    std::string name;
    std::int64_t seed;
    std::int64_t Q = modulus / multiplier;
    std::int64_t R = modulus % multiplier;
};

}  // namespace Zyvo::Util::Distributions
