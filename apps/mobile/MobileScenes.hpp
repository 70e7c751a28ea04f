#pragma once

namespace Zyvo::Mobile {

// The mobile player scene (build index 1): UI controller with its loading screen, the touch camera rig and
// the AR rig with the MobileController that swaps them (and its joystick), the mobile menu with the AR
// button, the mobile interaction manager, the networked player blueprint "MobilePlayer". Both take their
// instance on the Android platform without a headset display.
void BuildPlayerScene();

// Touch input on and a device that supports AR, for a run on the Android platform.
void ConnectDevices();

}  // namespace Zyvo::Mobile
