/*
 * Looks up the parent of the imported model and measures the model in that parent's frame, taking
 * published bounds first and the child renderers' boxes otherwise.
 */
#include "app/showroom/ImportedModel.hpp"

#include "app/steps/WorkStepHooks.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Collaboration {

Engine::Transform* ImportedModel::CreatedObjectsParent() {
    return Work::WorkStepHooks::CreatedObjectsParentTransform();
}

Engine::Bounds ImportedModel::Bounds() {
    if (CreatedObjectsBounds) {
        if (std::optional<Engine::Bounds> gathered = CreatedObjectsBounds()) return *gathered;
    }
    Engine::Bounds bounds;
    Engine::Transform* parent = CreatedObjectsParent();
    if (!parent) return bounds;
    bool first = true;
    for (const Engine::Renderer* renderer :
         parent->GetSceneObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        const Engine::Bounds world = renderer->GetBounds();
        const Engine::Vector3 lo = world.Min(), hi = world.Max();
        // Bits 0, 1 and 2 of the counter choose high or low on x, y and z, so corner 5 is (hi.x,
        // lo.y, hi.z). Under a turned parent any of the eight can become the extreme in local
        // space.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                    (corner & 4) ? hi.z : lo.z);
            const Engine::Vector3 local = parent->InverseTransformPoint(p);
            // The first corner starts the box; encapsulating it into the default bounds would pull
            // the origin in.
            if (first) {
                bounds = Engine::Bounds(local, Engine::Vector3::Zero());
                first = false;
            } else {
                bounds.Encapsulate(local);
            }
        }
    }
    return bounds;
}

}  // namespace Zyvo::Collaboration
