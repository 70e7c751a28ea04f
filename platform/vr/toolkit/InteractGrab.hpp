#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

class ControllerEvents;
class InteractTouch;
class InteractableObject;

// A controller's grab: pressing the grip grabs the touched interactable object (a second controller on an
// object that is held already starts the object's secondary-grab action), releasing it lets go.
class InteractGrab : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InteractGrab, Engine::SceneBehaviour)
public:
    InteractGrab() = default;
    ~InteractGrab() override;

    // Grab state; a copy holds nothing.
    NotCopied<Engine::Ref<InteractableObject>> grabbedObject;
    // The grab is influencing the object (before the object has taken it).
    NotCopied<bool> influencingGrabbedObject;

    InteractableObject* GetGrabbedObject() const { return grabbedObject.Get(); }
    ControllerEvents* GetControllerEvents() const;
    InteractTouch* GetInteractTouch() const;

    // Grabs the touched object, as a grip press does.
    void AttemptGrab();
    // Lets go of the grabbed object.
    void ForceRelease();

    void Awake() override;
    void OnDisable() override;

protected:
    // The first controller's grab: the object checks the controller, saves its state, takes the grab, loses
    // its velocity and becomes non-kinematic; a refused grab clears grabbedObject (and the touch when the
    // object counts as grabbed by this controller).
    virtual void InitPrimaryGrab(InteractableObject& currentGrabbedObject);

private:
    void Grip(bool pressed);
    NotCopied<Engine::Ref<Engine::Transform>> _grabPoint;
    NotCopied<bool> _secondary;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
