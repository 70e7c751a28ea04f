#pragma once

#include "engine/Component.hpp"
#include "platform/xr/InputDevice.hpp"

namespace Zyvo::Platform::Xr {

enum class TrackedPoseSource { Head = 0, LeftHand = 1, RightHand = 2 };
enum class TrackingType { RotationAndPosition = 0, RotationOnly = 1, PositionOnly = 2 };

// Moves its object with a tracked device: at the start of every frame, after the input is latched, the
// object's local pose becomes the device's pose in tracking space (the rig is the parent). Without a device,
// or before it reports a pose, the object stays where it is.
class TrackedPoseDriver : public Engine::Behaviour {
    ZYVO_COMPONENT(TrackedPoseDriver, Engine::Behaviour)
public:
    TrackedPoseDriver() = default;
    ~TrackedPoseDriver() override;

    TrackedPoseSource poseSource = TrackedPoseSource::Head;
    TrackingType trackingType = TrackingType::RotationAndPosition;

    // The device followed now; invalid when none is connected.
    InputDevice Device() const;
    void Apply();

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace Zyvo::Platform::Xr
