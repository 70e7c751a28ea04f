#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

class InteractableObject;
class InteractGrab;

// What a second controller's grab does to a held interactable object; the base of the secondary-grab
// actions. The object calls ProcessUpdate each frame and ProcessFixedUpdate each fixed step while the action
// is in use.
class SecondaryGrabAction : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SecondaryGrabAction, Engine::SceneBehaviour)
public:
    ~SecondaryGrabAction() override;

    // The grab in progress; a copy starts with none.
    NotCopied<Engine::Ref<InteractableObject>> grabbedObject;
    NotCopied<Engine::Ref<InteractGrab>> primaryGrabbingObject;
    NotCopied<Engine::Ref<InteractGrab>> secondaryGrabbingObject;
    NotCopied<Engine::Ref<Engine::Transform>> primaryInitialGrabPoint;
    NotCopied<Engine::Ref<Engine::Transform>> secondaryInitialGrabPoint;
    NotCopied<bool> initialised;
    bool isActionable = false;
    bool isSwappable = false;

    bool IsActionable() const { return isActionable; }
    bool IsSwappable() const { return isSwappable; }

    // In this order of slots.
    virtual void Initialise(InteractableObject* currentGrabbedObject,
                            InteractGrab* currentPrimaryGrabbingObject,
                            InteractGrab* currentSecondaryGrabbingObject, Engine::Transform* primaryGrabPoint,
                            Engine::Transform* secondaryGrabPoint);
    virtual void ResetAction();
    virtual void ProcessUpdate() {}
    virtual void ProcessFixedUpdate() {}
    virtual void OnDropAction() {}

protected:
    SecondaryGrabAction() = default;
    // While initialised: the second controller farther than `ungrabDistance` from where it took hold makes
    // the object let go of it.
    void CheckForceStopDistance(float ungrabDistance);
};

}  // namespace Zyvo::Platform::Vr::Toolkit
