#pragma once

#include <cstdint>
#include <string>

namespace Zyvo::Desktop {

struct DesktopOptions {
    std::string roomHost = "127.0.0.1";
    std::uint16_t roomPort = 7070;
    // Straight into the room on this device, without the room service.
    bool offline = false;
};

// Lists the desktop front end's two scenes with the engine: the start-up scene (build index 0: portal
// session, session folders and job conversation, room and voice managers, the recorder's remote control and
// the session initializer) and the player scene (build index 1: UI controller with its loading screen,
// desktop interaction manager and camera rig; the networked player blueprint).
void RegisterScenes(const DesktopOptions& options);

}  // namespace Zyvo::Desktop
