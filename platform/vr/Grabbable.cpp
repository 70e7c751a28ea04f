/*
 * Carries an object through being grabbed, following a hand and being dropped. A first grab saves
 * the body's state and fixes the object's pose in the hand's space; Update and FixedUpdate then
 * turn that offset into a target pose, and a drop restores the body before it throws. The list of
 * holding hands drives all of this: its first live entry leads, and the object counts as held
 * until a drop empties the list. Listeners and drops can change the lists in the middle of a loop,
 * so loops that call out run over copies.
 */
#include "platform/vr/Grabbable.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/GrabbableEventsBase.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Platform::Vr {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::Transform;
using Engine::Vector3;

namespace {

// These modes share one path: gravity goes off at the grab and FixedUpdate sets velocities.
// Kinematic is followed in Update instead, and None in neither.
bool FollowsByVelocity(GrabPhysics physics) {
    return physics == GrabPhysics::PhysicsJoint || physics == GrabPhysics::FixedJoint ||
           physics == GrabPhysics::Velocity || physics == GrabPhysics::DualGrab;
}

// Calls every live listener; one that throws is logged and the others still hear.
template <class Call>
void Tell(const std::vector<Ref<GrabbableEventsBase>>& listeners, Call call) {
    // A listener may add or remove listeners while it is called, which would invalidate iterators
    // into the live list.
    std::vector<Ref<GrabbableEventsBase>> snapshot = listeners;
    for (const Ref<GrabbableEventsBase>& ref : snapshot) {
        GrabbableEventsBase* listener = ref.Get();
        if (!listener) continue;
        try {
            call(*listener);
        } catch (const std::exception& error) {
            Engine::Console::LogException(error, listener);
        }
    }
}

}  // namespace

Grabbable::~Grabbable() = default;

Rigidbody* Grabbable::GetRigidbody() const { return GetComponent<Rigidbody>(); }

Grabber* Grabbable::GetPrimaryGrabber() const {
    // Hands stand in grab order, so when the first lets go or is gone, the next live one takes the
    // lead.
    for (const Ref<Grabber>& hand : _heldBy) {
        if (Grabber* grabber = hand.Get()) return grabber;
    }
    return nullptr;
}

Grabber* Grabbable::GetClosestGrabber() const {
    Grabber* best = nullptr;
    float bestDistance = 0;
    Vector3 at = GetTransform().Position();
    for (const Ref<Grabber>& ref : _validGrabbers) {
        Grabber* grabber = ref.Get();
        if (!grabber) continue;
        float distance = (grabber->GetTransform().Position() - at).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = grabber;
            bestDistance = distance;
        }
    }
    return best;
}

bool Grabbable::IsGrabbable() const {
    // With SecondaryGrabBehavior::None a held object is closed to other hands until it is dropped;
    // the other behaviours keep it open.
    return IsActiveAndEnabled() && (!_beingHeld || secondaryGrabBehavior != SecondaryGrabBehavior::None);
}

Transform* Grabbable::GetClosestGrabPoint(const Grabber& grabber) const {
    Transform* best = nullptr;
    float bestDistance = 0;
    Vector3 hand = grabber.GetTransform().Position();
    for (const Ref<Transform>& ref : grabPoints) {
        Transform* point = ref.Get();
        // Inactive points are passed over, so switching one off takes it out of the choice. With
        // no usable point the result is null and a snapping grab uses the object's origin.
        if (!point || !point->GetSceneObject().ActiveInHierarchy()) continue;
        float distance = (point->Position() - hand).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

void Grabbable::AddGrabber(Grabber& grabber) {
    for (const Ref<Grabber>& held : _heldBy) {
        if (held.Get() == &grabber) return;
    }
    _heldBy.emplace_back(&grabber);
}

void Grabbable::ParentHandGraphics(Grabber& grabber) {
    Transform* graphics = grabber.handsGraphics.Get();
    if (!graphics || graphics->IsChildOf(GetTransform())) return;
    graphics->SetParent(&GetTransform(), true);
}

void Grabbable::Awake() {
    // Collects only into an empty list: listeners put in earlier are kept, and then the ones on
    // the object are not added.
    if (_eventListeners.empty()) {
        for (GrabbableEventsBase* listener : GetComponents<GrabbableEventsBase>())
            _eventListeners.emplace_back(listener);
    }
    // Grabs and drops here do not take the parent again. Code that moves the object elsewhere must
    // update it, or a drop from a parented grab returns it to the old parent.
    UpdateOriginalParent();
}

void Grabbable::GrabItem(Grabber& grabber) {
    bool keepsOthers = secondaryGrabBehavior == SecondaryGrabBehavior::DualGrab ||
                       secondaryGrabBehavior == SecondaryGrabBehavior::OneHandLead;
    if (_beingHeld && !keepsOthers) {
        // Copied because each DropItem erases its hand from the held-by list.
        std::vector<Ref<Grabber>> holders = _heldBy;
        for (const Ref<Grabber>& holder : holders) {
            // No resets: a swap from left to right hand must neither throw the object nor send it
            // back to its original parent in between.
            if (holder.Get() && holder.Get() != &grabber) DropItem(holder.Get(), false, false);
        }
    }
    Rigidbody* body = GetRigidbody();
    // Evaluated after the drops above. A swap that emptied the list counts as a first grab, and
    // reads the body state which those drops have just restored.
    bool first = !_beingHeld;
    if (first && body) {
        // Must be saved before the set-up below changes the body, or a drop would give back the
        // held state instead of the free one.
        _wasKinematic = body->IsKinematic();
        _usedGravity = body->UseGravity();
    }
    AddGrabber(grabber);
    grabber.SetHeld(this);
    _beingHeld = true;
    // A hand that joins an existing grab leaves the offsets and physics of the first one alone.
    if (first) {
        Transform& hand = grabber.GetTransform();
        Transform& self = GetTransform();
        _primaryGrabOffset = GetClosestGrabPoint(grabber);
        Quaternion handRotation = hand.Rotation();
        if (grabMechanic == GrabMechanic::Precise) {
            // The world offset is turned into the hand's space. With an unrotated hand at (1, 0,
            // 0) and the object at (1, 0, 0.3) the offset is (0, 0, 0.3); when the hand moves to
            // (2, 0, 0) the target is (2, 0, 0.3).
            _handOffsetPosition = Quaternion::Inverse(handRotation) * (self.Position() - hand.Position());
            _handOffsetRotation = Quaternion::Inverse(handRotation) * self.Rotation();
        } else {
            // The grab point (or the origin) goes into the hand with the hand's rotation.
            Transform* point = _primaryGrabOffset.Get();
            Quaternion pointRelative =
                point ? Quaternion::Inverse(self.Rotation()) * point->Rotation() : Quaternion();
            Vector3 toPoint =
                point ? Quaternion::Inverse(self.Rotation()) * (point->Position() - self.Position())
                      : Vector3::Zero();
            // Undoes the point's own turn and shift, so that the point, not the origin, lands on
            // the hand. For an unturned point at (0, 0, 0.2) the offset is (0, 0, -0.2): the
            // object sits 0.2 behind the hand.
            _handOffsetRotation = Quaternion::Inverse(pointRelative);
            _handOffsetPosition = -(_handOffsetRotation * toPoint);
        }
        if (grabPhysics == GrabPhysics::Kinematic) {
            if (body) body->SetIsKinematic(true);
            // Needs the offsets from above, and comes before the parenting so that the object
            // becomes a child already in its held pose.
            self.SetPositionAndRotation(TargetPosition(grabber), TargetRotation(grabber));
            if (parentToHands) {
                self.SetParent(&hand, true);
                // Tells Update that the hierarchy already carries the object, and DropItem that
                // there is a parent to undo.
                _parentedToHand = true;
            }
        } else if (FollowsByVelocity(grabPhysics) && body) {
            body->SetUseGravity(false);
        }
    }
    if (parentHandModel) ParentHandGraphics(grabber);
    // Runs when the held state is complete, so a listener that asks for the holders or the grab
    // point gets the new ones.
    Tell(_eventListeners, [&](GrabbableEventsBase& listener) { listener.OnGrab(grabber); });
}

void Grabbable::DropItem(Grabber* grabber) { DropItem(grabber, true, true); }

void Grabbable::DropItem(Grabber* grabber, bool resetVelocity, bool resetParent) {
    if (!grabber) {
        // Each nested call shortens the held-by list, so the loop needs its own copy.
        std::vector<Ref<Grabber>> holders = _heldBy;
        for (const Ref<Grabber>& holder : holders) {
            if (holder.Get()) DropItem(holder.Get(), resetVelocity, resetParent);
        }
        return;
    }
    auto held = std::find_if(_heldBy.begin(), _heldBy.end(),
                             [&](const Ref<Grabber>& h) { return h.Get() == grabber; });
    // A hand that does not hold the object changes nothing and triggers no OnRelease.
    if (held == _heldBy.end()) return;
    // Sampled before any listener runs, so nothing done in OnRelease changes the throw.
    Vector3 velocity = grabber->GetGrabberAveragedVelocity();
    Vector3 angularVelocity = grabber->GetGrabberAveragedAngularVelocity();
    if (Rigidbody* handBody = grabber->GetComponent<Rigidbody>()) {
        velocity += handBody->Velocity();
        angularVelocity += handBody->AngularVelocity();
    }
    // Counted while the leaving hand is still in the list, hence 1 and not 0.
    bool last = _heldBy.size() == 1;
    // The hand may have moved on to another object; that one must not be cleared.
    if (grabber->HeldGrabbable() == this) grabber->SetHeld(nullptr);
    if (Transform* graphics = grabber->handsGraphics.Get(); graphics && graphics->IsChildOf(GetTransform())) {
        graphics->SetParent(&grabber->GetTransform(), true);
    }
    if (Rigidbody* body = GetRigidbody()) {
        body->SetIsKinematic(_wasKinematic);
        body->SetUseGravity(_usedGravity);
    }
    if (last && _parentedToHand) {
        if (resetParent) GetTransform().SetParent(OriginalParent(), true);
        // Cleared even without resetParent. After a swap the object is still a child of the old
        // hand, and the next grab decides its parent.
        _parentedToHand = false;
    }
    // The hand is still in the list here, so during OnRelease BeingHeld is true and the holder can
    // still be looked up.
    Tell(_eventListeners, [](GrabbableEventsBase& listener) { listener.OnRelease(); });
    std::erase_if(_heldBy, [&](const Ref<Grabber>& h) { return h.Get() == grabber || !h.Get(); });
    _beingHeld = !_heldBy.empty();
    if (resetVelocity && addControllerVelocityOnDrop && GetSceneObject().ActiveInHierarchy()) {
        // Comes after the body has its old kinematic state back: Release does nothing on a
        // kinematic body, so a Kinematic grab could not be thrown any earlier.
        Release(velocity, angularVelocity);
    }
}

void Grabbable::Release(Vector3 velocity, Vector3 angularVelocity) {
    Rigidbody* body = GetRigidbody();
    if (!body || body->IsKinematic()) return;
    // With the default multiplier 2, a hand moving at 1.5 throws the object at 3.
    body->SetVelocity(velocity * throwForceMultiplier);
    body->SetAngularVelocity(angularVelocity * throwForceMultiplierAngular);
}

void Grabbable::AddValidGrabber(Grabber& grabber) {
    for (const Ref<Grabber>& valid : _validGrabbers) {
        if (valid.Get() == &grabber) return;
    }
    _validGrabbers.emplace_back(&grabber);
}

void Grabbable::RemoveValidGrabber(Grabber& grabber) {
    std::erase_if(_validGrabbers, [&](const Ref<Grabber>& g) { return g.Get() == &grabber; });
}

Vector3 Grabbable::TargetPosition(const Grabber& hand) const {
    const Transform& t = hand.GetTransform();
    return t.Position() + t.Rotation() * _handOffsetPosition;
}

Quaternion Grabbable::TargetRotation(const Grabber& hand) const {
    return hand.GetTransform().Rotation() * _handOffsetRotation;
}

void Grabbable::FollowHand(Grabber& hand, bool byVelocity) {
    Transform& self = GetTransform();
    Vector3 target = TargetPosition(hand);
    Rigidbody* body = GetRigidbody();
    float dt = Engine::Time::deltaTime();
    // A kinematic body on a joint stays where its joint holds it: put at the hand, it would be torn off.
    if (byVelocity && body && body->IsKinematic() && GetComponent<Engine::Joint>()) return;
    if (byVelocity && body && !body->IsKinematic() && dt > 0) {
        // Velocities that reach the hand's pose in one step; the solver moves the body, so its joints and
        // contacts (and other components turning it) act on it as on any body.
        Vector3 velocity = Vector3::ClampMagnitude((target - self.Position()) / dt, moveVelocityForce * dt);
        // The clamp bounds the catch-up speed. With moveVelocityForce 3000 and a step of 0.02 the
        // limit is 60: an object 3 away would need 150, gets 60, and closes the gap over several
        // steps.
        body->SetVelocity(velocity);
        float angle = 0;
        Vector3 axis;
        (TargetRotation(hand) * Quaternion::Inverse(self.Rotation())).ToAngleAxis(angle, axis);
        // Takes the short way round: 350 degrees becomes -10.
        if (angle > 180) angle -= 360;
        // With no turn left the axis may be undefined, and a non-finite value must not reach the
        // body.
        bool turns = angle != 0 && std::isfinite(axis.x) && std::isfinite(axis.y) && std::isfinite(axis.z);
        // Degrees per step become radians per second: -10 degrees in 0.02 is about -8.7.
        body->SetAngularVelocity(turns ? axis * (angle * Engine::Mathf::Deg2Rad / dt) : Vector3::Zero());
    } else {
        self.SetPositionAndRotation(target, TargetRotation(hand));
    }
}

void Grabbable::Update() {
    if (!_beingHeld) return;
    // A listener or the break distance below can drop a hand during the loop.
    std::vector<Ref<Grabber>> holders = _heldBy;
    ControllerInput* input = ControllerInput::Instance();
    for (const Ref<Grabber>& ref : holders) {
        Grabber* hand = ref.Get();
        if (!hand) continue;
        if (input) {
            ControllerHand side = hand->handSide;
            Tell(_eventListeners, [&](GrabbableEventsBase& l) {
                l.OnTrigger(input->Trigger(side));
                l.OnGrip(input->Grip(side));
                if (input->TriggerUp(side)) l.OnTriggerUp();
                if (input->TriggerDown(side)) l.OnTriggerDown();
                if (input->Button1(side)) l.OnButton1();
                if (input->Button1Down(side)) l.OnButton1Down();
                if (input->Button1Up(side)) l.OnButton1Up();
                if (input->Button2(side)) l.OnButton2();
                if (input->Button2Down(side)) l.OnButton2Down();
                if (input->Button2Up(side)) l.OnButton2Up();
            });
        }
        if (breakDistance > 0) {
            Transform* point = _primaryGrabOffset.Get();
            Vector3 at = point ? point->Position() : GetTransform().Position();
            // Each hand is measured against the one stored grab point, also a second hand that
            // holds the object elsewhere.
            if (Vector3::Distance(hand->GetTransform().Position(), at) > breakDistance)
                DropItem(hand, true, true);
        }
    }
    // Reached when parentToHands was off at the grab; a parented object already moves with its
    // hand.
    if (grabPhysics == GrabPhysics::Kinematic && !_parentedToHand) {
        if (Grabber* primary = GetPrimaryGrabber()) FollowHand(*primary, false);
    }
}

void Grabbable::FixedUpdate() {
    if (!_beingHeld || !FollowsByVelocity(grabPhysics)) return;
    // Two hands in a dual grab move the object their own way.
    if (secondaryGrabBehavior == SecondaryGrabBehavior::DualGrab && _heldBy.size() > 1) return;
    // Only the leading hand steers; with OneHandLead a second hand is listed and its buttons are
    // heard, but it does not pull.
    if (Grabber* primary = GetPrimaryGrabber()) FollowHand(*primary, true);
}

}  // namespace Zyvo::Platform::Vr
