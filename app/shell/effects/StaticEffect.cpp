#include "app/shell/effects/StaticEffect.hpp"

#include "app/shell/effects/ImageEffectShaders.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {

void StaticEffect::Start() { _staticMat = &Engine::Assets::Create<Engine::Material>(_StaticOverlay.Get()); }

void StaticEffect::OnDestroy() { Object::Destroy(_staticMat.Get()); }

Engine::RenderTexture& StaticEffect::ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                                      Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                                      const EffectInfo*) {
    effectCam.RenderWithShader(_DrawSimple.Get(), "");
    Engine::Material* material = _staticMat.Get();
    if (!material) {
        Engine::Graphics::CopyTexture(src, dest);
        return dest;
    }
    material->SetTexture("_SceneTex", &src);
    material->SetTexture("_StaticTex", _StaticTex.Get());
    ImageEffectShaders::Draw(rt, dest, *material);
    return dest;
}

}  // namespace Zyvo::Shell
