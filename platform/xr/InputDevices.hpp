#pragma once

#include <vector>

#include "core/Event.hpp"
#include "platform/xr/InputDevice.hpp"

namespace Zyvo::Platform::Xr {

// Places that a tracked pose stands for.
enum class XRNode { LeftEye = 0, RightEye = 1, CenterEye = 2, Head = 3, LeftHand = 4, RightHand = 5 };

// The connected XR devices, in the order they connected.
class InputDevices {
public:
    // Fill the list anew (it is cleared first).
    static void GetDevices(std::vector<InputDevice>& devices);
    // Devices that have every one of the characteristics.
    static void GetDevicesWithCharacteristics(InputDeviceCharacteristics characteristics,
                                              std::vector<InputDevice>& devices);
    // The first device at the node: the head-mounted one for the head and eyes, the left or right
    // held-in-hand one for the hands; an invalid handle when there is none.
    static InputDevice GetDeviceAtXRNode(XRNode node);

    static Event<InputDevice>& DeviceConnected();
    static Event<InputDevice>& DeviceDisconnected();
};

}  // namespace Zyvo::Platform::Xr
