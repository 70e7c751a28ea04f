/*
 * Recolours and resizes a beam through scene references, passing over a renderer, material or
 * transform that is missing.
 */
#include "app/collaboration/PointerBehaviour.hpp"

#include "engine/graphics/Material.hpp"

namespace Zyvo::Collaboration {

void PointerBehaviour::SetPointerColor(Engine::Color color) {
    for (const auto& renderer : _renderers) {
        if (Engine::MeshRenderer* r = renderer.Get()) {
            if (Engine::Material* material = r->GetMaterial()) material->SetMainColor(color);
        }
    }
}

void PointerBehaviour::SetLength(float length) {
    // A length of 3 gives the line a z scale of 3 and puts the point at local z 3; the two agree
    // while the unscaled line is one unit long.
    if (Engine::Transform* line = _line.Get()) line->SetLocalScale(Engine::Vector3(1, 1, length));
    if (Engine::Transform* point = _point.Get()) point->SetLocalPosition(Engine::Vector3(0, 0, length));
}

}  // namespace Zyvo::Collaboration
