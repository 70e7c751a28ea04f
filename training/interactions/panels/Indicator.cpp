/*
 * Shows panel state through a lamp and a text field. Activating and deactivating both go through
 * SetEmission for the glowing part, and then switch the optional light.
 */
#include "training/interactions/panels/Indicator.hpp"

#include <cmath>

#include "engine/graphics/Material.hpp"

namespace Zyvo::Interactions {

// Exposure scales every channel by 2 to its power: 1 doubles the colour, 0 leaves it, -1 halves
// it. A missing renderer or material is skipped.
void IndicatorLamp::SetEmission(float exposure) {
    Engine::Renderer* renderer = _lampRenderer.Get();
    if (!renderer) return;
    Engine::Material* material = renderer->GetMaterial();
    if (!material) return;
    const float scale = std::pow(2.0f, exposure);
    const Engine::Color& c = _lampColor;
    material->SetColor("_EmissionColor", Engine::Color(c.r * scale, c.g * scale, c.b * scale, c.a * scale));
    // The colour shows only with the keyword on.
    material->EnableKeyword("_EMISSION");
    renderer->SetMaterial(material);
}

void IndicatorLamp::ActivateLamp() {
    SetEmission(_litIntensity);
    if (Engine::Light* light = _light.Get()) {
        const float scale = std::pow(2.0f, _litIntensity);
        light->SetEnabled(true);
        light->color = Engine::Color(_lampColor.r * scale, _lampColor.g * scale, _lampColor.b * scale,
                                     _lampColor.a * scale);
        light->intensity = _litIntensity;
    }
}

void IndicatorLamp::DeactivateLamp() {
    SetEmission(_unlitIntensity);
    // The light goes off altogether, while the glowing part keeps the emission of _unlitIntensity.
    if (Engine::Light* light = _light.Get()) light->SetEnabled(false);
}

void Display::SetText(const std::string& text) {
    if (_text) _text->text = text;
}

}  // namespace Zyvo::Interactions
