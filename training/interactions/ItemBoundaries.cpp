/*
 * Turns an authored box into world coordinates and sends stray items back to a stored pose.
 * ItemBoundaries shifts its box in Awake. StayInItemBoundaries resolves its box, body and respawn
 * pose in Start, then tests the item's position each frame and respawns it when needed.
 */
#include "training/interactions/ItemBoundaries.hpp"

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

using Training::DocentraSDKObject;

// Must run once per box, because each call adds the position again: centre (0, 1, 0) on an object
// at (2, 0, 3) becomes (2, 1, 3). Bounds set later must already be in world coordinates.
void ItemBoundaries::Awake() { _bounds.center += GetTransform().Position(); }

void StayInItemBoundaries::Start() {
    if (!_grabbable) _grabbable = GetComponent<Platform::Vr::Grabbable>();
    if (!_bounds) {
        // An unknown identifier leaves the item without a box instead of failing its start.
        if (DocentraSDKObject::IsDocentraIDPresent(_boundsDocentraID)) {
            try {
                _bounds = &DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject<ItemBoundaries>(
                    _boundsDocentraID);
            } catch (const ArgumentOutOfRangeException& error) {
                Engine::Console::LogError(error.what(), this);
            }
        } else {
            Engine::Console::LogError("No DocentraSDKObjects found with the ID: " + _boundsDocentraID + "; " +
                                          GetSceneObject().Name() + " stays without boundaries.",
                                      this);
        }
    }
    _rigid = GetComponent<Engine::Rigidbody>();
    // The pose comes from the given transform, else the first non-empty object with the respawn
    // identifier, else the box's own transform. It is copied, so later moves of that object do not
    // count. It has to lie inside the box, or the item is put back every frame.
    const Engine::Transform* pose = _respawnTransform.Get();
    if (!pose && DocentraSDKObject::IsDocentraIDPresent(_respawnPointDocentraID)) {
        if (auto objects = DocentraSDKObject::GetDocentraSDKObjects(_respawnPointDocentraID)) {
            for (const auto& entry : *objects) {
                if (entry) {
                    pose = &entry->GetTransform();
                    break;
                }
            }
        }
    }
    if (!pose && _bounds) pose = &_bounds->GetTransform();
    if (pose) {
        _respawnPosition = pose->Position();
        _respawnRotation = pose->Rotation();
    }
}

void StayInItemBoundaries::CheckBounds() {
    ItemBoundaries* bounds = _bounds.Get();
    if (!bounds) return;
    if (_grabbable && !_grabbable->HeldByGrabbers().empty()) return;
    if (!bounds->Boundaries().Contains(GetTransform().Position())) RespawnInBounds();
}

void StayInItemBoundaries::RespawnInBounds() {
    GetTransform().SetPositionAndRotation(_respawnPosition, _respawnRotation);
    if (Engine::Rigidbody* body = _rigid.Get()) {
        // Stops the body, which would otherwise carry its old speed on from the respawn pose.
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
}

}  // namespace Zyvo::Interactions
