#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/detail/Shape.hpp"

namespace Zyvo::Engine {
class Collider;
class CollisionMesh;
class Rigidbody;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Engine::detail {

// Both sides use the same algebra (the engine's handedness is a reading of the axes, not of the formulas), so
// vectors and quaternions map component by component.
inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// The position and rotation of a transform (its scale goes into the shapes).
btTransform FrameOf(const Transform& transform);

// What a Bullet object stands for: one collider (static or trigger) or one body with its solid colliders.
struct Owner {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
};

// A triangle mesh's search tree, shared by every non-convex collider of the same mesh.
struct MeshTree {
    std::shared_ptr<const CollisionMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// A collider's Bullet shape, built in the frame of its transform (position and rotation) with the scale
// baked in, and its own object when it is static or a trigger.
struct ColliderNative {
    std::unique_ptr<btCollisionShape> shape;  // null for an empty shape
    std::shared_ptr<MeshTree> tree;
    btTransform offset = btTransform::getIdentity();  // the shape in the transform's frame
    Vector3 scale;                                    // the transform's scale it was built with
    float volume = 0;
    std::unique_ptr<btCollisionObject> object;  // static solid or trigger (a ghost object)
    bool inWorld = false;
    Owner owner;
};

// A rigid body: one Bullet body whose compound holds the body's solid colliders.
struct BodyNative {
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;          // stands in while the body has no solid collider
    std::vector<Collider*> children;                     // in the compound's order
    std::vector<btTransform> childFrames;                // each child's transform frame in the body's frame
    btTransform principal = btTransform::getIdentity();  // Bullet's body frame in the object's frame
    bool inWorld = false;
    bool kinematic = false;
    bool dirty = true;  // children, shapes or mass changed: rebuild before the next use
    bool solid = false;
    const Transform* poseTransform = nullptr;
    std::uint32_t poseVersion = 0;
    Owner owner;
};

// Builds the collider's Bullet shape from its world shape; `trees` shares the meshes' search trees.
void BuildNativeShape(Collider& collider, const WorldShape& shape, ColliderNative& native,
                      std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshTree>>& trees);

}  // namespace Zyvo::Engine::detail
