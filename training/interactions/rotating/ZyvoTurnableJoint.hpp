#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Event.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/Grabbable.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/IActivityPartSaveLoadable.hpp"

namespace Zyvo::Interactions {

// The point of a tool that must reach a turnable joint, and the tool's grabbable.
class ZyvoTurnableJointTarget : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoTurnableJointTarget, Engine::SceneBehaviour)
public:
    ZyvoTurnableJointTarget() = default;

    Engine::Ref<ZyvoGrabbable> _grabbable;

    ZyvoGrabbable* Grabbable() const { return _grabbable.Get(); }
    void SetGrabbable(ZyvoGrabbable* grabbable);
    Engine::Vector3 LocalPositionOnGraber() const { return _localPositionOnGraber; }
    void SetLocalPositionOnGraber(Engine::Vector3 value) { _localPositionOnGraber = value; }
    void SetLocalPositionOnGrabber(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbedObj);

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _localPositionOnGraber;
    NotCopied<bool> _subscribed;
};

enum class RotationType : std::int32_t { FollowHandRotation = 0, FollowHandPosition = 1 };
enum class RotationSnappingType : std::int32_t { Constrained = 0, ConstrainedOnRotationAxis = 1 };

// A fixture that a hand-held tool snaps into and then turns between limits: the tool hangs from the rotation
// anchor, its solid colliders go to the layer "HandsOnly", and the motion of the hands holding it turns the
// anchor about the joint's axis. Reports "SNAPPED", "UNSNAPPED", "MIN_ROTATION" and "MAX_ROTATION" on the
// registry object beside it.
class ZyvoTurnableJoint : public Engine::SceneBehaviour, public Training::IActivityPartSaveLoadable {
    ZYVO_COMPONENT(ZyvoTurnableJoint, Engine::SceneBehaviour)
public:
    ZyvoTurnableJoint() = default;

    bool CanSnapIn = true;
    bool CanSnapOut = true;
    bool CanRotate = true;
    bool _changeGrabPhysics = true;
    bool _rotateInOneDirection = false;
    bool _rotateInOneDirectionNegative = false;
    bool _ignoreNegativeAngles = false;
    bool _ignorePositiveAngles = false;
    bool _needTwoHandsToRotate = false;
    float _snappingDelay = 0.2f;
    RotationType _rotationType = RotationType::FollowHandRotation;
    Engine::Vector3 _handLocalRotationAxis;
    Engine::Vector3 _localRotationAxis;
    Engine::Ref<Engine::Transform> _localRotationAnchor;
    RotationSnappingType _snappingType = RotationSnappingType::ConstrainedOnRotationAxis;
    float _maxRotationAngle = Engine::Mathf::Infinity;
    float _minRotationAngle = -Engine::Mathf::Infinity;
    float _toolClampOffset = 0;
    float _toolClampAngle = 360;
    Engine::Vector3 _localToolStartDirection{0, 0, 1};
    Engine::Ref<ZyvoTurnableJointTarget> _target;
    bool _forceSnapOnStart = false;
    float _snapInRange = 0.15f;
    float _snapOutRange = 0.3f;
    bool _setTargetCollisionsToHandOnly = true;
    bool _keepTargetParentOnUnsnap = true;
    bool _suppressReminder = false;

    float TotalRotationDifference = 0;
    NotCopied<bool> IsTargetSnapped;

    Zyvo::Event<float> OnJointRotated;
    Zyvo::Event<ZyvoTurnableJointTarget*> OnSnappingStarted;
    Zyvo::Event<ZyvoTurnableJointTarget*> OnTargetSnappedIn;
    Zyvo::Event<ZyvoTurnableJointTarget*> OnTargetSnappedOut;
    Zyvo::Event<ZyvoTurnableJointTarget*> OnTargetReleased;
    Zyvo::Event<float> OnMaxRotationReached;
    Zyvo::Event<float> OnMinRotationReached;

    float MinRotationAngle() const { return _minRotationAngle; }
    float MaxRotationAngle() const { return _maxRotationAngle; }
    ZyvoTurnableJointTarget* Target() const { return _target.Get(); }
    ZyvoGrabbable* TargetGrabbable() const { return _targetGrabbable.Get(); }
    Engine::Vector3 LocalRotationAxis() const { return _localRotationAxis; }
    void SetLocalRotationAxis(Engine::Vector3 axis) { _localRotationAxis = axis; }
    Engine::Vector3 HandLocalRotationAxis() const { return _handLocalRotationAxis; }
    void SetHandLocalRotationAxis(Engine::Vector3 axis) { _handLocalRotationAxis = axis; }
    // The hands holding the snapped tool, in grab order.
    std::vector<ZyvoGrabber*> Hands() const;

    void SnapInJoint(ZyvoGrabber* targetGrabber);
    void SnapOutOfJoint(Platform::Vr::Grabber* targetGrabber);
    void TrySnapTargetIn();
    void TrySnapTargetOut();
    void SetTarget(ZyvoTurnableJointTarget* target);
    void ResetRotationDifference() { TotalRotationDifference = 0; }

    void StartTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable);
    void StopTrackingRotation(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable* grabbable = nullptr);
    void OnTargetGrabbableReleased(Training::IZyvoGrabber* hand, Training::IZyvoGrabbable& grabbable);
    void UpdateRotation();
    float CalculateRotationByAnchorRotation(std::size_t handIndex);
    float CalculateRotationByAnchorPosition(std::size_t handIndex);
    void CreateLocalAxes(Engine::Vector3& right, Engine::Vector3& up, Engine::Vector3& forward,
                         bool useAnchorRotation) const;
    bool ConstrainToolRotation(float& angleDifference) const;
    // Every collider on the object and, child by child, under it; an ignored child's subtree is left out.
    static void GetCollidersRecursiveFiltered(std::vector<Engine::Collider*>& colliders,
                                              const std::vector<Engine::SceneObject*>& toIgnore,
                                              Engine::SceneObject& target);

    std::shared_ptr<Training::ZyvoComponentSaveData> SaveComponentData(
        Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
        std::shared_ptr<Training::ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const Training::ZyvoComponentSaveData& record,
                           Training::ActivityPartSaveData& parent,
                           Training::ObjectReferenceStructure& structure) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What the application layer's copy does otherwise: the value set on a registry, whether the tool's
    // snapped flag is kept, and whether every collider under the tool (triggers and other joints' tools
    // included) goes to the hands-only layer.
    virtual void SetValue(const char* value);
    virtual bool KeepsSnappedFlag() const { return true; }
    virtual bool HandsOnlyForEveryCollider() const { return false; }

private:
    void Subscribe(ZyvoGrabbable& tool);
    void Unsubscribe(ZyvoGrabbable& tool);
    Engine::Vector3 HandAxis() const;

    // Snap and rotation state; a copy starts unsnapped.
    NotCopied<Engine::Ref<ZyvoGrabbable>> _targetGrabbable;
    NotCopied<std::vector<Engine::Ref<ZyvoGrabber>>> _hands;
    NotCopied<std::vector<Engine::Vector3>> _previousDirections;
    NotCopied<std::vector<Engine::Quaternion>> _previousRotations;
    NotCopied<std::vector<Engine::Vector3>> _handAnchorPositions;
    NotCopied<std::vector<Engine::Vector3>> _localPositionTracker;
    NotCopied<float> _lastUnsnappedTime;
    NotCopied<Engine::Ref<Training::DocentraSDKObject>> _docentraSDKObject;
    NotCopied<Platform::Vr::GrabPhysics, Platform::Vr::GrabPhysics::Velocity> _previousGrabPhysics;
    NotCopied<Platform::Vr::GrabMechanic, Platform::Vr::GrabMechanic::Snap> _previousGrabType;
    NotCopied<Engine::Vector3> _grabbableLossyScale;
    NotCopied<Engine::Vector3, 1.f, 1.f, 1.f> _grabbableLocalScale;
    NotCopied<Engine::Ref<Engine::Transform>> _previousParent;
    NotCopied<std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>>> _colliderObjectLayerDic;
    NotCopied<Engine::Ref<ZyvoGrabbable>> _subscribedTool;
};

}  // namespace Zyvo::Interactions
