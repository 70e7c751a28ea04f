/*
 * All draws come from one Mersenne Twister, created on first use, so after InitState the same
 * calls give the same results.
 */
#include "engine/Random.hpp"

#include <chrono>
#include <random>

namespace Zyvo::Engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::value() {
    // The distribution leaves out its upper bound, so the bound is the next float above 1 to let 1
    // itself come up.
    return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(Generator());
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // Returning here also keeps max - 1 from overflowing, and draws nothing from the generator.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    // Separate declarations fix the draw order as h, s, v; as call arguments their order would be
    // unspecified, and one seed could give different colours.
    const float h = Range(hueMin, hueMax), s = Range(saturationMin, saturationMax),
                v = Range(valueMin, valueMax);
    return Color::HSVToRGB(h, s, v);
}

}  // namespace Zyvo::Engine
