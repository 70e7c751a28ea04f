/*
 * Stateless scalar helpers that build on one another: Lerp and SmoothStep limit t through Clamp01,
 * and the angle functions reduce to Repeat. Callers must pass Repeat a nonzero length and Clamp a
 * min no greater than max. A NaN value passes through Clamp, because both comparisons are false.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Zyvo::Engine {

// Scalar helpers in the engine's single precision; angles in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive denormal float, not the rounding step near 1, so it is far too small
    // for a general tolerance.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value) {
        // Equal ends would divide by zero, so they give 0.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Returns the target itself once within reach, so repeated calls settle without overshooting.
    // A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        // The floor makes negative input wrap upwards: for t = -30 and length 360 it is -1, giving
        // 330. The clamp trims rounding error.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Rises and falls over a period of twice the length: t = 5 with length 3 gives 3 - |5 - 3| =
    // 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static bool Approximately(float a, float b) {
        // The tolerance scales with the larger magnitude. The Epsilon term keeps it above zero,
        // otherwise two zeros would fail the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

// Culture-invariant text of a float with a fixed number of decimals ("0.50").
std::string FixedText(float value, int decimals);

}  // namespace Zyvo::Engine
