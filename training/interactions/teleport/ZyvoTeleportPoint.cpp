/*
 * Implements teleport destinations that register themselves on start, highlight one at a time and
 * report a teleport onto themselves. A request goes to the teleporter first; once accepted, the
 * point hooks the teleporter's events, relays them through its own instance and static events, and
 * unhooks again. The registry holds raw pointers, so destruction has to remove the point from it
 * and from teleporters it still follows.
 */
#include "training/interactions/teleport/ZyvoTeleportPoint.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/physics/Physics.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

std::vector<ZyvoTeleportPoint*>& ZyvoTeleportPoint::Points() {
    static std::vector<ZyvoTeleportPoint*> points;
    return points;
}

void ZyvoTeleportPoint::Start() {
    Engine::Transform& own = GetTransform();
    if (_projectOnGround) {
        // The ray starts above the point so that a point sunk slightly into the floor still finds
        // it. With the default offset 0.3 and ray length 1, ground from 0.3 above to 0.7 below is
        // found; without a hit the point stays put.
        Vector3 origin = own.Position() + Vector3::Up() * _projectOnGroundElevationOffset;
        if (auto hit = Engine::Physics::Raycast(origin, Vector3::Down(), 1)) own.SetPosition(hit->point);
    }
    Points().push_back(this);
    _registered = true;
}

void ZyvoTeleportPoint::OnDestroy() {
    // The flag skips the search for a point destroyed before its Start ran.
    if (_registered) std::erase(Points(), this);
    _registered = false;
    for (const auto& teleporter : _followed) {
        if (teleporter) {
            // The handlers capture this point, so one left behind by an unfinished teleport would
            // later run on a destroyed object.
            teleporter->OnTeleport.RemoveAll(this);
            teleporter->AfterTeleport.RemoveAll(this);
        }
    }
    _followed.clear();
}

void ZyvoTeleportPoint::Tint(Engine::Color color) {
    Engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    Engine::MaterialPropertyBlock block;
    // Reads the current block first, so other properties set on the renderer survive the colour
    // change.
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    renderer->SetPropertyBlock(block);
}

void ZyvoTeleportPoint::Activate() {
    if (_active) return;
    // Has to come before the flag is set, since it also deactivates this point if registered.
    DeactivateAll();
    Tint(_activeColor);
    _active = true;
}

void ZyvoTeleportPoint::Deactivate() {
    Tint(_inactiveColor);
    _active = false;
}

void ZyvoTeleportPoint::DeactivateAll() {
    // Walks a copy, so a change to the registry during the loop cannot invalidate it.
    for (ZyvoTeleportPoint* point : std::vector<ZyvoTeleportPoint*>(Points())) point->Deactivate();
}

void ZyvoTeleportPoint::TeleportToPoint(ZyvoTeleporter& teleporter, bool useRotation,
                                        bool rectifyHeadsetRotation) {
    const Engine::Transform& own = GetTransform();
    Engine::Quaternion rotation = useRotation ? own.Rotation() : Engine::Quaternion::Identity();
    // A refused request must leave no handlers behind for an unrelated later teleport.
    if (teleporter.Teleport(own.Position(), rotation, rectifyHeadsetRotation)) {
        // Hooking after the request is early enough: the teleporter raises OnTeleport no sooner
        // than the end of the frame.
        OnBeforeTeleport(teleporter, own.Position());
    }
}

void ZyvoTeleportPoint::OnBeforeTeleport(ZyvoTeleporter& teleporter, Vector3 teleportDestination) {
    OnPlayerTeleportingToPoint.Raise(*this, teleporter, teleportDestination);
    OnBeforePlayerTeleportingToPoint.Raise(*this, teleporter, teleportDestination);
    teleporter.OnTeleport.Add(this, "OnTeleport",
                              [this](Platform::Vr::PlayerController* player, ZyvoTeleporter& t, Vector3 d) {
                                  OnTeleport(player, t, d);
                              });
    teleporter.AfterTeleport.Add(this, "OnAfterTeleport",
                                 [this](Platform::Vr::PlayerController* player, ZyvoTeleporter& t,
                                        Vector3 d) { OnAfterTeleport(player, t, d); });
    std::erase_if(_followed, [](const auto& entry) { return !entry; });
    // Keeps one entry per teleporter, so repeated teleports do not grow the list.
    if (std::none_of(_followed.begin(), _followed.end(),
                     [&](const auto& entry) { return entry.Get() == &teleporter; })) {
        _followed.emplace_back(&teleporter);
    }
}

void ZyvoTeleportPoint::OnTeleport(Platform::Vr::PlayerController*, ZyvoTeleporter& teleporter,
                                   Vector3 playerDestination) {
    OnPlayerTeleportedOnPoint.Raise(*this, teleporter, playerDestination);
    OnPlayerTeleportedToPoint.Raise(*this, teleporter, playerDestination);
    // One-shot: without this, the next teleport to anywhere else would be reported as a landing
    // here.
    teleporter.OnTeleport.Remove(this, "OnTeleport");
}

void ZyvoTeleportPoint::OnAfterTeleport(Platform::Vr::PlayerController*, ZyvoTeleporter& teleporter,
                                        Vector3 playerDestination) {
    OnAfterPlayerTeleportedOnPoint.Raise(*this, teleporter, playerDestination);
    OnAfterPlayerTeleportedToPoint.Raise(*this, teleporter, playerDestination);
    teleporter.AfterTeleport.Remove(this, "OnAfterTeleport");
}

ZyvoTeleportPoint* ZyvoTeleportPoint::GetClosestTeleportPoint(Vector3 pos) {
    ZyvoTeleportPoint* closest = nullptr;
    float best = 0;
    for (ZyvoTeleportPoint* point : Points()) {
        if (!point->Enabled() || !point->GetSceneObject().ActiveInHierarchy()) continue;
        float distance = Vector3::Distance(point->GetTransform().Position(), pos);
        // Each point is tested against its own radius before distances are compared. A point 0.6
        // away with radius 0.5 is skipped, and one 0.8 away with radius 1 wins.
        if (distance >= point->_teleportRadius) continue;
        // On equal distances the point that started earlier is kept.
        if (!closest || distance < best) {
            closest = point;
            best = distance;
        }
    }
    return closest;
}

}  // namespace Zyvo::Interactions
