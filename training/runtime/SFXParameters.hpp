#pragma once

#include <string>

#include "engine/Vector3.hpp"

namespace Zyvo::Training {

// One playback of a sound effect. Shared by reference: the sound manager keeps the caller's record bound to
// the source that plays it.
class SFXParameters {
public:
    // Set to the cooldown when played, then lowered by the frame time while its source plays.
    float ElapsedTime = 0;
    float Pitch = 1;
    float Volume = 1;
    // 0 = 2D, 1 = fully positional.
    float SpacialBlend = 1;
    Engine::Vector3 Position;
    bool loop = false;
    std::string ID;
};

}  // namespace Zyvo::Training
