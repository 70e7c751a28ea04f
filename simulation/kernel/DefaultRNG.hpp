#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Util::Distributions {

// The context's stream: a 64-bit Mersenne twister. Equal seeds give equal sequences.
class DefaultRNG : public IRNG {
public:
    static constexpr const char* DefaultName = "DefaultRNG (platform pseudo-random number generator)";

    // Seeded from the clock.
    DefaultRNG();
    explicit DefaultRNG(std::int32_t seed);

    std::string Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }
    // Uniform in the open interval (0, 1): zero is never returned, so -ln(u) stays finite downstream.
    double random() override;

private:
    std::mt19937_64 ran;
    std::string name;
};

}  // namespace Zyvo::Util::Distributions
