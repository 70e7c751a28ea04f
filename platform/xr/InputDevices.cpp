/*
 * Builds handles from the shared device list, leaving out disconnected records. The other lookups
 * all run through GetDevicesWithCharacteristics, so they share its filter and order.
 */
#include "platform/xr/InputDevices.hpp"

#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

void InputDevices::GetDevices(std::vector<InputDevice>& devices) {
    // None requires no flags, so every connected device matches.
    GetDevicesWithCharacteristics(InputDeviceCharacteristics::None, devices);
}

void InputDevices::GetDevicesWithCharacteristics(InputDeviceCharacteristics characteristics,
                                                 std::vector<InputDevice>& devices) {
    devices.clear();
    XrSystem& system = XrSystem::Get();
    for (std::size_t i = 0; i < system.devices.size(); ++i) {
        const auto& record = system.devices[i];
        // The id is the record's index plus one: devices[0] gets 1, which leaves 0 for the
        // default, invalid handle. Records must therefore keep their places, or a device's id
        // would change.
        if (record.connected && HasAll(record.characteristics, characteristics)) devices.emplace_back(i + 1);
    }
}

InputDevice InputDevices::GetDeviceAtXRNode(XRNode node) {
    using C = InputDeviceCharacteristics;
    // Stays in force for the head, centre and both eye nodes.
    C wanted = C::HeadMounted;
    if (node == XRNode::LeftHand) wanted = C::HeldInHand | C::Left;
    if (node == XRNode::RightHand) wanted = C::HeldInHand | C::Right;
    std::vector<InputDevice> found;
    GetDevicesWithCharacteristics(wanted, found);
    return found.empty() ? InputDevice() : found.front();
}

Event<InputDevice>& InputDevices::DeviceConnected() { return XrSystem::Get().deviceConnected; }
Event<InputDevice>& InputDevices::DeviceDisconnected() { return XrSystem::Get().deviceDisconnected; }

}  // namespace Zyvo::Platform::Xr
