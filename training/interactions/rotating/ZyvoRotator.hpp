/*
 * Declares a component that turns a transform by following the hands that hold its handle, with a
 * mode for free turning and one for restricted speed. Grabs and releases come in through handlers
 * that take the hand and the grabbed object, and the frame work enters through the Update and
 * LateUpdate overrides. The set-up is public, while the tracked hands and the turn in progress are
 * private and outlast a single frame.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// The values are spelled out, so a mode stored as a number keeps its meaning only while 0 and 1
// stay as they are.
enum class RotationMode : std::int32_t { Free = 0, SpeedRestricted = 1 };

// A part turned by hand through a handle pinned to it, until a number of degrees is reached; then it sets
// "ROTATIONACHIEVED". The turn is absolute: the start rotation turned by the total about the axis.
class ZyvoRotator : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(ZyvoRotator, Training::DocentraSDKObject)
public:
    ZyvoRotator() = default;

    Zyvo::Event<float> OnJointRotated;
    Zyvo::Event<float> OnJointRotatedPercentage;
    Zyvo::Event<float> OnMaxRotationReached;
    Zyvo::Event<float> OnMinRotationReached;

    Engine::Ref<ZyvoGrabbable> _grabbable;
    Engine::Ref<Engine::Transform> _grabbableAnchor;
    Engine::Ref<Engine::Transform> _sourceTransform;
    Engine::Ref<Engine::Transform> _destinationTransform;
    Engine::Ref<Engine::Transform> _rotationTransform;
    bool _rotateInOneDirection = false;
    bool _changeGrabbableForceKinematicOnDrop = false;
    RotationType _rotationType = RotationType::FollowHandRotation;
    RotationMode _rotationMode = RotationMode::Free;
    Engine::Vector3 _handLocalRotationAxis;
    Engine::Vector3 _localRotationAxis;
    float _degreesToRotate = 0;
    float _restrictedRotationspeed = 1;
    // Infinity stands for no limit: no finite total is above +infinity or below -infinity, so a
    // bound takes effect only once it gets a finite number.
    float _maxRotationAngle = Engine::Mathf::Infinity;
    float _minRotationAngle = -Engine::Mathf::Infinity;

    float TotalRotationDifference = 0;

    float DegreesToRotate() const { return _degreesToRotate; }
    ZyvoGrabbable* Grabbable() const { return _grabbable.Get(); }
    bool CanRotate() const { return _canRotate; }
    // Returned by value, so changing the vector does not change which hands are tracked.
    std::vector<ZyvoGrabber*> Hands() const;

    void SetGrabbable(ZyvoGrabbable* grabbable);
    void ParentGrabbableToAnchor();
    void ReleaseGrabbableFromAnchor();
    void SetValues(float degreesToRotate, float restrictedRotationAngle);
    void OnRotatorGrab(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbedObj);
    void OnRotatorRelease(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbedObj);
    void StartTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable);
    void StopTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable);
    void UpdateRotation();
    void RotateToDesired();
    float CalculateRotationByAnchorRotation(std::size_t handIndex);
    float CalculateRotationByAnchorPosition(std::size_t handIndex);
    // The action is taken by value, so the caller's own function object may go away, but whatever
    // it captures by reference must still exist when it runs.
    Engine::Coroutine CallAfterFrames(std::function<void()> action, int frames);

    void Activate() override;
    void Deactivate() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Vector3 HandAxis() const;
    float AngleMeasure(const Engine::Transform& tracker) const;

    // Hands and rotation in progress; a copy starts untouched.
    NotCopied<bool> _canRotate;
    NotCopied<std::vector<Engine::Ref<ZyvoGrabber>>> _hands;
    NotCopied<std::vector<float>> _previousAngles;
    NotCopied<std::vector<Engine::Vector3>> _previousDirections;
    NotCopied<std::vector<Engine::Vector3>> _handAnchorPositions;
    NotCopied<std::vector<Engine::Vector3>> _localPositionTracker;
    NotCopied<Engine::Quaternion> _desiredRotation;
    // The total is applied to this rotation, so it has to date from before the turn. If it were
    // read again after 30 degrees, applying the total of 30 would show 60.
    NotCopied<Engine::Quaternion> _startLocalRotation;
    NotCopied<Engine::Ref<Engine::Transform>> _originalParent;
    NotCopied<bool> _wasKinematic;
    NotCopied<Engine::Ref<ZyvoGrabbable>> _subscribed;
};

}  // namespace Zyvo::Interactions
