/*
 * Describes a rectangle of a texture and converts it from pixels into local bounds and uv. Create
 * builds the sprite and hands it to Assets; the constructor does the checking.
 */
#include "engine/graphics/Sprite.hpp"

#include <memory>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Engine {

Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : Object(texture ? texture->Name() : std::string("Sprite")),
      _texture(texture),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      _border(border) {
    if (!texture) throw ArgumentNullException::For("texture");
    // Touching the edge is allowed: in a texture 64 wide, x 32 with width 32 passes and width 33
    // throws.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x + rect.width > static_cast<float>(texture->Width()) ||
        rect.y + rect.height > static_cast<float>(texture->Height())) {
        throw ArgumentException("The sprite's rectangle lies outside its texture.");
    }
}

Sprite& Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    return static_cast<Sprite&>(
        Assets::Adopt(std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit, border)));
}

Bounds Sprite::GetBounds() const {
    Vector2 size = _rect.Size() / _pixelsPerUnit;
    // Offsets the centre so that the pivot lands on the origin. A 200 x 100 rectangle at 100
    // pixels per unit with pivot (0, 0) has size 2 x 1 and centre (1, 0.5).
    Vector2 centre{(0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y};
    return Bounds({centre.x, centre.y, 0}, {size.x, size.y, 0});
}

Rect Sprite::TextureUv() const {
    const Texture2D* texture = _texture.Get();
    if (!texture) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

}  // namespace Zyvo::Engine
