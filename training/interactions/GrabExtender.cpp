/*
 * Steers a trigger volume on the hand by pose and passes what it touches on to the hand's reach.
 * Update measures tilt and height, then switches and scales the collider, while the trigger
 * callbacks offer or withdraw single grabbables. The list of collider and grabbable pairs links
 * the two: entering adds a pair, leaving erases it, and RemoveGrabbables withdraws whatever is
 * still listed.
 */
#include "training/interactions/GrabExtender.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Interactions {

using Engine::Collider;
using Engine::Vector3;
using Platform::Vr::Grabbable;
using Platform::Vr::GrabbableChild;

namespace {

// The grabbable a collider stands for: its own, or the one its child marker names.
Grabbable* GrabbableOf(const Collider& collider) {
    if (auto* own = collider.GetComponent<Grabbable>()) return own;
    if (auto* marker = collider.GetComponent<GrabbableChild>()) return marker->parentGrabbable.Get();
    return nullptr;
}

float AngleFromStraightDown(Vector3 direction) {
    Vector3 down = Vector3::Down();
    float lengths = down.Magnitude() * direction.Magnitude();
    // A zero-length direction would divide by zero, so it counts as straight down. The clamp below
    // keeps a cosine rounded just above 1 from making acos return NaN. A horizontal direction has
    // a dot product of 0 and gives 90 degrees.
    if (lengths < 1e-15f) return 0;
    return std::acos(Engine::Mathf::Clamp(Vector3::Dot(down, direction) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

void GrabExtender::SwitchCollider(bool on) {
    if (Collider* collider = _collider.Get(); collider && collider->Enabled() != on) collider->SetEnabled(on);
}

void GrabExtender::Update() {
    Engine::Transform& self = GetTransform();
    float angle = AngleFromStraightDown(self.Forward());
    float floor = _playerController ? _playerController->GetTransform().Position().y : 0;
    float height = self.Position().y - floor;
    bool within = angle <= _maxAngle && height <= _maxFloorDistance;
    if (!_active && (angle <= _maxAngle || height <= _maxFloorDistance)) {
        _active = true;
        SwitchCollider(true);
    }
    if (_active) {
        if (!within) {
            _active = false;
            SwitchCollider(false);
            // Withdraws the offers at once instead of relying on exit callbacks from the collider
            // that was just switched off.
            RemoveGrabbables();
        } else {
            // Shrinks linearly with tilt: with _maxAngle 50, 0 degrees gives scale 1, 25 gives 0.5
            // and 50 gives 0.
            self.SetLocalScale((1 - angle / _maxAngle) * Vector3::One());
        }
    }
    if (within) {
        SwitchCollider(true);
        self.SetLocalScale((1 - angle / _maxAngle) * Vector3::One());
    } else {
        SwitchCollider(false);
    }
}

void GrabExtender::OnTriggerEnter(Collider& other) {
    Platform::Vr::GrabReach* reach = ParentGrabber.Get();
    if (!reach || other.GetSceneObject().Layer() == 2) return;
    Grabbable* grabbable = GrabbableOf(other);
    // Only what was offered is remembered, so that a withdrawal always names a grabbable.
    if (!grabbable) return;
    reach->AddNearbyGrabbable(other, *grabbable);
    _nearbyGrabbablesKVPList.emplace_back(&other, grabbable);
}

void GrabExtender::OnTriggerExit(Collider& other) {
    Grabbable* grabbable = GrabbableOf(other);
    if (!grabbable) return;
    if (Platform::Vr::GrabReach* reach = ParentGrabber.Get()) reach->RemoveNearbyGrabbable(other, *grabbable);
    // Matches collider and grabbable together, since a grabbable with two colliders can have two
    // entries and must lose just the one that left.
    auto offered =
        std::find_if(_nearbyGrabbablesKVPList.begin(), _nearbyGrabbablesKVPList.end(),
                     [&](const Offer& offer) { return offer.Key() == &other && offer.Value() == grabbable; });
    if (offered != _nearbyGrabbablesKVPList.end()) _nearbyGrabbablesKVPList.erase(offered);
}

void GrabExtender::RemoveGrabbables() {
    if (Platform::Vr::GrabReach* reach = ParentGrabber.Get()) {
        for (const Offer& offer : _nearbyGrabbablesKVPList) {
            if (offer.Key() && offer.Value()) reach->RemoveNearbyGrabbable(*offer.Key(), *offer.Value());
        }
    }
    // Cleared even without a reach, so old pairs are not withdrawn later from another one.
    _nearbyGrabbablesKVPList.clear();
}

}  // namespace Zyvo::Interactions
