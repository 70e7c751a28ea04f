#include "engine/graphics/Texture.hpp"

#include <cmath>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)) {
    Allocate(width, height, Color32(0, 0, 0, 0));
}

void Texture::Allocate(int width, int height, Color32 fill) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        throw ArgumentOutOfRangeException("A texture's width and height must be between 1 and 16384.");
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
            int m = ((i % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            return ((i % size) + size) % size;
    }
}

Color32 Texture::Texel(int x, int y) const {
    x = Wrap(x, _width);
    y = Wrap(y, _height);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

Color32 Texture::Sample32(float u, float v, FilterMode filter) const {
    float fx = u * static_cast<float>(_width), fy = v * static_cast<float>(_height);
    if (filter == FilterMode::Point || !std::isfinite(fx) || !std::isfinite(fy)) {
        if (!std::isfinite(fx)) fx = 0;
        if (!std::isfinite(fy)) fy = 0;
        return Texel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
    }
    fx -= 0.5f;
    fy -= 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    // Weights in 1/256ths keep the blend in integers.
    int wx = static_cast<int>((fx - x0f) * 256.0f), wy = static_cast<int>((fy - y0f) * 256.0f);
    Color32 a = Texel(x0, y0), b = Texel(x0 + 1, y0), c = Texel(x0, y0 + 1), d = Texel(x0 + 1, y0 + 1);
    auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
        int bottom = p * (256 - wx) + q * wx, top = r * (256 - wx) + s * wx;
        return static_cast<std::uint8_t>((bottom * (256 - wy) + top * wy + 32768) >> 16);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

Color Texture::Sample(Vector2 uv) const { return Sample32(uv.x, uv.y).ToColor(); }

}  // namespace Zyvo::Engine
