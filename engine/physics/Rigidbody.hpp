#pragma once

#include "engine/Component.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// Makes its object and the colliders below it a moving body. In every fixed step a dynamic body falls under
// gravity, moves by its velocities (slowed by its drags) and is pushed out of the solid colliders it
// overlaps. A kinematic body is moved only by setting its pose; it still pushes dynamic bodies and meets
// triggers.
class Rigidbody : public Component {
    ZYVO_COMPONENT(Rigidbody, Component)
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Throws ArgumentOutOfRangeException for a mass that is not positive and finite.
    void SetMass(float mass);
    // Linear and angular drag, per second; throw ArgumentOutOfRangeException when negative.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    RigidbodyInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }

    // Metres per second, world axes.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    // Radians per second about the world axes; the simulation caps its length at MaxAngularVelocity.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity) { _angularVelocity = angularVelocity; }
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // The world pose of the body's object; setting it moves the object at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class detail::PhysicsWorld;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _maxAngularVelocity = 7;
    int _slot = -1;
};

}  // namespace Zyvo::Engine
