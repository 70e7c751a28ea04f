#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _interpolation(other._interpolation),
      _velocity(other._velocity),
      _angularVelocity(other._angularVelocity),
      _maxAngularVelocity(other._maxAngularVelocity) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        throw ArgumentOutOfRangeException("mass", "A rigid body's mass must be positive and finite.");
    }
    _mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0)) throw ArgumentOutOfRangeException("drag", "A rigid body's drag cannot be negative.");
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0))
        throw ArgumentOutOfRangeException("angularDrag", "A rigid body's angular drag cannot be negative.");
    _angularDrag = drag;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (!(radiansPerSecond >= 0)) {
        throw ArgumentOutOfRangeException("maxAngularVelocity",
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
