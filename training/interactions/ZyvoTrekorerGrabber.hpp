#pragma once

#include "engine/Ref.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"

namespace Zyvo::Interactions::ZyvoTrekorer {

// The application layer's hand grabber, for its scenes: the same tracker reference as the training's
// ZyvoGrabber, but a type of its own, which the grab component's hand checks do not accept.
class ZyvoGrabber : public Platform::Vr::Grabber {
    ZYVO_COMPONENT(ZyvoGrabber, Platform::Vr::Grabber)
public:
    ZyvoGrabber() = default;

    Engine::Ref<Platform::Xr::TrackedPoseDriver> _controllerTracker;

    Platform::Xr::TrackedPoseDriver* ControllerTracker() const { return _controllerTracker.Get(); }
};

}  // namespace Zyvo::Interactions::ZyvoTrekorer
