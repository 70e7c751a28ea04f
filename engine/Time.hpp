#pragma once

#include <cstdint>

namespace Zyvo::Engine {

// The running engine's clock. Inside FixedUpdate, deltaTime is the fixed step and time the fixed time.
class Time {
public:
    // Scaled seconds of this frame (capped by maximumDeltaTime).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Throws ArgumentOutOfRangeException for a step that is not positive.
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Scaled seconds since start-up.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float timeScale();
    // Throws ArgumentOutOfRangeException for a negative scale.
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
    // Scaled seconds since the last single scene load.
    static float timeSinceLevelLoad();
    // Frames begun so far; 1 during the first frame.
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace Zyvo::Engine
