#pragma once

#include "core/Event.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Work {

// What the work steps ask of one part of a nested, networked model: its grab notices, its place in the model
// tree and the room-wide requests on it. The collaboration room's nested parts are reached through this, so
// the steps depend on the parts' behaviour and not on how the room keeps them in step.
class INestedWorkPart {
public:
    virtual ~INestedWorkPart() = default;

    virtual Engine::SceneObject& PartObject() const = 0;
    // The part id within its root.
    virtual int PartID() const = 0;
    // Raised on the member whose hand grabs or lets go of the part.
    virtual Zyvo::Event<>& OnObjectGrabbed() = 0;
    virtual Zyvo::Event<>& OnObjectUngrabbed() = 0;
    // A hand holds the part.
    virtual bool IsHeld() const = 0;
    // Lets the part go from its primary grabber.
    virtual void DropFromHand() = 0;

    // The part's record says it is shown in place.
    virtual bool ObjectIsActive() const = 0;
    // The parent part, or null for a top-level part.
    virtual INestedWorkPart* ParentPart() const = 0;
    // The offset from the parent part, in the parent part's local axes.
    virtual Engine::Vector3 StartLocalPosition() const = 0;

    // Room-wide requests: take apart, put back, allow grabbing, return to the reset pose.
    virtual void Disassemble() = 0;
    virtual void Reassemble() = 0;
    virtual void SetIsInteractable(bool interactable) = 0;
    virtual void ResetTransform() = 0;
    // Asks the room to give the part to the member; OnOwnerChanged follows when the room applies it.
    virtual void RequestOwnership(int actorNumber) = 0;
    virtual Zyvo::Event<>& OnOwnerChanged() = 0;
};

// The nested part on the object, or null. A scene component implementing the interface is found directly; a
// part of the collaboration room gets its view (`NestedPartLink`) added.
INestedWorkPart* FindNestedPart(const Engine::SceneObject& object);
// The part on the object or on its nearest ancestor that carries one.
INestedWorkPart* FindNestedPartInParent(const Engine::SceneObject& object);
// Takes every part component (and the older toolkit's interactable) off a copy, so that the copy is no part
// of the model and cannot be grabbed.
void RemoveNestedPart(Engine::SceneObject& object);

}  // namespace Zyvo::Work
