/*
 * Awake caches the renderer's material, and SetFade writes the fade into it as the alpha of black,
 * doing nothing while no material is held.
 */
#include "app/shell/ui/DarkRoom.hpp"

#include "engine/Color.hpp"

namespace Zyvo::Shell {

void DarkRoom::Awake() {
    if (Engine::MeshRenderer* renderer = _renderer.Get()) _material = renderer->GetMaterial();
}

void DarkRoom::SetFade(float fade) {
    if (Engine::Material* material = _material.Get())
        material->SetColor(_colorPropertyName, Engine::Color(0, 0, 0, fade));
}

}  // namespace Zyvo::Shell
