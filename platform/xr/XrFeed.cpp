/*
 * Writes what the hardware reports into the running engine's XrSystem. Connections and displays
 * change it directly, while feature values go into a device's fed map and reach the latched one
 * when Latch copies it at the next frame start.
 */
#include "platform/xr/XrFeed.hpp"

#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

InputDevice XrFeed::Connect(std::string name, InputDeviceCharacteristics characteristics,
                            HapticCapabilities haptics) {
    XrSystem& system = XrSystem::Get();
    detail::DeviceRecord record;
    record.name = std::move(name);
    record.characteristics = characteristics;
    record.haptics = haptics;
    system.devices.push_back(std::move(record));
    // The id is the record's index plus one, taken after the push: the first device gets 1, which
    // leaves 0 to mean no device.
    InputDevice device(system.devices.size());
    system.deviceConnected.Raise(device);
    return device;
}

void XrFeed::Disconnect(const InputDevice& device) {
    XrSystem& system = XrSystem::Get();
    detail::DeviceRecord* record = system.Device(device.Id());
    if (!record || !record->connected) return;
    // The record stays in the list, so other ids keep their meaning and the haptic log remains
    // readable. It is marked before the event, so handlers already find it disconnected.
    record->connected = false;
    system.deviceDisconnected.Raise(device);
}

void XrFeed::SetFeature(const InputDevice& device, InputFeatureUsage<bool> usage, bool value) {
    // Latch copies fed without emptying it, so a value holds in later frames until the same usage
    // name is fed again. Of several writes between two latches, the last one counts.
    XrSystem::Get().CheckedDevice(device).fed[std::string(usage.name)] = value;
}
void XrFeed::SetFeature(const InputDevice& device, InputFeatureUsage<float> usage, float value) {
    XrSystem::Get().CheckedDevice(device).fed[std::string(usage.name)] = value;
}
void XrFeed::SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Vector2> usage,
                        Engine::Vector2 value) {
    XrSystem::Get().CheckedDevice(device).fed[std::string(usage.name)] = value;
}
void XrFeed::SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Vector3> usage,
                        Engine::Vector3 value) {
    XrSystem::Get().CheckedDevice(device).fed[std::string(usage.name)] = value;
}
void XrFeed::SetFeature(const InputDevice& device, InputFeatureUsage<Engine::Quaternion> usage,
                        Engine::Quaternion value) {
    XrSystem::Get().CheckedDevice(device).fed[std::string(usage.name)] = value;
}

void XrFeed::SetPose(const InputDevice& device, Engine::Vector3 position, Engine::Quaternion rotation) {
    // For a disconnected device this first call throws before anything is stored.
    SetFeature(device, CommonUsages::devicePosition, position);
    SetFeature(device, CommonUsages::deviceRotation, rotation);
    SetFeature(device, CommonUsages::isTracked, true);
}

std::vector<HapticImpulse> XrFeed::Impulses(const InputDevice& device) {
    detail::DeviceRecord* record = XrSystem::Get().Device(device.Id());
    return record ? record->impulses : std::vector<HapticImpulse>{};
}

int XrFeed::HapticStops(const InputDevice& device) {
    detail::DeviceRecord* record = XrSystem::Get().Device(device.Id());
    return record ? record->stops : 0;
}

XrDisplay& XrFeed::AddDisplay(std::string name, bool running, float refreshRate) {
    auto& displays = XrSystem::Get().displays;
    // Each display has its own allocation, so the returned reference survives growth of the list.
    displays.push_back(std::make_unique<XrDisplay>(std::move(name), running, refreshRate));
    return *displays.back();
}

void XrFeed::SetFoveationSupported(bool supported) {
    XrSystem& system = XrSystem::Get();
    system.foveationSupported = supported;
    // Reset here, because SetLevel ignores every level, even Off, once support is gone.
    if (!supported) system.foveation = FoveationLevel::Off;
}

}  // namespace Zyvo::Platform::Xr
