#include "engine/ui/Image.hpp"

#include "engine/Mathf.hpp"

namespace Zyvo::Engine {

const Texture* Image::MainTexture() const {
    Sprite* sprite = OverrideSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

}  // namespace Zyvo::Engine
