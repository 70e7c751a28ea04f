/*
 * Snaps a held tool onto an anchor and then lets the hands turn that anchor about one axis. Update
 * decides when to snap in or out and feeds the hands' movement to UpdateRotation. Snapping in
 * saves the tool's parent, scale, grab settings and layers, and snapping out puts them back as the
 * flags ask. While snapped, the tool hangs under the target and the target under the anchor, so
 * turning the anchor carries both. Each tracked hand has one index shared by several parallel
 * vectors, which have to grow and shrink together.
 */
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/Layers.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "training/interactions/RefList.hpp"
#include "training/interactions/rotating/RotationMath.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;
namespace RM = RotationMath;

// ----- target -----

void ZyvoTurnableJointTarget::SetGrabbable(ZyvoGrabbable* grabbable) {
    // This has to come before the new grabbable is stored, because the old event can be reached
    // only through the old reference.
    if (_subscribed && _grabbable) _grabbable->OnObjectGrab.RemoveAll(this);
    _grabbable = grabbable;
    _subscribed = false;
    if (grabbable && IsActiveAndEnabled()) {
        grabbable->OnObjectGrab.Add(this, "SetLocalPositionOnGrabber",
                                    [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbed) {
                                        SetLocalPositionOnGrabber(hand, grabbed);
                                    });
        _subscribed = true;
    }
}

void ZyvoTurnableJointTarget::Start() {
    if (ZyvoGrabbable* grabbable = _grabbable.Get()) {
        grabbable->OnObjectGrab.Add(this, "SetLocalPositionOnGrabber",
                                    [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbed) {
                                        SetLocalPositionOnGrabber(hand, grabbed);
                                    });
        _subscribed = true;
    }
}

// The handler captures this object, so leaving it on the event would let a later grab call into a
// destroyed target.
void ZyvoTurnableJointTarget::OnDestroy() {
    if (_grabbable) _grabbable->OnObjectGrab.RemoveAll(this);
}

// Stores the target's place in the hand's own space, so it stays valid as the hand moves.
// SnapInJoint can set the grab physics to None, and a grab made in that state leaves the stored
// place as it was.
void ZyvoTurnableJointTarget::SetLocalPositionOnGrabber(Training::IZyvoGrabber* grabber,
                                                        Training::IZyvoGrabbable&) {
    ZyvoGrabber* hand = ZyvoGrabber::From(grabber);
    ZyvoGrabbable* grabbable = _grabbable.Get();
    if (!hand || !grabbable || grabbable->grabPhysics == Platform::Vr::GrabPhysics::None) return;
    _localPositionOnGraber = hand->GetTransform().InverseTransformPoint(GetTransform().Position());
}

// ----- joint -----

std::vector<ZyvoGrabber*> ZyvoTurnableJoint::Hands() const { return LiveTargets(_hands); }

void ZyvoTurnableJoint::Awake() {
    if (ZyvoTurnableJointTarget* target = _target.Get()) {
        _targetGrabbable = target->Grabbable();
    } else if (!_suppressReminder) {
        Engine::Console::LogError("Reminder: Target not set", &GetSceneObject());
    }
    _docentraSDKObject = GetComponent<Training::DocentraSDKObject>();
    const std::string& name = GetSceneObject().Name();
    if (_rotateInOneDirection && _rotateInOneDirectionNegative) {
        Engine::Console::LogError(
            name +
                ": Only 1 of either RotateInOneDirection or RotateInOneDirectionNegative should "
                "be set on! Changing RotateInOneDirectionNegative to false.",
            this);
        // With both flags set, UpdateRotation would turn back every step that is not zero and the
        // joint could never move.
        _rotateInOneDirectionNegative = false;
    }
    if (_ignorePositiveAngles && _ignoreNegativeAngles) {
        Engine::Console::LogError(
            name +
                ": Only 1 of either _ignorePositiveAngles or _ignoreNegativeAngles should be "
                "set on! Changing _ignorePositiveAngles to false.",
            this);
        // UpdateRotation tests _ignoreNegativeAngles first, so clearing the other flag keeps the
        // behaviour that both flags together would have had.
        _ignorePositiveAngles = false;
    }
}

void ZyvoTurnableJoint::Start() {
    // No hand is passed, so nothing is released or grabbed again. This path also skips the
    // CanSnapIn, distance and delay checks that Update makes.
    if (_target && _forceSnapOnStart) SnapInJoint(nullptr);
}

void ZyvoTurnableJoint::OnDestroy() {
    if (_subscribedTool) Unsubscribe(*_subscribedTool);
}

// Without a DocentraSDKObject on this object the state value is dropped silently, while the
// joint's events are still raised.
void ZyvoTurnableJoint::SetValue(const char* value) {
    if (Training::DocentraSDKObject* registry = _docentraSDKObject.Get()) registry->SetValue(value);
}

// The tool is cached beside the target, so after the target gets another grabbable it has to be
// set here again for the joint to notice.
void ZyvoTurnableJoint::SetTarget(ZyvoTurnableJointTarget* target) {
    _target = target;
    _targetGrabbable = target ? target->Grabbable() : nullptr;
}

// The hands are compared by world positions and rotations, so the axis is brought into world space
// too. Without an anchor it is taken as a world axis already.
Vector3 ZyvoTurnableJoint::HandAxis() const {
    return _localRotationAnchor ? _localRotationAnchor->TransformDirection(_handLocalRotationAxis)
                                : _handLocalRotationAxis;
}

// Snapping is looked at only while a hand holds the tool. The snap-out test comes after the
// snap-in test and reads the tracking lists, which the grab inside SnapInJoint can just have
// filled.
void ZyvoTurnableJoint::Update() {
    ZyvoTurnableJointTarget* target = _target.Get();
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    if (!target || !tool || !_localRotationAnchor) return;
    ZyvoGrabber* grabber = ZyvoGrabber::From(tool->GetPrimaryGrabber());
    if (grabber) {
        // The delay keeps a tool that was just pulled out, and may still be in range, from
        // snapping back on the next frame.
        if (!IsTargetSnapped && CanSnapIn && Engine::Time::time() - _lastUnsnappedTime > _snappingDelay &&
            Vector3::Distance(target->GetTransform().Position(), _localRotationAnchor->Position()) <
                _snapInRange) {
            SnapInJoint(grabber);
        }
        if (IsTargetSnapped && CanSnapOut) {
            // The pull is measured on the primary hand's own tracked point.
            auto at = std::find_if(_hands.begin(), _hands.end(),
                                   [&](const auto& hand) { return hand.Get() == grabber; });
            Platform::Xr::TrackedPoseDriver* tracker = grabber->ControllerTracker();
            if (at != _hands.end() && tracker) {
                std::size_t i = static_cast<std::size_t>(at - _hands.begin());
                // When tracking starts, this point lies exactly on the stored anchor position, so
                // the distance shows how far the hand has pulled since. With a range of 0.2, a
                // controller that moves 0.25 without turning lets go of the joint.
                Vector3 point = tracker->GetTransform().TransformPoint(_localPositionTracker[i]);
                if (Vector3::Distance(point, _handAnchorPositions[i]) > _snapOutRange)
                    SnapOutOfJoint(grabber);
            }
        }
    }
    // One tracked hand is enough by default; with _needTwoHandsToRotate the count has to be at
    // least 2.
    if (CanRotate && _hands.size() > (_needTwoHandsToRotate ? 1u : 0u)) UpdateRotation();
}

// Each handler gets a name, so that Unsubscribe can take off exactly these two. The tool is
// remembered on its own because the target may be replaced while the handlers still sit on the old
// tool.
void ZyvoTurnableJoint::Subscribe(ZyvoGrabbable& tool) {
    tool.OnObjectGrab.Add(this, "StartTrackingRotation",
                          [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable) {
                              StartTrackingRotation(hand, grabbable);
                          });
    tool.OnObjectRelease.Add(this, "OnTargetGrabbableReleased",
                             [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable) {
                                 OnTargetGrabbableReleased(hand, grabbable);
                             });
    _subscribedTool = &tool;
}

void ZyvoTurnableJoint::Unsubscribe(ZyvoGrabbable& tool) {
    tool.OnObjectGrab.Remove(this, "StartTrackingRotation");
    tool.OnObjectRelease.Remove(this, "OnTargetGrabbableReleased");
    _subscribedTool = nullptr;
}

// Collects depth first, the object's own colliders before those of its children. An ignored child
// drops out with everything below it, but the object passed in is not itself checked against the
// list.
void ZyvoTurnableJoint::GetCollidersRecursiveFiltered(std::vector<Engine::Collider*>& colliders,
                                                      const std::vector<Engine::SceneObject*>& toIgnore,
                                                      Engine::SceneObject& target) {
    for (Engine::Collider* collider : target.GetComponents<Engine::Collider>()) colliders.push_back(collider);
    const Engine::Transform& at = target.GetTransform();
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        Engine::SceneObject& child = at.GetChild(i).GetSceneObject();
        // Another joint's tool keeps its own layers; its later siblings are still gathered.
        if (std::find(toIgnore.begin(), toIgnore.end(), &child) != toIgnore.end()) continue;
        GetCollidersRecursiveFiltered(colliders, toIgnore, child);
    }
}

// Saves what SnapOutOfJoint needs, releases the hand, rebuilds the hierarchy and lets the hand
// grab again. Nothing is changed when the target, tool or anchor is missing. A null hand is
// allowed and leaves out the release and the new grab.
void ZyvoTurnableJoint::SnapInJoint(ZyvoGrabber* targetGrabber) {
    ZyvoTurnableJointTarget* target = _target.Get();
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    Engine::Transform* anchor = _localRotationAnchor.Get();
    if (!target || !tool || !anchor) return;
    IsTargetSnapped = true;
    OnSnappingStarted.Raise(target);
    Engine::Transform& toolTransform = tool->GetTransform();
    _grabbableLossyScale = toolTransform.LossyScale();
    _grabbableLocalScale = toolTransform.LocalScale();
    if (targetGrabber) targetGrabber->TryRelease();

    _previousGrabType = tool->grabMechanic;
    // The old physics are saved only under this flag and restored under the same one, so the flag
    // must not change while the tool is snapped.
    if (_changeGrabPhysics) {
        _previousGrabPhysics = tool->grabPhysics;
        tool->grabPhysics = Platform::Vr::GrabPhysics::None;
    }
    tool->grabMechanic = Platform::Vr::GrabMechanic::Precise;

    if (_setTargetCollisionsToHandOnly) {
        // When this is true, no nested tool is left out and trigger colliders change layer too;
        // otherwise both keep theirs.
        const bool every = HandsOnlyForEveryCollider();
        std::vector<Engine::SceneObject*> ignore;
        if (!every) {
            std::vector<ZyvoTurnableJoint*> joints;
            Training::ZyvoExtensionMethods::GetComponentsRecursively(*tool, joints);
            for (ZyvoTurnableJoint* joint : joints) {
                // A joint further down the tool may hold a tool of its own, whose layers belong to
                // that joint to save and restore.
                if (joint != this && joint->_targetGrabbable)
                    ignore.push_back(&joint->_targetGrabbable->GetSceneObject());
            }
        }
        std::vector<Engine::Collider*> colliders;
        GetCollidersRecursiveFiltered(colliders, ignore, tool->GetSceneObject());
        const int handsOnly = Engine::LayerMask::NameToLayer("HandsOnly");
        for (Engine::Collider* collider : colliders) {
            Engine::SceneObject& object = collider->GetSceneObject();
            if (collider->IsTrigger() && !every) continue;
            // Several colliders can sit on one object. Recording it a second time would store
            // HandsOnly as its old layer, and snapping out would then leave it there.
            bool recorded = std::any_of(_colliderObjectLayerDic.begin(), _colliderObjectLayerDic.end(),
                                        [&](const auto& entry) { return entry.first.Get() == &object; });
            if (recorded) continue;
            _colliderObjectLayerDic.emplace_back(&object, object.Layer());
            // A negative number means the project has no such layer, and the object then stays on
            // its own.
            if (handsOnly >= 0) object.SetLayer(handsOnly);
        }
    }

    Engine::Transform& targetTransform = target->GetTransform();
    // The target goes under the anchor first. SnapOutOfJoint leaves it as a child of the tool, so
    // putting the tool under it before this step would make a loop in the hierarchy.
    targetTransform.SetParent(anchor);
    _previousParent = toolTransform.Parent();
    toolTransform.SetParent(&targetTransform);
    tool->UpdateOriginalParent();
    // The tool already hangs under the target here, so centring the target on the anchor brings
    // the tool along with its offset unchanged.
    targetTransform.SetLocalPosition(Vector3::Zero());
    if (_snappingType == RotationSnappingType::ConstrainedOnRotationAxis) {
        // Multiplying part by part keeps only the angle about the rotation axis: (10, 20, 30) with
        // the axis (0, 1, 0) becomes (0, 20, 0).
        targetTransform.SetLocalEulerAngles(
            Vector3::Scale(targetTransform.LocalEulerAngles(), _localRotationAxis));
    } else {
        targetTransform.SetLocalRotation(Quaternion::Identity());
    }
    if (Engine::Rigidbody* body = tool->GetRigidbody()) {
        // A kinematic body is not moved by forces or gravity, so the tool stays with the anchor
        // instead of falling away.
        body->SetIsKinematic(true);
        body->SetInterpolation(Engine::RigidbodyInterpolation::None);
    }
    // Starting from a step of 0 asks how far the snapped pose itself lies outside the clamp.
    // Inside the clamp the correction stays 0 and the rotation below changes nothing.
    float correction = 0;
    ConstrainToolRotation(correction);
    targetTransform.SetLocalRotation(Quaternion::AngleAxis(correction, _localRotationAxis) *
                                     targetTransform.LocalRotation());

    // Subscribing between the release and the new grab lets that grab reach StartTrackingRotation,
    // while the release above came too early to be handled as the user letting go.
    Subscribe(*tool);
    if (targetGrabber) targetGrabber->GrabGrabbable(*tool);
    if (KeepsSnappedFlag()) tool->SetIsSnappedInSnapzoneOrJoint(true);
    OnTargetSnappedIn.Raise(target);
    SetValue("SNAPPED");
}

void ZyvoTurnableJoint::SnapOutOfJoint(Platform::Vr::Grabber* targetGrabber) {
    ZyvoTurnableJointTarget* target = _target.Get();
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    // The flag and the handlers are cleared before the null check, so a joint whose target or tool
    // has gone does not stay snapped. With the handlers off, the release below does not come back
    // through OnTargetGrabbableReleased either.
    IsTargetSnapped = false;
    if (_subscribedTool) Unsubscribe(*_subscribedTool);
    if (!target || !tool) return;
    if (targetGrabber) {
        targetGrabber->TryRelease();
        if (targetGrabber->handsGraphics) targetGrabber->handsGraphics->SetLocalScale(Vector3::One());
    }
    if (_setTargetCollisionsToHandOnly) {
        for (const auto& [object, layer] : _colliderObjectLayerDic) {
            // Objects destroyed while the tool was snapped are skipped.
            if (object) object->SetLayer(layer);
        }
        _colliderObjectLayerDic.clear();
    }
    Engine::Transform& toolTransform = tool->GetTransform();
    // The reverse of snapping in: the tool has to leave the target before the target can become
    // its child.
    toolTransform.SetParent(_keepTargetParentOnUnsnap ? _previousParent.Get() : nullptr);
    target->GetTransform().SetParent(&toolTransform);
    tool->UpdateOriginalParent();
    // The scale it had under its own parent, not its world scale.
    toolTransform.SetLocalScale(_grabbableLocalScale);
    tool->grabMechanic = _previousGrabType;
    if (_changeGrabPhysics) tool->grabPhysics = _previousGrabPhysics;
    if (Engine::Rigidbody* body = tool->GetRigidbody()) body->SetIsKinematic(false);
    if (targetGrabber) {
        targetGrabber->GrabGrabbable(*tool);
        // The release handler was removed above, so the hand has to be taken out of the tracking
        // lists here.
        if (ZyvoGrabber* hand = ZyvoGrabber::From(targetGrabber)) StopTrackingRotation(hand);
    }
    // Starts the delay that Update waits for before it snaps the tool in again.
    _lastUnsnappedTime = Engine::Time::time();
    if (KeepsSnappedFlag()) tool->SetIsSnappedInSnapzoneOrJoint(false);
    OnTargetSnappedOut.Raise(target);
    SetValue("UNSNAPPED");
}

// Asks for a snap from code: CanSnapIn still counts, but distance and delay do not. The holding
// hand is passed on so that it lets go and grabs again around the change of parents.
void ZyvoTurnableJoint::TrySnapTargetIn() {
    if (!_target || IsTargetSnapped || !CanSnapIn) return;
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    SnapInJoint(tool ? ZyvoGrabber::From(tool->GetPrimaryGrabber()) : nullptr);
}

void ZyvoTurnableJoint::TrySnapTargetOut() {
    if (!_target || !IsTargetSnapped || !CanSnapOut) return;
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    SnapOutOfJoint(tool ? ZyvoGrabber::From(tool->GetPrimaryGrabber()) : nullptr);
}

// Adds one entry per hand to the hand, tracker point and anchor lists, and to one of the two
// history lists, chosen by _rotationType. That type has to stay the same while hands are tracked,
// or the history no longer matches the index.
void ZyvoTurnableJoint::StartTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
    // Hands of another class come as null, and a hand needs its tracked controller to be followed.
    ZyvoGrabber* grabber = ZyvoGrabber::From(hand);
    Platform::Xr::TrackedPoseDriver* tracker = grabber ? grabber->ControllerTracker() : nullptr;
    ZyvoTurnableJointTarget* target = _target.Get();
    if (!tracker || !target) return;
    const Engine::Transform& t = tracker->GetTransform();
    _hands.emplace_back(grabber);
    Vector3 offset = grabber->GetTransform().Position() - target->GetTransform().Position();
    // Moves the target's position by the gap between controller and grabber. With the controller
    // at height 1.1, the grabber at 1.0 and the target at 0.8, the offset is 0.2 and the point
    // lies at 0.9.
    Vector3 p0 = t.Position() - offset;
    // Kept in the controller's space, so that Update can ask where the point has gone as the
    // controller moves or turns.
    _localPositionTracker.push_back(t.InverseTransformPoint(p0));
    _handAnchorPositions.push_back(p0);
    if (_rotationType == RotationType::FollowHandPosition) {
        _previousDirections.push_back(RM::ProjectOnPlane(t.Position() - p0, HandAxis()));
    } else {
        _previousRotations.push_back(t.Rotation());
    }
}

void ZyvoTurnableJoint::StopTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable*) {
    ZyvoGrabber* grabber = ZyvoGrabber::From(hand);
    auto at =
        std::find_if(_hands.begin(), _hands.end(), [&](const auto& entry) { return entry.Get() == grabber; });
    // A null hand would match an entry whose own hand has gone, so it is refused before anything
    // is erased.
    if (!grabber || at == _hands.end()) return;
    std::size_t i = static_cast<std::size_t>(at - _hands.begin());
    _hands.erase(at);
    // The same index is erased from each list, so the hands behind it move up together and keep
    // their own data.
    _localPositionTracker.erase(_localPositionTracker.begin() + static_cast<std::ptrdiff_t>(i));
    _handAnchorPositions.erase(_handAnchorPositions.begin() + static_cast<std::ptrdiff_t>(i));
    if (_rotationType == RotationType::FollowHandPosition) {
        if (i < _previousDirections.size())
            _previousDirections.erase(_previousDirections.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (i < _previousRotations.size()) {
        _previousRotations.erase(_previousRotations.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ZyvoTurnableJoint::OnTargetGrabbableReleased(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
    ZyvoGrabbable* tool = _targetGrabbable.Get();
    // The hand is already letting go, so null is passed to keep SnapOutOfJoint from making it grab
    // the tool again.
    if (tool && tool->forceDisableKinematicOnDrop && IsTargetSnapped) SnapOutOfJoint(nullptr);
    StopTrackingRotation(hand);
    OnTargetReleased.Raise(_target.Get());
}

// Measures how far the controller's up direction has swung about the hand axis since the last
// call, then stores the new rotation, so each call returns only the new part. Without a tracker it
// returns 0 and keeps the old rotation, so the next good call covers the whole gap.
float ZyvoTurnableJoint::CalculateRotationByAnchorRotation(std::size_t i) {
    ZyvoGrabber* hand = _hands[i].Get();
    Platform::Xr::TrackedPoseDriver* tracker = hand ? hand->ControllerTracker() : nullptr;
    if (!tracker || i >= _previousRotations.size()) return 0;
    Quaternion now = tracker->GetTransform().Rotation();
    float angle = RM::SignedAngle(_previousRotations[i] * Vector3::Up(), now * Vector3::Up(), HandAxis());
    _previousRotations[i] = now;
    return angle;
}

// Measures the turn of the line from the fixed point stored at grab time to the controller,
// flattened onto the plane across the hand axis. Circling that point therefore counts, while
// twisting the wrist in place does not.
float ZyvoTurnableJoint::CalculateRotationByAnchorPosition(std::size_t i) {
    ZyvoGrabber* hand = _hands[i].Get();
    Platform::Xr::TrackedPoseDriver* tracker = hand ? hand->ControllerTracker() : nullptr;
    if (!tracker || i >= _previousDirections.size()) return 0;
    const Vector3 n = HandAxis();
    Vector3 d = RM::ProjectOnPlane(tracker->GetTransform().Position() - _handAnchorPositions[i], n);
    float angle = RM::SignedAngle(_previousDirections[i], d, n);
    _previousDirections[i] = d;
    return angle;
}

void ZyvoTurnableJoint::UpdateRotation() {
    if (_hands.empty() || !_localRotationAnchor) return;
    float a = 0;
    for (std::size_t i = 0; i < _hands.size(); ++i) {
        a += _rotationType == RotationType::FollowHandPosition ? CalculateRotationByAnchorPosition(i)
                                                               : CalculateRotationByAnchorRotation(i);
    }
    // The hands are averaged, so steps of 10 and -4 turn the joint by 3.
    a /= static_cast<float>(_hands.size());
    if ((_rotateInOneDirection && a < 0) || (a > 0 && _rotateInOneDirectionNegative)) return;
    // A step that would leave the tool clamp is dropped whole. The correction written into the
    // variable is not used here; only SnapInJoint applies it.
    if (ConstrainToolRotation(a)) a = 0;
    float s = TotalRotationDifference;
    // These flags affect the total and not the turn: within the limits, a step of -5 with
    // _ignoreNegativeAngles leaves the total alone while the anchor still turns by -5.
    if (_ignoreNegativeAngles)
        s += std::max(a, 0.0f);
    else if (_ignorePositiveAngles)
        s += std::min(a, 0.0f);
    else
        s += a;
    if (s > _maxRotationAngle) {
        // Cuts the step down to what is left before the limit. With a total of 80, a limit of 90
        // and a step of 15, the anchor turns by 10 and the total becomes 90. Pushing on raises the
        // limit event again with a step of 0, so OnJointRotated stays quiet.
        a = _maxRotationAngle - TotalRotationDifference;
        TotalRotationDifference = _maxRotationAngle;
        OnMaxRotationReached.Raise(_maxRotationAngle);
        SetValue("MAX_ROTATION");
    } else if (s < _minRotationAngle) {
        a = _minRotationAngle - TotalRotationDifference;
        TotalRotationDifference = _minRotationAngle;
        OnMinRotationReached.Raise(_minRotationAngle);
        SetValue("MIN_ROTATION");
    } else {
        TotalRotationDifference = s;
    }
    if (a != 0) OnJointRotated.Raise(a);
    Engine::Transform& anchor = *_localRotationAnchor;
    // Multiplying on the left turns about the axis as seen from the anchor's parent, so the axis
    // does not swing round with the anchor.
    anchor.SetLocalRotation(Quaternion::AngleAxis(a, _localRotationAxis) * anchor.LocalRotation());
}

// Builds three perpendicular world directions with forward along the rotation axis. For an
// unrotated basis and the axis (0, 1, 0), right is (1, 0, 0) and up is (0, 0, -1).
void ZyvoTurnableJoint::CreateLocalAxes(Vector3& right, Vector3& up, Vector3& forward,
                                        bool useAnchorRotation) const {
    const Engine::Transform* basis = _localRotationAnchor.Get();
    // The parent's frame does not turn with the anchor, which makes it the fixed reference for
    // measuring the anchor's turn.
    if (basis && !useAnchorRotation) basis = basis->Parent();
    const Quaternion rotation = basis ? basis->Rotation() : Quaternion::Identity();
    const Vector3 basisForward = rotation * Vector3::Forward();
    forward = (rotation * _localRotationAxis).Normalized();
    // An axis parallel to the basis forward would make the cross product zero, so the basis right
    // is used instead.
    if (RM::Same(forward, basisForward) || RM::Same(forward, -basisForward)) {
        right = (rotation * Vector3::Right()).Normalized();
    } else {
        right = Vector3::Cross(forward, basisForward).Normalized();
    }
    up = Vector3::Cross(forward, right).Normalized();
}

// Finds where the tool would point after the step, as an angle from the parent's right, and
// compares it with a clamp centred on _toolClampOffset. False leaves the step untouched; true
// means it was replaced by the turn that leads back to the nearer edge.
bool ZyvoTurnableJoint::ConstrainToolRotation(float& angleDifference) const {
    Vector3 aRight, aUp, aForward, pRight, pUp, pForward;
    CreateLocalAxes(aRight, aUp, aForward, true);
    CreateLocalAxes(pRight, pUp, pForward, false);
    Vector3 v;
    if (const ZyvoTurnableJointTarget* target = _target.Get()) {
        // The start direction is matched against the fixed axes, but the turned anchor's version
        // of that axis is taken, so the anchor's present turn is part of the angle. Anything that
        // matches none of the three tests counts as right.
        Vector3 base = aRight;
        if (RM::Same(_localToolStartDirection, pUp))
            base = aUp;
        else if (RM::Same(_localToolStartDirection, -pUp))
            base = -aUp;
        else if (RM::Same(_localToolStartDirection, -pRight))
            base = -aRight;
        Vector3 euler = target->GetTransform().LocalEulerAngles();
        // After a constrained snap about a single axis such as (0, 1, 0), only one of the angles
        // is not zero, so (0, 20, 0) gives the target's own turn of 20.
        float m = std::max({euler.x, euler.y, euler.z});
        v = Quaternion::AngleAxis(m, pForward) * base;
    }
    float x = RM::SignedAngle(pRight, v, pForward) + angleDifference;
    if (x < 0) x += 360;
    // Makes the angle relative to the centre of the clamp. With an offset of 30 and x at 100, the
    // sum is 430, or 70 once a full turn is taken off. A clamp of 90 allows 45 to each side, so
    // the limit is 45 and the correction is -25.
    x = RM::Wrap((360 - _toolClampOffset) + x);
    const float half = _toolClampAngle / 2;
    float limit;
    if (x < -half)
        limit = -half;
    else if (x > half)
        limit = half;
    else
        return false;
    angleDifference = RM::Wrap(limit - x);
    return true;
}

// A subclass can pass in its own larger record, which is then filled here; a null or unrelated
// record is replaced by a new one.
std::shared_ptr<Training::ZyvoComponentSaveData> ZyvoTurnableJoint::SaveComponentData(
    Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData&,
    std::shared_ptr<Training::ZyvoComponentSaveData> derived) {
    auto record = std::dynamic_pointer_cast<Training::ZyvoTurnableJointSaveData>(derived);
    if (!record) record = std::make_shared<Training::ZyvoTurnableJointSaveData>();
    record->_CanSnapIn = CanSnapIn;
    record->_CanSnapOut = CanSnapOut;
    record->_CanRotate = CanRotate;
    record->_RotateInOneDirection = _rotateInOneDirection;
    record->_RotateInOneDirectionNegative = _rotateInOneDirectionNegative;
    record->_IsTargetSnapped = IsTargetSnapped;
    record->_MaxRotationAngle = _maxRotationAngle;
    record->_MinRotationAngle = _minRotationAngle;
    record->_SnapInRange = _snapInRange;
    record->_SnapOutRange = _snapOutRange;
    record->_TotalRotationDifference = TotalRotationDifference;
    record->_LocalRotationAxis = _localRotationAxis;
    record->_HandLocalRotationAxis = _handLocalRotationAxis;
    if (ZyvoTurnableJointTarget* target = _target.Get()) {
        // Three cases are kept apart: an ID for a known target, an empty string for a target the
        // structure does not hold, and no value when there is no target.
        record->_TargetID =
            structure.HasComponent(target) ? structure.GetIDByComponent(*target) : std::string();
    } else {
        record->_TargetID.reset();
    }
    return record;
}

void ZyvoTurnableJoint::LoadComponentData(const Training::ZyvoComponentSaveData& saved,
                                          Training::ActivityPartSaveData&,
                                          Training::ObjectReferenceStructure& structure) {
    const auto* record = dynamic_cast<const Training::ZyvoTurnableJointSaveData*>(&saved);
    if (!record) return;
    CanSnapIn = record->_CanSnapIn;
    CanSnapOut = record->_CanSnapOut;
    CanRotate = record->_CanRotate;
    _rotateInOneDirection = record->_RotateInOneDirection;
    _rotateInOneDirectionNegative = record->_RotateInOneDirectionNegative;
    IsTargetSnapped = record->_IsTargetSnapped;
    _maxRotationAngle = record->_MaxRotationAngle;
    _minRotationAngle = record->_MinRotationAngle;
    _snapInRange = record->_SnapInRange;
    _snapOutRange = record->_SnapOutRange;
    TotalRotationDifference = record->_TotalRotationDifference;
    _localRotationAxis = record->_LocalRotationAxis;
    _handLocalRotationAxis = record->_HandLocalRotationAxis;
    // A missing or empty ID leaves the present target in place.
    if (record->_TargetID && !record->_TargetID->empty()) {
        Engine::Component* component = nullptr;
        try {
            component = structure.GetComponentByID(*record->_TargetID);
        } catch (const KeyNotFoundException&) {
            Engine::Console::LogError("No component with the ID " + *record->_TargetID +
                                          " for the target of " + GetSceneObject().Name(),
                                      this);
        }
        // After a failed lookup the component is still null, and the cast also gives null for
        // another type, so in both cases the joint ends up without a target.
        SetTarget(dynamic_cast<ZyvoTurnableJointTarget*>(component));
    }
    // The loaded flag only says that the tool was snapped, and the hierarchy still has to be
    // built. It is cleared first because TrySnapTargetIn does nothing when it is set. With
    // _forceSnapOnStart, Start does the snap instead. Target and CanSnapIn have to be loaded by
    // now, since both are checked.
    if (IsTargetSnapped && !_forceSnapOnStart) {
        IsTargetSnapped = false;
        TrySnapTargetIn();
    }
}

}  // namespace Zyvo::Interactions
