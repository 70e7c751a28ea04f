/*
 * Keeps a rigid body's settings in the component and passes velocities, forces and sleep on to its
 * Bullet body while the physics world has one. OnEnable registers the component and OnDisable
 * removes it. Setters for mass, constraints and the kinematic flag store the value first and then
 * notify the world, which is handed the component itself; drags and the angular speed cap are only
 * stored. Velocities set without a native body wait in the component, while forces are dropped.
 * Poses go through the object's transform.
 */
#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine {

Rigidbody::~Rigidbody() = default;

namespace {

btRigidBody* NativeOf(const Rigidbody& body) {
    auto* world = detail::PhysicsWorld::Existing();
    // The world's lookup takes a mutable body, so the const_cast lets const getters such as
    // Velocity() share this helper. Null means no world or no native body, and callers must check
    // for it.
    return world ? world->Native(const_cast<Rigidbody&>(body)) : nullptr;
}

void Changed(Rigidbody& body) {
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyChanged(body);
}

}  // namespace

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too;
    // isfinite then catches infinity.
    if (!(mass > 0) || !std::isfinite(mass)) {
        throw ArgumentOutOfRangeException::For("mass", "A rigid body's mass must be positive and finite.");
    }
    if (_mass == mass) return;
    _mass = mass;
    Changed(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    // Both copies are cleared: the stored velocities serve while there is no native body, the
    // native ones as soon as there is.
    _velocity = _angularVelocity = Vector3::Zero();
    if (btRigidBody* native = NativeOf(*this)) {
        native->setLinearVelocity(btVector3(0, 0, 0));
        native->setAngularVelocity(btVector3(0, 0, 0));
    }
    Changed(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (_constraints == constraints) return;
    _constraints = constraints;
    Changed(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    auto bits = static_cast<std::uint8_t>(_constraints);
    auto rotation = static_cast<std::uint8_t>(RigidbodyConstraints::FreezeRotation);
    // Only the three rotation bits change. With FreezePositionY (4) set, freezing gives 4 | 112 =
    // 116, and unfreezing gives 116 & ~112 = 4 again.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | rotation : bits & ~rotation));
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (_detectCollisions == detect) return;
    _detectCollisions = detect;
    if (auto* world = detail::PhysicsWorld::Existing()) world->CollisionsSwitched(*this);
}

Vector3 Rigidbody::Velocity() const {
    if (_isKinematic) return Vector3::Zero();
    // The solver changes the velocity as it steps, so the native value wins over the stored one,
    // which holds only the last request.
    if (btRigidBody* native = NativeOf(*this)) return detail::FromBt(native->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    if (btRigidBody* native = NativeOf(*this)) {
        // The linear factor is multiplied in per axis, so an axis whose factor is 0 gets no
        // velocity.
        native->setLinearVelocity(detail::ToBt(velocity) * native->getLinearFactor());
        // Setting zero does not wake a sleeping body, so stopping a body repeatedly lets it stay
        // asleep.
        if (velocity != Vector3::Zero()) native->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (_isKinematic) return Vector3::Zero();
    if (btRigidBody* native = NativeOf(*this)) return detail::FromBt(native->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (_isKinematic) return;
    _angularVelocity = angularVelocity;
    if (btRigidBody* native = NativeOf(*this)) {
        native->setAngularVelocity(detail::ToBt(angularVelocity) * native->getAngularFactor());
        if (angularVelocity != Vector3::Zero()) native->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* native = NativeOf(*this);
    // Unlike a velocity, a force is not remembered: before the body is in the world the call does
    // nothing.
    if (!native) return;
    btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            native->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides the force by the mass, so multiplying first cancels it: an
            // acceleration of 2 on a mass of 3 is applied as a force of 6.
            native->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            native->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            native->setLinearVelocity(native->getLinearVelocity() + f);
            break;
    }
    // A sleeping body is not integrated, so without waking it the push would have no visible
    // effect.
    native->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* native = NativeOf(*this);
    if (!native) return;
    btVector3 t = detail::ToBt(torque);
    // Acceleration and VelocityChange ignore the inertia: through it and back.
    btMatrix3x3 inertia = native->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            native->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, which undoes this product and
            // leaves t as the angular acceleration.
            native->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            native->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            native->setAngularVelocity(native->getAngularVelocity() + t);
            break;
    }
    native->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* native = NativeOf(*this);
    return native && native->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* native = NativeOf(*this); native && !_isKinematic) native->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* native = NativeOf(*this);
    if (!native || _isKinematic) return;
    native->setLinearVelocity(btVector3(0, 0, 0));
    native->setAngularVelocity(btVector3(0, 0, 0));
    // The velocities are zeroed first, so the body does not resume its old motion when it wakes.
    native->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0))
        throw ArgumentOutOfRangeException::For("drag", "A rigid body's drag cannot be negative.");
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0))
        throw ArgumentOutOfRangeException::For("angularDrag",
                                               "A rigid body's angular drag cannot be negative.");
    _angularDrag = drag;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (!(radiansPerSecond >= 0)) {
        throw ArgumentOutOfRangeException::For("maxAngularVelocity",
                                               "A rigid body's largest angular velocity cannot be negative.");
    }
    _maxAngularVelocity = radiansPerSecond;
}

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->Remove(*this);
}

}  // namespace Zyvo::Engine
