/*
 * Tracks which colliders of the listed target parts are inside the trigger, and snaps a part onto
 * _snapTransform when it is released there, or on entry when the zone forces it. A part's first
 * collider opens an entry and its last one to leave closes it. A snap saves the part's parent and
 * physics flags, makes it kinematic and closes the zone to new entries. Grabbing the part restores
 * what was saved and reopens the zone, which then ignores entries for a short while.
 */
#include "training/interactions/ZyvoSnapzone.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Collider;
using Engine::Ref;
using Engine::Rigidbody;
using Platform::Vr::Grabber;
using Platform::Vr::GrabPhysics;

namespace {

// Together with this, a tag names one subscription on a part, so Add and Remove must use the same
// one.
constexpr const char* ReleaseTag = "SnapObjectToZone";
constexpr const char* GrabTag = "OnSnappedObjectGrabbed";

}  // namespace

ZyvoSnapzone::~ZyvoSnapzone() = default;

// The result points into the container, so don't keep it across an insertion or a call to Forget.
ZyvoSnapzone::Entry* ZyvoSnapzone::Find(const ZyvoGrabbable& part) {
    auto found = std::find_if(_collidersPerGrabbableDic.begin(), _collidersPerGrabbableDic.end(),
                              [&](const Entry& entry) { return entry.first == &part; });
    return found == _collidersPerGrabbableDic.end() ? nullptr : &*found;
}

// Also sweeps out entries whose part reference has become null.
void ZyvoSnapzone::Forget(const ZyvoGrabbable& part) {
    std::erase_if(_collidersPerGrabbableDic,
                  [&](const Entry& entry) { return entry.first == &part || !entry.first; });
}

void ZyvoSnapzone::OnTriggerEnter(Collider& other) {
    if (!_IsActive || _triggerSleep) return;
    auto* part = Training::ZyvoExtensionMethods::GetComponentInParentsRecursively<ZyvoGrabbable>(other, true);
    if (!part) return;
    // A part listed twice is handled twice; the second pass finds its entry.
    std::vector<Ref<ZyvoGrabbable>> targets = _targets;
    for (const Ref<ZyvoGrabbable>& target : targets) {
        if (target != part) continue;
        if (Entry* entry = Find(*part)) {
            if (std::find(entry->second.begin(), entry->second.end(), &other) == entry->second.end())
                entry->second.emplace_back(&other);
            continue;
        }
        // Only a new entry leads to a snap or a subscription. Colliders A then B of one part give
        // one entry {A, B} and one release handler.
        _collidersPerGrabbableDic.emplace_back(part, std::vector<Ref<Collider>>{&other});
        if (_forceSnapOnTriggerEnter) {
            ForceSnapObjectToZone(*part);
        } else {
            part->OnObjectRelease.Add(this, ReleaseTag,
                                      ZyvoGrabbable::Handler([this](Grabber* hand, ZyvoGrabbable& released) {
                                          SnapObjectToZone(hand, released);
                                      }));
        }
    }
}

// Runs even while the zone is closed or asleep, so colliders that leave then are not kept as being
// inside.
void ZyvoSnapzone::OnTriggerExit(Collider& other) {
    auto* part = Training::ZyvoExtensionMethods::GetComponentInParentsRecursively<ZyvoGrabbable>(other, true);
    if (!part) return;
    std::vector<Ref<ZyvoGrabbable>> targets = _targets;
    for (const Ref<ZyvoGrabbable>& target : targets) {
        if (target != part) continue;
        Entry* entry = Find(*part);
        if (!entry) continue;
        std::erase(entry->second, &other);
        // With {A, B} inside, A leaving keeps the release subscription; B leaving ends it.
        if (!entry->second.empty()) continue;
        part->OnObjectRelease.Remove(this, ReleaseTag);
        Forget(*part);
    }
}

void ZyvoSnapzone::ForceSnapObjectToZone(ZyvoGrabbable& grabbable) {
    // The hand is read before the drop, so that SnapObjectToZone can still report it. It is null
    // for a part nobody holds.
    Grabber* hand = grabbable.GetPrimaryGrabber();
    if (hand) grabbable.DropItem(hand, true, true);
    SnapObjectToZone(hand, grabbable);
}

void ZyvoSnapzone::SnapObjectToZone(Grabber* grabber, ZyvoGrabbable& grabbable) {
    // One part at a time: a second one would overwrite what the first needs to be restored.
    if (ZyvoGrabbable* held = CurrentSnappedObject()) {
        // Snapping the held part again is silently ignored; only a different part is worth a
        // warning.
        if (held != &grabbable) {
            Engine::Console::LogWarning(
                "Snapping " + grabbable.Name() + " skipped, " + Name() + " holds " + held->Name(), this);
        }
        return;
    }
    Engine::Transform& moved = grabbable.GetTransform();
    _previousParent = moved.Parent();
    moved.SetParent(_snapTransform.Get(), true);
    // The zero pose is relative to the new parent, so the parent has to be set first.
    moved.SetLocalPosition({});
    moved.SetLocalRotation(Engine::Quaternion::Identity());
    Rigidbody* body = grabbable.RigidBody();
    if (!body) return;
    // Both sources are read before the lines below overwrite them; read later, the kinematic flag
    // would always be saved as true.
    if (_forceSnapOnTriggerEnter) {
        _usedGravity = grabbable.UseGravityOnDrop();
        _wasKinematic = grabbable.IsKinematicOnDrop();
    } else {
        _usedGravity = body->UseGravity();
        _wasKinematic = body->IsKinematic();
    }
    body->SetIsKinematic(true);
    grabbable.SetIsKinematicOnDrop(true);
    if (!_isGrabbableWhenSnapped) {
        grabbable.grabPhysics = GrabPhysics::None;
        grabbable.SetEnabled(false);
        if (Platform::Vr::Grabbable* secondary = grabbable.secondaryGrabbable.Get()) {
            secondary->grabPhysics = GrabPhysics::None;
            secondary->SetEnabled(false);
        }
    }
    _IsActive = false;
    grabbable.OnObjectGrab.Add(this, GrabTag,
                               ZyvoGrabbable::Handler([this](Grabber* hand, ZyvoGrabbable& grabbed) {
                                   OnSnappedObjectGrabbed(hand, grabbed);
                               }));
    // Later releases must not snap the part again. Its entry stays until it is grabbed or its
    // colliders leave.
    grabbable.OnObjectRelease.Remove(this, ReleaseTag);
    _currentSnappedObject = &grabbable;
    SnappedEvent.Raise(*this, Training::ZyvoSnapZoneEventArgs{&grabbable, grabber});
}

void ZyvoSnapzone::OnSnappedObjectGrabbed(Grabber* grabber, ZyvoGrabbable& grabbable) {
    if (Rigidbody* body = grabbable.RigidBody()) {
        body->SetUseGravity(_usedGravity);
        body->SetIsKinematic(_wasKinematic);
    }
    // The two drop flags are opposites: a part that was not kinematic gets true here and false on
    // the next line.
    grabbable.forceDisableKinematicOnDrop = !_wasKinematic;
    grabbable.SetIsKinematicOnDrop(_wasKinematic);
    grabbable.SetUseGravityOnDrop(_usedGravity);
    grabbable.GetTransform().SetParent(_previousParent.Get(), true);
    grabbable.SetOriginalParent(nullptr);
    _IsActive = true;
    // An entry left behind would make the next OnTriggerEnter treat the part as known and skip the
    // release subscription that the snap removed.
    Forget(grabbable);
    StartCoroutine(OnRemoveTriggerSleep());
    grabbable.OnObjectGrab.Remove(this, GrabTag);
    // Cleared before the event, so its handlers find the zone free.
    _currentSnappedObject.Reset();
    RemovedEvent.Raise(*this, Training::ZyvoSnapZoneEventArgs{&grabbable, grabber});
}

// Keeps a part that is just being pulled out from being tracked again, or snapped straight back by
// a forcing zone, when one of its colliders enters during the wait.
Engine::Coroutine ZyvoSnapzone::OnRemoveTriggerSleep() {
    _triggerSleep = true;
    co_await Engine::WaitForSeconds(_onRemoveTriggerSleepTime);
    _triggerSleep = false;
}

// The handlers on the parts capture this zone, and the parts can outlive it. Both kinds go, since
// a part may be waiting for release or already snapped.
void ZyvoSnapzone::OnDestroy() {
    for (const Ref<ZyvoGrabbable>& target : _targets) {
        if (!target) continue;
        target->OnObjectRelease.RemoveAll(this);
        target->OnObjectGrab.RemoveAll(this);
    }
}

}  // namespace Zyvo::Interactions
