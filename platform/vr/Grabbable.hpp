#pragma once

#include <vector>

#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {
class Rigidbody;
}

namespace Zyvo::Platform::Vr {

class Grabber;
class GrabbableEventsBase;

// How a held object follows the hand.
enum class GrabPhysics {
    PhysicsJoint = 0,
    Kinematic = 1,
    None = 2,
    FixedJoint = 3,
    Velocity = 4,
    DualGrab = 5
};
// What a second hand's grab does to the first.
enum class SecondaryGrabBehavior { None = 0, SwapHands = 1, DualGrab = 2, OneHandLead = 3 };
enum class HoldType { HoldDown = 0, Toggle = 1, Inherit = 2 };
// Snap: the grab point goes to the hand; Precise: the object keeps where it was relative to the hand.
enum class GrabMechanic { Snap = 0, Precise = 1 };
enum class GrabButton { Grip = 0, Trigger = 1, Inherit = 2 };

// An object that hands can grab. A hand (Grabber) calls GrabItem and DropItem; hands in reach call
// AddValidGrabber and RemoveValidGrabber. While held the object follows the primary hand by its grab
// physics: Kinematic makes the body kinematic and, with parentToHands, a child of the hand; PhysicsJoint,
// FixedJoint, Velocity and DualGrab move it by linear and angular velocity (never by setting its pose, so its
// joints and contacts act on it) with gravity off; None leaves it where it is. The event listeners
// (GrabbableEventsBase on the object, collected in Awake) hear of every grab and drop and of the holding
// hands' buttons.
//
// Base behaviour that subclasses build on:
// - GrabItem: unless the secondary-grab behaviour is DualGrab or OneHandLead, the object is first dropped
// from
//   the hands holding it (the base drop, without resets); a first grab keeps the body's kinematic and gravity
//   state (WasKinematic, UsedGravity); the hand is added to the held-by list, the primary grab offset becomes
//   the closest grab point, the physics are set up, and every listener's OnGrab runs last.
// - DropItem(hand, resetVelocity, resetParent): the hand lets go (so it no longer holds anything), the body
// gets
//   WasKinematic and UsedGravity back, the parent becomes OriginalParent again when the grab had re-parented
//   the object and resetParent is on, every listener's OnRelease runs, the hand leaves the held-by list;
//   then, with resetVelocity, addControllerVelocityOnDrop and the object active, Release(hand's averaged
//   velocity plus its body's, the same for the angular velocity). A null hand drops the object from every
//   holding hand.
class Grabbable : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Grabbable, Engine::SceneBehaviour)
public:
    Grabbable() = default;
    ~Grabbable() override;

    GrabButton grabButton = GrabButton::Inherit;
    HoldType holdType = HoldType::Inherit;
    GrabMechanic grabMechanic = GrabMechanic::Snap;
    GrabPhysics grabPhysics = GrabPhysics::Velocity;
    SecondaryGrabBehavior secondaryGrabBehavior = SecondaryGrabBehavior::SwapHands;
    float throwForceMultiplier = 2;
    float throwForceMultiplierAngular = 1.5f;
    float moveVelocityForce = 3000;
    float moveAngularVelocityForce = 90;
    bool parentHandModel = false;
    bool forceDisableKinematicOnDrop = false;
    bool remoteGrabbable = false;
    float remoteGrabDistance = 2;
    bool hideHandGraphics = false;
    bool parentToHands = true;
    bool snapHandModel = true;
    bool canBeDropped = true;
    bool canBeSnappedToSnapZone = true;
    bool addControllerVelocityOnDrop = true;
    int customHandPose = 0;
    int initialHandPoseId = 0;
    float grabSpeed = 7.5f;
    // A hand farther than this from the grab point lets go (0: never).
    float breakDistance = 0;
    // Points that a snapping grab puts into the hand; the object's origin without any.
    std::vector<Engine::Ref<Engine::Transform>> grabPoints;
    // Another grabbable that a second hand takes instead (kept as data).
    Engine::Ref<Grabbable> secondaryGrabbable;

    bool BeingHeld() const { return _beingHeld; }
    // In the order the hands took hold.
    const std::vector<Engine::Ref<Grabber>>& HeldByGrabbers() const { return _heldBy; }
    std::vector<Engine::Ref<Grabber>>& ValidGrabbers() { return _validGrabbers; }
    std::vector<Engine::Ref<GrabbableEventsBase>>& EventListeners() { return _eventListeners; }
    Engine::Rigidbody* GetRigidbody() const;
    bool WasKinematic() const { return _wasKinematic; }
    void SetWasKinematic(bool value) { _wasKinematic = value; }
    bool UsedGravity() const { return _usedGravity; }
    void SetUsedGravity(bool value) { _usedGravity = value; }
    // The parent a dropped object returns to; taken at the first grab.
    Engine::Transform* OriginalParent() const { return _originalParent.Get(); }
    void SetOriginalParent(Engine::Transform* parent) { _originalParent = parent; }
    void UpdateOriginalParent() { _originalParent = GetTransform().Parent(); }
    Engine::Transform* PrimaryGrabOffset() const { return _primaryGrabOffset.Get(); }
    void SetPrimaryGrabOffset(Engine::Transform* offset) { _primaryGrabOffset = offset; }
    // The first holding hand, or null.
    Grabber* GetPrimaryGrabber() const;
    // The nearest hand that has the object within reach, or null.
    Grabber* GetClosestGrabber() const;
    // Enabled on an active object, and free or open to a second hand.
    bool IsGrabbable() const;
    // The grab point nearest to the hand, or null without grab points.
    Engine::Transform* GetClosestGrabPoint(const Grabber& grabber) const;

    // The framework's calls, in this order of slots.
    virtual void GrabItem(Grabber& grabber);
    // The base drop with both resets on.
    virtual void DropItem(Grabber* grabber);
    // The throw: sets the body's velocities (scaled by the throw multipliers) unless it is kinematic.
    virtual void Release(Engine::Vector3 velocity, Engine::Vector3 angularVelocity);
    virtual void AddValidGrabber(Grabber& grabber);
    virtual void RemoveValidGrabber(Grabber& grabber);

    // The base drop (see above); not virtual, so drops that call it bypass a subclass's DropItem.
    void DropItem(Grabber* grabber, bool resetVelocity, bool resetParent);
    // Adds the hand to the held-by list (once).
    void AddGrabber(Grabber& grabber);
    // Grabs here move objects without joints, so there is none to remove.
    void RemovePhysicsJoint() {}
    // Puts the hand's graphics under the object until the hand lets go.
    void ParentHandGraphics(Grabber& grabber);

    void Awake() override;
    // Each frame while held: the holding hands' buttons to the listeners, the break distance, and the
    // kinematic follow.
    void Update() override;
    // Each fixed step while held: the velocity follow of the primary hand (velocities that would reach the
    // hand's pose in one step).
    void FixedUpdate() override;

private:
    void FollowHand(Grabber& hand, bool byVelocity);
    Engine::Vector3 TargetPosition(const Grabber& hand) const;
    Engine::Quaternion TargetRotation(const Grabber& hand) const;

    // Grab state; a copy starts unheld.
    NotCopied<bool> _beingHeld;
    NotCopied<std::vector<Engine::Ref<Grabber>>> _heldBy;
    NotCopied<std::vector<Engine::Ref<Grabber>>> _validGrabbers;
    std::vector<Engine::Ref<GrabbableEventsBase>> _eventListeners;
    NotCopied<bool> _wasKinematic;
    NotCopied<bool> _usedGravity;
    NotCopied<Engine::Ref<Engine::Transform>> _originalParent;
    NotCopied<Engine::Ref<Engine::Transform>> _primaryGrabOffset;
    NotCopied<bool> _parentedToHand;
    // The object's pose in the holding hand's space, fixed at the grab.
    NotCopied<Engine::Vector3> _handOffsetPosition;
    NotCopied<Engine::Quaternion> _handOffsetRotation;
};

}  // namespace Zyvo::Platform::Vr
