#pragma once

#include "apps/common/InputScript.hpp"

namespace Zyvo::Hololens {

// The HoloLens player scene (build index 1): the mixed-reality playspace with the tracked camera and its
// references, the HoloLens UI controller with its loading screen and its menu, the spatial interaction
// manager and the networked player blueprint "HololensPlayer". The menu is a panel ahead of the wearer that
// the cursor's air tap and the hands' index fingertips work.
void BuildPlayerScene();

// A running headset display and its tracked head, and the two tracked hands, each posed at its index
// fingertip (a script poses them; they have nothing to press).
FrontEnd::Controllers ConnectDevices();

}  // namespace Zyvo::Hololens
