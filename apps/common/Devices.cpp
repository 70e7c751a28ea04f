/*
 * Sets up a simulated headset by feeding a display, a connected head device and its first pose to
 * the XR feed.
 */
#include "apps/common/Devices.hpp"

#include "platform/xr/XrFeed.hpp"

namespace Zyvo::FrontEnd {

Platform::Xr::InputDevice ConnectHeadset(std::string name, float refreshRate, float eyeHeight) {
    using Platform::Xr::InputDeviceCharacteristics;
    using Platform::Xr::XrFeed;
    XrFeed::AddDisplay(name, true, refreshRate);
    Platform::Xr::InputDevice head = XrFeed::Connect(
        std::move(name), InputDeviceCharacteristics::HeadMounted | InputDeviceCharacteristics::TrackedDevice);
    // The pose needs the device that Connect returned, so it comes last.
    XrFeed::SetPose(head, {0, eyeHeight, 0}, Engine::Quaternion::Identity());
    return head;
}

}  // namespace Zyvo::FrontEnd
