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
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Engine::detail {

namespace {

std::unique_ptr<PhysicsWorld> current;
// Lives as long as the world's hook in the engine, so a new engine is noticed even at the same address.
std::weak_ptr<int> currentHook;
std::uint32_t nextColliderId = 0;

Rigidbody* Dynamic(Rigidbody* body) { return body && !body->IsKinematic() ? body : nullptr; }

}  // namespace

PhysicsWorld::PhysicsWorld() { _layerCollides.fill(0xFFFFFFFFu); }

PhysicsWorld& PhysicsWorld::Get() {
    if (!current || currentHook.expired()) {
        Runtime* runtime = Runtime::Current();
        if (!runtime) throw InvalidOperationException("Physics needs a running engine.");
        current = std::make_unique<PhysicsWorld>();
        auto hook = std::make_shared<int>(0);
        currentHook = hook;
        PhysicsWorld* world = current.get();
        runtime->AddHook(FramePhase::FixedStep, [hook, world] {
            if (world->autoSimulation) world->Step(Time::fixedDeltaTime());
        });
    }
    return *current;
}

PhysicsWorld* PhysicsWorld::Existing() { return current && !currentHook.expired() ? current.get() : nullptr; }

std::uint32_t PhysicsWorld::IdOf(const Collider& collider) {
    auto& mutableCollider = const_cast<Collider&>(collider);
    if (mutableCollider._id == 0) mutableCollider._id = ++nextColliderId;
    return mutableCollider._id;
}

std::uint64_t PhysicsWorld::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// ----- registration -----

void PhysicsWorld::Add(Collider& collider) {
    if (collider._slot >= 0) return;
    IdOf(collider);
    collider._slot = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    const Transform& transform = collider.GetTransform();
    collider._shape = collider.BuildShape(transform.LocalToWorldMatrix());
    collider._poseTransform = &transform;
    collider._poseVersion = transform.PoseVersion();
    collider._shapeDirty = false;
    collider._body = collider.GetComponentInParent<Rigidbody>();
    collider._leaf = _tree.Insert(collider._shape.bounds, static_cast<std::uint32_t>(collider._slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    _tree.Remove(collider._leaf);
    std::size_t slot = static_cast<std::size_t>(collider._slot);
    Collider* last = _colliders.back();
    _colliders[slot] = last;
    _colliders.pop_back();
    if (last != &collider) {
        last->_slot = static_cast<int>(slot);
        _tree.SetUser(last->_leaf, static_cast<std::uint32_t>(slot));
    }
    collider._slot = -1;
    collider._leaf = -1;
    collider._body = nullptr;
}

void PhysicsWorld::Forget(Collider& collider) {
    Remove(collider);
    if (collider._id == 0) return;
    std::uint32_t id = collider._id;
    std::erase_if(_ignoredPairs, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
    });
    std::vector<std::uint64_t> keys;
    for (const auto& [key, contact] : _contacts) {
        if (contact.idA == id || contact.idB == id) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Contact> ending;
    for (std::uint64_t key : keys) {
        ending.push_back(_contacts[key]);
        _contacts.erase(key);
    }
    // While the engine shuts down everything goes at once; nobody is told.
    if (Application::IsQuitting()) return;
    for (const Contact& contact : ending) Deliver(contact, Phase::Exit);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    collider._shapeDirty = true;
    _shapesDirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._slot >= 0) return;
    body._slot = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    ++_bodyEpoch;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._slot < 0) return;
    std::size_t slot = static_cast<std::size_t>(body._slot);
    _bodies[slot] = _bodies.back();
    _bodies[slot]->_slot = static_cast<int>(slot);
    _bodies.pop_back();
    body._slot = -1;
    for (Collider* collider : _colliders) {
        if (collider->_body == &body) collider->_body = nullptr;
    }
    ++_bodyEpoch;
}

void PhysicsWorld::Add(HingeJoint& joint) {
    if (joint._slot >= 0) return;
    joint._slot = static_cast<int>(_hinges.size());
    _hinges.push_back(&joint);
}

void PhysicsWorld::Remove(HingeJoint& joint) {
    if (joint._slot < 0) return;
    std::size_t slot = static_cast<std::size_t>(joint._slot);
    _hinges[slot] = _hinges.back();
    _hinges[slot]->_slot = static_cast<int>(slot);
    _hinges.pop_back();
    joint._slot = -1;
}

void PhysicsWorld::Sync() {
    std::uint64_t epoch = Transform::PoseEpoch();
    bool bodiesChanged = _bodyEpoch != _seenBodyEpoch;
    if (epoch == _seenEpoch && !_shapesDirty && !bodiesChanged) return;
    for (Collider* collider : _colliders) {
        const Transform& transform = collider->GetTransform();
        bool moved =
            &transform != collider->_poseTransform || transform.PoseVersion() != collider->_poseVersion;
        // A move may be a new parent, under or away from a body.
        if (moved || bodiesChanged) collider->_body = collider->GetComponentInParent<Rigidbody>();
        if (!moved && !collider->_shapeDirty) continue;
        collider->_shape = collider->BuildShape(transform.LocalToWorldMatrix());
        collider->_poseTransform = &transform;
        collider->_poseVersion = transform.PoseVersion();
        collider->_shapeDirty = false;
        _tree.Move(collider->_leaf, collider->_shape.bounds);
    }
    _seenEpoch = Transform::PoseEpoch();
    _shapesDirty = false;
    _seenBodyEpoch = _bodyEpoch;
}

// ----- settings -----

void PhysicsWorld::SetIgnoreLayers(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31)
        throw ArgumentOutOfRangeException("layer1", "A layer must lie within 0..31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException("layer2", "A layer must lie within 0..31.");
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
        throw ArgumentOutOfRangeException("layer1", "A layer must lie within 0..31.");
    if (layer2 < 0 || layer2 > 31)
        throw ArgumentOutOfRangeException("layer2", "A layer must lie within 0..31.");
    return (_layerCollides[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

void PhysicsWorld::SetIgnorePair(const Collider& a, const Collider& b, bool ignore) {
    std::uint64_t key = Key(IdOf(a), IdOf(b));
    if (ignore) {
        _ignoredPairs.insert(key);
    } else {
        _ignoredPairs.erase(key);
    }
}

bool PhysicsWorld::IgnoresPair(const Collider& a, const Collider& b) const {
    if (a._id == 0 || b._id == 0) return false;
    return _ignoredPairs.contains(Key(a._id, b._id));
}

// ----- casts -----

bool PhysicsWorld::Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const {
    if (!mask.Contains(collider.GetSceneObject().Layer())) return false;
    if (!collider._isTrigger) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

RaycastHit PhysicsWorld::MakeHit(const Collider& collider, const SurfaceHit& surface, float distance) const {
    RaycastHit hit;
    hit.point = surface.point;
    hit.normal = surface.normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(&collider);
    if (collider._shape.kind == WorldShape::Kind::Mesh && surface.triangle >= 0) {
        const CollisionMesh& mesh = *collider._shape.mesh;
        hit.triangleIndex = surface.triangle;
        hit.barycentricCoordinate = surface.barycentric;
        hit.textureCoord =
            CollisionMesh::Interpolate(mesh.Uv(), mesh.Triangles(), surface.triangle, surface.barycentric);
        hit.textureCoord2 =
            CollisionMesh::Interpolate(mesh.Uv2(), mesh.Triangles(), surface.triangle, surface.barycentric);
    }
    return hit;
}

template <class Visit>
void PhysicsWorld::Cast(Vector3 origin, Vector3 unit, float maxDistance, float radius, Visit&& visit) {
    if (_indexed) {
        _tree.Ray(origin, unit, maxDistance, radius, visit);
    } else {
        float maxT = maxDistance;
        for (std::uint32_t slot = 0; slot < _colliders.size(); ++slot) maxT = visit(slot, maxT);
    }
}

// The nearest hit of a ray (radius 0) or a swept sphere; colliders overlapping the sphere at the start are
// passed over, and equal distances go to the collider enabled first.
std::optional<RaycastHit> PhysicsWorld::Nearest(Vector3 origin, Vector3 direction, float radius,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
    Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !(radius >= 0)) return std::nullopt;
    Sync();
    std::optional<SurfaceHit> best;
    const Collider* bestCollider = nullptr;
    Cast(origin, unit, maxDistance, radius, [&](std::uint32_t slot, float maxT) {
        const Collider& collider = *_colliders[slot];
        if (!Accepts(collider, mask, triggers)) return maxT;
        bool inside = false;
        auto hit = radius > 0 ? SweepShape(collider._shape, origin, unit, radius, maxT, inside)
                              : RayShape(collider._shape, origin, unit, maxT);
        if (!hit) return maxT;
        if (!best || hit->t < best->t || (hit->t == best->t && collider._id < bestCollider->_id)) {
            best = hit;
            bestCollider = &collider;
        }
        return best->t;
    });
    if (!best) return std::nullopt;
    return MakeHit(*bestCollider, *best, best->t);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                LayerMask mask, QueryTriggerInteraction triggers) {
    return Nearest(origin, direction, 0, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    return Nearest(origin, direction, radius, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !(radius >= 0)) return hits;
    Sync();
    std::vector<std::uint32_t> ids;
    Cast(origin, unit, maxDistance, radius, [&](std::uint32_t slot, float maxT) {
        const Collider& collider = *_colliders[slot];
        if (!Accepts(collider, mask, triggers)) return maxT;
        bool inside = false;
        auto hit = SweepShape(collider._shape, origin, unit, radius, maxT, inside);
        if (inside) {
            RaycastHit overlap;
            overlap.normal = -unit;
            overlap.collider = const_cast<Collider*>(&collider);
            hits.push_back(overlap);
        } else if (hit) {
            hits.push_back(MakeHit(collider, *hit, hit->t));
        } else {
            return maxT;
        }
        ids.push_back(collider._id);
        return maxT;
    });
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (hits[x].distance != hits[y].distance) return hits[x].distance < hits[y].distance;
        return ids[x] < ids[y];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

std::optional<RaycastHit> PhysicsWorld::RaycastOne(const Collider& collider, const Ray& ray,
                                                   float maxDistance) {
    if (collider._slot < 0 || ray.direction == Vector3::Zero() || !(maxDistance >= 0)) return std::nullopt;
    Sync();
    auto hit = RayShape(collider._shape, ray.origin, ray.direction, maxDistance);
    if (!hit) return std::nullopt;
    return MakeHit(collider, *hit, hit->t);
}

// ----- the step -----

void PhysicsWorld::Step(float dt) {
    Sync();
    StartHinges();
    Integrate(dt);
    Sync();
    SolveHinges();
    Sync();
    std::vector<Touch> touches = FindTouches();
    Resolve(touches);
    Sync();
    Report(touches);
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* body : _bodies) {
        if (body->_isKinematic) continue;
        Transform& transform = body->GetTransform();
        Vector3 acceleration = body->_useGravity ? gravity : Vector3::Zero();
        // Exact for a constant acceleration, so a free fall matches the formula.
        Vector3 position = transform.Position() + (body->_velocity + acceleration * (0.5f * dt)) * dt;
        Vector3 velocity = (body->_velocity + acceleration * dt) / (1 + body->_drag * dt);
        Vector3 spin = Vector3::ClampMagnitude(body->_angularVelocity, body->_maxAngularVelocity) /
                       (1 + body->_angularDrag * dt);
        Quaternion rotation = transform.Rotation();
        float rate = spin.Magnitude();
        if (rate > 0) rotation = Quaternion::AngleAxis(rate * dt * Mathf::Rad2Deg, spin / rate) * rotation;
        body->_velocity = velocity;
        body->_angularVelocity = spin;
        transform.SetPositionAndRotation(position, rotation);
    }
}

// A hinge takes its resting pose, and its connected anchor when configured so, before its first step moves
// anything, and again when its connected body changes.
void PhysicsWorld::StartHinges() {
    for (HingeJoint* joint : _hinges) {
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* connected = joint->connectedBody.Get();
        if (!own || (joint->_started && joint->_restBody == connected)) continue;
        Transform& ownTransform = own->GetTransform();
        Transform* connectedTransform = connected ? &connected->GetTransform() : nullptr;
        Quaternion frame = connectedTransform ? connectedTransform->Rotation() : Quaternion::Identity();
        joint->_rest = Quaternion::Inverse(frame) * ownTransform.Rotation();
        joint->_restBody = connected;
        joint->_started = true;
        if (joint->autoConfigureConnectedAnchor) {
            Vector3 at = ownTransform.TransformPoint(joint->anchor);
            joint->connectedAnchor = connectedTransform ? connectedTransform->InverseTransformPoint(at) : at;
        }
    }
}

void PhysicsWorld::SolveHinges() {
    for (HingeJoint* joint : _hinges) {
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* connected = joint->connectedBody.Get();
        if (!own || !joint->_started || joint->_restBody != connected) continue;
        Transform& ownTransform = own->GetTransform();
        Transform* connectedTransform = connected ? &connected->GetTransform() : nullptr;
        Quaternion frame = connectedTransform ? connectedTransform->Rotation() : Quaternion::Identity();
        auto anchorOf = [&] { return ownTransform.TransformPoint(joint->anchor); };
        auto connectedAnchorOf = [&] {
            return connectedTransform ? connectedTransform->TransformPoint(joint->connectedAnchor)
                                      : joint->connectedAnchor;
        };
        Vector3 axis = joint->axis.Normalized();
        if (axis == Vector3::Zero()) axis = Vector3::Right();
        // The own rotation in the connected frame is a turn about the resting axis applied to the rest.
        Quaternion relative = Quaternion::Inverse(frame) * ownTransform.Rotation();
        Quaternion turn = relative * Quaternion::Inverse(joint->_rest);
        Vector3 restAxis = joint->_rest * axis;
        float along = turn.x * restAxis.x + turn.y * restAxis.y + turn.z * restAxis.z;
        float angle = Mathf::DeltaAngle(0, 2 * std::atan2(along, turn.w) * Mathf::Rad2Deg);
        bool atMin = joint->useLimits && angle <= joint->limits.min;
        bool atMax = joint->useLimits && angle >= joint->limits.max;
        float held = joint->useLimits ? Mathf::Clamp(angle, joint->limits.min, joint->limits.max) : angle;
        joint->_angle = held;
        Rigidbody* moving = Dynamic(own) ? own : Dynamic(connected);
        if (!moving) continue;
        Quaternion placed = Quaternion::AngleAxis(held, restAxis) * joint->_rest;
        Vector3 pivot;
        if (moving == own) {
            ownTransform.SetRotation(frame * placed);
            pivot = connectedAnchorOf();
            ownTransform.SetPosition(ownTransform.Position() + (pivot - anchorOf()));
        } else {
            connectedTransform->SetRotation(ownTransform.Rotation() * Quaternion::Inverse(placed));
            pivot = anchorOf();
            connectedTransform->SetPosition(connectedTransform->Position() + (pivot - connectedAnchorOf()));
        }
        Vector3 worldAxis = ownTransform.Rotation() * axis;
        float spin = Vector3::Dot(moving->_angularVelocity, worldAxis);
        float rate = moving == own ? spin : -spin;  // the connected side turning forward closes the angle
        if ((atMax && rate > 0) || (atMin && rate < 0)) spin = rate = 0;
        moving->_angularVelocity = worldAxis * spin;
        moving->_velocity = Vector3::Cross(worldAxis * spin, moving->GetTransform().Position() - pivot);
        joint->_velocity = rate * Mathf::Rad2Deg;
    }
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::FindTouches() {
    std::vector<Touch> touches;
    for (Collider* collider : _colliders) {
        if (!collider->_body) continue;
        int layer = collider->GetSceneObject().Layer();
        _tree.Query(collider->_shape.bounds.Expanded(ContactOffset), [&](std::uint32_t slot) {
            Collider* other = _colliders[slot];
            if (other == collider) return;
            // Two bodies' colliders meet from the side enabled first, once.
            if (other->_body && (other->_body == collider->_body || other->_id < collider->_id)) return;
            if ((_layerCollides[static_cast<std::size_t>(layer)] & (1u << other->GetSceneObject().Layer())) ==
                0)
                return;
            if (IgnoresPair(*collider, *other)) return;
            Collider* a = collider->_id < other->_id ? collider : other;
            Collider* b = a == collider ? other : collider;
            bool trigger = a->_isTrigger || b->_isTrigger;
            ConvexContact contact;
            if (!ShapeContact(a->_shape, b->_shape, trigger ? 0.0f : ContactOffset, contact)) return;
            touches.push_back({Key(a->_id, b->_id), a, b, trigger, contact, {}});
        });
    }
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    return touches;
}

void PhysicsWorld::Resolve(std::vector<Touch>& touches) {
    constexpr float Friction = 0.5f;
    for (Touch& touch : touches) {
        if (touch.trigger || touch.contact.separation >= 0) continue;
        Rigidbody* bodyA = Dynamic(touch.a->_body);
        Rigidbody* bodyB = Dynamic(touch.b->_body);
        if (!bodyA && !bodyB) continue;
        float wa = bodyA ? 1 / bodyA->_mass : 0;
        float wb = bodyB ? 1 / bodyB->_mass : 0;
        float total = wa + wb;
        Vector3 n = touch.contact.normal;
        float depth = -touch.contact.separation;
        if (bodyA)
            bodyA->GetTransform().SetPosition(bodyA->GetTransform().Position() + n * (depth * wa / total));
        if (bodyB)
            bodyB->GetTransform().SetPosition(bodyB->GetTransform().Position() - n * (depth * wb / total));
        Vector3 va = bodyA ? bodyA->_velocity : Vector3::Zero();
        Vector3 vb = bodyB ? bodyB->_velocity : Vector3::Zero();
        Vector3 relative = va - vb;
        float closing = Vector3::Dot(relative, n);
        if (closing >= 0) continue;
        float j = -closing / total;
        Vector3 tangent = relative - n * closing;
        float slide = tangent.Magnitude();
        Vector3 push = n * j;
        if (slide > 1e-6f) push -= tangent / slide * std::fmin(slide / total, Friction * j);
        if (bodyA) bodyA->_velocity += push * wa;
        if (bodyB) bodyB->_velocity -= push * wb;
        touch.impulse = push;
    }
}

void PhysicsWorld::Report(const std::vector<Touch>& touches) {
    std::unordered_map<std::uint64_t, Contact> next;
    for (const Touch& touch : touches) {
        next[touch.key] = {touch.a->_id,  touch.b->_id,  touch.a,      touch.b,
                           touch.trigger, touch.contact, touch.impulse};
    }
    std::vector<Contact> exits;
    for (const auto& [key, contact] : _contacts) {
        auto found = next.find(key);
        if (found == next.end() || found->second.trigger != contact.trigger) exits.push_back(contact);
    }
    std::sort(exits.begin(), exits.end(),
              [](const Contact& x, const Contact& y) { return Key(x.idA, x.idB) < Key(y.idA, y.idB); });
    std::vector<std::uint64_t> enters, stays;
    for (const Touch& touch : touches) {
        auto old = _contacts.find(touch.key);
        if (old == _contacts.end() || old->second.trigger != touch.trigger) {
            enters.push_back(touch.key);
        } else {
            stays.push_back(touch.key);
        }
    }
    _contacts = std::move(next);
    for (const Contact& contact : exits) Deliver(contact, Phase::Exit);
    // A callback may end contacts (by destroying a collider); copies keep the loops safe.
    for (std::uint64_t key : enters) {
        auto found = _contacts.find(key);
        if (found != _contacts.end()) Deliver(Contact(found->second), Phase::Enter);
    }
    for (std::uint64_t key : stays) {
        auto found = _contacts.find(key);
        if (found != _contacts.end()) Deliver(Contact(found->second), Phase::Stay);
    }
}

void PhysicsWorld::Deliver(const Contact& contact, Phase phase) {
    Collider* a = contact.a.Get();
    Collider* b = contact.b.Get();
    if (!a || !b) return;
    DeliverSide(*a, *b, contact, true, phase);
    a = contact.a.Get();
    b = contact.b.Get();
    if (!a || !b) return;
    DeliverSide(*b, *a, contact, false, phase);
}

void PhysicsWorld::DeliverSide(Collider& self, Collider& other, const Contact& contact, bool selfIsA,
                               Phase phase) {
    // The collider's own object hears of the contact, and the object of the body it belongs to.
    std::vector<SceneObject*> receivers{&self.GetSceneObject()};
    Rigidbody* body = self.AttachedRigidbody();
    if (body && &body->GetSceneObject() != receivers[0]) receivers.push_back(&body->GetSceneObject());
    Collision collision;
    if (!contact.trigger) {
        Rigidbody* otherBody = other.AttachedRigidbody();
        collision.collider = &other;
        collision.rigidbody = otherBody;
        Vector3 mine = body ? body->Velocity() : Vector3::Zero();
        Vector3 theirs = otherBody ? otherBody->Velocity() : Vector3::Zero();
        collision.relativeVelocity = theirs - mine;
        collision.impulse = selfIsA ? contact.impulse : -contact.impulse;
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
    std::vector<Ref<SceneBehaviour>> listeners;
    for (SceneObject* object : receivers) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* behaviour = dynamic_cast<SceneBehaviour*>(&object->GetComponentAt(i)))
                listeners.emplace_back(behaviour);
        }
    }
    for (const Ref<SceneBehaviour>& ref : listeners) {
        SceneBehaviour* listener = ref.Get();
        Collider* otherNow = otherRef.Get();
        if (!otherNow) return;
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
            Console::LogException(error, listener);
        }
    }
}

}  // namespace Zyvo::Engine::detail
