/*
 * Picks the parent transform for objects that the work steps create, from the import's slot or
 * from the registered model root.
 */
#include "app/steps/WorkStepHooks.hpp"

#include "app/collaboration/RoomSceneServices.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Work {

Engine::Transform* WorkStepHooks::CreatedObjectsParentTransform() {
    // A filled slot decides alone: if it answers null, that null is returned and the model root is
    // not asked.
    if (CreatedObjectsParent) return CreatedObjectsParent();
    Collaboration::IImportedModelRoot* model = Collaboration::IImportedModelRoot::Registered();
    Engine::SceneObject* parent = model ? model->CreatedObjectsParent() : nullptr;
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace Zyvo::Work
