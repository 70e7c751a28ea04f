/*
 * Resolves a handle's id to its device record on each call, so a handle held for long notices when
 * its device disconnects. Feature queries go through Read, which looks in the latched values,
 * while the haptic calls write to the record. A missing system, an unknown id and a disconnected
 * device are all treated alike, as an invalid handle.
 */
#include "platform/xr/InputDevice.hpp"

#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::DeviceRecord;
using detail::XrSystem;

namespace {
// Uses Existing rather than Get, so asking about a handle copes with there being no system.
const DeviceRecord* Live(std::uint64_t id) {
    XrSystem* system = XrSystem::Existing();
    DeviceRecord* record = system ? system->Device(id) : nullptr;
    return record && record->connected ? record : nullptr;
}

// Gives true only if the feature is present and stored as exactly type T. Asking for a float where
// a bool is stored fails rather than converts. On failure `value` keeps what the caller had in it.
template <class T>
bool Read(std::uint64_t id, std::string_view name, T& value) {
    const DeviceRecord* record = Live(id);
    if (!record) return false;
    auto found = record->latched.find(name);
    if (found == record->latched.end()) return false;
    const T* stored = std::get_if<T>(&found->second);
    if (!stored) return false;
    value = *stored;
    return true;
}
}  // namespace

bool InputDevice::IsValid() const { return Live(_id) != nullptr; }

std::string InputDevice::Name() const {
    const DeviceRecord* record = Live(_id);
    return record ? record->name : std::string();
}

InputDeviceCharacteristics InputDevice::Characteristics() const {
    const DeviceRecord* record = Live(_id);
    return record ? record->characteristics : InputDeviceCharacteristics::None;
}

bool InputDevice::TryGetHapticCapabilities(HapticCapabilities& capabilities) const {
    const DeviceRecord* record = Live(_id);
    if (!record) return false;
    capabilities = record->haptics;
    return true;
}

bool InputDevice::SendHapticImpulse(std::uint32_t channel, float amplitude, float duration) const {
    // Looked up here rather than through Live, because Live gives a const record and this one is
    // changed.
    XrSystem* system = XrSystem::Existing();
    DeviceRecord* record = system ? system->Device(_id) : nullptr;
    // Channels count from 0: with numChannels 1, only channel 0 passes.
    if (!record || !record->connected || !record->haptics.supportsImpulse ||
        channel >= record->haptics.numChannels) {
        return false;
    }
    // An amplitude of 1.5 is recorded as 1; the duration is recorded as given, with the current
    // time as the start.
    record->impulses.push_back({channel, Engine::Mathf::Clamp01(amplitude), duration, Engine::Time::time()});
    return true;
}

void InputDevice::StopHaptics() const {
    XrSystem* system = XrSystem::Existing();
    DeviceRecord* record = system ? system->Device(_id) : nullptr;
    // Only counts the stop request; the recorded impulses stay in the list.
    if (record && record->connected) ++record->stops;
}

bool InputDevice::TryGetFeatureValue(InputFeatureUsage<bool> usage, bool& value) const {
    return Read(_id, usage.name, value);
}
bool InputDevice::TryGetFeatureValue(InputFeatureUsage<float> usage, float& value) const {
    return Read(_id, usage.name, value);
}
bool InputDevice::TryGetFeatureValue(InputFeatureUsage<Engine::Vector2> usage, Engine::Vector2& value) const {
    return Read(_id, usage.name, value);
}
bool InputDevice::TryGetFeatureValue(InputFeatureUsage<Engine::Vector3> usage, Engine::Vector3& value) const {
    return Read(_id, usage.name, value);
}
bool InputDevice::TryGetFeatureValue(InputFeatureUsage<Engine::Quaternion> usage,
                                     Engine::Quaternion& value) const {
    return Read(_id, usage.name, value);
}

}  // namespace Zyvo::Platform::Xr
