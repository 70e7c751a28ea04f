/*
 * Mirrors colliders and rigidbodies into a Bullet world, steps it and tells behaviours about
 * contacts. Solid colliders below a body are merged into that body's shape, while triggers and
 * colliders without a body become objects of their own. Changes mostly just raise flags or version
 * numbers, and Sync applies them later: moved bodies first, then colliders, then body rebuilds.
 * Step syncs, simulates, writes poses back to the transforms, syncs again and compares the
 * contacts with those of the step before. The natives are owned by maps in the world and must
 * leave Bullet before they are freed.
 */
#include "engine/physics/detail/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/detail/Joints.hpp"

namespace Zyvo::Engine::detail {

namespace {

// The one world of the process; Get replaces it once its hook has expired.
std::unique_ptr<PhysicsWorld> current;
// Lives as long as the world's hook in the engine, so a new engine is noticed even at the same address.
std::weak_ptr<int> currentHook;
// Not reset when a new world is made, so a collider that outlives a world keeps a unique id. The
// first id given is 1, because 0 means that none was given yet.
std::uint32_t nextColliderId = 0;

// Given to bodies and static objects alike. Bullet multiplies the two values of a contact, so
// surfaces meet with 0.6 * 0.6 = 0.36.
constexpr float Friction = 0.6f;
// Below these a body counts as still and falls asleep after a while.
constexpr float SleepLinear = 0.05f;
constexpr float SleepAngular = 0.05f;

// Relies on the user pointer being set before an object enters the world, as AddObject and
// Add(Rigidbody&) do. The Owner lives inside the native and goes with it.
const Owner& OwnerOf(const btCollisionObject* object) {
    return *static_cast<const Owner*>(object->getUserPointer());
}

// The squared limit 1e-12 means a distance of 1e-6. The quaternions q and -q are the same
// rotation, so a dot product of -1 counts as equal just like 1.
bool IsSameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

}  // namespace

// Pairs the broadphase may hand to the narrowphase: facts that only change by re-adding an object. Layers and
// ignores can change at any time, so they are applied to the contact points instead.
class PairFilter : public btOverlapFilterCallback {
public:
    // Bullet asks when a pair of boxes first overlaps and then keeps the pair, so a changed answer
    // needs the object to be removed and added again, as CollisionsSwitched does.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return PhysicsWorld::MayPair(OwnerOf(static_cast<btCollisionObject*>(proxy0->m_clientObject)),
                                     OwnerOf(static_cast<btCollisionObject*>(proxy1->m_clientObject)));
    }
};

bool PhysicsWorld::MayPair(const Owner& a, const Owner& b) {
    // A body without solid colliders stands for nothing that can be touched.
    if ((a.body && !a.body->_native->solid) || (b.body && !b.body->_native->solid)) return false;
    // An owner names either a body or a single collider. A trigger below a body counts as part of
    // that body, so it does not pair with the body's own solid shape.
    Rigidbody* bodyA = a.body ? a.body : a.collider->_body;
    Rigidbody* bodyB = b.body ? b.body : b.collider->_body;
    // Two colliders without bodies are both static, so nothing is to be reported or solved between
    // them.
    if (!bodyA && !bodyB) return false;
    if (bodyA == bodyB) return false;
    return !(bodyA && !bodyA->_detectCollisions) && !(bodyB && !bodyB->_detectCollisions);
}

// Bullet's world with the contact points of colliders that may not touch taken out before solving.
class Solver : public btDiscreteDynamicsWorld {
public:
    Solver(PhysicsWorld& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
           btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _owner(owner) {}

    // Bullet calls this within a step before it solves contacts, so points removed here push
    // nothing.
    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        _owner.FilterManifolds();
    }

private:
    PhysicsWorld& _owner;
};

PhysicsWorld::PhysicsWorld() {
    // One row of bits per layer, where a set bit means that the two layers collide; at first all
    // do.
    _layerCollides.fill(0xFFFFFFFFu);
    // Each part takes raw pointers to those made before it, so the order of creation matters.
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _filter = std::make_unique<PairFilter>();
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _dynamics = std::make_unique<Solver>(*this, _dispatcher.get(), _broadphase.get(), _solver.get(),
                                         _configuration.get());
    _dynamics->setGravity(btVector3(0, 0, 0));  // each body gets its own, so UseGravity is one switch
    // Bullet then refreshes the boxes of active objects only. Place and Teleport therefore update
    // the box themselves after moving something.
    _dynamics->setForceUpdateAllAabbs(false);
    // Twice Bullet's default of 10: stacks and joints hold better, at more cost per step.
    _dynamics->getSolverInfo().m_numIterations = 20;
    // Constraints in a shuffled order each iteration (from a fixed seed, so runs repeat), so that resting
    // stacks do not creep the way a fixed order pushes them.
    _dynamics->getSolverInfo().m_solverMode |= SOLVER_RANDMIZE_ORDER;
    _solver->setRandSeed(1);
}

// Constraints refer to rigid bodies, so they leave first. Everything is taken out while the
// dynamics world still exists.
PhysicsWorld::~PhysicsWorld() {
    for (auto& joint : _joints) {
        if (joint->inWorld) _dynamics->removeConstraint(joint->constraint.get());
    }
    _joints.clear();
    for (auto& [collider, native] : _colliderNatives) RemoveObject(*native);
    for (auto& [body, native] : _bodyNatives) RemoveBodyFromWorld(*native);
}

PhysicsWorld& PhysicsWorld::Get() {
    // The engine's hook holds the lasting reference to the shared int. When the engine drops its
    // hooks, the weak pointer expires and the world counts as stale.
    if (!current || currentHook.expired()) {
        Runtime* runtime = Runtime::Current();
        if (!runtime) throw InvalidOperationException("Physics needs a running engine.");
        current.reset();
        current = std::make_unique<PhysicsWorld>();
        auto hook = std::make_shared<int>(0);
        currentHook = hook;
        PhysicsWorld* world = current.get();
        // Capturing the hook keeps it alive as long as the engine keeps this function. The raw
        // world pointer holds for that time, because Get replaces the world only after the hook
        // has expired.
        runtime->AddHook(FramePhase::FixedStep, [hook, world] {
            if (world->autoSimulation) world->Step(Time::fixedDeltaTime());
        });
    }
    return *current;
}

// Unlike Get, this neither creates a world nor throws, and it gives null once the engine of the
// world is gone.
PhysicsWorld* PhysicsWorld::Existing() { return current && !currentHook.expired() ? current.get() : nullptr; }

// Ids are given on first use, even to a collider outside the world, so that a pair can be ignored
// before its colliders are enabled. The cast is needed because this also happens through const
// references.
std::uint32_t PhysicsWorld::IdOf(const Collider& collider) {
    auto& mutableCollider = const_cast<Collider&>(collider);
    if (mutableCollider._id == 0) mutableCollider._id = ++nextColliderId;
    return mutableCollider._id;
}

// The smaller id goes into the upper half, so both orders give one key: ids 5 and 2 become (2 <<
// 32) | 5 = 8589934597.
std::uint64_t PhysicsWorld::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// ----- registration -----

// The body on the collider's object or its nearest ancestor with one, while that body is in the world.
Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) {
    Rigidbody* body = collider.GetComponentInParent<Rigidbody>();
    // A body that is not registered yields null; no search for another one further up is made
    // here.
    return body && body->_slot >= 0 ? body : nullptr;
}

// Adding twice does nothing. The body and the native must be in place before Attach, which reads
// them to choose between the body's compound and an object of its own.
void PhysicsWorld::Add(Collider& collider) {
    if (collider._slot >= 0) return;
    IdOf(collider);
    // The slot is the index in _colliders, and a negative slot means not registered.
    collider._slot = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    const Transform& transform = collider.GetTransform();
    collider._shape = collider.BuildShape(transform.LocalToWorldMatrix());
    collider._poseTransform = &transform;
    collider._poseVersion = transform.PoseVersion();
    collider._shapeDirty = false;
    collider._body = BodyFor(collider);
    auto native = std::make_unique<ColliderNative>();
    native->owner.collider = &collider;
    collider._native = native.get();
    _colliderNatives[&collider] = std::move(native);
    BuildNativeShape(collider, collider._shape, *collider._native, _meshTrees);
    Attach(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Detach comes first because it still needs the collider's native and body. The last collider
    // then fills the gap: removing slot 1 of four moves the one in slot 3 to slot 1 and updates
    // its _slot.
    if (collider._slot < 0) return;
    Detach(collider);
    std::size_t slot = static_cast<std::size_t>(collider._slot);
    Collider* last = _colliders.back();
    _colliders[slot] = last;
    _colliders.pop_back();
    if (last != &collider) last->_slot = static_cast<int>(slot);
    collider._slot = -1;
    collider._body = nullptr;
    collider._native = nullptr;
    _colliderNatives.erase(&collider);
}

// Goes further than Remove: the ignored pairs and running contacts of the collider are dropped
// too, and the other side is told of the exit. Without an id there can be neither.
void PhysicsWorld::Forget(Collider& collider) {
    Remove(collider);
    if (collider._id == 0) return;
    std::uint32_t id = collider._id;
    std::erase_if(_ignoredPairs, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
    });
    // Ended contacts are collected first and delivered after the erase, because a callback may
    // change _contacts itself.
    std::vector<Contact> ending;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.idA != id && contact.idB != id) return false;
        ending.push_back(contact);
        return true;
    });
    // While the engine shuts down everything goes at once; nobody is told.
    if (Application::IsQuitting()) return;
    for (const Contact& contact : ending) Deliver(contact, Phase::Exit);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    // Only marks the work. The world-wide flag gets Sync past its early return, and several
    // changes before the next Sync cost one rebuild.
    collider._shapeDirty = true;
    _shapesDirty = true;
}

// The body is not in Bullet's world yet: the next Sync finds inWorld false and calls RebuildBody.
// Until then a tiny sphere serves as its shape, since the colliders are not known here.
void PhysicsWorld::Add(Rigidbody& body) {
    if (body._slot >= 0) return;
    body._slot = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    auto native = std::make_unique<BodyNative>();
    native->owner.body = &body;
    native->placeholder = std::make_unique<btSphereShape>(0.01f);
    btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, native->placeholder.get());
    native->rigid = std::make_unique<btRigidBody>(info);
    native->rigid->setUserPointer(&native->owner);
    native->rigid->setLinearVelocity(ToBt(body._velocity));
    native->rigid->setAngularVelocity(ToBt(body._angularVelocity));
    body._native = native.get();
    _bodyNatives[&body] = std::move(native);
    // Makes the next Sync look up the body of every collider again, as some may now belong to this
    // one.
    ++_bodyEpoch;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._slot < 0) return;
    auto found = _bodyNatives.find(&body);
    BodyNative& native = *found->second;
    // The velocities live in the Bullet body, which is freed below. Kept in the component, they
    // are there for Add to restore.
    body._velocity = FromBt(native.rigid->getLinearVelocity());
    body._angularVelocity = FromBt(native.rigid->getAngularVelocity());
    DropJointsOf(body);
    // Its solid colliders become static colliders of their own (until the next sync finds another body).
    std::vector<Collider*> children = native.children;
    // Detach erases from native.children, hence the copy. Each call also rebuilds the body and so
    // puts it back into the world, which is why RemoveBodyFromWorld follows the loop.
    for (Collider* collider : children) Detach(*collider);
    RemoveBodyFromWorld(native);
    std::size_t slot = static_cast<std::size_t>(body._slot);
    _bodies[slot] = _bodies.back();
    _bodies[slot]->_slot = static_cast<int>(slot);
    _bodies.pop_back();
    body._slot = -1;
    body._native = nullptr;
    // What is left here are mainly triggers with objects of their own. They are taken out so that
    // adding them again below makes Bullet judge their pairs without the body.
    for (Collider* collider : _colliders) {
        if (collider->_body != &body) continue;
        if (collider->_native->object && collider->_native->inWorld) RemoveObject(*collider->_native);
        collider->_body = nullptr;
    }
    _bodyNatives.erase(found);
    // Runs after the body's native is gone. A collider without a shape passes through here too,
    // and AddObject leaves it out.
    for (Collider* collider : _colliders) {
        if (!collider->_body && !collider->_native->inWorld) Attach(*collider);
    }
    ++_bodyEpoch;
}

// An unregistered body needs no mark, since its settings are read when it is added and rebuilt.
void PhysicsWorld::BodyChanged(Rigidbody& body) {
    auto found = _bodyNatives.find(&body);
    if (found == _bodyNatives.end()) return;
    found->second->dirty = true;
    _shapesDirty = true;
}

// Solid colliders are covered by the rebuild that BodyChanged requests. Objects of their own must
// be added again here, because Bullet keeps the pairs it accepted earlier.
void PhysicsWorld::CollisionsSwitched(Rigidbody& body) {
    BodyChanged(body);
    for (Collider* collider : _colliders) {
        if (collider->_body != &body || !collider->_native->inWorld) continue;
        RemoveObject(*collider->_native);
        AddObject(*collider->_native);
    }
}

// Gives null for an unregistered body. Otherwise pending changes are applied first; the pointer
// holds until the body is removed.
btRigidBody* PhysicsWorld::Native(Rigidbody& body) {
    auto found = _bodyNatives.find(&body);
    if (found == _bodyNatives.end()) return nullptr;
    if (found->second->dirty || !found->second->inWorld) Sync();
    return found->second->rigid.get();
}

// ----- Bullet objects -----

void PhysicsWorld::AddObject(ColliderNative& native) {
    // A collider whose native has no shape stays out of the world.
    if (native.inWorld || !native.shape) return;
    Collider& collider = *native.owner.collider;
    if (!native.object) {
        native.object =
            collider._isTrigger ? std::make_unique<btGhostObject>() : std::make_unique<btCollisionObject>();
    }
    btCollisionObject& object = *native.object;
    object.setCollisionShape(native.shape.get());
    object.setUserPointer(&native.owner);
    // Triggers are static objects too, but without contact response: their contacts are found and
    // push nothing.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(Friction);
    object.setWorldTransform(FrameOf(collider.GetTransform()) * native.offset);
    // The group and mask let everything through, because PairFilter replaces Bullet's own test of
    // them.
    _dynamics->addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    native.inWorld = true;
}

void PhysicsWorld::RemoveObject(ColliderNative& native) {
    if (!native.inWorld) return;
    _dynamics->removeCollisionObject(native.object.get());
    native.inWorld = false;
    // The kind of object depends on _isTrigger, so it is dropped here and AddObject makes a
    // fitting one next time.
    native.object.reset();
}

// A collider goes into its body's compound when it is solid, and is an object of its own otherwise.
void PhysicsWorld::Attach(Collider& collider) {
    ColliderNative& native = *collider._native;
    if (collider._body && !collider._isTrigger) {
        // Keeps the rule that every child of a body has a shape, which RebuildBody uses without
        // checking.
        if (!native.shape) return;
        BodyNative& body = *collider._body->_native;
        body.children.push_back(&collider);
        // Marked instead of rebuilt at once, so that several new colliders share one rebuild in
        // Sync.
        body.dirty = true;
        _shapesDirty = true;
    } else {
        AddObject(native);
    }
}

// Undoes Attach whichever way it went, and does nothing for a collider that is neither an object
// nor a child.
void PhysicsWorld::Detach(Collider& collider) {
    ColliderNative& native = *collider._native;
    if (native.inWorld) {
        RemoveObject(native);
        return;
    }
    if (!collider._body) return;
    BodyNative& body = *collider._body->_native;
    auto found = std::find(body.children.begin(), body.children.end(), &collider);
    if (found == body.children.end()) return;
    body.children.erase(found);
    // The compound still points at the shape: rebuild before the shape goes.
    RebuildBody(*collider._body);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyNative& native) {
    if (!native.inWorld) return;
    // Bullet's constraints refer to the body, so they leave before it. Clearing inWorld keeps the
    // destructor from removing them a second time.
    for (auto& joint : _joints) {
        if (joint->inWorld && (joint->own == native.owner.body || joint->connected == native.owner.body)) {
            _dynamics->removeConstraint(joint->constraint.get());
            joint->inWorld = false;
        }
    }
    _dynamics->removeRigidBody(native.rigid.get());
    native.inWorld = false;
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& body, BodyNative& native) {
    // Bullet looks at the collision flags while adding to decide whether the body can move, so
    // mass and flags must be set before this call.
    _dynamics->addRigidBody(native.rigid.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    native.inWorld = true;
    (void)body;
}

// Builds the body anew from its children and settings, outside the world, and puts it back.
// Bullet's body sits in the frame of the principal axes, not in the object's frame;
// native.principal leads from one to the other.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
    BodyNative& native = *body._native;
    btRigidBody& rigid = *native.rigid;
    btVector3 velocity = rigid.getLinearVelocity(), spin = rigid.getAngularVelocity();
    bool wasKinematic = native.kinematic;
    RemoveBodyFromWorld(native);
    native.dirty = false;
    native.kinematic = body._isKinematic;
    const Transform& transform = body.GetTransform();
    btTransform frame = FrameOf(transform);
    btTransform toBody = frame.inverse();

    // Children in the object's frame first, then moved into the frame of the principal axes.
    auto compound = std::make_unique<btCompoundShape>();
    native.childFrames.clear();
    std::vector<btScalar> masses;
    float volume = 0;
    // The lower limit keeps the sum above zero when all children are flat, so the division below
    // works and flat colliders get equal shares.
    for (Collider* child : native.children) volume += std::max(child->_native->volume, 1e-9f);
    for (Collider* child : native.children) {
        btTransform childFrame = toBody * FrameOf(child->GetTransform());
        // Stored in the order of native.children, so that Place can compare by index and
        // ColliderOf can map a compound index to its collider.
        native.childFrames.push_back(childFrame);
        compound->addChildShape(childFrame * child->_native->offset, child->_native->shape.get());
        // The mass is shared by volume: 10 over volumes 1 and 3 gives 2.5 and 7.5.
        masses.push_back(body._mass * std::max(child->_native->volume, 1e-9f) / volume);
    }
    native.solid = !native.children.empty();
    btVector3 inertia(0, 0, 0);
    native.principal.setIdentity();
    // One convex collider is the body's shape itself: Bullet sweeps only convex shapes against thin walls.
    btCollisionShape* single =
        native.children.size() == 1 ? native.children[0]->_native->shape.get() : nullptr;
    if (single && single->isConvex()) {
        // The body frame is laid onto the shape itself, so the shape can be used without a
        // compound around it.
        native.principal = native.childFrames[0] * native.children[0]->_native->offset;
        single->calculateLocalInertia(body._mass, inertia);
    } else if (native.solid) {
        compound->calculatePrincipalAxisTransform(masses.data(), native.principal, inertia);
        // Children are moved by the inverse of the new body frame. Together with principal in the
        // world transform this cancels out, and the colliders stay where they were.
        btTransform inverse = native.principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, inverse * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
    }
    // A body without solid colliders (or only flat ones) turns like a ball of half a metre.
    if (!(inertia.x() > 1e-9f && inertia.y() > 1e-9f && inertia.z() > 1e-9f)) {
        // A solid ball has 2/5 * m * r², which for r = 0.5 is 0.1 * m; a mass of 2 gives 0.2 about
        // each axis.
        float ball = 0.1f * body._mass;
        inertia.setValue(ball, ball, ball);
    }
    // This frees the previous compound. The body is out of the world here, and setCollisionShape
    // below replaces its old pointer.
    native.compound = std::move(compound);
    btCollisionShape* shape = native.placeholder.get();
    if (single && single->isConvex()) {
        shape = single;
    } else if (native.solid) {
        shape = native.compound.get();
    }
    rigid.setCollisionShape(shape);
    btTransform world = frame * native.principal;
    rigid.setWorldTransform(world);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // setting both makes a rebuild look like no movement.
    rigid.setInterpolationWorldTransform(world);
    // Recorded so that Sync does not take this pose for a move from outside.
    native.poseTransform = &transform;
    native.poseVersion = transform.PoseVersion();

    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The stand-in shape of a body without solid colliders must stop nothing, swept parts included.
    if (!native.solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (native.kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // Must follow setMassProps, which marks a body of mass 0 as static; writing the flags
        // again leaves it kinematic only.
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A sleeping body would not have its moves picked up, so a kinematic one is kept awake.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rigid.setMassProps(body._mass, inertia);
        rigid.setCollisionFlags(flags);
        // Forced, because a plain change of state does not get a body out of DISABLE_DEACTIVATION,
        // which it may have from being kinematic.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        // A rebuild keeps the motion of a dynamic body, while one that was kinematic starts at
        // rest.
        rigid.setLinearVelocity(wasKinematic ? btVector3(0, 0, 0) : velocity);
        rigid.setAngularVelocity(wasKinematic ? btVector3(0, 0, 0) : spin);
    }
    // The inertia in world space depends on both the rotation and the mass properties, so it is
    // computed after both are set.
    rigid.updateInertiaTensor();
    // Damping stays off because Step applies drag itself.
    rigid.setDamping(0, 0);
    rigid.setFriction(Friction);
    rigid.setRestitution(0);
    rigid.setSleepingThresholds(SleepLinear, SleepAngular);
    // A frozen axis gets the factor 0: FreezePositionX alone gives (0, 1, 1).
    auto bit = [&](RigidbodyConstraints flag) { return HasAll(body._constraints, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(bit(RigidbodyConstraints::FreezePositionX),
                                    bit(RigidbodyConstraints::FreezePositionY),
                                    bit(RigidbodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(bit(RigidbodyConstraints::FreezeRotationX),
                                     bit(RigidbodyConstraints::FreezeRotationY),
                                     bit(RigidbodyConstraints::FreezeRotationZ)));
    // Swept when a step would move it by more than about half its thickness.
    btVector3 low, high;
    rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    btVector3 size = high - low;
    float thinnest = 0.5f * std::min({size.x(), size.y(), size.z()});
    // For a box of 2 by 0.2 by 1, thinnest is 0.1, so moves of more than 0.05 per step are swept
    // with a sphere of radius 0.05. Kinematic bodies and bodies without solid colliders are not
    // swept.
    if (native.solid && !native.kinematic && thinnest > 0) {
        rigid.setCcdMotionThreshold(0.5f * thinnest);
        rigid.setCcdSweptSphereRadius(0.5f * thinnest);
    } else {
        rigid.setCcdMotionThreshold(0);
    }
    AddBodyToWorld(body, native);
    // The principal frame may have changed, so joints at either end must have their frames worked
    // out again.
    for (auto& joint : _joints) {
        if (joint->own == &body || joint->connected == &body) joint->framesDirty = true;
    }
}

// Follows a transform that was moved from outside. Velocities are kept and the shape is not
// rebuilt.
void PhysicsWorld::Teleport(Rigidbody& body, BodyNative& native) {
    const Transform& transform = body.GetTransform();
    btTransform world = FrameOf(transform) * native.principal;
    btRigidBody& rigid = *native.rigid;
    rigid.setWorldTransform(world);
    // A kinematic body keeps its last pose here, so the solver sees it move by the difference.
    if (!native.kinematic) {
        rigid.setInterpolationWorldTransform(world);
        // A sleeping body would otherwise hang in its new place, even in mid-air.
        rigid.activate(true);
    }
    // Queries may run before the next step, so the box is brought up to date at once.
    if (native.inWorld) _dynamics->updateSingleAabb(&rigid);
    native.poseTransform = &transform;
    native.poseVersion = transform.PoseVersion();
}

// A collider that moved with its transform: its own object follows, or its body learns of a new place in it.
void PhysicsWorld::Place(Collider& collider) {
    ColliderNative& native = *collider._native;
    if (native.inWorld) {
        native.object->setWorldTransform(FrameOf(collider.GetTransform()) * native.offset);
        // Static objects are not refreshed by the step, so queries would look in the old place
        // without this.
        _dynamics->updateSingleAabb(native.object.get());
        return;
    }
    // A collider on the body's own object moves with it and never within it.
    if (!collider._body || &collider._body->GetTransform() == &collider.GetTransform()) return;
    BodyNative& body = *collider._body->_native;
    auto found = std::find(body.children.begin(), body.children.end(), &collider);
    // A dirty body is rebuilt with fresh frames anyway, and a collider missing from the children
    // has no part in the shape.
    if (found == body.children.end() || body.dirty) return;
    // The frame within the body is compared, not the world pose: if body and collider moved
    // together it is unchanged and no rebuild is needed.
    btTransform childFrame =
        FrameOf(collider._body->GetTransform()).inverse() * FrameOf(collider.GetTransform());
    if (!IsSameTransform(childFrame,
                         body.childFrames[static_cast<std::size_t>(found - body.children.begin())]))
        body.dirty = true;
}

// Brings Bullet in line with the transforms and components. With no pose moved, no flag raised and
// no body added or removed, it returns at once, so queries can call it each time.
void PhysicsWorld::Sync() {
    std::uint64_t epoch = Transform::PoseEpoch();
    bool bodiesChanged = _bodyEpoch != _seenBodyEpoch;
    if (epoch == _seenEpoch && !_shapesDirty && !bodiesChanged) return;
    for (Rigidbody* body : _bodies) {
        BodyNative& native = *body->_native;
        const Transform& transform = body->GetTransform();
        // Dirty bodies are passed over because RebuildBody sets their pose as well.
        if (!native.dirty &&
            (&transform != native.poseTransform || transform.PoseVersion() != native.poseVersion))
            Teleport(*body, native);
    }
    for (Collider* collider : _colliders) {
        const Transform& transform = collider->GetTransform();
        bool moved =
            &transform != collider->_poseTransform || transform.PoseVersion() != collider->_poseVersion;
        ColliderNative& native = *collider->_native;
        bool rebuild = collider->_shapeDirty;
        // A move may be a new parent, under or away from a body.
        if (moved || bodiesChanged) {
            Rigidbody* body = BodyFor(*collider);
            if (body != collider->_body) {
                // Detach finds the compound through _body, so it must run before the new body is
                // assigned.
                Detach(*collider);
                collider->_body = body;
                rebuild = true;
            }
        }
        if (!moved && !rebuild) continue;
        collider->_shape = collider->BuildShape(transform.LocalToWorldMatrix());
        collider->_poseTransform = &transform;
        collider->_poseVersion = transform.PoseVersion();
        collider->_shapeDirty = false;
        // A changed scale needs a new native shape, while a mere move is handled by Place.
        if (!rebuild && transform.LossyScale() != native.scale) rebuild = true;
        if (rebuild) {
            // The old shape must be out of the compound or object before BuildNativeShape replaces
            // it. After a change of body this second Detach finds nothing to do.
            Detach(*collider);
            BuildNativeShape(*collider, collider->_shape, native, _meshTrees);
            Attach(*collider);
        } else {
            Place(*collider);
        }
    }
    // Comes last, when all children have their final shapes, so that each marked body is rebuilt
    // once here.
    for (Rigidbody* body : _bodies) {
        BodyNative& native = *body->_native;
        if (native.dirty || !native.inWorld) RebuildBody(*body);
    }
    _seenEpoch = Transform::PoseEpoch();
    // Attach may have raised this flag during the pass; the bodies it marked have just been
    // rebuilt.
    _shapesDirty = false;
    _seenBodyEpoch = _bodyEpoch;
}

// ----- settings -----

void PhysicsWorld::SetIgnoreLayers(int layer1, int layer2, bool ignore) {
    // The layer is used as an index and as a shift count, and shifting a 32-bit value by 32 or
    // more is undefined.
    if (layer1 < 0 || layer1 > 31)
        throw ArgumentOutOfRangeException::For("layer1", "A layer must lie within 0..31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException::For("layer2", "A layer must lie within 0..31.");
    // Called for both rows to keep the table symmetric: ignoring layers 3 and 5 clears bit 5 in
    // row 3 and bit 3 in row 5.
    auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore) {
            row &= ~(1u << bit);
        } else {
            row |= 1u << bit;
        }
    };
    set(_layerCollides[static_cast<std::size_t>(layer1)], layer2);
    set(_layerCollides[static_cast<std::size_t>(layer2)], layer1);
}

bool PhysicsWorld::IgnoresLayers(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31)
        throw ArgumentOutOfRangeException::For("layer1", "A layer must lie within 0..31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException::For("layer2", "A layer must lie within 0..31.");
    // One row is enough, since SetIgnoreLayers writes both.
    return (_layerCollides[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

// Needs no object to be added again: MayTouch looks the pair up for each contact point.
void PhysicsWorld::SetIgnorePair(const Collider& a, const Collider& b, bool ignore) {
    std::uint64_t key = Key(IdOf(a), IdOf(b));
    if (ignore) {
        _ignoredPairs.insert(key);
    } else {
        _ignoredPairs.erase(key);
    }
}

bool PhysicsWorld::IgnoresPair(const Collider& a, const Collider& b) const {
    // A collider without an id was not part of any SetIgnorePair call, so the lookup is skipped
    // and no id is given out.
    if (a._id == 0 || b._id == 0) return false;
    return _ignoredPairs.contains(Key(a._id, b._id));
}

// Decides for single contact points, both before solving and when contacts are reported. It
// repeats the body checks of MayPair and adds layers and ignored pairs, which may change while
// Bullet keeps a pair.
bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
    if (&a == &b || (!a._body && !b._body) || a._body == b._body) return false;
    if ((a._body && !a._body->_detectCollisions) || (b._body && !b._body->_detectCollisions)) return false;
    auto layer = [](const Collider& c) { return static_cast<std::size_t>(c.GetSceneObject().Layer()); };
    if ((_layerCollides[layer(a)] & (1u << layer(b))) == 0) return false;
    return _ignoredPairs.empty() || !IgnoresPair(a, b);
}

// ----- the step -----

void PhysicsWorld::Step(float dt) {
    Sync();
    PrepareJoints(dt);
    btVector3 gravity = ToBt(_gravity);
    for (Rigidbody* body : _bodies) {
        BodyNative& native = *body->_native;
        if (native.kinematic) continue;
        btRigidBody& rigid = *native.rigid;
        // Set in each step because adding a body to Bullet's world gives it the world's gravity,
        // which is zero here.
        rigid.setGravity(body->_useGravity ? gravity : btVector3(0, 0, 0));
        if (!rigid.isActive()) continue;
        // Drag as a division per step, so that any drag only slows and never reverses.
        if (body->_drag > 0) rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body->_drag * dt));
        // With an angular drag of 5 and dt = 0.02 the divisor is 1.1, so a spin of 11 becomes 10.
        if (body->_angularDrag > 0)
            rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body->_angularDrag * dt));
    }
    HoldJointVelocities();
    // With 0 substeps Bullet takes a single step of exactly dt and interpolates nothing.
    _dynamics->stepSimulation(dt, 0);
    WriteBack();
    ProjectJoints();
    ReadJoints();
    // The transforms have moved, so the world shapes of colliders and the trigger objects below
    // bodies must follow before a callback casts a ray.
    Sync();
    Report(FindContacts());
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : _bodies) {
        BodyNative& native = *body->_native;
        // Kinematic bodies follow their transform, so nothing is written back for them.
        if (native.kinematic || !native.inWorld) continue;
        btRigidBody& rigid = *native.rigid;
        btVector3 spin = rigid.getAngularVelocity();
        float rate = spin.length();
        // Only the speed is cut and the axis stays: a spin of 14 with a limit of 7 is halved.
        if (rate > body->_maxAngularVelocity)
            rigid.setAngularVelocity(spin * (body->_maxAngularVelocity / rate));
        // A sleeping body has not moved; writing its pose would only cause needless work in Sync.
        if (!rigid.isActive()) continue;
        // Undoes the shift to the principal axes made in RebuildBody, giving the pose of the
        // object itself.
        btTransform pose = rigid.getWorldTransform() * native.principal.inverse();
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Without this record the next Sync would see a move from outside and teleport the body.
        native.poseTransform = &transform;
        native.poseVersion = transform.PoseVersion();
    }
}

// ----- contacts -----

void PhysicsWorld::FilterManifolds() {
    int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        // Runs backwards because Bullet fills the gap of a removed point with the last one, which
        // has then been checked already.
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* a = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold->getBody1(), point.m_index1);
            // Judged by point and not by manifold, as one body can hold colliders on different
            // layers.
            if (!a || !b || !MayTouch(*a, *b)) manifold->removeContactPoint(p);
        }
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int index) const {
    const Owner& owner = OwnerOf(object);
    if (owner.collider) return owner.collider;
    const BodyNative& native = *owner.body->_native;
    // A body on its placeholder shape has no collider to name; the callers drop such points.
    if (native.children.empty()) return nullptr;
    // A mesh child reports its triangle here instead; such a body counts its first collider.
    if (index < 0 || static_cast<std::size_t>(index) >= native.children.size()) return native.children[0];
    return native.children[static_cast<std::size_t>(index)];
}

// Turns Bullet's contact points into one contact per collider pair, sorted by key. Report depends
// on that order.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
    struct Touch {
        std::uint64_t key;
        Collider *a, *b;
        bool trigger;
        ConvexContact contact;
        Vector3 impulse;
    };
    std::vector<Touch> touches;
    int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* first = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* second = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!first || !second || !MayTouch(*first, *second)) continue;
            bool trigger = first->_isTrigger || second->_isTrigger;
            float distance = point.getDistance();
            // A trigger needs real overlap, while solid colliders already count as touching within
            // ContactOffset.
            if (distance > (trigger ? 0.0f : ContactOffset)) continue;
            // The collider with the lower id becomes a, whichever way round Bullet stores the
            // pair.
            bool firstIsA = first->_id < second->_id;
            // Bullet's normal points from the second object to the first. With ids 9 and 4 the
            // second becomes a, and (0, 1, 0) is turned to (0, -1, 0), so the normal points
            // towards a in either case.
            float sign = firstIsA ? 1.0f : -1.0f;
            ConvexContact contact;
            contact.separation = distance;
            contact.normal = FromBt(point.m_normalWorldOnB) * sign;
            contact.pointA = FromBt(firstIsA ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
            contact.pointB = FromBt(firstIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
            // The push on a along the normal; friction is not part of it.
            Vector3 impulse = FromBt(point.m_normalWorldOnB * point.getAppliedImpulse()) * sign;
            Collider* a = firstIsA ? first : second;
            Collider* b = firstIsA ? second : first;
            touches.push_back({Key(a->_id, b->_id), a, b, trigger, contact, impulse});
        }
    }
    // One contact per pair: the deepest point, the impulses added up.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& x, const Touch& y) { return x.key < y.key; });
    std::vector<Contact> merged;
    merged.reserve(touches.size());
    for (std::size_t i = 0; i < touches.size();) {
        // Equal keys are neighbours after sorting. Points at -0.01 and -0.03 with impulses 2 and 3
        // along one normal merge into the point at -0.03 with impulse 5.
        Touch kept = touches[i];
        for (++i; i < touches.size() && touches[i].key == kept.key; ++i) {
            kept.impulse += touches[i].impulse;
            if (touches[i].contact.separation < kept.contact.separation) kept.contact = touches[i].contact;
        }
        merged.push_back(
            {kept.key, kept.a->_id, kept.b->_id, kept.a, kept.b, kept.trigger, kept.contact, kept.impulse});
    }
    return merged;
}

// Walks the old and new contacts together, both sorted by key. Old 3, 5, 8 against new 5, 9 gives
// exits for 3 and 8, a stay for 5 and an enter for 9.
void PhysicsWorld::Report(std::vector<Contact> touches) {
    std::vector<Contact> exits;
    std::vector<std::uint64_t> enters, stays;
    std::size_t old = 0;
    for (const Contact& touch : touches) {
        while (old < _contacts.size() && _contacts[old].key < touch.key) exits.push_back(_contacts[old++]);
        if (old < _contacts.size() && _contacts[old].key == touch.key) {
            // When a collider changed between trigger and solid, the old kind of contact ends and
            // the new kind begins in the same step.
            if (_contacts[old].trigger != touch.trigger) {
                exits.push_back(_contacts[old]);
                enters.push_back(touch.key);
            } else {
                stays.push_back(touch.key);
            }
            ++old;
        } else {
            enters.push_back(touch.key);
        }
    }
    while (old < _contacts.size()) exits.push_back(_contacts[old++]);
    // Stored before any callback runs, so that a collider destroyed in one is removed from the new
    // list.
    _contacts = std::move(touches);
    for (const Contact& contact : exits) Deliver(contact, Phase::Exit);
    // A callback may end contacts (by destroying a collider); copies keep the loops safe.
    auto deliver = [&](std::uint64_t key, Phase phase) {
        // Looked up again for each key, since earlier callbacks may have erased contacts. Erasing
        // keeps the order, so the binary search still works.
        auto found = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                                      [](const Contact& c, std::uint64_t k) { return c.key < k; });
        if (found != _contacts.end() && found->key == key) Deliver(Contact(*found), phase);
    };
    for (std::uint64_t key : enters) deliver(key, Phase::Enter);
    for (std::uint64_t key : stays) deliver(key, Phase::Stay);
}

void PhysicsWorld::Deliver(const Contact& contact, Phase phase) {
    Collider* a = contact.a.Get();
    Collider* b = contact.b.Get();
    if (!a || !b) return;
    DeliverSide(*a, *b, contact, true, phase);
    // The first side's callbacks may have destroyed either collider, so both references are
    // resolved again.
    a = contact.a.Get();
    b = contact.b.Get();
    if (!a || !b) return;
    DeliverSide(*b, *a, contact, false, phase);
}

void PhysicsWorld::DeliverSide(Collider& self, Collider& other, const Contact& contact, bool selfIsA,
                               Phase phase) {
    // The collider's own object hears of the contact, and the object of the body it belongs to.
    SceneObject* receivers[2] = {&self.GetSceneObject(), nullptr};
    // Motion and the second receiver come from this body, which may sit on an ancestor of the
    // collider.
    Rigidbody* body = self.AttachedRigidbody();
    if (body && &body->GetSceneObject() != receivers[0]) receivers[1] = &body->GetSceneObject();
    // Gathered before any is called, because a callback may add or remove components and upset the
    // index loop.
    std::vector<Ref<SceneBehaviour>> listeners;
    for (SceneObject* object : receivers) {
        if (!object) continue;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* behaviour = dynamic_cast<SceneBehaviour*>(&object->GetComponentAt(i)))
                listeners.emplace_back(behaviour);
        }
    }
    if (listeners.empty()) return;
    Collision collision;
    // Trigger callbacks get only the other collider, so the collision is not filled in for them.
    if (!contact.trigger) {
        Rigidbody* otherBody = other.AttachedRigidbody();
        collision.collider = &other;
        collision.rigidbody = otherBody;
        Vector3 mine = body ? body->Velocity() : Vector3::Zero();
        Vector3 theirs = otherBody ? otherBody->Velocity() : Vector3::Zero();
        // Seen from this side: falling at (0, -3, 0) onto something at rest gives (0, 3, 0).
        collision.relativeVelocity = theirs - mine;
        // The stored impulse is the push on a, so b receives it with the opposite sign.
        collision.impulse = selfIsA ? contact.impulse : -contact.impulse;
        // On exit the stored point belongs to an earlier step, so no contact points are given.
        if (phase != Phase::Exit) {
            ContactPoint point;
            point.point = (contact.contact.pointA + contact.contact.pointB) * 0.5f;
            point.normal = selfIsA ? contact.contact.normal : -contact.contact.normal;
            point.thisCollider = &self;
            point.otherCollider = &other;
            point.separation = contact.contact.separation;
            collision.contacts.push_back(point);
        }
    }
    Ref<Collider> otherRef = &other;
    for (const Ref<SceneBehaviour>& ref : listeners) {
        SceneBehaviour* listener = ref.Get();
        Collider* otherNow = otherRef.Get();
        // Once a callback has destroyed the other collider, the remaining listeners of this side
        // are not called.
        if (!otherNow) return;
        // An earlier listener may have destroyed or disabled this one.
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        try {
            if (contact.trigger) {
                if (phase == Phase::Enter) listener->OnTriggerEnter(*otherNow);
                if (phase == Phase::Stay) listener->OnTriggerStay(*otherNow);
                if (phase == Phase::Exit) listener->OnTriggerExit(*otherNow);
            } else {
                if (phase == Phase::Enter) listener->OnCollisionEnter(collision);
                if (phase == Phase::Stay) listener->OnCollisionStay(collision);
                if (phase == Phase::Exit) listener->OnCollisionExit(collision);
            }
        } catch (const std::exception& error) {
            // An exception in one listener is logged and does not keep the others from being
            // called.
            Console::LogException(error, listener);
        }
    }
}

}  // namespace Zyvo::Engine::detail
