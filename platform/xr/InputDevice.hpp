#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Platform::Xr {

// What an XR device is; a device usually has several.
enum class InputDeviceCharacteristics : std::uint32_t {
    None = 0,
    HeadMounted = 1,
    Camera = 2,
    HeldInHand = 4,
    HandTracking = 8,
    EyeTracking = 16,
    TrackedDevice = 32,
    Controller = 64,
    TrackingReference = 128,
    Left = 256,
    Right = 512,
    Simulated6DOF = 1024,
};
constexpr InputDeviceCharacteristics operator|(InputDeviceCharacteristics a, InputDeviceCharacteristics b) {
    return static_cast<InputDeviceCharacteristics>(static_cast<std::uint32_t>(a) |
                                                   static_cast<std::uint32_t>(b));
}
constexpr InputDeviceCharacteristics operator&(InputDeviceCharacteristics a, InputDeviceCharacteristics b) {
    return static_cast<InputDeviceCharacteristics>(static_cast<std::uint32_t>(a) &
                                                   static_cast<std::uint32_t>(b));
}
// Every flag of `required` is set in `value`.
constexpr bool HasAll(InputDeviceCharacteristics value, InputDeviceCharacteristics required) {
    return (value & required) == required;
}

struct HapticCapabilities {
    std::uint32_t numChannels = 0;
    bool supportsImpulse = false;
    bool supportsBuffer = false;
};

// A named input of a device with its value type: a button (bool), an axis (float), a stick (Vector2), a
// position (Vector3) or a rotation (Quaternion).
template <class T>
struct InputFeatureUsage {
    std::string_view name;
};

struct CommonUsages {
    static constexpr InputFeatureUsage<bool> isTracked{"IsTracked"};
    static constexpr InputFeatureUsage<bool> primaryButton{"PrimaryButton"};
    static constexpr InputFeatureUsage<bool> primaryTouch{"PrimaryTouch"};
    static constexpr InputFeatureUsage<bool> secondaryButton{"SecondaryButton"};
    static constexpr InputFeatureUsage<bool> secondaryTouch{"SecondaryTouch"};
    static constexpr InputFeatureUsage<bool> gripButton{"GripButton"};
    static constexpr InputFeatureUsage<bool> triggerButton{"TriggerButton"};
    static constexpr InputFeatureUsage<bool> menuButton{"MenuButton"};
    static constexpr InputFeatureUsage<bool> primary2DAxisClick{"Primary2DAxisClick"};
    static constexpr InputFeatureUsage<bool> primary2DAxisTouch{"Primary2DAxisTouch"};
    static constexpr InputFeatureUsage<bool> thumbrest{"Thumbrest"};
    static constexpr InputFeatureUsage<bool> userPresence{"UserPresence"};
    static constexpr InputFeatureUsage<float> trigger{"Trigger"};
    static constexpr InputFeatureUsage<float> grip{"Grip"};
    static constexpr InputFeatureUsage<float> indexTouch{"IndexTouch"};
    static constexpr InputFeatureUsage<Engine::Vector2> primary2DAxis{"Primary2DAxis"};
    static constexpr InputFeatureUsage<Engine::Vector3> devicePosition{"DevicePosition"};
    static constexpr InputFeatureUsage<Engine::Quaternion> deviceRotation{"DeviceRotation"};
};

// A handle to an XR device (a headset, a controller). It stays valid while the device is connected; values
// are those latched at the start of the frame.
class InputDevice {
public:
    InputDevice() = default;

    bool IsValid() const;
    // Empty for an invalid handle.
    std::string Name() const;
    InputDeviceCharacteristics Characteristics() const;

    bool TryGetHapticCapabilities(HapticCapabilities& capabilities) const;
    // Amplitude 0..1 (clamped), duration in seconds. False, and nothing recorded, for an invalid device, one
    // without impulse support, or a channel it does not have.
    bool SendHapticImpulse(std::uint32_t channel, float amplitude, float duration = 1) const;
    void StopHaptics() const;

    // False when the device is invalid or has not reported that feature.
    bool TryGetFeatureValue(InputFeatureUsage<bool> usage, bool& value) const;
    bool TryGetFeatureValue(InputFeatureUsage<float> usage, float& value) const;
    bool TryGetFeatureValue(InputFeatureUsage<Engine::Vector2> usage, Engine::Vector2& value) const;
    bool TryGetFeatureValue(InputFeatureUsage<Engine::Vector3> usage, Engine::Vector3& value) const;
    bool TryGetFeatureValue(InputFeatureUsage<Engine::Quaternion> usage, Engine::Quaternion& value) const;

    std::uint64_t Id() const { return _id; }
    friend bool operator==(const InputDevice& a, const InputDevice& b) { return a._id == b._id; }

    explicit InputDevice(std::uint64_t id) : _id(id) {}

private:
    std::uint64_t _id = 0;
};

}  // namespace Zyvo::Platform::Xr
