#pragma once

#include <cstdint>

#include "engine/Color.hpp"

namespace Zyvo::Engine {

// The engine's process-wide random numbers (main thread), seeded from the clock unless InitState fixes them.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1].
    static float value();
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [min, max) (min when max <= min).
    static int Range(int min, int max);
    // Hue, saturation and value each uniform in their ranges (all of [0, 1] by default); alpha 1.
    static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0,
                          float saturationMax = 1, float valueMin = 0, float valueMax = 1);
};

}  // namespace Zyvo::Engine
