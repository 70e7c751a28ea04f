#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

namespace detail {
class PhysicsWorld;
struct BodyNative;
}  // namespace detail

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// Axes the solver may not move or turn the body along (world axes); flags that combine.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) ==
           static_cast<std::uint8_t>(flags);
}

// How AddForce and AddTorque apply: per second (scaled by mass, or not), or at once (scaled by mass, or not).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Makes its object and the colliders below it a rigid body of the solver. A dynamic body falls under gravity,
// is pushed by contacts and joints, turns by torques with the inertia of its solid colliders (the mass spread
// by their volumes, the centre of mass where they put it), and is slowed by its drags; its solid colliders'
// contacts rub (friction 0.6) and do not bounce. Fast bodies are swept, so they do not pass through thin
// walls. A body that stays still falls asleep and wakes when touched, moved or given a velocity. A kinematic
// body is moved only by setting its pose; its velocities read zero and cannot be set, and the solver sees it
// move by the pose changes, so it pushes dynamic bodies; it meets triggers.
class Rigidbody : public Component {
    ZYVO_COMPONENT(Rigidbody, Component)
public:
    Rigidbody() = default;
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
    // Either way the body starts at rest.
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // All three rotation axes frozen.
    bool FreezeRotation() const { return HasAll(_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    // Off: the body's colliders meet nothing (neither contacts nor triggers).
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    RigidbodyInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }

    // Metres per second, world axes. Setting wakes the body; on a kinematic body it is ignored.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about the world axes; the simulation caps its length at MaxAngularVelocity.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // The world pose of the body's object; setting it moves the object at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    // Pushes a dynamic body at its centre of mass (nothing on a kinematic one): Force and Acceleration act
    // over the next step, Impulse and VelocityChange at once; Force and Impulse are divided by the mass.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The same for turning, with the inertia in place of the mass (world axes).
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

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
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    bool _detectCollisions = true;
    // Velocities asked for before the body is in the world.
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _maxAngularVelocity = 7;
    // Bookkeeping of the physics world while registered; a copy starts unregistered.
    NotCopied<int, -1> _slot;
    NotCopied<detail::BodyNative*> _native;
};

}  // namespace Zyvo::Engine
