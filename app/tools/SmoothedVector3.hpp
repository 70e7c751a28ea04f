#pragma once

#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// A first-order low-pass filter of pen positions: each step closes dt / (dt + delay) of the gap.
struct SmoothedVector3 {
    Engine::Vector3 value;
    float delay = 0;
    bool reset = true;

    SmoothedVector3() = default;
    explicit SmoothedVector3(float delaySeconds) : delay(delaySeconds) {}

    // The first step after a reset, or a step without time, jumps to the input.
    Engine::Vector3 Update(Engine::Vector3 input, float deltaTime) {
        if (deltaTime <= 0 || reset) {
            value = input;
            reset = false;
            return input;
        }
        float k = delay / deltaTime;
        float blend = 1 - k / (k + 1);
        blend = blend < 0 ? 0 : (blend > 1 ? 1 : blend);
        value = value + (input - value) * blend;
        return value;
    }
    void SetBlend(float blend, float deltaTime) { delay = blend * deltaTime / (1 - blend); }
};

}  // namespace Zyvo::Tools
