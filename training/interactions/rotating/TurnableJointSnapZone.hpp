#pragma once

#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "platform/vr/Grabbable.hpp"

namespace Zyvo::Interactions {

class TurnableJointSnapZone;

using TurnableJointSnapZoneDel = Zyvo::Event<TurnableJointSnapZone&>;

// The part a screw-in zone accepts.
class TurnableJointSnapObject : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TurnableJointSnapObject, Engine::SceneBehaviour)
public:
    TurnableJointSnapObject() = default;
    TurnableJointSnapObject(const TurnableJointSnapObject& other) = default;

    // Its local position is the part's hinge point.
    Engine::Ref<Engine::Transform> _jointTransform;
    Engine::Ref<Platform::Vr::Grabbable> _grabbable;

    // The one on the part's own object when none is set.
    Platform::Vr::Grabbable* Grabbable();
    Engine::Transform* GetJointTransform() const { return _jointTransform.Get(); }
};

// A fixture into which one part is screwed: the part is hung on the zone's hinge joint when it enters the
// trigger, its turns are counted while it is held, and at the required total it is let go (the screw model
// faded out and destroyed when asked). It reports through its events only.
class TurnableJointSnapZone : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TurnableJointSnapZone, Engine::SceneBehaviour)
public:
    TurnableJointSnapZone() = default;

    TurnableJointSnapZoneDel _OnTotalRotationAchieved;
    TurnableJointSnapZoneDel _OnSnapObjectAttached;
    // The counted rotation over the total, within [0, 1].
    Zyvo::Event<float> _OnValueChanged;

    Engine::Ref<TurnableJointSnapObject> _objectToSnap;
    // The hinge's anchor point; its up direction is the screw axis.
    Engine::Ref<Engine::Transform> _jointTransform;
    bool _useLimits = true;
    float _minLimit = 0;
    float _maxLimit = 90;
    float _totalRotation = 360;
    bool _clockwise = true;
    bool _hasScrew = false;
    Engine::Ref<Engine::SceneObject> _screwObject;
    float _screwDelta = 0.1f;
    bool _destroyScrew = true;

    TurnableJointSnapObject* ObjectToSnap() const { return _objectToSnap.Get(); }
    void SetObjectToSnap(TurnableJointSnapObject* value) { _objectToSnap = value; }
    TurnableJointSnapObject* SnapObject() const { return _objectToSnap.Get(); }
    bool IsAttached() const { return _isAttached; }
    float CountedRotation() const { return _currentRotation; }
    // Reaching the total runs the end step.
    void SetCurrentRotation(float value);
    Engine::HingeJoint* Joint() const { return _joint.Get(); }

    void OnTotalRotationAchieved();
    Engine::Coroutine FadeOutScrew();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    // The joint found on starting and the turn in progress; a copy starts detached.
    NotCopied<Engine::Ref<Engine::HingeJoint>> _joint;
    NotCopied<bool> _isAttached;
    NotCopied<float> _currentRotation;
    NotCopied<float> _previousRotation;
    NotCopied<Engine::Vector3> _jointStartPosition;
};

// Takes over a zone's turning: the part turns one way only, about the world x axis, following the hand that
// brought it, and its rotation is counted into the zone.
class TurnableJointLimitRotationDirection : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TurnableJointLimitRotationDirection, Engine::SceneBehaviour)
public:
    TurnableJointLimitRotationDirection() = default;
    TurnableJointLimitRotationDirection(const TurnableJointLimitRotationDirection& other) = default;

    Engine::Ref<TurnableJointSnapZone> _snapZone;

    float CurrentRotationValue() const { return _currentRotationValue; }
    void SnapObjectAttached(TurnableJointSnapZone& zone);
    void TotalRotationAchieved(TurnableJointSnapZone& zone);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _previousPosition;
    Engine::Quaternion _previousRotation;
    Engine::Ref<Engine::Transform> _grabbingObjectTransform;
    float _currentRotationValue = 0;
};

}  // namespace Zyvo::Interactions
