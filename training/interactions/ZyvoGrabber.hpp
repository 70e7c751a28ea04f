#pragma once

#include "engine/Ref.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"

namespace Zyvo::Interactions {

// The training's hand: the framework's hand plus the tracked pose of its controller, from which a two-hand
// grab reads the hand's pose.
class ZyvoGrabber : public Platform::Vr::Grabber, public Training::IZyvoGrabber {
    ZYVO_COMPONENT(ZyvoGrabber, Platform::Vr::Grabber)
public:
    ZyvoGrabber() = default;

    Engine::Ref<Platform::Xr::TrackedPoseDriver> _controllerTracker;

    Platform::Xr::TrackedPoseDriver* ControllerTracker() const { return _controllerTracker.Get(); }

    // What this hand holds, when it is a training grabbable.
    Training::IZyvoGrabbable* HeldGrabbable() const override;

    // The hand of a grab event as this class: null for null and for hands of other classes.
    static ZyvoGrabber* From(Platform::Vr::Grabber* grabber) { return dynamic_cast<ZyvoGrabber*>(grabber); }
    static ZyvoGrabber* From(Training::IZyvoGrabber* grabber) { return dynamic_cast<ZyvoGrabber*>(grabber); }
};

}  // namespace Zyvo::Interactions
