/*
 * Keeps the references of one two-handed grab between Initialise and ResetAction, and ends the
 * second hand's hold when it strays too far. The initialised flag marks the span in which the
 * distance check does anything.
 */
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"

#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

SecondaryGrabAction::~SecondaryGrabAction() = default;

void SecondaryGrabAction::Initialise(InteractableObject* currentGrabbedObject,
                                     InteractGrab* currentPrimaryGrabbingObject,
                                     InteractGrab* currentSecondaryGrabbingObject,
                                     Engine::Transform* primaryGrabPoint,
                                     Engine::Transform* secondaryGrabPoint) {
    grabbedObject = currentGrabbedObject;
    primaryGrabbingObject = currentPrimaryGrabbingObject;
    secondaryGrabbingObject = currentSecondaryGrabbingObject;
    primaryInitialGrabPoint = primaryGrabPoint;
    secondaryInitialGrabPoint = secondaryGrabPoint;
    // Set even when an argument was null, so CheckForceStopDistance has to test the references it
    // uses itself.
    initialised = true;
}

void SecondaryGrabAction::ResetAction() {
    grabbedObject.Reset();
    primaryGrabbingObject.Reset();
    secondaryGrabbingObject.Reset();
    primaryInitialGrabPoint.Reset();
    secondaryInitialGrabPoint.Reset();
    initialised = false;
}

void SecondaryGrabAction::CheckForceStopDistance(float ungrabDistance) {
    if (!initialised) return;
    InteractGrab* secondary = secondaryGrabbingObject.Get();
    Engine::Transform* point = secondaryInitialGrabPoint.Get();
    InteractableObject* object = grabbedObject.Get();
    if (!secondary || !point || !object) return;
    // Measured to where the grab point is now, not to a position saved at the grab. The limit
    // itself still holds: with 0.5, a distance of 0.5 keeps the grip and 0.6 ends it.
    if (Engine::Vector3::Distance(secondary->GetTransform().Position(), point->Position()) > ungrabDistance) {
        object->ForceStopSecondaryGrabInteraction();
    }
}

}  // namespace Zyvo::Platform::Vr::Toolkit
