#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/vr/IgnoreColliders.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

// The part and the hand of a snap zone's event; the hand may be null.
using ZyvoSnapZoneEventArgs = Training::ZyvoSnapZoneEventArgs;

// A place where a part belongs, shown as a see-through copy of the part (the hologram under
// _cloneTransform). A target let go inside the trigger, or merely brought in when the zone forces the snap,
// jumps onto the hologram's pose and is frozen there; the zone reports "SNAPPED" (then "GROUPSNAPPED" when
// it completes its group of linked zones) and "UNSNAPPED" on its own registry entry, and raises its events.
//
// Each accepted part is tracked by its colliders inside the trigger: it is subscribed for the snap on its
// release while at least one of them is inside, and a release only snaps while the zone is open.
class ZyvoHologramSnapZone : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(ZyvoHologramSnapZone, Training::DocentraSDKObject)
public:
    enum class TargetType { Single = 0, Multiple = 1 };
    using SnapZoneEvent = Zyvo::Event<ZyvoHologramSnapZone&, const ZyvoSnapZoneEventArgs&>;

    ZyvoHologramSnapZone() = default;
    ~ZyvoHologramSnapZone() override;

    // Set in the scene.
    TargetType _targetType = TargetType::Single;
    Engine::Ref<ZyvoGrabbable> _target;
    std::vector<Engine::Ref<ZyvoGrabbable>> _targets;
    std::vector<Engine::Ref<ZyvoHologramSnapZone>> _linkedSnapZones;
    Engine::Ref<Engine::Material> _cloneMat;
    // The hologram's root: its world pose is the snap pose, its local scale the snap scale.
    Engine::Ref<Engine::Transform> _cloneTransform;
    bool _snapOnStart = false;
    bool _snapableOnStart = false;
    bool _isGrabbableWhenSnapped = false;
    bool _hideCloneWhenUnsnapped = false;
    bool _inheritCloneScale = false;
    bool _parentToClone = false;
    bool _disableCollidersOnSnap = false;
    bool _setCollidersToTriggers = false;
    bool _forceSnapOnTriggerEnter = false;
    bool _disableUnassignedTargetWarning = false;

    // Kept at run time; a copy starts empty.
    NotCopied<bool> _canSnap;
    NotCopied<bool> _isSnapped;
    NotCopied<bool> _wasKinematic;
    NotCopied<Engine::Ref<Engine::Transform>> _previousParent;
    NotCopied<Engine::Ref<Platform::Vr::Grabber>> _previousGrabber;
    NotCopied<Engine::Ref<ZyvoGrabbable>> _snappedObject;
    // The colliders of accepted parts that are inside the trigger.
    NotCopied<std::vector<Engine::Ref<Engine::Collider>>> _collidersInZone;
    // Pairs in the order recorded.
    NotCopied<std::vector<std::pair<Engine::Ref<Engine::Collider>, bool>>> _colliderWasTriggerDictionary;
    NotCopied<std::vector<Engine::Ref<Engine::Collider>>> _disabledColliderList;
    NotCopied<std::vector<std::pair<Engine::Ref<Engine::Renderer>, bool>>> _rendererWasActiveDictionary;

    SnapZoneEvent SnappedEvent;
    SnapZoneEvent GroupSnappedEvent;
    SnapZoneEvent RemovedEvent;
    SnapZoneEvent EnteredTriggerEvent;
    SnapZoneEvent ExitedTriggerEvent;

    // Every zone that exists, in creation order.
    static std::vector<Engine::Ref<ZyvoHologramSnapZone>>& HOLOGRAMSNAPZONES();

    bool IsActive() const { return Active(); }
    TargetType SnapZoneTargetType() const { return _targetType; }
    void SetSnapZoneTargetType(TargetType type) { _targetType = type; }
    ZyvoGrabbable* Target() const { return _target.Get(); }
    // Ignored while a part is snapped.
    void SetTarget(ZyvoGrabbable* target);
    Platform::Vr::Grabber* PreviousGrabber() const { return _previousGrabber.Get(); }
    bool IsSnapped() const { return _isSnapped; }
    ZyvoGrabbable* SnappedObject() const { return _snappedObject.Get(); }
    bool IsGrabbableWhenSnapped() const { return _isGrabbableWhenSnapped; }
    // Applied at once to a snapped part.
    void SetIsGrabbableWhenSnapped(bool value);

    // Rebuilds the hologram from the part (an authoring step).
    void MakeHologramCopy(ZyvoGrabbable& target);
    // Takes the part out of its hand and snaps it at once.
    virtual void ForceSnapObjectToZone(ZyvoGrabbable* grabbable);
    // Frees a part that a hand grabs out of the zone.
    virtual void OnGrabAfterSnap(Platform::Vr::Grabber* grabber, ZyvoGrabbable& grabbable);
    // The snap of a released part; refused while the zone is closed.
    void SnapTargetToZone(Platform::Vr::Grabber* grabber, ZyvoGrabbable& grabbable);
    // Frees the snapped part without a hand.
    void ReleaseTargetFromSnap();
    // Whether any zone holds the part.
    static bool TargetContainedInSnapzone(const ZyvoGrabbable* target);
    // What a snap at start or a restore takes; null when every target is held.
    ZyvoGrabbable* GetFirstAvailableTarget() const;
    // Forgets the parts inside the trigger (and their release subscriptions).
    void ResetCollidersInZone();

    void Activate() override;
    void Deactivate() override;
    std::shared_ptr<Training::ZyvoComponentSaveData> SaveComponentData(
        Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
        std::shared_ptr<Training::ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const Training::ZyvoComponentSaveData& record,
                           Training::ActivityPartSaveData& parent,
                           Training::ObjectReferenceStructure& structure) override;

    // An authoring step: the zone's own body becomes kinematic and gravity-free.
    void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    struct TrackedPart {
        Engine::Ref<ZyvoGrabbable> part;
        std::vector<Engine::Ref<Engine::Collider>> colliders;
    };

    bool Accepts(const ZyvoGrabbable& part) const;
    TrackedPart* Tracked(const ZyvoGrabbable& part);
    void Snap(Platform::Vr::Grabber* grabber, ZyvoGrabbable& part);
    void ShowHologram(bool show);
    void RestoreTriggerFlags();
    void EnableDisabledColliders();
    static void SetGrabbing(ZyvoGrabbable& part, bool enabled);
    void SubscribeGrabAfterSnap(ZyvoGrabbable& part);
    void Unsubscribe(ZyvoGrabbable& part);
    void RaiseEvent(const SnapZoneEvent& event, ZyvoGrabbable& part, Platform::Vr::Grabber* grabber);
    void StopTracking();

    NotCopied<std::vector<TrackedPart>> _partsInZone;
    // The parent before the snap was recorded (with _parentToClone) for the part now snapped.
    NotCopied<bool> _previousParentRecorded;
};

// Passes the contacts of a child trigger of a zone on to whoever the scene wires to it.
class ZyvoHologramSnapZoneChild : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoHologramSnapZoneChild, Engine::SceneBehaviour)
public:
    using OnSnapZoneChild = Zyvo::Event<Engine::Collider&, ZyvoHologramSnapZoneChild&>;

    ZyvoHologramSnapZoneChild() = default;

    OnSnapZoneChild _OnSnapZoneEnter;
    OnSnapZoneChild _OnSnapZoneExit;

    void OnTriggerEnter(Engine::Collider& other) override { _OnSnapZoneEnter.Raise(other, *this); }
    void OnTriggerExit(Engine::Collider& other) override { _OnSnapZoneExit.Raise(other, *this); }
};

// Fills the framework's ignore list, once, with the first collider of each sibling under the parent.
class ZyvoIgnoreColliders : public Platform::Vr::IgnoreColliders {
    ZYVO_COMPONENT(ZyvoIgnoreColliders, Platform::Vr::IgnoreColliders)
public:
    ZyvoIgnoreColliders() = default;

    bool _autoFill = false;
    Engine::Ref<Engine::Transform> _parent;

    // The authoring step run when the settings are validated.
    void OnValidate();
};

}  // namespace Zyvo::Interactions
