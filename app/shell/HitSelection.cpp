/*
 * Maps a screen point to something selectable: the cast gives a hit, and two lookups turn the
 * hit's transform into an interactable or a player. Both lookups answer null for a null transform,
 * so they can be called on it unchecked.
 */
#include "app/shell/HitSelection.hpp"

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/NonXRController.hpp"
#include "engine/Console.hpp"
#include "engine/Layers.hpp"

namespace Zyvo::Shell {

ICollabInteractableObject* InteractableOn(const Engine::Transform* hit) {
    return hit ? hit->GetSceneObject().GetComponent<ICollabInteractableObject>() : nullptr;
}

CollabConnectedEntityBase* PlayerAbove(const Engine::Transform* hit) {
    // The search starts at the parent, so a hit on an object without one gives no player.
    const Engine::Transform* parent = hit ? hit->Parent() : nullptr;
    return parent ? parent->GetSceneObject().GetComponent<CollabConnectedEntityBase>() : nullptr;
}

std::optional<Engine::RaycastHit> CastFromRigCamera(Engine::Vector3 screenPoint, float maxDistance,
                                                    Engine::QueryTriggerInteraction triggers) {
    const NonXRController* mover = NonXRController::INSTANCE();
    const Engine::Camera* camera = mover ? mover->NonVRPlayerCamera() : nullptr;
    // Covers both a missing mover and a mover without a camera.
    if (!camera) {
        Engine::Console::LogWarning("No active camera rig to select from.");
        return std::nullopt;
    }
    return Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), maxDistance,
                                    Engine::LayerMask::GetMask({"Default", "FX"}), triggers);
}

}  // namespace Zyvo::Shell
