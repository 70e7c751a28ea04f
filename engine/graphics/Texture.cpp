/*
 * Owns the pixel store and turns coordinates into pixels. Texel wraps each axis on its own and
 * then indexes row by row, while uv sampling goes through detail::Sampler.
 */
#include "engine/graphics/Texture.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/graphics/detail/Sampler.hpp"

namespace Zyvo::Engine {

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)) {
    Allocate(width, height, Color32(0, 0, 0, 0));
}

void Texture::Allocate(int width, int height, Color32 fill) {
    // Checked before any member changes, so a throw from here leaves the old size and pixels in
    // place.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        throw ArgumentOutOfRangeException::For("A texture's width and height must be between 1 and 16384.");
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

int Texture::Wrap(int i, int size) const {
    switch (_wrapMode) {
        case TextureWrapMode::Clamp:
            return i < 0 ? 0 : (i >= size ? size - 1 : i);
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            // The second % makes negative remainders positive. With size 4, i = -1 gives m = 7 and
            // pixel 0, and i = 4 gives pixel 3, so edge pixels appear twice.
            int m = ((i % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            // With size 4, i = -1 becomes 3.
            return ((i % size) + size) % size;
    }
}

Color32 Texture::Texel(int x, int y) const {
    x = Wrap(x, _width);
    y = Wrap(y, _height);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

Color32 Texture::Sample32(float u, float v, FilterMode filter) const {
    return detail::Sampler(*this, filter).Sample(u, v);
}

Color Texture::Sample(Vector2 uv) const { return Sample32(uv.x, uv.y).ToColor(); }

}  // namespace Zyvo::Engine
