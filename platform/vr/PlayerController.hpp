#pragma once

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Platform::Vr {

// The player rig's controller: its transform is the rig on the floor (its height is the floor height), and
// teleports stamp the time at which they moved it.
class PlayerController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PlayerController, Engine::SceneBehaviour)
public:
    PlayerController() = default;

    // Scaled engine time of the last teleport; negative before the first.
    float lastTeleportTime = -1;
};

}  // namespace Zyvo::Platform::Vr
