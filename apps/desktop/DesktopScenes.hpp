#pragma once

namespace Zyvo::Desktop {

// The desktop player scene (build index 1): UI controller with its loading screen, the desktop menu (with the
// spectator buttons of a standalone player), the desktop interaction manager and camera rig, the networked
// player blueprint "DesktopPlayer".
void BuildPlayerScene();

}  // namespace Zyvo::Desktop
