/*
 * Mirrors grabs, resets, visibility and the kinematic flag of one object across the room, and
 * supplies the start values that members take over from the master. The methods a user action
 * reaches only send a call on the object's view, and the matching handlers change the object on
 * each member that receives it. Handlers are added as early as possible, while registration with
 * the room manager waits for Start, which needs a grab component and, outside a replay, a view.
 * Destruction undoes the registration and the grab subscription.
 */
#include "app/collaboration/CollabInteractableObject.hpp"

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Platform::Room::NetworkView;

void CollabInteractableObject::Awake() {
    // Calls may arrive before Start; the view on the object takes them from the first frame.
    if (!RelayView) RelayView = GetComponent<NetworkView>();
    if (NetworkView* view = RelayView.Get()) AddCallHandlers(*view);
}

void CollabInteractableObject::AddCallHandlers(NetworkView& view) {
    // Awake and Start both come here, and Start can do so twice. The first handler stands for all
    // four, so a new handler belongs below this test with the others.
    if (view.HasCallHandler(RoomCalls::UpdateRigidbody)) return;
    view.AddCallHandler(std::string(RoomCalls::UpdateRigidbody), *this,
                        &CollabInteractableObject::UpdateRigidbody);
    view.AddCallHandler(std::string(RoomCalls::SetKinematicRPC), *this,
                        &CollabInteractableObject::SetKinematicRPC);
    view.AddCallHandler(std::string(RoomCalls::ResetTransformRPC), *this,
                        &CollabInteractableObject::ResetTransformRPC);
    view.AddCallHandler(std::string(RoomCalls::ShowHideObjectRPC), *this,
                        &CollabInteractableObject::ShowHideObjectRPC);
}

void CollabInteractableObject::Start() {
    // Without a grab component nobody could hold the object, so this component removes itself; the
    // scene object stays.
    if (!FindGrabComponent()) {
        Destroy(this);
        return;
    }
    SubscribeToGrabComponent();
    // A replay skips registration, which leaves _relayID at -1 and makes OnDestroy skip the
    // removal. The start values below are still recorded.
    if (!Shell::IReplayManager::Replaying()) {
        if (!RelayView) RelayView = GetComponent<NetworkView>();
        NetworkView* view = RelayView.Get();
        if (!view) {
            Destroy(this);
            return;
        }
        AddCallHandlers(*view);
        // Only a registration that took the id may later remove it: a duplicate must not unregister the
        // first.
        if (CollabNetworkManager* manager = CollabNetworkManager::ForClient(view->Client())) {
            if (manager->AddInteractableObject(view->ViewId(), *this)) _relayID = view->ViewId();
        } else {
            Engine::Console::LogWarning("No room manager to register the interactable object with", this);
        }
    }
    Rigidbody = GetComponent<Engine::Rigidbody>();
    const Engine::Transform& t = GetTransform();
    // Position is taken in world space, rotation and scale in local space. ResetTransformRPC
    // writes them back in the same spaces, so the two places must change together.
    StartPosition = t.Position();
    StartRotation = t.LocalRotation();
    StartScale = t.LocalScale();
    if (NetworkView* view = GetComponent<NetworkView>()) {
        RelayView = view;
        AddCallHandlers(*view);
    } else {
        Engine::Console::LogError("No relayview found on this object", this);
    }
    StartLocalPosition = t.LocalPosition();
}

void CollabInteractableObject::OnDestroy() {
    CollabInteractableObjectBase::OnDestroy();
    UnsubscribeFromGrabComponent();
    if (_relayID > 0) {
        NetworkView* view = RelayView.Get();
        CollabNetworkManager* manager = view ? CollabNetworkManager::ForClient(view->Client()) : nullptr;
        if (manager) manager->RemoveInteractableObject(_relayID);
        _relayID = -1;
    }
}

bool CollabInteractableObject::OwnedLocally() const {
    const NetworkView* view = RelayView.Get();
    return view && view->OwnerActorNumber() == view->Client().LocalActorNumber();
}

// A change of owner goes with a call that makes the body kinematic and free of gravity for all
// members, so their own physics does not pull at an object someone holds. An object that is
// already owned here sends nothing.
void CollabInteractableObject::OnInteractableObjectGrabbed() {
    NetworkView* view = RelayView.Get();
    if (!view) return;
    if (OwnedLocally()) {
        Engine::Console::Log("Not requesting ownership. Already mine.", this);
        return;
    }
    view->RequestOwnership();
    view->Call(RoomCalls::UpdateRigidbody, CallTarget::All);
}

void CollabInteractableObject::OnInteractableObjectUngrabbed() {
    NetworkView* view = RelayView.Get();
    if (!view) return;
    if (OwnedLocally()) {
        // A release sends the same call as a grab, so the body stays kinematic where it was let go
        // instead of falling.
        view->Call(RoomCalls::UpdateRigidbody, CallTarget::All);
    } else {
        Engine::Console::Log("Not mine, I have no business changing ownership.", this);
    }
}

// The body is not touched here: SetKinematicRPC does that when the call arrives, on this member
// too.
void CollabInteractableObject::SetObjectKinematic(bool isKinematic) {
    if (NetworkView* view = RelayView.Get())
        view->Call(RoomCalls::SetKinematicRPC, CallTarget::AllViaServer, isKinematic);
}

void CollabInteractableObject::ResetTransform() {
    if (NetworkView* view = RelayView.Get())
        view->Call(RoomCalls::ResetTransformRPC, CallTarget::AllViaServer);
}

void CollabInteractableObject::ShowHideObject(bool show) {
    if (NetworkView* view = RelayView.Get())
        view->Call(RoomCalls::ShowHideObjectRPC, CallTarget::AllViaServer, show);
}

// The two flags are read from the body at the moment of asking, while the start values are those
// recorded in Start or last applied. Without a body the flags keep the defaults of
// InteractableStartState.
InteractableStartState CollabInteractableObject::GetStartState() const {
    InteractableStartState state;
    if (const Engine::Rigidbody* body = Rigidbody.Get()) {
        state.isKinematic = body->IsKinematic();
        state.useGravity = body->UseGravity();
    }
    state.startPosition = StartPosition;
    state.startRotation = StartRotation;
    state.startScale = StartScale;
    state.startLocalPosition = StartLocalPosition;
    return state;
}

// Changes the body's flags at once but does not move the object; the new start values take effect
// at the next reset.
void CollabInteractableObject::ApplyStartState(const InteractableStartState& state) {
    if (Engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetIsKinematic(state.isKinematic);
        body->SetUseGravity(state.useGravity);
    }
    StartPosition = state.startPosition;
    StartRotation = state.startRotation;
    StartScale = state.startScale;
    StartLocalPosition = state.startLocalPosition;
}

void CollabInteractableObject::UpdateRigidbody() {
    if (Engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

void CollabInteractableObject::SetKinematicRPC(bool isKinematic) {
    if (Engine::Rigidbody* body = Rigidbody.Get()) body->SetIsKinematic(isKinematic);
}

void CollabInteractableObject::ResetTransformRPC() {
    Engine::Transform& t = GetTransform();
    t.SetPosition(StartPosition);
    t.SetLocalRotation(StartRotation);
    t.SetLocalScale(StartScale);
}

void CollabInteractableObject::ShowHideObjectRPC(bool show) {
    // The release comes before the change of visibility, so that a selected object is let go
    // before it is deactivated.
    TryRelease();
    GetSceneObject().SetActive(show);
    UpdateHiddenObjectList(show);
}

}  // namespace Zyvo::Collaboration
