/*
 * While looking is on, casts a sphere along the head's view each frame and sends LOOKED_AT to the
 * registry objects it meets. Separately, it swaps headwear between its two models when the head's
 * snap zone takes or gives up a part. Awake ties the zone's two events to handlers that look for a
 * ZyvoHeadwear on the reported part, and OnDestroy unties them.
 */
#include "training/interactions/ZyvoPlayerHead.hpp"

#include <algorithm>

#include "engine/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "platform/vr/GrabReach.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

namespace {
// The event carries the part through an interface, so a cast to Component comes before the lookup.
// A null part, or one that is no Component, gives null, and the handlers then do nothing.
ZyvoHeadwear* HeadwearOf(const Training::ZyvoSnapZoneEventArgs& args) {
    auto* part = dynamic_cast<Engine::Component*>(args.Grabbable);
    return part ? part->GetComponent<ZyvoHeadwear>() : nullptr;
}
Platform::Vr::Grabber* GrabberOf(const Training::ZyvoSnapZoneEventArgs& args) {
    return dynamic_cast<Platform::Vr::Grabber*>(args.Grabber);
}
}  // namespace

void ZyvoPlayerHead::Awake() {
    // Without a zone only the headwear is lost; Update does not depend on it.
    ZyvoSnapzone* zone = _snapzone.Get();
    if (!zone) return;
    zone->SnappedEvent.Add(
        this, "PositionHeadWear",
        [this](Training::IZyvoSnapzone& sender, const Training::ZyvoSnapZoneEventArgs& args) {
            PositionHeadWear(sender, args);
        });
    zone->RemovedEvent.Add(
        this, "RemoveHeadWear",
        [this](Training::IZyvoSnapzone& sender, const Training::ZyvoSnapZoneEventArgs& args) {
            RemoveHeadWear(sender, args);
        });
}

void ZyvoPlayerHead::OnDestroy() {
    if (ZyvoSnapzone* zone = _snapzone.Get()) {
        // The handlers capture this, so they must be gone before the head is.
        zone->SnappedEvent.RemoveAll(this);
        zone->RemovedEvent.RemoveAll(this);
    }
}

void ZyvoPlayerHead::Update() {
    if (!_isLooking) return;
    const Engine::Transform& head = GetTransform();
    std::vector<Engine::RaycastHit> hits =
        Engine::Physics::SphereCastAll(head.Position(), _sphereCastWidth, head.Forward(), CastLength);
    // The walk below stops at the first solid hit, so it depends on nearest-first order; hits at
    // equal distance keep the order the cast gave them.
    std::stable_sort(hits.begin(), hits.end(), RaycastHitComparer{});
    // With a trigger at 2, a wall at 5 and a button at 7, the objects of the trigger and the wall
    // are told and the button is not.
    for (const Engine::RaycastHit& hit : hits) {
        Engine::Collider* collider = hit.collider.Get();
        if (!collider) continue;
        auto* target =
            Training::ZyvoExtensionMethods::GetComponentInParentsRecursively<Training::DocentraSDKObject>(
                *collider, true);
        // Sent once per collider hit and again each frame, so receivers must cope with repeats.
        if (target) target->SetValue("LOOKED_AT");
        // Solid geometry hides what lies behind it; trigger volumes are seen through.
        if (!collider->IsTrigger()) break;
    }
}

void ZyvoPlayerHead::PositionHeadWear(Training::IZyvoSnapzone&, const Training::ZyvoSnapZoneEventArgs& args) {
    if (ZyvoHeadwear* headwear = HeadwearOf(args)) headwear->PlaceOnHead(GrabberOf(args));
}

void ZyvoPlayerHead::RemoveHeadWear(Training::IZyvoSnapzone&, const Training::ZyvoSnapZoneEventArgs& args) {
    if (ZyvoHeadwear* headwear = HeadwearOf(args)) headwear->RemoveFromHead(GrabberOf(args));
}

void ZyvoHeadwear::PlaceOnHead(Platform::Vr::Grabber* grabber) {
    if (_normalModel) _normalModel->SetActive(false);
    if (_headModel) _headModel->SetActive(true);
    // With no hand, only the models are swapped.
    if (grabber) RemoveCollidersFromGrabber(*grabber, _normalColliders);
}

void ZyvoHeadwear::RemoveFromHead(Platform::Vr::Grabber* grabber) {
    if (_normalModel) _normalModel->SetActive(true);
    if (_headModel) _headModel->SetActive(false);
    // Mirrors PlaceOnHead: here the head model is the one being hidden.
    if (grabber) RemoveCollidersFromGrabber(*grabber, _headColliders);
}

void ZyvoHeadwear::RemoveCollidersFromGrabber(Platform::Vr::Grabber& grabber,
                                              const std::vector<Engine::Ref<Engine::Collider>>& colliders) {
    Platform::Vr::GrabReach* reach = grabber.GetGrabReach();
    if (!reach) return;
    for (const auto& collider : colliders) {
        if (collider) reach->RemoveCollider(*collider);
    }
}

}  // namespace Zyvo::Interactions
