#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zyvo::FrontEnd {

struct RoomOptions {
    std::string roomHost = "127.0.0.1";
    std::uint16_t roomPort = 7070;
    // Straight into the room on this device, without the room service.
    bool offline = false;
    // The broker of a work session's step notices, and its authority and revocation list; empty for the
    // stored settings.
    std::string mqttHost;
    int mqttPort = 8883;
    std::string mqttCaFile;
    std::string mqttCrlFile;
};

// Lists a front end's two scenes with the engine: the start-up scene every front end shares (build index 0:
// settings, portal session, session folders and job conversation, the environment bundles and the environment
// manager, room and voice managers, the recorder's remote control, the room's interaction manager, the review
// tools with the cross-section and camera-tool blueprints, the session initializer with the job-system
// blueprint, and the pieces on show round the model), the front end's own player scene (build index 1), built
// by `buildPlayer`, and the built-in environments "Env_Showroom" (the one loaded on joining) and
// "Env_Conference Room", each with its lights and its tiled floor, which has a collider and is the players'
// area.
void RegisterScenes(const RoomOptions& options, std::function<void()> buildPlayer);

}  // namespace Zyvo::FrontEnd
