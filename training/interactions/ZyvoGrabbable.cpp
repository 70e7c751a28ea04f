/*
 * Extends the toolkit's grabbable with typed events, two-handed holding and saving. Start creates
 * the hidden pivot and the event relays. GrabItem remembers the body's state for the drop and
 * chooses between the one-hand and two-hand paths; GrabWithTwoHands records the object's pose
 * relative to the pivot, and FixedUpdate then follows the hands for as long as the same pair holds
 * on. The follow works out a target pose and reaches it through the body's velocities. DropItem
 * ends the pair and writes the remembered gravity and kinematic settings back.
 */
#include "training/interactions/ZyvoGrabbable.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "training/interactions/GrabbableStackingObject.hpp"
#include "training/interactions/ZyvoGrabbableEvents.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/runtime/ComponentSaveData.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::Transform;
using Engine::Vector3;
using Platform::Vr::Grabber;
using Platform::Vr::GrabMechanic;
using Platform::Vr::GrabPhysics;
using Platform::Vr::HoldType;
using Platform::Vr::SecondaryGrabBehavior;

namespace {

// The two rotations blended halfway along the shorter arc.
Quaternion Halfway(Quaternion a, Quaternion b) { return Quaternion::Lerp(a, b, 0.5f); }

// Both ends are included: with last 2, the values 0, 1 and 2 pass and 3 does not.
bool InRange(int value, int last) { return value >= 0 && value <= last; }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Gives null if the hand is gone or has no tracker, so callers test a single pointer.
Transform* TrackerTransform(const Ref<ZyvoGrabber>& hand) {
    ZyvoGrabber* grabber = hand.Get();
    Platform::Xr::TrackedPoseDriver* tracker = grabber ? grabber->ControllerTracker() : nullptr;
    return tracker ? &tracker->GetTransform() : nullptr;
}

}  // namespace

ZyvoGrabbable::~ZyvoGrabbable() = default;

// Lets a listener written for the concrete types subscribe to an event declared with the
// interfaces. The handler is skipped if the source does not convert to a ZyvoGrabbable; the hand
// is passed on unchecked.
ZyvoGrabbable::GrabDelegate::Handler ZyvoGrabbable::Handler(
    std::function<void(Platform::Vr::Grabber*, ZyvoGrabbable&)> handler) {
    return [handler = std::move(handler)](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& source) {
        if (ZyvoGrabbable* grabbable = From(&source)) handler(ZyvoGrabber::From(hand), *grabbable);
    };
}

// Writes both the value DropItem applies and the base's remembered one, so the two agree. Calling
// it during a hold changes what happens at the drop.
void ZyvoGrabbable::SetIsKinematicOnDrop(bool value) {
    _isKinematicOnDrop = value;
    SetWasKinematic(value);
}

void ZyvoGrabbable::SetUseGravityOnDrop(bool value) {
    _useGravityOnDrop = value;
    SetUsedGravity(value);
}

void ZyvoGrabbable::Start() {
    // The pivot is a scene object of its own, because the two-hand follow temporarily makes this
    // object its child.
    Engine::SceneObject& helper = Engine::SceneObject::Create("HelperTransform");
    helper.SetHideFlags(helper.GetHideFlags() | Engine::HideFlags::HideInHierarchy);
    _helperTransform = &helper.GetTransform();

    _stackingObject = GetComponent<GrabbableStackingObject>();

    // Both lists are rebuilt from nothing, so no earlier relays remain in them. A custom list
    // takes precedence over the automatic relay; with neither, no grab or release events are
    // forwarded from relays.
    _grabbableEventsList.clear();
    EventListeners().clear();
    if (!_customGrabbableEventsList.empty()) {
        _grabbableEventsList = _customGrabbableEventsList;
    } else if (_automaticallyAddEvents) {
        _grabbableEventsList.emplace_back(&GetSceneObject().AddComponent<ZyvoGrabbableEvents>());
    }
    for (const Ref<ZyvoGrabbableEvents>& ref : _grabbableEventsList) {
        ZyvoGrabbableEvents* relay = ref.Get();
        if (!relay) continue;
        // The relay reports only the hand; forwarding adds this object as the source, so one
        // listener can serve several grabbables.
        relay->OnObjectGrab.Add(
            this, "forward", [this](Grabber* hand) { OnObjectGrab.Raise(ZyvoGrabber::From(hand), *this); });
        relay->OnObjectRelease.Add(this, "forward", [this](Grabber* hand) {
            OnObjectRelease.Raise(ZyvoGrabber::From(hand), *this);
        });
    }
    if (_automaticallyAddHaptics) {
        auto& haptics = GetSceneObject().AddComponent<Platform::Vr::GrabbableHaptics>();
        haptics.hapticsOnCollision = true;
        haptics.hapticsOnGrab = true;
        _grabbableHaptics = &haptics;
    }
    for (const Ref<ZyvoGrabbableEvents>& relay : _grabbableEventsList)
        EventListeners().emplace_back(relay.Get());
    // Raised last, so that listeners find the pivot, relays and haptics in place.
    OnInitialized.Raise();
}

// Covers every registered listener, including relays that came from the custom list.
void ZyvoGrabbable::OnDestroy() {
    for (const Ref<Platform::Vr::GrabbableEventsBase>& listener : EventListeners()) {
        if (listener) Destroy(listener.Get());
    }
}

// True only if the two buffered hands are still the current holders, in the same order, and both
// have trackers. FollowCenterOfHands relies on this when it reads the first two buffer entries.
bool ZyvoGrabbable::HandsReadyToFollow() const {
    // A pair left over from an earlier hold (grab physics changed since) must not drive the object.
    const auto& holders = HeldByGrabbers();
    if (!_pairHolds || holders.size() != 2 || _grabbersBuffer.size() != 2) return false;
    for (std::size_t i = 0; i < 2; ++i) {
        if (_grabbersBuffer[i].Get() == nullptr || _grabbersBuffer[i].Get() != holders[i].Get()) return false;
        if (!TrackerTransform(_grabbersBuffer[i])) return false;
    }
    return true;
}

void ZyvoGrabbable::FixedUpdate() {
    Grabbable::FixedUpdate();
    // Once a hand is gone the pair is void, and only a new two-hand grab makes it valid again.
    if (HeldByGrabbers().size() < 2) _pairHolds = false;
    if (secondaryGrabBehavior == SecondaryGrabBehavior::DualGrab && grabPhysics == GrabPhysics::DualGrab &&
        HandsReadyToFollow()) {
        FollowCenterOfHands();
    }
}

void ZyvoGrabbable::GrabItem(Grabber& grabber) {
    ZyvoGrabber* hand = ZyvoGrabber::From(&grabber);
    // Raised before anything is changed, so listeners still see the object as it was before this
    // grab.
    if (hand) OnBeforeObjectGrab.Raise(hand, *this);
    // Only the first hand reads the body: while held, the body carries the hold's own state (gravity off,
    // kinematic), which must not become the state after the drop.
    if (!BeingHeld()) {
        if (Rigidbody* body = GetRigidbody()) {
            SetWasKinematic(body->IsKinematic());
            SetUsedGravity(body->UseGravity());
        }
        _useGravityOnDrop = UsedGravity();
        _isKinematicOnDrop = WasKinematic();
    }

    if (!BeingHeld()) {
        // The parent is noted before the base grab runs, since that may attach the object to the
        // hand.
        UpdateOriginalParent();
        Grabbable::GrabItem(grabber);
        return;
    }
    if (secondaryGrabBehavior == SecondaryGrabBehavior::OneHandLead) {
        AddGrabber(grabber);
        if (parentHandModel) ParentHandGraphics(grabber);
        Grabbable::GrabItem(grabber);
    } else if (secondaryGrabBehavior == SecondaryGrabBehavior::DualGrab &&
               grabPhysics == GrabPhysics::DualGrab) {
        GrabWithTwoHands(grabber);
    } else {
        Grabbable::GrabItem(grabber);
    }
}

// Switches from a one-hand hold to a pair. The joint to the first hand is removed because the
// object will be steered by velocities instead, and a joint would pull against them.
void ZyvoGrabbable::GrabWithTwoHands(Grabber& grabber) {
    RemovePhysicsJoint();
    AddGrabber(grabber);
    // The hand must know what it holds, so that letting go of the grip drops the object.
    grabber.SetHeld(this);
    SetPrimaryGrabOffset(GetClosestGrabPoint(grabber));
    ParentHandGraphics(grabber);

    // A snapshot of the holders in order; HandsReadyToFollow later compares it with the live list
    // to notice a changed pair.
    _grabbersBuffer.clear();
    _pairHolds = true;
    for (const Ref<Grabber>& holder : HeldByGrabbers())
        _grabbersBuffer.emplace_back(ZyvoGrabber::From(holder.Get()));

    // Gravity would add a constant pull that the follow has to fight.
    if (Rigidbody* body = GetRigidbody()) body->SetUseGravity(false);

    Transform* pivot = _helperTransform.Get();
    Transform* first = _grabbersBuffer.size() >= 2 ? TrackerTransform(_grabbersBuffer[0]) : nullptr;
    Transform* second = _grabbersBuffer.size() >= 2 ? TrackerTransform(_grabbersBuffer[1]) : nullptr;
    // Without both trackers (or before start) there is no pivot to hold the object by; the follow skips.
    if (pivot && first && second) {
        // Starting values for the follow, which measures each turn against the previous step.
        _previousRotation = Halfway(first->Rotation(), second->Rotation());
        _previousDirection = second->Position() - first->Position();
        pivot->SetPosition(first->Position() + 0.5f * _previousDirection);
        Transform& self = GetTransform();
        // The object's place as seen from the midpoint of the hands. With hands at x 0 and 1 and
        // an unturned, unscaled pivot at 0.5, an object at 0.6 is stored as 0.1.
        _dualGrabPosition = pivot->InverseTransformPoint(self.Position());
        // Stored relative to whatever rotation the pivot has now, so the pivot needs no reset
        // before a new grab.
        _dualGrabRotation = Quaternion::Inverse(pivot->Rotation()) * self.Rotation();
    }
    OnObjectGrabbedWithTwoHands.Raise(ZyvoGrabber::From(&grabber), *this);
}

// Computes where the object should be by really moving it under the pivot, reads the result, puts
// it back and hands the difference to the body. Moving it for good would bypass the physics and
// push it through obstacles.
void ZyvoGrabbable::FollowCenterOfHands() {
    Transform* pivot = _helperTransform.Get();
    Transform* first = TrackerTransform(_grabbersBuffer[0]);
    Transform* second = TrackerTransform(_grabbersBuffer[1]);
    if (!pivot || !first || !second) return;
    Transform& self = GetTransform();
    Vector3 p0 = self.Position();
    Quaternion r0 = self.Rotation();
    Transform* parent = self.Parent();

    // The stored offsets are reapplied at every step, so the grip does not drift when the body
    // lags behind.
    self.SetParent(pivot, true);
    self.SetLocalPosition(_dualGrabPosition);
    self.SetLocalRotation(_dualGrabRotation);

    Vector3 d = second->Position() - first->Position();
    pivot->SetPosition(first->Position() + 0.5f * d);
    // First part of the turn: swings the pivot as the line between the hands swings. This cannot
    // show a roll around that line, which is handled below.
    pivot->SetRotation(Quaternion::FromToRotation(_previousDirection, d) * pivot->Rotation());
    _previousDirection = d;

    // Second part: the roll is taken from how far the averaged forward direction of the hands has
    // turned since the last step.
    Quaternion mean = Halfway(first->Rotation(), second->Rotation());
    Vector3 f0 = _previousRotation * Vector3::Forward();
    Vector3 f1 = mean * Vector3::Forward();
    // Hands closer together than 0.00001 give no usable direction, so the axis is zero rather than
    // the result of dividing by almost nothing.
    Vector3 axis = d.Magnitude() > 1e-5f ? d / d.Magnitude() : Vector3::Zero();
    float lengths = f0.Magnitude() * f1.Magnitude();
    float angle = 0;
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN; the clamp
        // prevents that. The factor converts radians to degrees.
        angle = std::acos(Engine::Mathf::Clamp(Vector3::Dot(f0, f1) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    // acos gives no direction, so the sign comes from the cross product. With the axis along x and
    // forward turning from (0,0,1) to (0,1,0), the product is (-1,0,0) and the angle becomes -90.
    if (Vector3::Dot(axis, Vector3::Cross(f0, f1)) < 0) angle = -angle;
    pivot->SetRotation(Quaternion::AngleAxis(angle, axis) * pivot->Rotation());
    _previousRotation = mean;

    // Keeps the world pose, so the target can be read before the starting pose is restored.
    self.SetParent(parent, true);
    Vector3 p1 = self.Position();
    Quaternion r1 = self.Rotation();
    self.SetPosition(p0);
    self.SetRotation(r0);

    if (Rigidbody* body = GetRigidbody()) {
        // The rotation passed on is the one that leads from the starting rotation to the target
        // when applied on the left.
        ApplyVelocityAndAngularVelocity(*body, p1 - p0, r1 * Quaternion::Inverse(r0), moveVelocityForce,
                                        moveAngularVelocityForce);
    }
}

// Steers the body towards the target instead of setting its pose. Both velocities change by a
// limited amount per step, so a sudden jump of the hands does not become a sudden jump in speed.
void ZyvoGrabbable::ApplyVelocityAndAngularVelocity(Rigidbody& body, Vector3 positionDelta,
                                                    Quaternion rotationDelta, float maxDistanceDelta,
                                                    float maxRotationDelta) {
    float dt = Engine::Time::deltaTime();
    float angle = 0;
    Vector3 axis;
    rotationDelta.ToAngleAxis(angle, axis);
    // Takes the short way round: 350 degrees becomes -10.
    if (angle > 180) angle -= 360;
    if (angle != 0) {
        // Degrees, not radians: the hold's stiffness is tuned to it.
        Vector3 target = axis * angle * moveAngularVelocityForce * dt;
        body.SetAngularVelocity(Vector3::MoveTowards(body.AngularVelocity(), target, maxRotationDelta));
    }
    Vector3 target = positionDelta * maxDistanceDelta * dt;
    // The velocity moves by at most 1 per step: from rest towards a speed of 3 it reaches 1 first.
    body.SetVelocity(Vector3::MoveTowards(body.Velocity(), target, 1));
}

void ZyvoGrabbable::Release(Vector3 velocity, Vector3 angularVelocity) {
    float dt = Engine::Time::deltaTime();
    // The limit depends on the time step: a force of 500 at 0.02 seconds allows a speed of 10.
    // Faster throws keep their direction and are shortened.
    Vector3 v = Vector3::ClampMagnitude(velocity * throwForceMultiplier, moveVelocityForce * dt);
    Vector3 w =
        Vector3::ClampMagnitude(angularVelocity * throwForceMultiplierAngular, moveAngularVelocityForce * dt);
    // One NaN or infinite component discards the whole throw, as it would otherwise spread into
    // the body's position.
    if (!Finite(v) || !Finite(w)) return;
    // A body that a zone or joint holds still is not thrown: it would keep the speed for when it is freed.
    Rigidbody* body = GetRigidbody();
    if (!body || body->IsKinematic()) return;
    body->SetVelocity(v);
    body->SetAngularVelocity(w);
}

// Chooses the flags for the three-argument DropItem. In a dual grab the last hand passes false for
// both; in the other cases they are true unless the grab physics is None.
void ZyvoGrabbable::DropItem(Grabber* grabber) {
    bool noPhysics = grabPhysics == GrabPhysics::None;
    if (secondaryGrabBehavior == SecondaryGrabBehavior::DualGrab &&
        (grabPhysics == GrabPhysics::DualGrab || noPhysics)) {
        if (HeldByGrabbers().size() <= 1) {
            DropItem(grabber, false, false);
        } else {
            // Raised before the drop, while the releasing hand still counts as a holder.
            OnObjectReleasedWithOneHand.Raise(ZyvoGrabber::From(grabber), *this);
            DropItem(grabber, !noPhysics, !noPhysics);
        }
    } else {
        DropItem(grabber, !noPhysics, !noPhysics);
    }
    if (HeldByGrabbers().size() < 2) _pairHolds = false;
    if (Rigidbody* body = GetRigidbody()) {
        // Done after the drop, so these values replace whatever it left on the body.
        // forceDisableKinematicOnDrop overrides the remembered kinematic setting.
        body->SetUseGravity(_useGravityOnDrop);
        body->SetIsKinematic(forceDisableKinematicOnDrop ? false : _isKinematicOnDrop);
    }
}

// A hand already listed is ignored, so repeated calls raise no second event. If two hands come
// near one after the other, the touch event fires for the first one only.
void ZyvoGrabbable::AddValidGrabber(Grabber& grabber) {
    auto& valid = ValidGrabbers();
    for (const Ref<Grabber>& listed : valid) {
        if (listed.Get() == &grabber) return;
    }
    valid.emplace_back(&grabber);
    if (valid.size() == 1) OnObjectTouched.Raise(ZyvoGrabber::From(&grabber), *this);
}

// The counterpart of AddValidGrabber: the event fires when the last listed hand leaves, and an
// unlisted hand changes nothing.
void ZyvoGrabbable::RemoveValidGrabber(Grabber& grabber) {
    auto& valid = ValidGrabbers();
    auto listed =
        std::find_if(valid.begin(), valid.end(), [&](const Ref<Grabber>& g) { return g.Get() == &grabber; });
    if (listed == valid.end()) return;
    valid.erase(listed);
    if (valid.empty()) OnObjectUntouched.Raise(ZyvoGrabber::From(&grabber), *this);
}

std::shared_ptr<Training::ZyvoComponentSaveData> ZyvoGrabbable::SaveComponentData(
    Training::ObjectReferenceStructure&, Training::ActivityPartSaveData&,
    std::shared_ptr<Training::ZyvoComponentSaveData> derived) {
    // A derived class can pass in its own extended record to be filled here; null or a record of
    // another kind is replaced by a new one.
    auto record = std::dynamic_pointer_cast<Training::ZyvoGrabbableSaveData>(derived);
    if (!record) record = std::make_shared<Training::ZyvoGrabbableSaveData>();
    record->_IsKinematicOnDrop = _isKinematicOnDrop;
    record->_UseGravityOnDrop = _useGravityOnDrop;
    record->_WasKinematic = WasKinematic();
    record->_UsedGravity = UsedGravity();
    record->_RemoteGrabbable = remoteGrabbable;
    record->_HideHandGraphics = hideHandGraphics;
    record->_ParentToHands = parentToHands;
    record->_ParentHandModel = parentHandModel;
    record->_SnapHandModel = snapHandModel;
    record->_CanBeDropped = canBeDropped;
    record->_CanBeSnappedToSnapZone = canBeSnappedToSnapZone;
    record->_ForceDisableKinematicOnDrop = forceDisableKinematicOnDrop;
    record->_PreviousDirection = _previousDirection;
    record->_DualGrabPosition = _dualGrabPosition;
    record->_PreviousRotation = _previousRotation;
    record->_DualGrabRotation = _dualGrabRotation;
    // Enumerations are stored as plain integers, which is why loading has to check their range.
    record->_GrabType = static_cast<int>(holdType);
    record->_GrabPhysics = static_cast<int>(grabPhysics);
    record->_GrabMechanic = static_cast<int>(grabMechanic);
    record->_CustomHandPose = customHandPose;
    record->_InitialHandPoseId = initialHandPoseId;
    record->_GrabSpeed = grabSpeed;
    record->_RemoteGrabDistance = remoteGrabDistance;
    record->_BreakDistance = breakDistance;
    return record;
}

void ZyvoGrabbable::LoadComponentData(const Training::ZyvoComponentSaveData& saved,
                                      Training::ActivityPartSaveData&, Training::ObjectReferenceStructure&) {
    const auto* record = dynamic_cast<const Training::ZyvoGrabbableSaveData*>(&saved);
    // A record of the wrong type is rejected before any field is touched.
    if (!record) {
        Engine::Console::LogError("ZyvoGrabbable on " + Name() + " cannot load a record of type " +
                                      std::string(saved.ClassName()) +
                                      "; it takes ZyvoGrabbableSaveData only.",
                                  this);
        return;
    }
    // Enumerations out of range keep the current setting.
    if (!InRange(record->_GrabType, 2) || !InRange(record->_GrabPhysics, 5) ||
        !InRange(record->_GrabMechanic, 1)) {
        Engine::Console::LogError(
            "ZyvoGrabbable on " + Name() + ": saved hold type " + std::to_string(record->_GrabType) +
                ", grab physics " + std::to_string(record->_GrabPhysics) + " or grab mechanic " +
                std::to_string(record->_GrabMechanic) + " out of range; keeping the current ones.",
            this);
    }
    SetEnabled(record->_enabled);
    _isKinematicOnDrop = record->_IsKinematicOnDrop;
    _useGravityOnDrop = record->_UseGravityOnDrop;
    SetWasKinematic(record->_WasKinematic);
    SetUsedGravity(record->_UsedGravity);
    remoteGrabbable = record->_RemoteGrabbable;
    hideHandGraphics = record->_HideHandGraphics;
    parentToHands = record->_ParentToHands;
    parentHandModel = record->_ParentHandModel;
    snapHandModel = record->_SnapHandModel;
    canBeDropped = record->_CanBeDropped;
    canBeSnappedToSnapZone = record->_CanBeSnappedToSnapZone;
    forceDisableKinematicOnDrop = record->_ForceDisableKinematicOnDrop;
    // Restores the pose of a two-hand hold but not the hold itself: the follow stays off until two
    // hands grab again, which measures these values afresh.
    _previousDirection = record->_PreviousDirection;
    _dualGrabPosition = record->_DualGrabPosition;
    _previousRotation = record->_PreviousRotation;
    _dualGrabRotation = record->_DualGrabRotation;
    // With a saved hold type of 2 and grab physics of 7, the hold type is taken over and the
    // current grab physics stays.
    if (InRange(record->_GrabType, 2)) holdType = static_cast<HoldType>(record->_GrabType);
    if (InRange(record->_GrabPhysics, 5)) grabPhysics = static_cast<GrabPhysics>(record->_GrabPhysics);
    if (InRange(record->_GrabMechanic, 1)) grabMechanic = static_cast<GrabMechanic>(record->_GrabMechanic);
    customHandPose = record->_CustomHandPose;
    initialHandPoseId = record->_InitialHandPoseId;
    grabSpeed = record->_GrabSpeed;
    remoteGrabDistance = record->_RemoteGrabDistance;
    breakDistance = record->_BreakDistance;
}

}  // namespace Zyvo::Interactions
