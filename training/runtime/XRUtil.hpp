#pragma once

#include <vector>

#include "platform/xr/InputDevice.hpp"

namespace Zyvo::Training {

// Haptic impulses on the XR controllers.
class XRUtil {
public:
    // The held-in-hand devices of that side.
    static void RumbleLeftController(float amplitude, float duration);
    static void RumbleRightController(float amplitude, float duration);
    static void RumbleBothControllers(float amplitude, float duration);
    // An impulse on channel 0 of every device that supports impulses.
    static void RumbleXRDevices(const std::vector<Platform::Xr::InputDevice>& devices, float amplitude,
                                float duration);
    static void StopRumbleControllers();
    static void StopRumbleXRDevices(const std::vector<Platform::Xr::InputDevice>& devices);
};

}  // namespace Zyvo::Training
