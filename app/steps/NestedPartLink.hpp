#pragma once

#include <memory>

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Work {

// The work steps' view of a nested model part of the collaboration room: it sits beside the part's
// `NestedInteractableObject` and forwards to it, its record and its root. Added by `FindNestedPart` when
// first needed.
class NestedPartLink : public Engine::SceneBehaviour, public INestedWorkPart {
    ZYVO_COMPONENT(NestedPartLink, Engine::SceneBehaviour)
public:
    NestedPartLink() = default;

    Collaboration::NestedInteractableObject* Part() const;

    Engine::SceneObject& PartObject() const override { return GetSceneObject(); }
    int PartID() const override;
    Zyvo::Event<>& OnObjectGrabbed() override;
    Zyvo::Event<>& OnObjectUngrabbed() override;
    bool IsHeld() const override;
    void DropFromHand() override;
    bool ObjectIsActive() const override;
    INestedWorkPart* ParentPart() const override;
    Engine::Vector3 StartLocalPosition() const override;
    void Disassemble() override;
    void Reassemble() override;
    void SetIsInteractable(bool interactable) override;
    void ResetTransform() override;
    void RequestOwnership(int actorNumber) override;
    Zyvo::Event<>& OnOwnerChanged() override;

    void OnDestroy() override;

private:
    // Follows the record the part holds now: the import replaces it after the part was created.
    void FollowRecord();

    Zyvo::Event<> _onOwnerChanged;
    // Events of a part that has gone: nothing raises them.
    Zyvo::Event<> _noPartEvent;
    // A copy follows its own part's record.
    NotCopied<std::weak_ptr<Collaboration::NestedInteractableObjectInformation>> _followed;
};

}  // namespace Zyvo::Work
