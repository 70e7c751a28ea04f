/*
 * Shows one of two renderers for a destination's verdict and tints each through a property block,
 * which is read back first so that its other overrides survive the new color.
 */
#include "training/interactions/teleport/ZyvoPlayerTeleportCursor.hpp"

#include "engine/graphics/Material.hpp"

namespace Zyvo::Interactions {

void ZyvoPlayerTeleportCursor::SetIsValid(bool valid) {
    if (_validRenderer) _validRenderer->SetEnabled(valid);
    if (_invalidRenderer) _invalidRenderer->SetEnabled(!valid);
}

void ZyvoPlayerTeleportCursor::Tint(Engine::Renderer* renderer, Engine::Color color) {
    if (!renderer) return;
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    renderer->SetPropertyBlock(block);
}

}  // namespace Zyvo::Interactions
