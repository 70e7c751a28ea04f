#pragma once

#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Zyvo::Engine {

// Draws a sprite as a flat, blended quad in the object's XY plane, tinted by `color`.
class SpriteRenderer : public Renderer {
    ZYVO_COMPONENT(SpriteRenderer, Renderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color color = Color::White();
    bool flipX = false, flipY = false;

    bool IsTransparent() const override { return true; }
    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Zyvo::Engine
