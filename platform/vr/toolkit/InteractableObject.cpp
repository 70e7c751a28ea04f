/*
 * Keeps the lists of controllers that touch, grab and use an object and raises an event for each
 * change. InteractGrab calls SaveCurrentState, then Grabbed, and later Ungrabbed, which restores
 * the saved state after the last holder leaves. The order of _grabbing matters: its first live
 * entry is the primary holder, the next the secondary. Update and FixedUpdate pass the frame on to
 * the grab attachment and the secondary action.
 */
#include "platform/vr/toolkit/InteractableObject.hpp"

#include <algorithm>

#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/GrabAttach.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

using Engine::Ref;
using Engine::SceneObject;

InteractableObject::~InteractableObject() = default;

Engine::Rigidbody* InteractableObject::GetRigidbody() const { return GetComponent<Engine::Rigidbody>(); }

bool InteractableObject::IsGrabbed(const SceneObject* by) const {
    for (const Ref<InteractGrab>& grab : _grabbing) {
        // Entries whose component is gone stay in the list until the next Ungrabbed, so they are
        // skipped here.
        if (grab && (!by || &grab->GetSceneObject() == by)) return true;
    }
    return false;
}

bool InteractableObject::IsTouched() const {
    return std::any_of(_touching.begin(), _touching.end(), [](const Ref<SceneObject>& t) { return t.Get(); });
}

bool InteractableObject::IsUsing() const { return _using.Get() != nullptr; }

SceneObject* InteractableObject::GetGrabbingObject() const {
    for (const Ref<InteractGrab>& grab : _grabbing) {
        if (grab) return &grab->GetSceneObject();
    }
    return nullptr;
}

SceneObject* InteractableObject::GetSecondaryGrabbingObject() const {
    int seen = 0;
    for (const Ref<InteractGrab>& grab : _grabbing) {
        // Counts live entries only: the first one sees 0 and moves seen to 1, the second sees 1
        // and is returned.
        if (grab && seen++ == 1) return &grab->GetSceneObject();
    }
    return nullptr;
}

bool InteractableObject::IsValidInteractableController(const SceneObject& controller,
                                                       AllowedController allowed) const {
    // Both accepts without looking up the hand; for the other settings a controller with no known
    // hand is refused.
    if (allowed == AllowedController::Both) return true;
    ControllerReference reference = ControllerReference::GetControllerReference(controller);
    return allowed == AllowedController::LeftOnly ? reference.hand == ControllerHand::Left
                                                  : reference.hand == ControllerHand::Right;
}

void InteractableObject::SaveCurrentState() {
    // A second controller must not overwrite the state from before the first grab with the state
    // while held.
    if (IsGrabbed() || _stateSaved) return;
    _previousParent = GetTransform().Parent();
    if (Engine::Rigidbody* body = GetRigidbody()) isKinematic = body->IsKinematic();
    _stateSaved = true;
}

void InteractableObject::LoadPreviousState() {
    if (!_stateSaved) return;
    // A null saved parent puts the object back at having no parent.
    if (GetTransform().Parent() != _previousParent.Get())
        GetTransform().SetParent(_previousParent.Get(), true);
    if (Engine::Rigidbody* body = GetRigidbody()) body->SetIsKinematic(isKinematic);
    _stateSaved = false;
}

void InteractableObject::ZeroVelocity() {
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void InteractableObject::Grabbed(InteractGrab& by) {
    // A repeated grab by the same controller adds no second entry, but the event is still raised.
    if (!IsGrabbed(&by.GetSceneObject())) _grabbing.emplace_back(&by);
    InteractableObjectEventArgs args{&by.GetSceneObject()};
    InteractableObjectGrabbed.Raise(this, args);
}

void InteractableObject::Ungrabbed(InteractGrab& by) {
    std::erase_if(_grabbing, [&](const Ref<InteractGrab>& g) { return !g || g.Get() == &by; });
    InteractableObjectEventArgs args{&by.GetSceneObject()};
    InteractableObjectUngrabbed.Raise(this, args);
    // Listeners of the ungrab event run before the parent and kinematic flag are restored. With
    // two holders, the first release leaves the state saved and the second restores it.
    if (!IsGrabbed()) LoadPreviousState();
}

void InteractableObject::StartTouching(SceneObject& controller) {
    for (const Ref<SceneObject>& t : _touching) {
        if (t.Get() == &controller) return;
    }
    _touching.emplace_back(&controller);
    InteractableObjectTouched.Raise(this, InteractableObjectEventArgs{&controller});
}

void InteractableObject::StopTouching(SceneObject& controller) {
    // Also drops entries whose object is gone. The event is raised even if this controller was not
    // in the list.
    std::erase_if(_touching, [&](const Ref<SceneObject>& t) { return !t || t.Get() == &controller; });
    InteractableObjectUntouched.Raise(this, InteractableObjectEventArgs{&controller});
}

void InteractableObject::StartUsing(SceneObject& controller) {
    if (!isUsable || !IsValidInteractableController(controller, allowedUseControllers)) return;
    // There is one user at a time: a new one replaces the former without an unused event for it.
    _using = &controller;
    InteractableObjectUsed.Raise(this, InteractableObjectEventArgs{&controller});
}

void InteractableObject::StopUsing(SceneObject& controller) {
    // Only the current user can end the use, so a replaced controller's call has no effect.
    if (_using.Get() != &controller) return;
    _using.Reset();
    InteractableObjectUnused.Raise(this, InteractableObjectEventArgs{&controller});
}

void InteractableObject::ForceStopInteracting() {
    // Works on a copy, because ForceRelease leads to Ungrabbed, which erases from _grabbing during
    // the loop.
    std::vector<Ref<InteractGrab>> grabbing = _grabbing;
    // Latest holder first, so a secondary action is reset while the primary controller still holds
    // the object.
    for (auto it = grabbing.rbegin(); it != grabbing.rend(); ++it) {
        if (InteractGrab* grab = it->Get()) grab->ForceRelease();
    }
}

void InteractableObject::ForceStopSecondaryGrabInteraction() {
    SceneObject* secondary = GetSecondaryGrabbingObject();
    if (!secondary) return;
    if (auto* grab = secondary->GetComponent<InteractGrab>()) grab->ForceRelease();
}

void InteractableObject::Update() {
    // The attachment runs only while held; the action depends on its own initialised flag instead.
    if (GrabAttach* attach = grabAttachMechanicScript.Get(); attach && IsGrabbed()) attach->ProcessUpdate();
    if (SecondaryGrabAction* action = secondaryGrabActionScript.Get(); action && action->initialised) {
        action->ProcessUpdate();
    }
}

void InteractableObject::FixedUpdate() {
    if (GrabAttach* attach = grabAttachMechanicScript.Get(); attach && IsGrabbed())
        attach->ProcessFixedUpdate();
    // Unlike in Update, the action is called here without checking initialised.
    if (SecondaryGrabAction* action = secondaryGrabActionScript.Get(); action) action->ProcessFixedUpdate();
}

}  // namespace Zyvo::Platform::Vr::Toolkit
