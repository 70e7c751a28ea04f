#pragma once

#include <optional>

#include "app/shell/CollaborationServices.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace Zyvo::Shell {

// What a hit selects. Only the hit transform itself carries the interactable; a player's colliders are
// direct children of the player object.
ICollabInteractableObject* InteractableOn(const Engine::Transform* hit);
CollabConnectedEntityBase* PlayerAbove(const Engine::Transform* hit);

// A ray from the non-XR rig's camera through a screen point against the layers "Default" and "FX"; none
// (with a warning) when no camera mover is active.
std::optional<Engine::RaycastHit> CastFromRigCamera(Engine::Vector3 screenPoint, float maxDistance,
                                                    Engine::QueryTriggerInteraction triggers);

}  // namespace Zyvo::Shell
