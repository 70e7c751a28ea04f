/*
 * Turns grabs, releases and menu operations on one model part into calls that its root sends with
 * the part's id. The sender methods change nothing on the part themselves; the methods that touch
 * the rigidbody or the highlight act on this client only. Start needs a grab component and removes
 * the part's behaviour without one, while Update hands the record to the root each frame.
 */
#include "app/collaboration/NestedInteractableObject.hpp"

#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/GrabReach.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

// The record exists from construction on, still without an object; Awake ties it to this part
// unless it has been bound by then.
NestedInteractableObject::NestedInteractableObject()
    : _NestedObjectInformation(std::make_shared<NestedInteractableObjectInformation>()) {}

// The copy keeps pointing at the same root, but the rigidbody and collider list are left out and
// are taken again by its own Start.
NestedInteractableObject::NestedInteractableObject(const NestedInteractableObject& other)
    : CollabInteractableObjectBase(other),
      _RootObject(other._RootObject),
      _NestedObjectInformation(std::make_shared<NestedInteractableObjectInformation>()) {}

// Index 0 is a valid parent; a negative index means that the part has none.
bool NestedInteractableObject::CanBeAssembled() const {
    return _NestedObjectInformation && _NestedObjectInformation->_ParentObjectInformationIndex >= 0;
}

bool NestedInteractableObject::CanBeDisassembled() const {
    return _NestedObjectInformation && !_NestedObjectInformation->_ChildObjectInformationIndex.empty();
}

// Without a root there is no view to call on, so the operation is silently dropped. The senders
// rely on this and do not check for a root themselves.
template <class... Args>
void NestedInteractableObject::SendForPart(std::string_view method, CallTarget target, int32_t objectID,
                                           const Args&... args) {
    if (NestedObjectRoot* root = _RootObject.Get()) root->CallForPart(method, target, objectID, args...);
}

// The local event is raised first and in every case, even when the part has no root or record.
// Ownership is requested only if this client does not hold it yet, which saves a room call on
// repeated grabs.
void NestedInteractableObject::OnInteractableObjectGrabbed() {
    OnObjectGrabbed.Raise();
    NestedObjectRoot* root = _RootObject.Get();
    if (!root || !_NestedObjectInformation) return;
    if (root->IsOwnedLocally(*_NestedObjectInformation)) {
        Engine::Console::Log("Not requesting ownership. Already mine.", this);
        return;
    }
    SendForPart(RoomCalls::RPCChangeOwnership, CallTarget::AllViaServer, PartID(),
                static_cast<int32_t>(root->LocalActorNumber()));
}

// Only the owner sends the rigidbody update, so a client that released the part without owning it
// does not interfere with the member who does; it just logs the current owner. Unlike the other
// senders, this one uses CallTarget::All instead of AllViaServer.
void NestedInteractableObject::OnInteractableObjectUngrabbed() {
    OnObjectUngrabbed.Raise();
    NestedObjectRoot* root = _RootObject.Get();
    if (!root || !_NestedObjectInformation) return;
    if (root->IsOwnedLocally(*_NestedObjectInformation)) {
        SendForPart(RoomCalls::RPCUpdateObjectRigidbody, CallTarget::All, PartID());
        return;
    }
    // Actor numbers above 0 denote a member; anything else is logged as "none".
    const int owner = _NestedObjectInformation->OwnerActorNumber();
    Engine::Console::Log(
        "Not mine. Current owner: " + (owner > 0 ? std::to_string(owner) : std::string("none")) +
            ". local player: " + std::to_string(root->LocalActorNumber()),
        this);
}

void NestedInteractableObject::SetObjectKinematic(bool isKinematic) {
    SendForPart(RoomCalls::RPCSetObjectKinematic, CallTarget::AllViaServer, PartID(), isKinematic);
}

void NestedInteractableObject::ResetTransform() {
    SendForPart(RoomCalls::RPCResetTransform, CallTarget::AllViaServer, PartID());
}

void NestedInteractableObject::ShowHideObject(bool show) {
    SendForPart(RoomCalls::RPCShowHideObject, CallTarget::AllViaServer, PartID(), show);
}

void NestedInteractableObject::Disassemble() {
    SendForPart(RoomCalls::RPCDisassembleObject, CallTarget::AllViaServer, PartID());
}

void NestedInteractableObject::Reassemble() {
    SendForPart(RoomCalls::RPCAssembleObject, CallTarget::AllViaServer, PartID());
}

// Sends the parent's index where the own part id would go, so the call addresses the parent. The
// index is not checked here; CanBeAssembled tells whether there is a parent at all.
void NestedInteractableObject::DisassembleParent() {
    if (!_NestedObjectInformation) return;
    SendForPart(RoomCalls::RPCDisassembleObject, CallTarget::AllViaServer,
                _NestedObjectInformation->_ParentObjectInformationIndex);
}

void NestedInteractableObject::ReassembleParent() {
    if (!_NestedObjectInformation) return;
    SendForPart(RoomCalls::RPCAssembleObject, CallTarget::AllViaServer,
                _NestedObjectInformation->_ParentObjectInformationIndex);
}

void NestedInteractableObject::SetIsInteractable(bool isInteractable) {
    SendForPart(RoomCalls::RPCSetInteractable, CallTarget::AllViaServer, PartID(), isInteractable);
}

// Sends nothing to the room. The body is taken in Start, so before that, or on a part without a
// rigidbody, this and SetKinematic do nothing.
void NestedInteractableObject::UpdateRigidbody() {
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

void NestedInteractableObject::SetKinematic(bool isKinematic) {
    if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(isKinematic);
}

// Start and stop must name the same Touch flag, so that ending a touch withdraws the highlight
// that the touch began.
void NestedInteractableObject::OnInteractableObjectTouched() {
    Shell::IHighlightLibrary::StartHighlight(&GetSceneObject(), Shell::HighlightInteractionFlags::Touch);
}

void NestedInteractableObject::OnInteractableObjectUnTouched() {
    Shell::IHighlightLibrary::StopHighlight(&GetSceneObject(), Shell::HighlightInteractionFlags::Touch);
}

// Adapts the grab component's handler signature; which grabber touched the part makes no
// difference to the highlight.
void NestedInteractableObject::VR_OnInteractableObjectTouched(Interactions::ZyvoGrabber*,
                                                              Interactions::ZyvoGrabbable&) {
    OnInteractableObjectTouched();
}

void NestedInteractableObject::VR_OnInteractableObjectUnTouched(Interactions::ZyvoGrabber*,
                                                                Interactions::ZyvoGrabbable&) {
    OnInteractableObjectUnTouched();
}

// A record that already has an object keeps it, so a binding made before Awake is not replaced.
void NestedInteractableObject::Awake() {
    if (_NestedObjectInformation && !_NestedObjectInformation->_Object)
        _NestedObjectInformation->BindPart(this);
}

// Returning right after Destroy matters: the steps below subscribe to the grab component and pass
// it on to the children, and here there is none.
void NestedInteractableObject::Start() {
    if (!FindGrabComponent()) {
        Destroy(this);
        return;
    }
    SubscribeToGrabComponent();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    Engine::Transform& t = GetTransform();
    // Looks at direct children only; deeper descendants and a collider on the part itself are not
    // listed.
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject& child = t.GetChild(i).GetSceneObject();
        auto* collider = child.GetComponent<Engine::Collider>();
        if (!collider) continue;
        _colliderList.emplace_back(collider);
        // Grabbing the child's collider grabs the part.
        child.AddComponent<Platform::Vr::GrabbableChild>().parentGrabbable = _InteractableObject.Get();
    }
}

// The part makes no decision about its pose here; it only triggers the root's check, and does so
// only while it has both a root and a record.
void NestedInteractableObject::Update() {
    NestedObjectRoot* root = _RootObject.Get();
    if (root && _NestedObjectInformation) root->CheckIfObjectNeedsUpdating(*_NestedObjectInformation);
}

void NestedInteractableObject::OnDestroy() {
    CollabInteractableObjectBase::OnDestroy();
    UnsubscribeFromGrabComponent();
}

}  // namespace Zyvo::Collaboration
