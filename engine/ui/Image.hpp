#pragma once

#include "engine/graphics/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {

// A sprite (or plain colour) filling its rectangle.
class Image : public MaskableGraphic {
    ZYVO_COMPONENT(Image, MaskableGraphic)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    Image() = default;
    Image(const Image&) = default;

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    // Shown instead of the sprite while set.
    Sprite* OverrideSprite() const { return _override ? _override.Get() : _sprite.Get(); }
    void SetOverrideSprite(Sprite* sprite) { _override = sprite; }
    const Texture* MainTexture() const override;
    // The sprite's part of its texture; a filled image shrinks along a horizontal or vertical fill.
    void PopulateMesh(Mesh& mesh) const override;

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false;
    bool fillClockwise = true;
    // Clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

private:
    Ref<Sprite> _sprite;
    Ref<Sprite> _override;
    float _fillAmount = 1.0f;
};

// A texture filling its rectangle, `uvRect` choosing the part shown.
class RawImage : public MaskableGraphic {
    ZYVO_COMPONENT(RawImage, MaskableGraphic)
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    Texture* GetTexture() const { return _texture.Get(); }
    void SetTexture(Texture* texture) { _texture = texture; }
    const Texture* MainTexture() const override { return _texture.Get(); }
    void PopulateMesh(Mesh& mesh) const override;
    Rect uvRect{0, 0, 1, 1};

private:
    Ref<Texture> _texture;
};

}  // namespace Zyvo::Engine
