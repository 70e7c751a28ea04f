/*
 * Renders the started objects into the mask and then draws the highlight material over the picture
 * so far. The caller must already have set `rt` as the camera's target and limited its culling
 * mask.
 */
#include "app/shell/effects/HighlightEffect.hpp"

#include "app/shell/effects/EffectManager.hpp"
#include "app/shell/effects/ImageEffectShaders.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {

Engine::RenderTexture& HighlightEffect::ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                                         Engine::RenderTexture& src,
                                                         Engine::RenderTexture& dest, const EffectInfo*) {
    EffectManager* manager = EffectManager::GetInstance();
    if (manager && manager->UseSinglePass()) {
        effectCam.RenderWithShader(_DrawSimple.Get(), "");
    } else {
        effectCam.Render();
    }
    Engine::Material* material = _HighlightMat.Get();
    if (!material) {
        // The manager copies `dest` over its composite afterwards, so the picture has to be passed
        // on even without a material.
        Engine::Graphics::CopyTexture(src, dest);
        return dest;
    }
    material->SetTexture("_SceneTex", &src);
    ImageEffectShaders::Draw(rt, dest, *material);
    return dest;
}

}  // namespace Zyvo::Shell
