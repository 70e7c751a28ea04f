#pragma once

#include <memory>
#include <vector>

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/collaboration/NestedInteractableObjectInformation.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Collaboration {

class NestedObjectRoot;

// One movable part of a nested model. Its record (`_NestedObjectInformation`, shared with the root's table)
// names it by part id within its root; every operation goes to all members as a call on the root's view, and
// every frame while shown the part lets its root broadcast or undo a change of its pose.
class NestedInteractableObject : public CollabInteractableObjectBase,
                                 public Shell::INestedInteractableObject {
    ZYVO_COMPONENT(NestedInteractableObject, CollabInteractableObjectBase)
public:
    NestedInteractableObject();
    // A copy gets a fresh record: part ids belong to the root that numbered them.
    NestedInteractableObject(const NestedInteractableObject& other);

    Engine::Ref<NestedObjectRoot> _RootObject;
    std::shared_ptr<NestedInteractableObjectInformation> _NestedObjectInformation;

    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    // The colliders of the part's direct child objects, taken at start-up.
    const std::vector<Engine::Ref<Engine::Collider>>& ColliderList() const { return _colliderList; }
    // The part id; -1 without a record.
    int32_t PartID() const { return _NestedObjectInformation ? _NestedObjectInformation->_ID : -1; }

    // The part has a parent part; it has at least one child part.
    bool CanBeAssembled() const override;
    bool CanBeDisassembled() const override;

    // ---- senders (calls on the root's view, own id or the parent's)
    void OnInteractableObjectGrabbed() override;
    void OnInteractableObjectUngrabbed() override;
    void SetObjectKinematic(bool isKinematic) override;
    void ResetTransform() override;
    void ShowHideObject(bool show) override;
    void Disassemble() override;
    void Reassemble();
    void DisassembleParent();
    void ReassembleParent() override;
    void SetIsInteractable(bool isInteractable);

    // ---- local operations
    // Kinematic without gravity.
    void UpdateRigidbody();
    void SetKinematic(bool isKinematic);
    void OnInteractableObjectTouched();
    void OnInteractableObjectUnTouched();
    void VR_OnInteractableObjectTouched(Interactions::ZyvoGrabber* grabber,
                                        Interactions::ZyvoGrabbable& grabbedObj);
    void VR_OnInteractableObjectUnTouched(Interactions::ZyvoGrabber* grabber,
                                          Interactions::ZyvoGrabbable& grabbedObj);
    void EnableColliders() {}

    // The root's handlers release (and deselect) the part through the interaction manager, and keep the
    // hidden-object list.
    void ReleaseFromInteractionManager() { TryRelease(); }
    void ReleaseAndDeselect() { TryReleaseAndDeselect(); }
    void UpdateHiddenObjects(bool show) { UpdateHiddenObjectList(show); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class... Args>
    void SendForPart(std::string_view method, Platform::Room::CallTarget target, int32_t objectID,
                     const Args&... args);

    // Taken at start-up; a copy takes its own.
    NotCopied<Engine::Ref<Engine::Rigidbody>> _rigidbody;
    NotCopied<std::vector<Engine::Ref<Engine::Collider>>> _colliderList;
};

}  // namespace Zyvo::Collaboration
