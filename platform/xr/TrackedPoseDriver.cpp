/*
 * Copies the pose of a head or hand device onto the object's local transform. Enabling puts the
 * driver on the shared XrSystem's list and disabling takes it off; Apply does the copying.
 */
#include "platform/xr/TrackedPoseDriver.hpp"

#include <algorithm>

#include "engine/Transform.hpp"
#include "platform/xr/InputDevices.hpp"
#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

TrackedPoseDriver::~TrackedPoseDriver() = default;

// Looked up anew on each call, so a device that connects later is picked up without further
// set-up.
InputDevice TrackedPoseDriver::Device() const {
    switch (poseSource) {
        case TrackedPoseSource::LeftHand:
            return InputDevices::GetDeviceAtXRNode(XRNode::LeftHand);
        case TrackedPoseSource::RightHand:
            return InputDevices::GetDeviceAtXRNode(XRNode::RightHand);
        case TrackedPoseSource::Head:
            break;
    }
    return InputDevices::GetDeviceAtXRNode(XRNode::Head);
}

void TrackedPoseDriver::Apply() {
    InputDevice device = Device();
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Transform& transform = GetTransform();
    // Position and rotation are applied independently. If the device is invalid or lacks a value,
    // that part of the transform keeps its last setting.
    if (trackingType != TrackingType::RotationOnly &&
        device.TryGetFeatureValue(CommonUsages::devicePosition, position)) {
        transform.SetLocalPosition(position);
    }
    if (trackingType != TrackingType::PositionOnly &&
        device.TryGetFeatureValue(CommonUsages::deviceRotation, rotation)) {
        transform.SetLocalRotation(rotation);
    }
}

void TrackedPoseDriver::OnEnable() {
    auto& drivers = detail::XrSystem::Get().drivers;
    // Keeps the driver from being listed twice.
    if (std::find(drivers.begin(), drivers.end(), this) == drivers.end()) drivers.push_back(this);
}

void TrackedPoseDriver::OnDisable() {
    if (auto* system = detail::XrSystem::Existing()) std::erase(system->drivers, this);
}

}  // namespace Zyvo::Platform::Xr
