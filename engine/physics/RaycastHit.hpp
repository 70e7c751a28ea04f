#pragma once

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or a swept sphere met a collider. The collider is held by a checked handle, so a kept hit
// reads null once the collider is gone.
struct RaycastHit {
    // On the collider's surface (zero for a sphere that overlapped the collider at the start of its sweep).
    Vector3 point;
    // The surface normal, facing the ray (against the sweep for a start overlap).
    Vector3 normal;
    // Along the ray from its origin, or the distance the swept sphere's centre travelled.
    float distance = 0;
    Ref<Collider> collider;
    // Mesh colliders only: the triangle, the weights of its three corners, and the two texture-coordinate
    // sets interpolated with them; otherwise -1 and zeros.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    Vector2 textureCoord2;

    // The rigid body the collider belongs to, or null.
    Rigidbody* GetRigidbody() const;
    // The rigid body's transform when the collider belongs to one, else the collider's own; null when the
    // collider is gone.
    Transform* GetTransform() const;
};

}  // namespace Zyvo::Engine
