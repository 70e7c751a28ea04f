#pragma once

#include "app/shell/effects/Effect.hpp"
#include "core/NotCopied.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Shell {

// Lays a texture over the objects' silhouettes.
class StaticEffect : public Effect {
    ZYVO_COMPONENT(StaticEffect, Effect)
public:
    StaticEffect() = default;

    Engine::Ref<Engine::Shader> _StaticOverlay;
    Engine::Ref<Engine::Shader> _DrawSimple;
    Engine::Ref<Engine::Texture> _StaticTex;
    EffectType _type = EffectType::Static;

    Engine::Material* StaticMaterial() const { return _staticMat.Get(); }

    void Start() override;
    void OnDestroy() override;
    EffectType Type() const override { return _type; }
    Engine::RenderTexture& ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                            Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                            const EffectInfo* info) override;

private:
    NotCopied<Engine::Ref<Engine::Material>> _staticMat;
};

}  // namespace Zyvo::Shell
