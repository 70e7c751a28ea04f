/*
 * Keeps a grabbed object at the controller through a hidden track point. StartGrab records the
 * pair and places the point, InteractableObject's fixed step calls ProcessFixedUpdate to steer the
 * body by velocity, and StopGrab destroys the point and forgets the grab. The references are the
 * whole grab state, so tracking does nothing once they are cleared.
 */
#include "platform/vr/toolkit/GrabAttach.hpp"

#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

using Engine::Quaternion;
using Engine::Vector3;

GrabAttach::~GrabAttach() = default;

bool GrabAttach::StartGrab(Engine::SceneObject& controller, Engine::SceneObject& object) {
    grabbingObject = &controller;
    grabbedObject = &object;
    grabbedObjectRigidBody = object.GetComponent<Engine::Rigidbody>();
    // The track point keeps where the controller took hold, relative to the controller.
    Engine::SceneObject& point = Engine::SceneObject::Create("TrackPoint");
    point.SetHideFlags(Engine::HideFlags::HideInHierarchy);
    point.GetTransform().SetParent(&controller.GetTransform(), false);
    // Posed after parenting, so the point starts at the object's own pose and then moves with the
    // controller.
    point.GetTransform().SetPositionAndRotation(object.GetTransform().Position(),
                                                object.GetTransform().Rotation());
    trackPoint = &point.GetTransform();
    if (Engine::Rigidbody* body = grabbedObjectRigidBody.Get()) body->SetIsKinematic(kinematic);
    return true;
}

void GrabAttach::StopGrab(bool applyGrabbingObjectVelocity) {
    (void)applyGrabbingObjectVelocity;
    if (Engine::Transform* point = trackPoint.Get()) Engine::Object::Destroy(&point->GetSceneObject());
    trackPoint.Reset();
    grabbedObject.Reset();
    grabbingObject.Reset();
    grabbedObjectRigidBody.Reset();
}

void TrackObjectGrabAttach::Initialise() {
    tracked = true;
    climbable = false;
    kinematic = false;
}

void TrackObjectGrabAttach::ProcessFixedUpdate() {
    Engine::Rigidbody* body = grabbedObjectRigidBody.Get();
    Engine::Transform* point = trackPoint.Get();
    if (!grabbedObject || !body || !point) return;
    float dt = Engine::Time::deltaTime();
    // A zero step would divide by zero below.
    if (dt <= 0) return;
    // The speed that closes the whole gap in one step: 0.1 units at a 0.02 s step gives 5 units
    // per second.
    body->SetVelocity((point->Position() - body->Position()) / dt);
    float angle = 0;
    Vector3 axis;
    (point->Rotation() * Quaternion::Inverse(body->Rotation())).ToAngleAxis(angle, axis);
    // Turns the short way round: 350 degrees becomes -10.
    if (angle > 180) angle -= 360;
    body->SetAngularVelocity(axis * (angle * Engine::Mathf::Deg2Rad / dt));
}

}  // namespace Zyvo::Platform::Vr::Toolkit
