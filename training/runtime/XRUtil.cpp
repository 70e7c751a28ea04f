/*
 * Turns a side into the XR devices that match it, then sends or stops haptics on those that report
 * impulse support. The devices are queried anew on each call and nothing is kept between calls, so
 * callers need no set-up and hold no device list.
 */
#include "training/runtime/XRUtil.hpp"

#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Training {

using Platform::Xr::InputDevice;
using Platform::Xr::InputDeviceCharacteristics;

namespace {

std::vector<InputDevice> Devices(InputDeviceCharacteristics characteristics) {
    std::vector<InputDevice> devices;
    Platform::Xr::InputDevices::GetDevicesWithCharacteristics(characteristics, devices);
    return devices;
}

// False both when the capability query fails and when it succeeds without impulse support; the
// flag is read only after a successful query.
bool SupportsImpulse(const InputDevice& device) {
    Platform::Xr::HapticCapabilities capabilities;
    return device.TryGetHapticCapabilities(capabilities) && capabilities.supportsImpulse;
}

}  // namespace

void XRUtil::RumbleLeftController(float amplitude, float duration) {
    RumbleXRDevices(Devices(InputDeviceCharacteristics::Left | InputDeviceCharacteristics::HeldInHand),
                    amplitude, duration);
}

void XRUtil::RumbleRightController(float amplitude, float duration) {
    RumbleXRDevices(Devices(InputDeviceCharacteristics::Right | InputDeviceCharacteristics::HeldInHand),
                    amplitude, duration);
}

void XRUtil::RumbleBothControllers(float amplitude, float duration) {
    RumbleLeftController(amplitude, duration);
    RumbleRightController(amplitude, duration);
}

void XRUtil::RumbleXRDevices(const std::vector<InputDevice>& devices, float amplitude, float duration) {
    for (const InputDevice& device : devices) {
        if (SupportsImpulse(device)) device.SendHapticImpulse(0, amplitude, duration);
    }
}

// Asks for the side alone, without HeldInHand, so the stop also covers devices of that side which
// the rumble calls don't select.
void XRUtil::StopRumbleControllers() {
    StopRumbleXRDevices(Devices(InputDeviceCharacteristics::Left));
    StopRumbleXRDevices(Devices(InputDeviceCharacteristics::Right));
}

void XRUtil::StopRumbleXRDevices(const std::vector<InputDevice>& devices) {
    for (const InputDevice& device : devices) {
        if (SupportsImpulse(device)) device.StopHaptics();
    }
}

}  // namespace Zyvo::Training
