#pragma once

#include <string>
#include <vector>

#include "app/shell/HighlightInteractionFlags.hpp"
#include "app/shell/ServiceSlot.hpp"
#include "core/Event.hpp"
#include "engine/Component.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace Zyvo::Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {

class CollabConnectedEntityBase;

// What the shell calls of the collaboration room. The collaboration subsystem's classes implement these
// interfaces; its singletons register themselves (`Register(this)` at creation, `Unregister(this)` at
// destruction), and its scene components are found on scene objects by interface.

// A networked interactable of the room (the collaboration subsystem's `CollabInteractableObjectBase`): the
// type of the interaction manager's selected object. Implemented by a scene component.
class ICollabInteractableObject {
public:
    virtual ~ICollabInteractableObject() = default;
    // Asks every client, through the server, to return the object to its start pose.
    virtual void ResetTransform() = 0;
    // Asks every client, through the server, to show or hide the object.
    virtual void ShowHideObject(bool show) = 0;
};

// A part of a nested model (`NestedInteractableObject`); such a part is also an ICollabInteractableObject. An
// interactable without this interface is a plain networked interactable (`CollabInteractableObject`: the
// cross-section planes and spheres).
class INestedInteractableObject {
public:
    virtual ~INestedInteractableObject() = default;
    // The part has a parent part.
    virtual bool CanBeAssembled() const = 0;
    // The part has at least one child part.
    virtual bool CanBeDisassembled() const = 0;
    virtual void ReassembleParent() = 0;
    virtual void Disassemble() = 0;
};

// The component that implements an interactable; null for none or a non-component implementation.
inline Engine::Component* ComponentOf(const ICollabInteractableObject* object) {
    return dynamic_cast<Engine::Component*>(const_cast<ICollabInteractableObject*>(object));
}
inline Engine::SceneObject* SceneObjectOf(const ICollabInteractableObject* object) {
    Engine::Component* component = ComponentOf(object);
    return component ? &component->GetSceneObject() : nullptr;
}
inline INestedInteractableObject* AsNestedPart(ICollabInteractableObject* object) {
    return dynamic_cast<INestedInteractableObject*>(object);
}

// The room manager (`CollabNetworkManager.INSTANCE`).
class ICollabNetworkManager : public RegisteredService<ICollabNetworkManager> {
public:
    virtual ~ICollabNetworkManager() = default;
    // Raised at the end of every room-joined callback, also after each re-join (`_OnJoinedRoom`).
    virtual Zyvo::Event<>& OnJoinedRoom() = 0;
    // Raised after the room was left and its local data cleared (`_OnLeftRoom`).
    virtual Zyvo::Event<>& OnLeftRoom() = 0;
    // Registers a spawned player under its owner's actor number.
    virtual void OnPlayerCreated(CollabConnectedEntityBase& entity) = 0;
    // The nameplate blueprint (a 3D text object with its own network view), or null.
    virtual Engine::SceneObject* NameplateBlueprint() const = 0;
    // Every other client moves its local player next to this one.
    virtual void GatherPlayers() = 0;
};

// The room's interaction singleton (`CollabInteractionManager.INSTANCE`).
class ICollabInteractionManager : public RegisteredService<ICollabInteractionManager> {
public:
    virtual ~ICollabInteractionManager() = default;
    // Raised on every client with the object whose visibility changed.
    virtual Zyvo::Event<ICollabInteractableObject&>& OnObjectVisibilityChanged() = 0;
    // The remote grab: pulls the object until the trigger (and with needGrip the grip) is let go.
    virtual void StartTractorBeam(ICollabInteractableObject& object, bool needGrip) = 0;
    // Lets a running remote grab go; nothing when none runs.
    virtual void StopTractorBeam() = 0;
    // Shows the most recently hidden object that still exists; nothing on an empty list.
    virtual void UnhideLastObject() = 0;
    virtual void UnhideAllObjects() = 0;
    // The teleport particle blueprint, or null.
    virtual Engine::ParticleSystem* GetTeleportParticleBlueprint() const = 0;
};

// The per-player networked laser pointer on the VR player object (`CollabPointerBehaviour`). Implemented by a
// scene component.
class ICollabPointer {
public:
    virtual ~ICollabPointer() = default;
    // Its position is the ray's origin and its forward the ray's direction.
    virtual Engine::Transform* DirectionPointerTransform() const = 0;
    // The pointer ray hit something this frame.
    virtual bool IsHit() const = 0;
    // That hit.
    virtual const Engine::RaycastHit& RaycastHit() const = 0;
    // Only on the owning client: the pointer shows while any flag is set.
    virtual void ShowPointer(HighlightInteractionFlags flags) = 0;
    virtual void HidePointer(HighlightInteractionFlags flags) = 0;
};

// A pointer click target on a player's collider (`PlayerPointerTrigger`). Implemented by a scene component.
class IPlayerPointerTrigger {
public:
    virtual ~IPlayerPointerTrigger() = default;
    // Raises the target's `OnPlayerClick`.
    virtual void TriggerEvent() = 0;
};

// The session recorder's replay (`ZyvoReplayManager.INSTANCE`).
class IReplayManager : public RegisteredService<IReplayManager> {
public:
    virtual ~IReplayManager() = default;
    virtual bool IsReplaying() const = 0;

    // False without a replay manager.
    static bool Replaying() {
        const IReplayManager* manager = Registered();
        return manager && manager->IsReplaying();
    }
};

// The room's environment loader (`EnvironmentManager.INSTANCE`).
class IEnvironmentManager : public RegisteredService<IEnvironmentManager> {
public:
    virtual ~IEnvironmentManager() = default;
    // The environments' display names by index.
    virtual std::vector<std::string> EnvironmentPrettyNames() const = 0;
    virtual std::string CurrentEnvironmentPrettyName() const = 0;
    virtual bool PlayerInConferenceRoom() const = 0;
    virtual int ShowroomIndex() const = 0;
    virtual int ConferenceRoomIndex() const = 0;
    // Asks every client, through the server, to load that environment.
    virtual void SetServerEnvironment(int index) = 0;
};

// The placement editor (`IngameEditorMgr.S_instance`); absent in a scene without one.
class IIngameEditor : public RegisteredService<IIngameEditor> {
public:
    virtual ~IIngameEditor() = default;
    virtual void EnableEditMode() = 0;
    virtual void DisableEditMode() = 0;
    virtual void SpawnPedestal() = 0;
    virtual void SpawnVideoPanel() = 0;
};

}  // namespace Zyvo::Shell
