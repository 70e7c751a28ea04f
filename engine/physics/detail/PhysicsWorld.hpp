#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Ray.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/detail/Gjk.hpp"
#include "engine/physics/detail/Native.hpp"

namespace Zyvo::Engine {
class Collider;
class HingeJoint;
class Joint;
class Rigidbody;
}  // namespace Zyvo::Engine

namespace Zyvo::Engine::detail {

class PairFilter;
class Solver;
struct JointNative;

// The running engine's physics on a Bullet dynamics world. The engine's transforms are the truth: before a
// step (and before a cast) moved transforms are copied into Bullet; after a step the dynamic bodies' poses
// are copied back. Static colliders and triggers (ghost objects) are Bullet objects of their own, a body's
// solid colliders are the children of its compound shape. Casts use Bullet's broadphase to find candidates
// and test them on the exact shapes (so texture coordinates and distances are exact). Made on first use
// together with a fixed-step hook that runs Step; a new engine gets a new world. One thread: the engine's.
class PhysicsWorld {
public:
    // Solid colliders this close count as touching, so that resting contacts do not flicker.
    static constexpr float ContactOffset = 0.01f;

    // Throws InvalidOperationException when no engine is running.
    static PhysicsWorld& Get();
    // The running engine's world, or null when it has none yet.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A destroyed collider: its remaining contacts end at once and its ignores are dropped.
    void Forget(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A body setting that Bullet keeps in the body's set-up (kinematic, mass, constraints, collisions).
    void BodyChanged(Rigidbody& body);
    // The body's collisions were switched: its objects are added again, so that the broadphase pairs anew.
    void CollisionsSwitched(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    // The body's Bullet state, made current; null when the body is not in the world.
    btRigidBody* Native(Rigidbody& body);

    // Brings Bullet and the colliders' world shapes up to date with the transforms.
    void Sync();
    // One physics step: joints, the solver, the poses back, contacts reported as enter/stay/exit.
    void Step(float dt);

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }
    bool queriesHitTriggers = true;
    // Off: the fixed steps leave bodies and contacts alone (a replay drives them).
    bool autoSimulation = true;
    void SetIgnoreLayers(int layer1, int layer2, bool ignore);
    bool IgnoresLayers(int layer1, int layer2) const;
    void SetIgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool IgnoresPair(const Collider& a, const Collider& b) const;
    // Whether two colliders may touch at all: not of one body, not both static, layers and ignores.
    bool MayTouch(const Collider& a, const Collider& b) const;
    // For measuring the broadphase: false makes casts test every collider.
    void SetIndexed(bool indexed) { _indexed = indexed; }

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers);
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          LayerMask mask, QueryTriggerInteraction triggers);
    std::optional<RaycastHit> RaycastOne(const Collider& collider, const Ray& ray, float maxDistance);

    // The Bullet world, for measuring it against the same scene driven without this layer.
    btDiscreteDynamicsWorld& Bullet() { return *_dynamics; }

private:
    struct Contact {
        std::uint64_t key;
        std::uint32_t idA, idB;
        Ref<Collider> a, b;  // a: the one enabled first
        bool trigger;
        ConvexContact contact;  // normal from b toward a
        Vector3 impulse;        // on a
    };
    enum class Phase { Enter, Stay, Exit };

    static std::uint32_t IdOf(const Collider& collider);
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);
    bool Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const;
    // Calls visit(collider, maxT) -> maxT for the colliders the ray (grown by radius) may meet.
    template <class Visit>
    void Cast(Vector3 origin, Vector3 unit, float maxDistance, float radius, Visit&& visit);
    std::optional<RaycastHit> Nearest(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                      LayerMask mask, QueryTriggerInteraction triggers);
    RaycastHit MakeHit(const Collider& collider, const SurfaceHit& surface, float distance) const;

    // Bullet bookkeeping.
    static Rigidbody* BodyFor(const Collider& collider);
    void Place(Collider& collider);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void AddObject(ColliderNative& native);
    void RemoveObject(ColliderNative& native);
    void RebuildBody(Rigidbody& body);
    void RemoveBodyFromWorld(BodyNative& native);
    void AddBodyToWorld(Rigidbody& body, BodyNative& native);
    void Teleport(Rigidbody& body, BodyNative& native);
    void WriteBack();
    void PrepareJoints(float dt);
    void ProjectJoints();
    void HoldJointVelocities();
    void ReadJoints();
    void DropJointsOf(const Rigidbody& body);

    Collider* ColliderOf(const btCollisionObject* object, int index) const;
    std::vector<Contact> FindContacts();
    void Report(std::vector<Contact> touches);
    void Deliver(const Contact& contact, Phase phase);
    void DeliverSide(Collider& self, Collider& other, const Contact& contact, bool selfIsA, Phase phase);

    friend class Solver;
    friend class PairFilter;
    // Whether the broadphase may pair two objects: facts that change only when an object is added again.
    static bool MayPair(const Owner& a, const Owner& b);
    // Drops the points of colliders that may not touch, before the solver sees them.
    void FilterManifolds();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderNative>> _colliderNatives;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyNative>> _bodyNatives;
    std::vector<std::unique_ptr<JointNative>> _joints;
    std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshTree>> _meshTrees;
    Vector3 _gravity{0, -9.81f, 0};
    bool _indexed = true;
    std::uint64_t _seenEpoch = ~0ull;
    bool _shapesDirty = true;
    std::uint64_t _bodyEpoch = 1;
    std::uint64_t _seenBodyEpoch = 0;
    std::array<std::uint32_t, 32> _layerCollides;
    std::unordered_set<std::uint64_t> _ignoredPairs;
    std::vector<Contact> _contacts;  // sorted by key
};

}  // namespace Zyvo::Engine::detail
