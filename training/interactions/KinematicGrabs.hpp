#pragma once

#include "platform/vr/toolkit/GrabAttach.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"

namespace Zyvo::Interactions {

// The older toolkit's controller grab, leaving the grabbed object's kinematic state alone.
class KinematicInteractGrab : public Platform::Vr::Toolkit::InteractGrab {
    ZYVO_COMPONENT(KinematicInteractGrab, Platform::Vr::Toolkit::InteractGrab)
public:
    KinematicInteractGrab() = default;

protected:
    void InitPrimaryGrab(Platform::Vr::Toolkit::InteractableObject& currentGrabbedObject) override;
};

// A grab attachment that puts the grabbed body straight onto the tracked point each fixed step.
class KinematicTrackObjectGrabAttach : public Platform::Vr::Toolkit::TrackObjectGrabAttach {
    ZYVO_COMPONENT(KinematicTrackObjectGrabAttach, Platform::Vr::Toolkit::TrackObjectGrabAttach)
public:
    KinematicTrackObjectGrabAttach() = default;

    void ProcessFixedUpdate() override;
    void Initialise() override;
};

}  // namespace Zyvo::Interactions
