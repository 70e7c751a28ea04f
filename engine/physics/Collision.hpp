#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, as the receiving side sees it.
struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward this one.
    Vector3 normal;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    // Negative while they overlap.
    float separation = 0;
};

// What a collision callback receives: the other side of the contact.
class Collision {
public:
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // The other body's velocity relative to the receiver's.
    Vector3 relativeVelocity;
    // The push that separated the two in this step (zero for a contact that needed none, and on exit).
    Vector3 impulse;
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // Throws ArgumentOutOfRangeException for a bad index.
    const ContactPoint& GetContact(int index) const;
    // The other collider's scene object, and the transform of its rigid body (or its own without one).
    SceneObject* GetSceneObject() const;
    Transform* GetTransform() const;
};

}  // namespace Zyvo::Engine
