#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {
class Rigidbody;
}

namespace Zyvo::Platform::Vr::Toolkit {

class GrabAttach;
class InteractGrab;
class SecondaryGrabAction;

enum class AllowedController { Both = 0, LeftOnly = 1, RightOnly = 2 };

struct InteractableObjectEventArgs {
    Engine::Ref<Engine::SceneObject> interactingObject;
};
using InteractableObjectEvent = Event<Engine::Object*, const InteractableObjectEventArgs&>;

// The older toolkit's object that controllers touch, grab and use. A grab saves its state (parent and
// kinematic flag) and the ungrab of the last controller restores it; its grab attachment moves it while
// held, and a second controller's grab starts its secondary-grab action when it has one.
class InteractableObject : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InteractableObject, Engine::SceneBehaviour)
public:
    InteractableObject() = default;
    ~InteractableObject() override;

    bool isGrabbable = true;
    bool isUsable = false;
    AllowedController allowedGrabControllers = AllowedController::Both;
    AllowedController allowedUseControllers = AllowedController::Both;
    Engine::Ref<GrabAttach> grabAttachMechanicScript;
    Engine::Ref<SecondaryGrabAction> secondaryGrabActionScript;
    // The kinematic flag kept by SaveCurrentState.
    bool isKinematic = false;

    InteractableObjectEvent InteractableObjectTouched, InteractableObjectUntouched, InteractableObjectGrabbed,
        InteractableObjectUngrabbed, InteractableObjectUsed, InteractableObjectUnused;

    // Held by any controller, or by that one.
    bool IsGrabbed(const Engine::SceneObject* by = nullptr) const;
    bool IsTouched() const;
    bool IsUsing() const;
    // The first and the second grabbing controllers' objects, or null.
    Engine::SceneObject* GetGrabbingObject() const;
    Engine::SceneObject* GetSecondaryGrabbingObject() const;
    // The controller may grab (or use) it under the allowed setting.
    bool IsValidInteractableController(const Engine::SceneObject& controller,
                                       AllowedController allowed) const;

    void SaveCurrentState();
    void LoadPreviousState();
    void ZeroVelocity();
    Engine::Rigidbody* GetRigidbody() const;

    void Grabbed(InteractGrab& by);
    void Ungrabbed(InteractGrab& by);
    void StartTouching(Engine::SceneObject& controller);
    void StopTouching(Engine::SceneObject& controller);
    void StartUsing(Engine::SceneObject& controller);
    void StopUsing(Engine::SceneObject& controller);
    // Every grabbing controller lets go.
    void ForceStopInteracting();
    // The second grabbing controller lets go.
    void ForceStopSecondaryGrabInteraction();

    void Update() override;
    void FixedUpdate() override;

private:
    friend class InteractGrab;
    // Interaction state; a copy starts untouched.
    NotCopied<std::vector<Engine::Ref<InteractGrab>>> _grabbing;
    NotCopied<std::vector<Engine::Ref<Engine::SceneObject>>> _touching;
    NotCopied<Engine::Ref<Engine::SceneObject>> _using;
    NotCopied<Engine::Ref<Engine::Transform>> _previousParent;
    NotCopied<bool> _stateSaved;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
