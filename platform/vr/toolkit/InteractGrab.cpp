/*
 * Turns grip presses and releases into grabs of the touched object. AttemptGrab takes the object
 * from InteractTouch and goes one of two ways: a first grab runs InitPrimaryGrab and then the grab
 * attachment, while a grab of an object held by another controller starts its secondary action.
 * ForceRelease undoes whichever was started, choosing by _secondary. Both ways leave a hidden grab
 * point under the object that lives as long as the grab.
 */
#include "platform/vr/toolkit/InteractGrab.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/GrabAttach.hpp"
#include "platform/vr/toolkit/InteractTouch.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

InteractGrab::~InteractGrab() = default;

ControllerEvents* InteractGrab::GetControllerEvents() const { return GetComponent<ControllerEvents>(); }
InteractTouch* InteractGrab::GetInteractTouch() const { return GetComponent<InteractTouch>(); }

void InteractGrab::Awake() {
    if (ControllerEvents* events = GetControllerEvents()) {
        events->GripPressed.Add(
            this, "grab", [this](Engine::Object*, const ControllerInteractionEventArgs&) { Grip(true); });
        events->GripReleased.Add(
            this, "release", [this](Engine::Object*, const ControllerInteractionEventArgs&) { Grip(false); });
    }
}

// Needed because Grip ignores events while the component is disabled, so a later grip release
// would not let go.
void InteractGrab::OnDisable() { ForceRelease(); }

void InteractGrab::Grip(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    if (pressed) {
        AttemptGrab();
    } else {
        ForceRelease();
    }
}

void InteractGrab::InitPrimaryGrab(InteractableObject& currentGrabbedObject) {
    // A refusal is reported to AttemptGrab by clearing grabbedObject; the method returns nothing.
    if (!currentGrabbedObject.IsValidInteractableController(GetSceneObject(),
                                                            currentGrabbedObject.allowedGrabControllers)) {
        grabbedObject.Reset();
        InteractTouch* touch = GetInteractTouch();
        if (touch && currentGrabbedObject.IsGrabbed(&GetSceneObject())) touch->ForceStopTouching();
        return;
    }
    influencingGrabbedObject = false;
    // Must come before Grabbed, since SaveCurrentState does nothing once the object counts as
    // grabbed, and before the kinematic flag is changed below, or the changed flag would be saved.
    currentGrabbedObject.SaveCurrentState();
    currentGrabbedObject.Grabbed(*this);
    currentGrabbedObject.ZeroVelocity();
    if (Engine::Rigidbody* body = currentGrabbedObject.GetRigidbody()) body->SetIsKinematic(false);
}

void InteractGrab::AttemptGrab() {
    if (grabbedObject) return;
    InteractTouch* touch = GetInteractTouch();
    InteractableObject* object = touch ? touch->GetTouchedObject() : nullptr;
    if (!object || !object->isGrabbable) return;
    // Where this controller takes hold, kept on the object for a secondary-grab action.
    Engine::SceneObject& point = Engine::SceneObject::Create("GrabPoint");
    point.SetHideFlags(Engine::HideFlags::HideInHierarchy);
    point.GetTransform().SetParent(&object->GetTransform(), false);
    point.GetTransform().SetPosition(GetTransform().Position());
    _grabPoint = &point.GetTransform();
    SecondaryGrabAction* action = object->secondaryGrabActionScript.Get();
    // Secondary only when another controller holds the object and it has an action; without an
    // action the grab takes the primary path.
    if (object->IsGrabbed() && action && !object->IsGrabbed(&GetSceneObject())) {
        InteractGrab* primary = nullptr;
        if (Engine::SceneObject* holder = object->GetGrabbingObject())
            primary = holder->GetComponent<InteractGrab>();
        grabbedObject = object;
        _secondary = true;
        object->Grabbed(*this);
        // The primary and its grab point may be null here, when the holder has no InteractGrab or
        // its point is gone.
        action->Initialise(object, primary, this, primary ? primary->_grabPoint.Get() : nullptr,
                           _grabPoint.Get());
        return;
    }
    grabbedObject = object;
    influencingGrabbedObject = true;
    InitPrimaryGrab(*object);
    // InitPrimaryGrab refused the controller, so the point made above is removed and the
    // attachment never starts.
    if (!grabbedObject) {
        Engine::Object::Destroy(&point);
        _grabPoint.Reset();
        return;
    }
    // Runs after InitPrimaryGrab, so the attachment's own kinematic flag replaces the false set
    // there.
    if (GrabAttach* attach = object->grabAttachMechanicScript.Get())
        attach->StartGrab(GetSceneObject(), object->GetSceneObject());
}

void InteractGrab::ForceRelease() {
    InteractableObject* object = grabbedObject.Get();
    // Cleared before any call out, so a ForceRelease made by an ungrab listener finds no object
    // and cannot ungrab it twice.
    grabbedObject.Reset();
    if (object) {
        if (_secondary) {
            if (SecondaryGrabAction* action = object->secondaryGrabActionScript.Get()) action->ResetAction();
        } else if (GrabAttach* attach = object->grabAttachMechanicScript.Get()) {
            attach->StopGrab(true);
        }
        // Follows the attachment's StopGrab, because the last ungrab restores the saved parent and
        // kinematic flag.
        object->Ungrabbed(*this);
    }
    _secondary = false;
    if (Engine::Transform* point = _grabPoint.Get()) Engine::Object::Destroy(&point->GetSceneObject());
    _grabPoint.Reset();
}

}  // namespace Zyvo::Platform::Vr::Toolkit
