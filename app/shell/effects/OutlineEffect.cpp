#include "app/shell/effects/OutlineEffect.hpp"

#include "app/shell/effects/EffectManager.hpp"
#include "app/shell/effects/ImageEffectShaders.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {

void OutlineEffect::Start() {
    EffectManager* manager = EffectManager::GetInstance();
    if (manager && manager->UseSinglePass()) {
        _postMatSinglePassFirstPass =
            &Engine::Assets::Create<Engine::Material>(_Outline_SinglePass_FirstPass.Get());
        _postMatSinglePassSecondPass =
            &Engine::Assets::Create<Engine::Material>(_Outline_SinglePass_SecondPass.Get());
        _postMatSinglePassFirstPass->SetInt("_OutlineSize", _outlineSize);
        _postMatSinglePassSecondPass->SetInt("_OutlineSize", _outlineSize);
    } else {
        _postMatMultiPass = &Engine::Assets::Create<Engine::Material>(_Outline_MultiPass.Get());
        _postMatMultiPass->SetInt("_OutlineSize", _outlineSize);
    }
}

void OutlineEffect::OnDestroy() {
    Object::Destroy(_postMatMultiPass.Get());
    Object::Destroy(_postMatSinglePassFirstPass.Get());
    Object::Destroy(_postMatSinglePassSecondPass.Get());
}

Engine::RenderTexture& OutlineEffect::ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                                       Engine::RenderTexture& src,
                                                       Engine::RenderTexture& dest, const EffectInfo*) {
    EffectManager* manager = EffectManager::GetInstance();
    Engine::Material* first = _postMatSinglePassFirstPass.Get();
    Engine::Material* second = _postMatSinglePassSecondPass.Get();
    if (manager && manager->UseSinglePass() && first && second) {
        Engine::RenderTexture* temporary =
            Engine::RenderTexture::GetTemporary(src.Width(), src.Height(), 0, src.Format());
        effectCam.RenderWithShader(_DrawSimple.Get(), "");
        first->SetInt("_OutlineSize", _outlineSize);
        ImageEffectShaders::Draw(rt, *temporary, *first);
        second->SetTexture("_FirstPassTexture", temporary);
        second->SetTexture("_SceneTex", &src);
        ImageEffectShaders::Draw(rt, dest, *second);
        second->SetTexture("_FirstPassTexture", nullptr);
        Engine::RenderTexture::ReleaseTemporary(temporary);
        return dest;
    }
    effectCam.RenderWithShader(_DrawSimple.Get(), "");
    Engine::Material* multi = _postMatMultiPass.Get();
    if (!multi) {
        Engine::Graphics::CopyTexture(src, dest);
        return dest;
    }
    multi->SetInt("_OutlineSize", _outlineSize);
    multi->SetTexture("_SceneTex", &src);
    ImageEffectShaders::Draw(rt, dest, *multi);
    return dest;
}

}  // namespace Zyvo::Shell
