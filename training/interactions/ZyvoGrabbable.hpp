#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Event.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/vr/GrabbableHaptics.hpp"
#include "training/interactions/GrabbableStackingObject.hpp"
#include "training/interactions/ZyvoGrabbableEvents.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/runtime/IActivityPartSaveLoadable.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"

namespace Zyvo::Engine {
class Rigidbody;
}

namespace Zyvo::Interactions {

// The training's grabbable. On top of the framework's grabbable it raises grab events that carry the hand
// (OnObjectGrab, OnBeforeObjectGrab, OnObjectGrabbedWithTwoHands, OnObjectRelease and
// OnObjectReleasedWithOneHand, inherited from IZyvoGrabbable, plus the reach events here), holds an object
// between two hands with a dual grab, limits the throw speed, gives the body a fixed kinematic and gravity
// state after every drop through DropItem, and saves its grab settings with the activity part.
//
// A grab event's hand is null when the hand is no ZyvoGrabber. OnObjectGrab and OnObjectRelease come
// through the event relays: with no relay listed and none added automatically they are never raised.
class ZyvoGrabbable : public Platform::Vr::Grabbable,
                      public Training::IZyvoGrabbable,
                      public Training::IActivityPartSaveLoadable {
    ZYVO_COMPONENT(ZyvoGrabbable, Platform::Vr::Grabbable)
public:
    using GrabDelegate = Training::IZyvoGrabbable::GrabDelegate;
    using Grabbable::DropItem;

    ZyvoGrabbable() = default;
    ~ZyvoGrabbable() override;

    // The first hand came within reach; the last hand left it.
    GrabDelegate OnObjectTouched;
    GrabDelegate OnObjectUntouched;
    // Set-up at start is complete.
    Zyvo::Event<> OnInitialized;

    // Set in the scene.
    bool _automaticallyAddEvents = true;
    std::vector<Engine::Ref<ZyvoGrabbableEvents>> _customGrabbableEventsList;
    bool _automaticallyAddHaptics = false;

    // Kept at run time; a copy keeps the drop state (saved with the part) and starts the rest afresh.
    NotCopied<std::vector<Engine::Ref<ZyvoGrabbableEvents>>> _grabbableEventsList;
    NotCopied<Engine::Ref<Platform::Vr::GrabbableHaptics>> _grabbableHaptics;
    NotCopied<Engine::Ref<GrabbableStackingObject>> _stackingObject;
    bool _isKinematicOnDrop = false;
    bool _useGravityOnDrop = false;
    bool _isSnappedInSnapzoneOrJoint = false;
    // The two hands of the last two-hand grab, first holder first; null for a hand of another class.
    NotCopied<std::vector<Engine::Ref<ZyvoGrabber>>> _grabbersBuffer;
    // The pivot between the hands of a two-hand grab.
    NotCopied<Engine::Ref<Engine::Transform>> _helperTransform;
    NotCopied<Engine::Vector3> _previousDirection;
    NotCopied<Engine::Quaternion, 0.f, 0.f, 0.f, 0.f> _previousRotation;
    NotCopied<Engine::Vector3> _dualGrabPosition;
    NotCopied<Engine::Quaternion, 0.f, 0.f, 0.f, 0.f> _dualGrabRotation;

    bool CanStack() const { return static_cast<bool>(_stackingObject); }
    Engine::Rigidbody* RigidBody() const { return GetRigidbody(); }
    bool IsKinematicOnDrop() const { return _isKinematicOnDrop; }
    // Also the state the base's drop restores.
    void SetIsKinematicOnDrop(bool value);
    bool UseGravityOnDrop() const { return _useGravityOnDrop; }
    void SetUseGravityOnDrop(bool value);
    bool IsSnappedInSnapzoneOrJoint() const { return _isSnappedInSnapzoneOrJoint; }
    void SetIsSnappedInSnapzoneOrJoint(bool value) { _isSnappedInSnapzoneOrJoint = value; }

    bool IsHeld() const override { return BeingHeld(); }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void GrabItem(Platform::Vr::Grabber& grabber) override;
    void DropItem(Platform::Vr::Grabber* grabber) override;
    // The throw, limited to the move forces per time step; a non-finite velocity changes nothing.
    void Release(Engine::Vector3 velocity, Engine::Vector3 angularVelocity) override;
    void AddValidGrabber(Platform::Vr::Grabber& grabber) override;
    void RemoveValidGrabber(Platform::Vr::Grabber& grabber) override;

    // A second hand joins: the object keeps its pose relative to the pivot between the hands.
    void GrabWithTwoHands(Platform::Vr::Grabber& grabber);
    // One two-hand step: velocities toward the pose that holds the object rigidly between the hands.
    void FollowCenterOfHands();
    // Moves the body's velocities toward a pose change: the angular one by at most maxRotationDelta, the
    // linear one by at most 1 per call.
    void ApplyVelocityAndAngularVelocity(Engine::Rigidbody& body, Engine::Vector3 positionDelta,
                                         Engine::Quaternion rotationDelta, float maxDistanceDelta,
                                         float maxRotationDelta);

    std::shared_ptr<Training::ZyvoComponentSaveData> SaveComponentData(
        Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
        std::shared_ptr<Training::ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const Training::ZyvoComponentSaveData& record,
                           Training::ActivityPartSaveData& parent,
                           Training::ObjectReferenceStructure& structure) override;

    // A handler for the grab events that hands on the hand as the framework's grabber (null for a hand of
    // another class) and the grabbable as this class; it ignores events of other implementations.
    static GrabDelegate::Handler Handler(std::function<void(Platform::Vr::Grabber*, ZyvoGrabbable&)> handler);

    // The grabbable of a grab event as this class; null for other implementations.
    static ZyvoGrabbable* From(Training::IZyvoGrabbable* grabbable) {
        return dynamic_cast<ZyvoGrabbable*>(grabbable);
    }

private:
    // Set by the two-hand grab, cleared once fewer than two hands hold: a later hold of the same two hands
    // that did not pass through GrabWithTwoHands has no pivot offsets of its own.
    NotCopied<bool> _pairHolds;
    // Both hands of the buffer are the current holders, in order, with controller trackers.
    bool HandsReadyToFollow() const;
};

}  // namespace Zyvo::Interactions
