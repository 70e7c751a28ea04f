/*
 * Forwards work-step calls to the NestedInteractableObject on the same scene object. The part is
 * looked up anew by each call that needs it, and without one the methods do nothing or return a
 * neutral value. Ownership needs more than forwarding: FollowRecord keeps one subscription on the
 * part's current information record and passes its owner changes on through _onOwnerChanged.
 */
#include "app/steps/NestedPartLink.hpp"

#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "engine/SceneObject.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Work {

using Collaboration::NestedInteractableObject;

Collaboration::NestedInteractableObject* NestedPartLink::Part() const {
    return GetSceneObject().GetComponent<NestedInteractableObject>();
}

int NestedPartLink::PartID() const {
    NestedInteractableObject* part = Part();
    return part ? part->PartID() : -1;
}

// Without a part the caller still gets a valid reference, to _noPartEvent, and can subscribe
// without a check.
Zyvo::Event<>& NestedPartLink::OnObjectGrabbed() {
    NestedInteractableObject* part = Part();
    return part ? part->OnObjectGrabbed : _noPartEvent;
}

Zyvo::Event<>& NestedPartLink::OnObjectUngrabbed() {
    NestedInteractableObject* part = Part();
    return part ? part->OnObjectUngrabbed : _noPartEvent;
}

bool NestedPartLink::IsHeld() const {
    NestedInteractableObject* part = Part();
    Interactions::ZyvoGrabbable* grab = part ? part->GrabComponent() : nullptr;
    return grab && grab->BeingHeld();
}

void NestedPartLink::DropFromHand() {
    NestedInteractableObject* part = Part();
    Interactions::ZyvoGrabbable* grab = part ? part->GrabComponent() : nullptr;
    // DropItem needs the grabber that holds the part, so a part that is not held is left alone.
    if (grab && grab->BeingHeld()) grab->DropItem(grab->GetPrimaryGrabber());
}

bool NestedPartLink::ObjectIsActive() const {
    NestedInteractableObject* part = Part();
    return part && part->_NestedObjectInformation && part->_NestedObjectInformation->ObjectIsActive();
}

// Goes from the part's record to the parent's index, then through the root's table to the parent's
// scene object. A negative index means that there is no parent.
INestedWorkPart* NestedPartLink::ParentPart() const {
    NestedInteractableObject* part = Part();
    if (!part || !part->_NestedObjectInformation || !part->_RootObject) return nullptr;
    int parent = part->_NestedObjectInformation->_ParentObjectInformationIndex;
    if (parent < 0) return nullptr;
    Collaboration::NestedObjectRoot::Information* info = part->_RootObject->GetInfoFromID(parent);
    if (!info || !info->_Object) return nullptr;
    return FindNestedPart(info->_Object->GetSceneObject());
}

Engine::Vector3 NestedPartLink::StartLocalPosition() const {
    NestedInteractableObject* part = Part();
    return part && part->_NestedObjectInformation ? part->_NestedObjectInformation->StartLocalPosition()
                                                  : GetTransform().LocalPosition();
}

void NestedPartLink::Disassemble() {
    if (NestedInteractableObject* part = Part()) part->Disassemble();
}

void NestedPartLink::Reassemble() {
    if (NestedInteractableObject* part = Part()) part->Reassemble();
}

void NestedPartLink::SetIsInteractable(bool interactable) {
    if (NestedInteractableObject* part = Part()) part->SetIsInteractable(interactable);
}

void NestedPartLink::ResetTransform() {
    if (NestedInteractableObject* part = Part()) part->ResetTransform();
}

void NestedPartLink::RequestOwnership(int actorNumber) {
    // Comes first, so that an owner change caused by the call below already finds the subscription
    // in place.
    FollowRecord();
    NestedInteractableObject* part = Part();
    if (!part || !part->_RootObject) return;
    part->_RootObject->CallForPart(Collaboration::RoomCalls::RPCChangeOwnership,
                                   Platform::Room::CallTarget::AllViaServer, part->PartID(),
                                   static_cast<std::int32_t>(actorNumber));
}

// Returns the link's own event, so listeners stay attached when the part's record is replaced.
Zyvo::Event<>& NestedPartLink::OnOwnerChanged() {
    FollowRecord();
    return _onOwnerChanged;
}

void NestedPartLink::FollowRecord() {
    NestedInteractableObject* part = Part();
    std::shared_ptr<Collaboration::NestedInteractableObjectInformation> current =
        part ? part->_NestedObjectInformation : nullptr;
    // Nothing to do while the record is unchanged, including when there is none on either side.
    // Otherwise the old subscription is removed first, so that a discarded record can no longer
    // raise the event.
    if (current == _followed.lock()) return;
    if (auto old = _followed.lock()) old->OnOwnerChanged.RemoveAll(this);
    _followed = current;
    if (current)
        current->OnOwnerChanged.Add(this, "owner",
                                    [this](const Platform::Room::RoomMember*) { _onOwnerChanged.Raise(); });
}

void NestedPartLink::OnDestroy() {
    // The record is shared and may outlive this link, while its handler captures this.
    if (auto old = _followed.lock()) old->OnOwnerChanged.RemoveAll(this);
}

}  // namespace Zyvo::Work
