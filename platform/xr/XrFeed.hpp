#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "platform/xr/InputDevice.hpp"
#include "platform/xr/XrDisplay.hpp"

namespace Zyvo::Platform::Xr {

// One haptic impulse sent to a device, with the scaled engine time at which it was sent.
struct HapticImpulse {
    std::uint32_t channel = 0;
    float amplitude = 0;
    float duration = 0;
    float time = 0;
};

// What a test or a front end reports of the XR hardware: devices, their inputs and poses, the headset
// displays. Feature values and poses are latched at the start of the next frame; connections take effect
// at once.
class XrFeed {
public:
    static InputDevice Connect(std::string name, InputDeviceCharacteristics characteristics,
                               HapticCapabilities haptics = {});
    static void Disconnect(const InputDevice& device);

    // Throws ArgumentException for an invalid device.
    static void SetFeature(const InputDevice& device, InputFeatureUsage<bool> usage, bool value);
    static void SetFeature(const InputDevice& device, InputFeatureUsage<float> usage, float value);
    static void SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Vector2> usage,
                           Engine::Vector2 value);
    static void SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Vector3> usage,
                           Engine::Vector3 value);
    static void SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Quaternion> usage,
                           Engine::Quaternion value);
    // Position and rotation in the rig's tracking space, and tracked.
    static void SetPose(const InputDevice& device, Engine::Vector3 position, Engine::Quaternion rotation);

    // What components sent to the device (kept after it disconnects).
    static std::vector<HapticImpulse> Impulses(const InputDevice& device);
    static int HapticStops(const InputDevice& device);

    // A headset display; it lives as long as the engine.
    static XrDisplay& AddDisplay(std::string name, bool running, float refreshRate);
    static void SetFoveationSupported(bool supported);
};

}  // namespace Zyvo::Platform::Xr
