#pragma once

#include "app/shell/CollaborationServices.hpp"
#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Collaboration {

// The base of every networked interactable, single objects and nested model parts alike: the selection, the
// object menus, the hidden-object list and the remote grab work against it. A user's grab or release on the
// wrapped grab component becomes room traffic in the derived classes.
class CollabInteractableObjectBase : public Platform::Room::NetworkBehaviour,
                                     public Shell::ICollabInteractableObject {
    ZYVO_COMPONENT(CollabInteractableObjectBase, Platform::Room::NetworkBehaviour)
public:
    // The grab component; wired in the scene or found at start-up.
    Engine::Ref<Interactions::ZyvoGrabbable> _InteractableObject;
    // Raised on grab and on release (nested parts raise them).
    Zyvo::Event<> OnObjectGrabbed;
    Zyvo::Event<> OnObjectUngrabbed;

    virtual void OnInteractableObjectGrabbed() = 0;
    virtual void OnInteractableObjectUngrabbed() = 0;
    void ResetTransform() override = 0;
    void ShowHideObject(bool show) override = 0;
    virtual void SetObjectKinematic(bool isKinematic) = 0;

    // The grab component's grab and release events, subscribed at start-up.
    void VR_OnInteractableObjectGrabbed(Interactions::ZyvoGrabber* grabber,
                                        Interactions::ZyvoGrabbable& grabbedObj);
    void VR_OnInteractableObjectUngrabbed(Interactions::ZyvoGrabber* grabber,
                                          Interactions::ZyvoGrabbable& grabbedObj);

    // The grab component, taken from the object when none is wired (also before start-up); null for none.
    Interactions::ZyvoGrabbable* GrabComponent() {
        FindGrabComponent();
        return _InteractableObject.Get();
    }

    // Deselects the object when it is the interaction manager's selection. Derived classes call it first.
    void OnDestroy() override;

protected:
    CollabInteractableObjectBase() = default;
    CollabInteractableObjectBase(const CollabInteractableObjectBase&) = default;

    // Takes the grab component of the object when none is wired; false when there is none.
    bool FindGrabComponent();
    void SubscribeToGrabComponent();
    void UnsubscribeFromGrabComponent();
    // The interaction manager's release of this object when it is the selection.
    void TryRelease();
    // The interaction manager's release and deselection of this object when it is the selection.
    void TryReleaseAndDeselect();
    // Adds the object to (hidden) or removes it from (shown) the interaction manager's hidden-object list.
    void UpdateHiddenObjectList(bool show);
};

}  // namespace Zyvo::Collaboration
