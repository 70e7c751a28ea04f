#pragma once

#include "app/shell/effects/Effect.hpp"
#include "core/NotCopied.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Shader.hpp"

namespace Zyvo::Shell {

// Draws a band of `_outlineSize` pixels around the objects' silhouettes: in one pass, or in two (rows, then
// columns) when the manager renders single-pass.
class OutlineEffect : public Effect {
    ZYVO_COMPONENT(OutlineEffect, Effect)
public:
    OutlineEffect() = default;

    Engine::Ref<Engine::Shader> _Outline_MultiPass;
    Engine::Ref<Engine::Shader> _Outline_SinglePass_FirstPass;
    Engine::Ref<Engine::Shader> _Outline_SinglePass_SecondPass;
    Engine::Ref<Engine::Shader> _DrawSimple;
    int _outlineSize = 20;
    EffectType _type = EffectType::Outline;

    Engine::Material* PostMaterialMultiPass() const { return _postMatMultiPass.Get(); }
    Engine::Material* PostMaterialFirstPass() const { return _postMatSinglePassFirstPass.Get(); }
    Engine::Material* PostMaterialSecondPass() const { return _postMatSinglePassSecondPass.Get(); }

    void Start() override;
    void OnDestroy() override;
    EffectType Type() const override { return _type; }
    Engine::RenderTexture& ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                            Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                            const EffectInfo* info) override;

private:
    NotCopied<Engine::Ref<Engine::Material>> _postMatMultiPass;
    NotCopied<Engine::Ref<Engine::Material>> _postMatSinglePassFirstPass;
    NotCopied<Engine::Ref<Engine::Material>> _postMatSinglePassSecondPass;
};

}  // namespace Zyvo::Shell
