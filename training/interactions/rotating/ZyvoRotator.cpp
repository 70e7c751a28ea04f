/*
 * Turns a transform about a local axis by following the tracked controllers of the hands that hold
 * a handle. Grabbing adds a hand to lists that share one index per hand, and releasing removes it
 * from them. While held and active, Update averages the hands' steps into TotalRotationDifference,
 * clamps it and sets the transform from it; LateUpdate then puts the handle back on its anchor.
 * SetGrabbable has to be used to change the handle, as it also moves the event subscriptions.
 */
#include "training/interactions/rotating/ZyvoRotator.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "training/interactions/RefList.hpp"
#include "training/interactions/rotating/RotationMath.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;
namespace RM = RotationMath;

std::vector<ZyvoGrabber*> ZyvoRotator::Hands() const { return LiveTargets(_hands); }

void ZyvoRotator::Awake() {
    DocentraSDKObject::Awake();
    if (!_grabbable) _grabbable = GetComponent<ZyvoGrabbable>();
    if (!_grabbableAnchor)
        Engine::Console::LogError("GrabbableAnchor on " + GetSceneObject().Name() + " is null!", this);
    if (_rotationTransform) _startLocalRotation = _rotationTransform->LocalRotation();
    // Run even for a handle that was already set, because this is what subscribes to its events.
    SetGrabbable(_grabbable.Get());
}

void ZyvoRotator::Start() {
    if (_grabbable) _grabbable->GetSceneObject().SetActive(false);
}

void ZyvoRotator::OnDestroy() {
    if (_subscribed) {
        _subscribed->OnObjectGrab.RemoveAll(this);
        _subscribed->OnObjectRelease.RemoveAll(this);
    }
    DocentraSDKObject::OnDestroy();
}

void ZyvoRotator::SetGrabbable(ZyvoGrabbable* grabbable) {
    // The old handle is left first, or it would go on turning this rotator.
    if (_subscribed) {
        _subscribed->OnObjectGrab.Remove(this, "OnRotatorGrab");
        _subscribed->OnObjectRelease.Remove(this, "OnRotatorRelease");
    }
    _grabbable = grabbable;
    _subscribed = grabbable;
    if (!grabbable) return;
    grabbable->OnObjectGrab.Add(
        this, "OnRotatorGrab",
        [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& g) { OnRotatorGrab(hand, g); });
    grabbable->OnObjectRelease.Add(
        this, "OnRotatorRelease",
        [this](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& g) { OnRotatorRelease(hand, g); });
}

void ZyvoRotator::Activate() {
    DocentraSDKObject::Activate();
    if (_grabbable) _grabbable->GetSceneObject().SetActive(true);
}

void ZyvoRotator::Deactivate() { DocentraSDKObject::Deactivate(); }

void ZyvoRotator::Update() {
    DocentraSDKObject::Update();
    if (_grabbable && _canRotate && Active()) {
        UpdateRotation();
        RotateToDesired();
    }
}

void ZyvoRotator::LateUpdate() {
    if (_grabbable && _grabbableAnchor) {
        // Done after Update, so the handle follows the anchor's turn in the same frame, and also
        // while held, so the hand cannot carry it away.
        _grabbable->GetTransform().SetPositionAndRotation(_grabbableAnchor->Position(),
                                                          _grabbableAnchor->Rotation());
    }
}

void ZyvoRotator::OnRotatorGrab(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbedObj) {
    _canRotate = true;
    StartTrackingRotation(grabber, grabbedObj);
}

void ZyvoRotator::OnRotatorRelease(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbedObj) {
    _canRotate = false;
    StopTrackingRotation(grabber, grabbedObj);
}

Vector3 ZyvoRotator::HandAxis() const {
    return _rotationTransform ? _rotationTransform->TransformDirection(_handLocalRotationAxis)
                              : _handLocalRotationAxis;
}

float ZyvoRotator::AngleMeasure(const Engine::Transform& tracker) const {
    // With the axis (0, 0, 1), Euler angles (10, 20, 30) measure 30; the result is never negative,
    // whatever the sign of the axis.
    return Vector3::Scale(tracker.LocalEulerAngles(), _handLocalRotationAxis).Magnitude();
}

void ZyvoRotator::StartTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
    // Hands of another class come as null, and a hand needs its tracked controller to be followed.
    ZyvoGrabber* grabber = ZyvoGrabber::From(hand);
    Platform::Xr::TrackedPoseDriver* tracker = grabber ? grabber->ControllerTracker() : nullptr;
    if (!tracker || !_rotationTransform) return;
    const Engine::Transform& t = tracker->GetTransform();
    _hands.emplace_back(grabber);
    Vector3 offset = grabber->GetTransform().Position() - _rotationTransform->Position();
    // The centre shifted by the gap between hand and controller, so controller minus p0 equals
    // hand minus centre. Along x, centre 0, hand 0.3 and controller 0.35 give p0 0.05 and a
    // direction of 0.3.
    Vector3 p0 = t.Position() - offset;
    _localPositionTracker.push_back(t.InverseTransformPoint(p0));
    _handAnchorPositions.push_back(p0);
    // Just the list for the current type is filled, and release erases from the same one, so
    // _rotationType must not change while a hand is tracked.
    if (_rotationType == RotationType::FollowHandPosition) {
        _previousDirections.push_back(RM::ProjectOnPlane(t.Position() - p0, HandAxis()));
    } else {
        _previousAngles.push_back(AngleMeasure(t));
    }
}

void ZyvoRotator::StopTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
    ZyvoGrabber* grabber = ZyvoGrabber::From(hand);
    auto at =
        std::find_if(_hands.begin(), _hands.end(), [&](const auto& entry) { return entry.Get() == grabber; });
    if (!grabber || at == _hands.end()) return;
    const auto i = at - _hands.begin();
    _hands.erase(at);
    _localPositionTracker.erase(_localPositionTracker.begin() + i);
    _handAnchorPositions.erase(_handAnchorPositions.begin() + i);
    if (_rotationType == RotationType::FollowHandPosition) {
        _previousDirections.erase(_previousDirections.begin() + i);
    } else {
        _previousAngles.erase(_previousAngles.begin() + i);
    }
}

float ZyvoRotator::CalculateRotationByAnchorRotation(std::size_t i) {
    ZyvoGrabber* hand = _hands[i].Get();
    Platform::Xr::TrackedPoseDriver* tracker = hand ? hand->ControllerTracker() : nullptr;
    if (!tracker) return 0;
    float measure = AngleMeasure(tracker->GetTransform());
    // Crossing 360 stays a small step: from 350 to 5 is -345, wrapped to 15.
    float angle = RM::Wrap(measure - _previousAngles[i]);
    _previousAngles[i] = measure;
    return angle;
}

float ZyvoRotator::CalculateRotationByAnchorPosition(std::size_t i) {
    ZyvoGrabber* hand = _hands[i].Get();
    Platform::Xr::TrackedPoseDriver* tracker = hand ? hand->ControllerTracker() : nullptr;
    if (!tracker || !_rotationTransform) return 0;
    const Vector3 n = HandAxis();
    Vector3 d = RM::ProjectOnPlane(tracker->GetTransform().Position() - _handAnchorPositions[i], n);
    float angle = RM::SignedAngle(_previousDirections[i], d, n);
    // In one-direction mode the next angle starts from the transform's up direction, read before
    // RotateToDesired applies this frame's turn.
    _previousDirections[i] = _rotateInOneDirection ? _rotationTransform->Up() : d;
    return angle;
}

void ZyvoRotator::UpdateRotation() {
    if (_hands.empty()) return;
    float a = 0;
    for (std::size_t i = 0; i < _hands.size(); ++i) {
        a += _rotationType == RotationType::FollowHandPosition ? CalculateRotationByAnchorPosition(i)
                                                               : CalculateRotationByAnchorRotation(i);
    }
    // The mean, so a hand held still halves the other's turn: 20 and 0 give 10.
    a /= static_cast<float>(_hands.size());
    if (_rotationMode == RotationMode::SpeedRestricted) {
        a = std::min(a, _restrictedRotationspeed * Engine::Time::deltaTime());
    }
    if (a <= 0 && _rotateInOneDirection) return;
    float s = TotalRotationDifference + a;
    if (s > _maxRotationAngle) {
        // The step is cut to what is left: at 350 of 360, a step of 15 becomes 10. Pushing on
        // against the end gives a step of 0, so OnJointRotated stays silent while
        // OnMaxRotationReached is raised every frame.
        a = _maxRotationAngle - TotalRotationDifference;
        TotalRotationDifference = _maxRotationAngle;
        OnMaxRotationReached.Raise(_maxRotationAngle);
    } else if (s < _minRotationAngle) {
        a = _minRotationAngle - TotalRotationDifference;
        TotalRotationDifference = _minRotationAngle;
        OnMinRotationReached.Raise(_minRotationAngle);
    } else {
        TotalRotationDifference = s;
    }
    if (a != 0) OnJointRotated.Raise(a);
    // Built from the total rather than from the last rotation, so rounding does not pile up in the
    // transform.
    _desiredRotation = Quaternion::AngleAxis(TotalRotationDifference, _localRotationAxis);
    if (_sourceTransform && _destinationTransform && _rotationTransform) {
        _rotationTransform->SetPosition(Vector3::Lerp(_sourceTransform->Position(),
                                                      _destinationTransform->Position(),
                                                      TotalRotationDifference / _degreesToRotate));
    }
}

void ZyvoRotator::RotateToDesired() {
    // The start rotation applies first, then the turn, so the axis is taken in the parent's space.
    if (_rotationTransform) _rotationTransform->SetLocalRotation(_desiredRotation * _startLocalRotation);
    const float fraction = TotalRotationDifference / _degreesToRotate;
    OnJointRotatedPercentage.Raise(fraction);
    // Called on each held frame at or past the goal, not just on the first.
    if (fraction >= 1) SetValue("ROTATIONACHIEVED");
}

void ZyvoRotator::ParentGrabbableToAnchor() {
    if (!_grabbableAnchor) _grabbableAnchor = _rotationTransform;
    ZyvoGrabbable* handle = _grabbable.Get();
    if (!handle) {
        Engine::Console::LogError("No grabbable was found for: " + GetSceneObject().Name(), this);
        return;
    }
    Engine::Transform& transform = handle->GetTransform();
    // Skipped when already parented, or a second call would save the pinned state over the
    // original one.
    if (_grabbableAnchor && transform.Parent() != _grabbableAnchor.Get()) {
        _originalParent = handle->OriginalParent();
        Engine::Rigidbody* body = handle->GetRigidbody();
        // Read before the body is made kinematic below, since ReleaseGrabbableFromAnchor restores
        // it.
        _wasKinematic = body && body->IsKinematic();
        if (_changeGrabbableForceKinematicOnDrop) handle->forceDisableKinematicOnDrop = false;
        if (body) body->SetIsKinematic(true);
        handle->SetIsKinematicOnDrop(true);
        transform.SetParent(_grabbableAnchor.Get(), true);
    }
    // The lambda runs a frame later and the handle may be gone by then, hence a Ref and not the
    // bare pointer.
    Engine::Ref<ZyvoGrabbable> pinned = handle;
    StartCoroutine(CallAfterFrames(
        [pinned] {
            if (!pinned) return;
            pinned->GetTransform().SetLocalPosition(Vector3::Zero());
            pinned->GetTransform().SetLocalRotation(Quaternion::Identity());
        },
        1));
}

// Gives back what ParentGrabbableToAnchor saved, so that has to have run first.
void ZyvoRotator::ReleaseGrabbableFromAnchor() {
    ZyvoGrabbable* handle = _grabbable.Get();
    if (!handle) return;
    handle->SetOriginalParent(_originalParent.Get());
    if (Engine::Rigidbody* body = handle->GetRigidbody()) body->SetIsKinematic(_wasKinematic);
}

void ZyvoRotator::SetValues(float degreesToRotate, float restrictedRotationAngle) {
    _degreesToRotate = degreesToRotate;
    _restrictedRotationspeed = restrictedRotationAngle;
    // The transform itself is not moved; the next turn is measured from the start rotation again.
    TotalRotationDifference = 0;
}

// The action is taken by value because the coroutine outlives the call; a reference could dangle
// across the waits. With 0 frames it waits for none.
Engine::Coroutine ZyvoRotator::CallAfterFrames(std::function<void()> action, int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    if (action) action();
}

}  // namespace Zyvo::Interactions
