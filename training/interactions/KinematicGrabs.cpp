/*
 * Adapts two toolkit grab classes so that one keeps the held body's kinematic flag and the other
 * places the body directly.
 */
#include "training/interactions/KinematicGrabs.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"

namespace Zyvo::Interactions {

using Platform::Vr::Toolkit::InteractableObject;

void KinematicInteractGrab::InitPrimaryGrab(InteractableObject& currentGrabbedObject) {
    // The toolkit's grab makes the body non-kinematic as its last step; this one keeps the flag.
    Engine::Rigidbody* body = currentGrabbedObject.GetRigidbody();
    // Read before the base call, which changes it; the restore below happens only if grabbedObject
    // is set afterwards.
    bool kinematic = body && body->IsKinematic();
    InteractGrab::InitPrimaryGrab(currentGrabbedObject);
    if (body && grabbedObject) body->SetIsKinematic(kinematic);
}

void KinematicTrackObjectGrabAttach::Initialise() {
    tracked = true;
    climbable = false;
    kinematic = true;
}

void KinematicTrackObjectGrabAttach::ProcessFixedUpdate() {
    Engine::Rigidbody* body = grabbedObjectRigidBody.Get();
    Engine::Transform* point = trackPoint.Get();
    // Does nothing until object, body and tracked point are all set; the base step is not called.
    if (!grabbedObject || !body || !point) return;
    body->SetPosition(point->Position());
    body->SetRotation(point->Rotation());
}

}  // namespace Zyvo::Interactions
