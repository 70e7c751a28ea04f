/*
 * Declares the layer effect that colours the covered pixels of the mask; EffectManager sends its
 * highlight colour and alpha to the material of the first one listed.
 */
#pragma once

#include "app/shell/effects/Effect.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Shader.hpp"

namespace Zyvo::Shell {

// Tints the objects' silhouettes through its material ("_HighlightColor", "_HighlightAlpha").
class HighlightEffect : public Effect {
    ZYVO_COMPONENT(HighlightEffect, Effect)
public:
    HighlightEffect() = default;
    HighlightEffect(const HighlightEffect&) = default;

    Engine::Ref<Engine::Material> _HighlightMat;
    Engine::Ref<Engine::Shader> _DrawSimple;
    // EffectManager sorts by this value in Start and looks up started objects by it for each
    // picture, so it should be set before Start and stay below 100.
    EffectType _type = EffectType::Highlight;

    Engine::Material* GetMaterial() const { return _HighlightMat.Get(); }

    EffectType Type() const override { return _type; }
    Engine::RenderTexture& ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                            Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                            const EffectInfo* info) override;
};

}  // namespace Zyvo::Shell
