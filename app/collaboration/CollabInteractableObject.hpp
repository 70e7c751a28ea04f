#pragma once

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/collaboration/RoomInteractable.hpp"
#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Collaboration {

// A single networked interactable, synchronised through its own networked view: a grab takes the view's
// ownership and makes the body kinematic everywhere; reset, show/hide and kinematic changes go to every
// member through the server. The room manager registers it by view id and overwrites its start values with
// the master's (event 2).
class CollabInteractableObject : public CollabInteractableObjectBase, public IRoomInteractable {
    ZYVO_COMPONENT(CollabInteractableObject, CollabInteractableObjectBase)
public:
    CollabInteractableObject() = default;

    // The view id under which the room manager holds the object; -1 while unregistered (a copy is).
    NotCopied<int, -1> _relayID;
    // Found in Awake; a copy finds its own.
    NotCopied<Engine::Ref<Engine::Rigidbody>> Rigidbody;
    Engine::Ref<Platform::Room::NetworkView> RelayView;
    // Reset targets: world position, local rotation, local scale; on other members the master's values. Taken
    // at start-up, so a copy takes its own.
    NotCopied<Engine::Vector3> StartPosition;
    NotCopied<Engine::Quaternion> StartRotation;
    NotCopied<Engine::Vector3, 1.0f, 1.0f, 1.0f> StartScale;
    NotCopied<Engine::Vector3> StartLocalPosition;

    void OnInteractableObjectGrabbed() override;
    void OnInteractableObjectUngrabbed() override;
    void SetObjectKinematic(bool isKinematic) override;
    void ResetTransform() override;
    void ShowHideObject(bool show) override;

    // The body's flags and the four start values, for the room manager (event 2).
    InteractableStartState GetStartState() const override;
    void ApplyStartState(const InteractableStartState& state) override;

    // Call handlers.
    void UpdateRigidbody();
    void SetKinematicRPC(bool isKinematic);
    void ResetTransformRPC();
    void ShowHideObjectRPC(bool show);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddCallHandlers(Platform::Room::NetworkView& view);
    // The view's owner is the local member.
    bool OwnedLocally() const;
};

}  // namespace Zyvo::Collaboration
