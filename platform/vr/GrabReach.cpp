/*
 * Turns trigger enter and exit events into two lists of collider and grabbable pairs: those in
 * reach, and those whose grabbable could be grabbed on entry. A grabbable with several colliders
 * has an entry for each, so it hears of the hand with its first valid entry and again when the
 * last one leaves. References can die between events, so the lists are pruned before they are read
 * out.
 */
#include "platform/vr/GrabReach.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Platform::Vr {

using Engine::Collider;

namespace {
bool Has(const std::vector<GrabReach::Entry>& list, const Grabbable& grabbable) {
    return std::any_of(list.begin(), list.end(),
                       [&](const GrabReach::Entry& e) { return e.grabbable.Get() == &grabbable; });
}
}  // namespace

GrabReach::~GrabReach() = default;

Grabber* GrabReach::GetGrabber() const { return GetComponentInParent<Grabber>(); }

void GrabReach::Prune() {
    // A pair needs both ends alive; what survives can be dereferenced without a null test, as
    // ClosestGrabbable does.
    auto dead = [](const Entry& e) { return !e.collider.Get() || !e.grabbable.Get(); };
    std::erase_if(_nearby, dead);
    std::erase_if(_valid, dead);
}

const std::vector<GrabReach::Entry>& GrabReach::NearbyGrabbables() {
    Prune();
    return _nearby;
}

const std::vector<GrabReach::Entry>& GrabReach::ValidGrabbables() {
    Prune();
    return _valid;
}

void GrabReach::AddNearbyGrabbable(Collider& collider, Grabbable& grabbable) {
    Prune();
    for (const Entry& e : _nearby) {
        if (e.collider.Get() == &collider && e.grabbable.Get() == &grabbable) return;
    }
    _nearby.push_back({&collider, &grabbable});
    if (!grabbable.IsGrabbable()) return;
    // Tested before the push, because afterwards the new entry itself would be found.
    bool first = !Has(_valid, grabbable);
    _valid.push_back({&collider, &grabbable});
    Grabber* grabber = GetGrabber();
    if (first && grabber) grabbable.AddValidGrabber(*grabber);
}

void GrabReach::RemoveNearbyGrabbable(Collider& collider, Grabbable& grabbable) {
    auto match = [&](const Entry& e) {
        return e.collider.Get() == &collider && e.grabbable.Get() == &grabbable;
    };
    std::erase_if(_nearby, match);
    // Read before the erase. With two valid colliders in reach, the first exit leaves one entry
    // and stays silent; the second tells the grabbable.
    bool wasValid = std::any_of(_valid.begin(), _valid.end(), match);
    std::erase_if(_valid, match);
    Prune();
    Grabber* grabber = GetGrabber();
    if (wasValid && grabber && !Has(_valid, grabbable)) grabbable.RemoveValidGrabber(*grabber);
}

void GrabReach::RemoveCollider(const Collider& collider) {
    auto match = [&](const Entry& e) { return e.collider.Get() == &collider; };
    std::erase_if(_nearby, match);
    std::erase_if(_valid, match);
}

Grabbable* GrabReach::ClosestGrabbable() {
    Prune();
    Grabbable* best = nullptr;
    float bestDistance = 0;
    Engine::Vector3 hand = GetTransform().Position();
    if (Grabber* grabber = GetGrabber()) hand = grabber->GetTransform().Position();
    // Walks the nearby list, not the valid one, so an object that became free after it entered
    // still counts. On equal distances the earlier entry wins.
    for (const Entry& e : _nearby) {
        Grabbable* g = e.grabbable.Get();
        if (!g->IsGrabbable()) continue;
        float distance = (g->GetTransform().Position() - hand).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = g;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {
Grabbable* GrabbableOf(Collider& collider) {
    // A grabbable on the collider's own object wins over a marker. A marker whose parent is gone
    // gives null, which both trigger handlers ignore.
    if (Grabbable* own = collider.GetComponent<Grabbable>()) return own;
    if (auto* child = collider.GetComponent<GrabbableChild>()) return child->parentGrabbable.Get();
    return nullptr;
}
}  // namespace

void GrabReach::OnTriggerEnter(Collider& other) {
    if (Grabbable* grabbable = GrabbableOf(other)) AddNearbyGrabbable(other, *grabbable);
}

void GrabReach::OnTriggerExit(Collider& other) {
    if (Grabbable* grabbable = GrabbableOf(other)) RemoveNearbyGrabbable(other, *grabbable);
}

}  // namespace Zyvo::Platform::Vr
