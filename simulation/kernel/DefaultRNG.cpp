/*
 * Draws from a 64-bit generator, seeded by clock and random device or by a given number, and
 * scales the result to a double.
 */
#include "simulation/kernel/DefaultRNG.hpp"

#include <chrono>

namespace Zyvo::Util::Distributions {

DefaultRNG::DefaultRNG()
    : ran(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
          std::random_device{}()),
      name(DefaultName) {}

// The unsigned step keeps a negative seed to 32 bits: -1 becomes 4294967295.
DefaultRNG::DefaultRNG(std::int32_t seed)
    : ran(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))), name(DefaultName) {}

double DefaultRNG::random() {
    for (;;) {
        // 53 random bits give every double of the form k / 2^53.
        double u = static_cast<double>(ran() >> 11) * 0x1.0p-53;
        if (u > 0.0) return u;
    }
}

}  // namespace Zyvo::Util::Distributions
