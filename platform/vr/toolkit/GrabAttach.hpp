#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {
class Rigidbody;
}

namespace Zyvo::Platform::Vr::Toolkit {

// How a grabbed interactable object is held: the base of the grab attachments.
class GrabAttach : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabAttach, Engine::SceneBehaviour)
public:
    ~GrabAttach() override;

    bool tracked = false;
    bool climbable = false;
    bool kinematic = false;
    // The grab in progress; a copy starts with none.
    NotCopied<Engine::Ref<Engine::SceneObject>> grabbedObject;
    NotCopied<Engine::Ref<Engine::Rigidbody>> grabbedObjectRigidBody;
    NotCopied<Engine::Ref<Engine::SceneObject>> grabbingObject;
    // The point of the controller that the object is held at (a hidden child of the controller).
    NotCopied<Engine::Ref<Engine::Transform>> trackPoint;

    bool IsTracked() const { return tracked; }
    bool IsClimbable() const { return climbable; }
    bool IsKinematic() const { return kinematic; }

    void Awake() override { Initialise(); }
    // In this order of slots.
    virtual void Initialise() {}
    // Starts holding the object with the controller; false when it cannot.
    virtual bool StartGrab(Engine::SceneObject& controller, Engine::SceneObject& object);
    virtual void StopGrab(bool applyGrabbingObjectVelocity);
    virtual void ProcessUpdate() {}
    virtual void ProcessFixedUpdate() {}

protected:
    GrabAttach() = default;
};

// Holds the object at the controller by velocity: each fixed step its body is driven toward the track point.
class TrackObjectGrabAttach : public GrabAttach {
    ZYVO_COMPONENT(TrackObjectGrabAttach, GrabAttach)
public:
    TrackObjectGrabAttach() = default;
    TrackObjectGrabAttach(const TrackObjectGrabAttach&) = default;

    void Initialise() override;
    void ProcessFixedUpdate() override;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
