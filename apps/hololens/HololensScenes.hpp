#pragma once

namespace Zyvo::Hololens {

// The HoloLens player scene (build index 1): the mixed-reality playspace with the tracked camera and its
// references, the HoloLens UI controller with its loading screen and its menu, the spatial interaction
// manager and the networked player blueprint "HololensPlayer".
void BuildPlayerScene();

// A running headset display and its tracked head.
void ConnectDevices();

}  // namespace Zyvo::Hololens
