/*
 * Lets grabbable parts snap into the hologram's pose and come out again. Trigger contacts track
 * the parts inside, and the release of a tracked part, or its mere entry when snapping is forced,
 * leads to Snap, which moves the part, makes it kinematic and records what it changes. A later
 * grab or ReleaseTargetFromSnap puts the recorded state back and reopens the zone. _canSnap gates
 * entry and release, while a list shared by the zones keeps a part from being snapped in two of
 * them. Activation, saving and loading work on this same state.
 */
#include "training/interactions/ZyvoHologramSnapZone.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Interactions {

using Engine::Collider;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::Transform;
using Platform::Vr::Grabber;

namespace {

// The tags tell the zone's two subscriptions on a part apart, so one can be removed while the
// other stays.
constexpr const char* ReleaseTag = "SnapTargetToZone";
constexpr const char* GrabTag = "OnGrabAfterSnap";

}  // namespace

ZyvoHologramSnapZone::~ZyvoHologramSnapZone() = default;

// Zones enter the list in Awake and leave it in OnDestroy. An entry can be null in between, so
// readers test it before use.
std::vector<Ref<ZyvoHologramSnapZone>>& ZyvoHologramSnapZone::HOLOGRAMSNAPZONES() {
    static std::vector<Ref<ZyvoHologramSnapZone>> zones;
    return zones;
}

// While a part is snapped the call is dropped, not kept for later.
void ZyvoHologramSnapZone::SetTarget(ZyvoGrabbable* target) {
    if (_snappedObject) return;
    _target = target;
}

bool ZyvoHologramSnapZone::TargetContainedInSnapzone(const ZyvoGrabbable* target) {
    // An empty zone's _snappedObject is null too, so without this check a null target would count
    // as snapped.
    if (!target) return false;
    const auto& zones = HOLOGRAMSNAPZONES();
    return std::any_of(zones.begin(), zones.end(), [&](const Ref<ZyvoHologramSnapZone>& zone) {
        return zone && zone->_snappedObject == target;
    });
}

// List order is the priority: with targets A, B and C and A held by some zone, B is returned. The
// result is null when no target is set or free.
ZyvoGrabbable* ZyvoHologramSnapZone::GetFirstAvailableTarget() const {
    if (_targetType == TargetType::Multiple) {
        for (const Ref<ZyvoGrabbable>& target : _targets) {
            if (target && !TargetContainedInSnapzone(target.Get())) return target.Get();
        }
        return nullptr;
    }
    return TargetContainedInSnapzone(_target.Get()) ? nullptr : _target.Get();
}

// A single target is accepted even while a zone holds it, and Snap then refuses it. In Multiple
// mode a held part is already turned away here.
bool ZyvoHologramSnapZone::Accepts(const ZyvoGrabbable& part) const {
    if (_targetType == TargetType::Single) return _target == &part;
    bool listed = std::any_of(_targets.begin(), _targets.end(), [&](const auto& t) { return t == &part; });
    return listed && !TargetContainedInSnapzone(&part);
}

// The pointer leads into _partsInZone and is good only until that vector changes, so it must not
// be kept across an event or a snap.
ZyvoHologramSnapZone::TrackedPart* ZyvoHologramSnapZone::Tracked(const ZyvoGrabbable& part) {
    auto found = std::find_if(_partsInZone.begin(), _partsInZone.end(),
                              [&](const TrackedPart& tracked) { return tracked.part == &part; });
    return found == _partsInZone.end() ? nullptr : &*found;
}

void ZyvoHologramSnapZone::ShowHologram(bool show) {
    if (Transform* root = _cloneTransform.Get()) root->GetSceneObject().SetActive(show);
}

void ZyvoHologramSnapZone::RaiseEvent(const SnapZoneEvent& event, ZyvoGrabbable& part, Grabber* grabber) {
    event.Raise(*this, ZyvoSnapZoneEventArgs{&part, grabber});
}

void ZyvoHologramSnapZone::Awake() {
    DocentraSDKObject::Awake();
    HOLOGRAMSNAPZONES().emplace_back(this);
    // This only hides: a zone that can snap from the start keeps the visibility set in the scene.
    if (!_snapableOnStart) ShowHologram(false);
    bool unassigned = _targetType == TargetType::Single ? !_target : _targets.empty();
    const std::string& name = GetSceneObject().Name();
    // The switch silences this message alone; null entries in the target list are still reported
    // below.
    if (unassigned && !_disableUnassignedTargetWarning) {
        Engine::Console::LogError("Snapzone on SceneObject '" + name + "' has no Target(s) defined on Awake!",
                                  &GetSceneObject());
    }
    if (_targetType == TargetType::Multiple &&
        std::any_of(_targets.begin(), _targets.end(), [](const Ref<ZyvoGrabbable>& t) { return !t; })) {
        Engine::Console::LogError(
            "Snapzone on SceneObject '" + name + "' has null among its Target(s) defined on Awake!",
            &GetSceneObject());
    }
    // A hand finds a part by touching its colliders: without them a grabbable snapped part is out of reach.
    if (_disableCollidersOnSnap && _isGrabbableWhenSnapped) {
        Engine::Console::LogWarning(
            "Snapzone on SceneObject '" + name +
                "' disables the colliders of a snapped part that stays grabbable: no hand "
                "can reach the part to take it out again.",
            &GetSceneObject());
    }
}

void ZyvoHologramSnapZone::Start() {
    // Snapping on start takes precedence over merely being open. Two zones that both list A and B
    // share them out: the first to start takes A, the second finds A held and takes B.
    if (_snapOnStart) {
        ZyvoGrabbable* first = GetFirstAvailableTarget();
        if (!first) {
            Engine::Console::LogError("Snapzone on SceneObject '" + GetSceneObject().Name() +
                                          "' has no available target to snap on start.",
                                      &GetSceneObject());
            return;
        }
        ForceSnapObjectToZone(first);
    } else if (_snapableOnStart) {
        _canSnap = true;
    }
}

void ZyvoHologramSnapZone::OnDestroy() {
    DocentraSDKObject::OnDestroy();
    // No part may call back into a zone that is gone.
    for (const Ref<ZyvoGrabbable>& target : _targets) {
        if (target) Unsubscribe(*target);
    }
    if (_target) Unsubscribe(*_target);
    // A tracked part need not be a target any more, since SetTarget can replace the target while
    // the old one is still inside.
    for (const TrackedPart& tracked : _partsInZone) {
        if (tracked.part) Unsubscribe(*tracked.part);
    }
    if (_snappedObject) Unsubscribe(*_snappedObject);
    std::erase_if(HOLOGRAMSNAPZONES(),
                  [this](const Ref<ZyvoHologramSnapZone>& zone) { return !zone || zone == this; });
}

// Removes this zone's handlers under either tag; those that other zones have on the same part
// stay.
void ZyvoHologramSnapZone::Unsubscribe(ZyvoGrabbable& part) {
    part.OnObjectRelease.RemoveAll(this);
    part.OnObjectGrab.RemoveAll(this);
}

// A part enters once, with its first collider, and later ones only join its list. A part with
// three colliders inside raises EnteredTriggerEvent once and counts as gone after the third has
// left. The search goes up the parents because a collider may sit on a child of the grabbable.
void ZyvoHologramSnapZone::OnTriggerEnter(Collider& other) {
    if (!_canSnap) return;
    for (ZyvoGrabbable* part : other.GetSceneObject().GetComponentsInParent<ZyvoGrabbable>(true)) {
        if (!Accepts(*part)) continue;
        TrackedPart* tracked = Tracked(*part);
        if (!tracked) {
            // Stored before the event and the snap, so code they run already finds the part
            // tracked.
            _partsInZone.push_back(TrackedPart{part, {}});
            RaiseEvent(EnteredTriggerEvent, *part, part->GetPrimaryGrabber());
            if (_forceSnapOnTriggerEnter) {
                ForceSnapObjectToZone(part);
            } else {
                // Without a forced snap the part stays in the hand, and snapping waits for its
                // release. The handler goes when the part leaves, when it snaps or when tracking
                // stops.
                part->OnObjectRelease.Add(
                    this, ReleaseTag, ZyvoGrabbable::Handler([this](Grabber* hand, ZyvoGrabbable& released) {
                        SnapTargetToZone(hand, released);
                    }));
            }
            // Fetched only now, because handlers of the event may have changed the vector. If one
            // of them deactivated the zone, the part is no longer tracked and its collider must
            // not be recorded.
            tracked = Tracked(*part);
            if (!tracked) continue;
        }
        if (std::find(tracked->colliders.begin(), tracked->colliders.end(), &other) ==
            tracked->colliders.end()) {
            tracked->colliders.emplace_back(&other);
        }
        if (std::find(_collidersInZone.begin(), _collidersInZone.end(), &other) == _collidersInZone.end()) {
            _collidersInZone.emplace_back(&other);
        }
    }
}

void ZyvoHologramSnapZone::OnTriggerExit(Collider& other) {
    // A part this zone holds counts too: its colliders must leave the list for it to be new when it returns.
    for (ZyvoGrabbable* part : other.GetSceneObject().GetComponentsInParent<ZyvoGrabbable>(true)) {
        TrackedPart* tracked = Tracked(*part);
        if (!tracked) continue;
        std::erase(tracked->colliders, &other);
        // A collider destroyed inside the zone would otherwise keep the list from emptying, and
        // the part would stay tracked.
        std::erase_if(tracked->colliders, [](const Ref<Collider>& c) { return !c; });
        if (!tracked->colliders.empty()) continue;
        part->OnObjectRelease.Remove(this, ReleaseTag);
        // This ends the life of the entry that tracked points to, so from here on only part may be
        // used. The event follows the removal, and its handlers find the part already forgotten.
        std::erase_if(_partsInZone, [&](const TrackedPart& t) { return t.part == part; });
        RaiseEvent(ExitedTriggerEvent, *part, part->GetPrimaryGrabber());
    }
    // Nested grabbables can share a collider while each is tracked on its own. It leaves the
    // common list only when no tracked part counts it any more.
    bool stillInside = std::any_of(_partsInZone.begin(), _partsInZone.end(), [&](const TrackedPart& t) {
        return std::find(t.colliders.begin(), t.colliders.end(), &other) != t.colliders.end();
    });
    if (!stillInside) std::erase(_collidersInZone, &other);
}

// Forgets the parts inside without raising ExitedTriggerEvent; one that is still there becomes new
// with its next trigger enter. The grab handler of a snapped part is left alone, so that part can
// still be taken out.
void ZyvoHologramSnapZone::StopTracking() {
    for (const TrackedPart& tracked : _partsInZone) {
        if (tracked.part) tracked.part->OnObjectRelease.Remove(this, ReleaseTag);
    }
    _partsInZone.clear();
    _collidersInZone.clear();
}

void ZyvoHologramSnapZone::ResetCollidersInZone() { StopTracking(); }

// Does not ask _canSnap, so it can also fill a closed zone; the check in Snap for parts already
// held still applies.
void ZyvoHologramSnapZone::ForceSnapObjectToZone(ZyvoGrabbable* grabbable) {
    if (!grabbable) return;
    // Read before the drop, which ends the hold, so that SnappedEvent can still name the hand.
    Grabber* hand = grabbable->GetPrimaryGrabber();
    if (hand) {
        grabbable->DropItem(hand, true, true);
        _previousGrabber = hand;
    }
    Snap(hand, *grabbable);
}

void ZyvoHologramSnapZone::SnapTargetToZone(Grabber* grabber, ZyvoGrabbable& grabbable) {
    // A release that reaches a closed zone (snapped, deactivated) must not move the part into it.
    if (!_canSnap) return;
    Snap(grabber, grabbable);
}

void ZyvoHologramSnapZone::SetGrabbing(ZyvoGrabbable& part, bool enabled) {
    part.SetEnabled(enabled);
    if (Platform::Vr::Grabbable* secondary = part.secondaryGrabbable.Get()) secondary->SetEnabled(enabled);
}

// Adds without looking for an earlier handler, so a caller that may already have one must remove
// GrabTag first.
void ZyvoHologramSnapZone::SubscribeGrabAfterSnap(ZyvoGrabbable& part) {
    part.OnObjectGrab.Add(this, GrabTag,
                          ZyvoGrabbable::Handler([this](Grabber* hand, ZyvoGrabbable& grabbed) {
                              OnGrabAfterSnap(hand, grabbed);
                          }));
}

void ZyvoHologramSnapZone::Snap(Grabber* grabber, ZyvoGrabbable& part) {
    // Covers the zones in the list, this one included, so snapping the same part twice changes
    // nothing the second time.
    if (TargetContainedInSnapzone(&part)) {
        Engine::Console::LogWarning("Snapping skipped, a snapzone has grabbable snapped", this);
        return;
    }
    _snappedObject = &part;
    Transform& moved = part.GetTransform();
    // Recorded for each snap, because _parentToClone can change while the part is held, and
    // removal must not restore a parent that was never noted.
    _previousParentRecorded = _parentToClone;
    if (_parentToClone) {
        _previousParent = moved.Parent();
        moved.SetParent(&GetTransform(), true);
    }
    // The pose is set in world space after the change of parent, so it comes out the same with or
    // without _parentToClone.
    if (Transform* pose = _cloneTransform.Get()) {
        moved.SetPositionAndRotation(pose->Position(), pose->Rotation());
        if (_inheritCloneScale) moved.SetLocalScale(pose->LocalScale());
    }
    Rigidbody* body = part.RigidBody();
    if (!body) return;
    // Must be read before the next two lines overwrite both sources. A forced snap uses the state
    // the part takes after a drop instead of the body's present one: with a drop state of false,
    // the part is non-kinematic again once removed.
    _wasKinematic = _forceSnapOnTriggerEnter ? part.IsKinematicOnDrop() : body->IsKinematic();
    body->SetIsKinematic(true);
    // The drop state has to match, or a drop while the part is snapped would make the body
    // non-kinematic again.
    part.SetIsKinematicOnDrop(true);
    // Either the next grab takes the part out through the handler, or grabbing is off until
    // ReleaseTargetFromSnap or SetIsGrabbableWhenSnapped turns it on.
    if (_isGrabbableWhenSnapped) {
        SubscribeGrabAfterSnap(part);
    } else {
        SetGrabbing(part, false);
    }
    ShowHologram(false);
    // Closed before any event is raised, so a release that arrives from a handler stops at the
    // guard in SnapTargetToZone.
    _canSnap = false;
    _isSnapped = true;
    part.OnObjectRelease.Remove(this, ReleaseTag);
    if (_setCollidersToTriggers) {
        _colliderWasTriggerDictionary.clear();
        for (Collider* collider : part.GetComponentsInChildren<Collider>()) {
            // The old flag is noted before it is overwritten. Colliders with flags true and false
            // get exactly these back, where clearing both would turn a real trigger solid.
            _colliderWasTriggerDictionary.emplace_back(collider, collider->IsTrigger());
            collider->SetIsTrigger(true);
        }
    }
    if (_disableCollidersOnSnap) {
        _disabledColliderList.clear();
        for (Collider* collider : part.GetComponentsInChildren<Collider>()) {
            collider->SetEnabled(false);
            _disabledColliderList.emplace_back(collider);
        }
    }
    // Value and snapped mark are set ahead of the event, so its handlers see the finished state.
    SetValue("SNAPPED");
    part.SetIsSnappedInSnapzoneOrJoint(true);
    RaiseEvent(SnappedEvent, part, grabber);
    if (_targetType != TargetType::Multiple) return;
    // Null links count as snapped and an empty list as complete, so a Multiple zone without links
    // reports its group on each snap. With A and B linked to each other, A snaps first, finds B
    // open and stays silent; B then finds A snapped and reports the group.
    bool groupComplete =
        std::all_of(_linkedSnapZones.begin(), _linkedSnapZones.end(),
                    [](const Ref<ZyvoHologramSnapZone>& zone) { return !zone || zone->_isSnapped; });
    if (groupComplete) {
        SetValue("GROUPSNAPPED");
        RaiseEvent(GroupSnappedEvent, part, grabber);
    }
}

void ZyvoHologramSnapZone::RestoreTriggerFlags() {
    if (!_setCollidersToTriggers) return;
    for (const auto& [collider, wasTrigger] : _colliderWasTriggerDictionary) {
        if (collider) collider->SetIsTrigger(wasTrigger);
    }
    _colliderWasTriggerDictionary.clear();
}

// Does not ask _disableCollidersOnSnap, so colliders listed under an earlier setting or by a load
// are switched on too. Clearing the list makes a second call do nothing.
void ZyvoHologramSnapZone::EnableDisabledColliders() {
    for (const Ref<Collider>& collider : _disabledColliderList) {
        if (collider) collider->SetEnabled(true);
    }
    _disabledColliderList.clear();
}

// Runs from the part's own grab event and undoes Snap. Flags and colliders come back first, then
// parent and body state, and the zone is open again by the time RemovedEvent is raised.
void ZyvoHologramSnapZone::OnGrabAfterSnap(Grabber* grabber, ZyvoGrabbable& grabbable) {
    ZyvoGrabbable* part = _snappedObject.Get();
    if (!part) part = &grabbable;
    RestoreTriggerFlags();
    // A part left without colliders would fall through the floor and never meet a zone again.
    EnableDisabledColliders();
    // Gives the grabbable its parent from before the snap, so that the zone does not stand as its
    // original parent.
    if (_previousParentRecorded) grabbable.SetOriginalParent(_previousParent.Get());
    if (_parentToClone && _previousParentRecorded)
        part->GetTransform().SetParent(_previousParent.Get(), true);
    if (Rigidbody* body = part->RigidBody()) body->SetIsKinematic(_wasKinematic);
    // The drop state was overwritten by Snap as well; left at true, the part would hang in the air
    // after its next drop.
    part->SetIsKinematicOnDrop(_wasKinematic);
    if (!_hideCloneWhenUnsnapped) ShowHologram(true);
    _canSnap = true;
    _isSnapped = false;
    part->OnObjectGrab.Remove(this, GrabTag);
    // The part still counts as held during this event, because _snappedObject is cleared after it.
    // A handler that tries to snap the part into another zone is therefore refused by the check in
    // Snap.
    RaiseEvent(RemovedEvent, *part, grabber);
    part->SetIsSnappedInSnapzoneOrJoint(false);
    _snappedObject.Reset();
    SetValue("UNSNAPPED");
}

// The way out without a hand, so RemovedEvent carries null. An empty zone ignores the call.
void ZyvoHologramSnapZone::ReleaseTargetFromSnap() {
    ZyvoGrabbable* part = _snappedObject.Get();
    if (!part) return;
    RestoreTriggerFlags();
    EnableDisabledColliders();
    if (_parentToClone && _previousParentRecorded)
        part->GetTransform().SetParent(_previousParent.Get(), true);
    // Needed for a part that was snapped as not grabbable; no hand could take it afterwards
    // otherwise.
    SetGrabbing(*part, true);
    if (Rigidbody* body = part->RigidBody()) body->SetIsKinematic(_wasKinematic);
    // As after a grab-out: the part falls (or not) after its next drop as it did before the snap.
    part->SetIsKinematicOnDrop(_wasKinematic);
    if (!_hideCloneWhenUnsnapped) ShowHologram(true);
    _canSnap = true;
    _isSnapped = false;
    part->SetIsSnappedInSnapzoneOrJoint(false);
    part->OnObjectGrab.Remove(this, GrabTag);
    RaiseEvent(RemovedEvent, *part, nullptr);
    _snappedObject.Reset();
    SetValue("UNSNAPPED");
}

// With no part snapped the value is only stored and takes effect at the next snap; a held part is
// switched over at once.
void ZyvoHologramSnapZone::SetIsGrabbableWhenSnapped(bool value) {
    _isGrabbableWhenSnapped = value;
    ZyvoGrabbable* part = _snappedObject.Get();
    if (!part) return;
    if (!value) {
        SetGrabbing(*part, false);
        part->OnObjectGrab.Remove(this, GrabTag);
    } else {
        SetGrabbing(*part, true);
        // Removing first keeps a single handler when true is set twice in a row. With two, one
        // grab would run the removal twice.
        part->OnObjectGrab.Remove(this, GrabTag);
        SubscribeGrabAfterSnap(*part);
        EnableDisabledColliders();
    }
}

void ZyvoHologramSnapZone::Activate() {
    DocentraSDKObject::Activate();
    // A filled zone stops here, since the lines below would reopen it and show the hologram over
    // the snapped part.
    if (_isSnapped) return;
    _canSnap = true;
    ShowHologram(true);
    // With feedback on, the hologram keeps its look; with it off, only the renderers are switched
    // off.
    if (Training::DocentraConfiguration::ShowFeedback) return;
    Transform* root = _cloneTransform.Get();
    if (!root) return;
    // The hologram's triggers work on while its look is hidden. A renderer keeps the state it had when it was
    // first hidden, so a second activation cannot record the hidden state as the one to restore.
    for (Engine::Renderer* renderer :
         root->GetSceneObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        bool recorded = std::any_of(_rendererWasActiveDictionary.begin(), _rendererWasActiveDictionary.end(),
                                    [&](const auto& entry) { return entry.first == renderer; });
        if (!recorded) _rendererWasActiveDictionary.emplace_back(renderer, renderer->Enabled());
        renderer->SetEnabled(false);
    }
}

// Closes the zone to new parts but keeps a snapped one, which can still be grabbed out or
// released.
void ZyvoHologramSnapZone::Deactivate() {
    DocentraSDKObject::Deactivate();
    ShowHologram(false);
    _canSnap = false;
    StopTracking();
    if (Training::DocentraConfiguration::ShowFeedback) return;
    for (const auto& [renderer, wasEnabled] : _rendererWasActiveDictionary) {
        if (renderer) renderer->SetEnabled(wasEnabled);
    }
    // Emptied after the restore, so the next activation records the states as they are then.
    _rendererWasActiveDictionary.clear();
}

std::shared_ptr<Training::ZyvoComponentSaveData> ZyvoHologramSnapZone::SaveComponentData(
    Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
    std::shared_ptr<Training::ZyvoComponentSaveData> derived) {
    // A derived class can hand in its own record to be filled. Null or a record of another type is
    // replaced by a new one.
    auto record = std::dynamic_pointer_cast<Training::ZyvoHologramSnapzoneSaveData>(derived);
    if (!record) record = std::make_shared<Training::ZyvoHologramSnapzoneSaveData>();
    DocentraSDKObject::SaveComponentData(structure, parent, record);
    record->_IsActive = Active();
    record->_SnapOnStart = _snapOnStart;
    record->_SnapableOnStart = _snapableOnStart;
    record->_IsGrabbableWhenSnapped = _isGrabbableWhenSnapped;
    record->_HideCloneWhenUnsnapped = _hideCloneWhenUnsnapped;
    record->_InheritCloneScale = _inheritCloneScale;
    record->_ParentToClone = _parentToClone;
    record->_DisableCollidersOnSnap = _disableCollidersOnSnap;
    // A record that was handed in may already hold entries, which would otherwise be saved along
    // with the current ones.
    record->_disabledCollidersIDList.clear();
    for (const Ref<Collider>& collider : _disabledColliderList) {
        // A collider without an ID in the structure could not be found again on load, so it is
        // reported and left out while the others are saved.
        if (!collider || !structure.HasComponent(collider.Get())) {
            Engine::Console::LogError("A disabled collider of ZyvoHologramSnapZone on " +
                                          GetSceneObject().Name() +
                                          " is not part of the saved scene. Skipping...",
                                      this);
            continue;
        }
        record->_disabledCollidersIDList.emplace_back(structure.GetIDByComponent(*collider));
    }
    record->_SetCollidersToTriggers = _setCollidersToTriggers;
    record->_ForceSnapOnTriggerEnter = _forceSnapOnTriggerEnter;
    record->_WasKinematic = _wasKinematic;
    record->_CanSnap = _canSnap;
    record->_IsSnapped = _isSnapped;
    return record;
}

void ZyvoHologramSnapZone::LoadComponentData(const Training::ZyvoComponentSaveData& saved,
                                             Training::ActivityPartSaveData& parent,
                                             Training::ObjectReferenceStructure& structure) {
    const auto* record = dynamic_cast<const Training::ZyvoHologramSnapzoneSaveData*>(&saved);
    if (!record) {
        Engine::Console::LogError("ZyvoHologramSnapZone on " + GetSceneObject().Name() +
                                      " cannot load a record of type " + std::string(saved.ClassName()) +
                                      "; it takes ZyvoHologramSnapzoneSaveData only.",
                                  this);
        return;
    }
    DocentraSDKObject::LoadComponentData(saved, parent, structure);
    // Comes before the fields because Activate and Deactivate set _canSnap themselves. In the
    // other order, a zone saved as active but closed would come back open.
    if (Active() && !record->_IsActive) {
        Deactivate();
    } else if (!Active() && record->_IsActive) {
        Activate();
    }
    _snapOnStart = record->_SnapOnStart;
    _snapableOnStart = record->_SnapableOnStart;
    _isGrabbableWhenSnapped = record->_IsGrabbableWhenSnapped;
    _hideCloneWhenUnsnapped = record->_HideCloneWhenUnsnapped;
    _inheritCloneScale = record->_InheritCloneScale;
    _parentToClone = record->_ParentToClone;
    _disableCollidersOnSnap = record->_DisableCollidersOnSnap;
    _disabledColliderList.clear();
    for (const std::optional<std::string>& id : record->_disabledCollidersIDList) {
        // A missing ID, an unknown ID and the ID of a component that is no collider all end as
        // null here. The entry is then reported and skipped, and the load goes on.
        Collider* collider = nullptr;
        try {
            if (id) collider = dynamic_cast<Collider*>(structure.GetComponentByID(*id));
        } catch (const KeyNotFoundException&) {
            collider = nullptr;
        }
        if (!collider) {
            Engine::Console::LogError("Trying to restore disabled colliders of ZyvoHologramSnapZone on " +
                                          GetSceneObject().Name() +
                                          " but one of the colliders is null. Skipping...",
                                      this);
            continue;
        }
        _disabledColliderList.emplace_back(collider);
    }
    _setCollidersToTriggers = record->_SetCollidersToTriggers;
    _forceSnapOnTriggerEnter = record->_ForceSnapOnTriggerEnter;
    _wasKinematic = record->_WasKinematic;
    _canSnap = record->_CanSnap;
    // _isSnapped is not copied from the record. The snap is carried out again instead, which sets
    // it together with the held part, its handlers and its pose.
    if (!record->_IsSnapped) return;
    // The fields read here do not name the snapped part, so the first free target in list order is
    // taken.
    ZyvoGrabbable* first = GetFirstAvailableTarget();
    if (!first) {
        Engine::Console::LogError(
            "ZyvoHologramSnapZone on " + GetSceneObject().Name() +
                " was saved snapped, but none of its targets is available to snap again.",
            this);
        return;
    }
    ForceSnapObjectToZone(first);
    // The body restored beside the zone is the snapped one; the state from before the first snap is the saved
    // one.
    _wasKinematic = record->_WasKinematic;
}

// Touches only a body on the zone's own object, which then neither falls nor gets pushed; without
// one nothing happens.
void ZyvoHologramSnapZone::Reset() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        Engine::Console::Log("Rigidbody component of " + GetSceneObject().Name() + " was set to kinemtic",
                             this);
    }
}

// Fills the list once for each time _autoFill is set, since the flag clears itself. Without the
// flag or a parent, the existing list stays untouched.
void ZyvoIgnoreColliders::OnValidate() {
    if (!_parent) _parent = GetTransform().Parent();
    Transform* parent = _parent.Get();
    if (!parent || !_autoFill) return;
    collidersToIgnore.clear();
    _autoFill = false;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        Transform& child = parent->GetChild(i);
        if (&child == &GetTransform()) continue;
        // Looks at the sibling's own object only and takes one collider from it: a sibling with
        // two colliders adds one entry, and colliders on its children add none.
        if (Collider* collider = child.GetSceneObject().GetComponent<Collider>())
            collidersToIgnore.emplace_back(collider);
    }
}

}  // namespace Zyvo::Interactions
