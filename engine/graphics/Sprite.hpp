#pragma once

#include "engine/Bounds.hpp"
#include "engine/Rect.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector4.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Engine {

// A rectangle of a texture drawn as a flat picture: `rect` in pixels of the texture, the pivot as a fraction
// of it, and how many pixels make one world unit.
class Sprite : public Object {
public:
    // Throws ArgumentNullException for a null texture, ArgumentException for a rectangle outside it.
    static Sprite& Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                          Vector4 border = Vector4::Zero());
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

    Texture2D* GetTexture() const { return _texture.Get(); }
    Rect GetRect() const { return _rect; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 Border() const { return _border; }
    // In the sprite's local space (world units, pivot at the origin).
    Bounds GetBounds() const;
    // The rectangle in uv of the texture: x, y, width, height.
    Rect TextureUv() const;

private:
    Ref<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}  // namespace Zyvo::Engine
