/*
 * Sends a loose nested part that enters the trigger back by ResetTransform, with its body frozen
 * first so that physics no longer moves it.
 */
#include "app/steps/ItemRespawnTrigger.hpp"

#include "app/steps/NestedWorkPart.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Work {

void ItemRespawnTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetTransform().Parent()) return;
    INestedWorkPart* part = FindNestedPartInParent(other.GetSceneObject());
    if (!part) return;
    auto* body = part->PartObject().GetComponent<Engine::Rigidbody>();
    // Kinematic parts are left alone, so a second collider of a part just reset does not reset it
    // again.
    if (!body || body->IsKinematic()) return;
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    part->ResetTransform();
}

}  // namespace Zyvo::Work
