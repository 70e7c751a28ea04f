#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/graphics/Color32.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine::detail {

// Reads a texture by a filter and its wrap mode. Bilinear weights are in 1/256ths and each of the two passes
// rounds to nearest; red with blue and green with alpha are blended together in one word.
class Sampler {
public:
    Sampler() = default;
    Sampler(const Texture& texture, FilterMode filter)
        : _pixels(texture.Pixels32().data()),
          _width(texture.Width()),
          _height(texture.Height()),
          _wrap(texture.WrapMode()),
          _point(filter == FilterMode::Point),
          _maskX(PowerOfTwo(_width) ? _width - 1 : -1),
          _maskY(PowerOfTwo(_height) ? _height - 1 : -1) {}

    [[gnu::always_inline]] Color32 Sample(float u, float v) const {
        float fx = u * static_cast<float>(_width), fy = v * static_cast<float>(_height);
        if (!std::isfinite(fx)) fx = 0;
        if (!std::isfinite(fy)) fy = 0;
        if (_point) return Texel(Wrap(Floor(fx), _width, _maskX), Wrap(Floor(fy), _height, _maskY));
        // Positions in 1/256ths of a texel from the first texel's centre.
        int px = Floor256(fx - 0.5f), py = Floor256(fy - 0.5f);
        int x0 = px >> 8, y0 = py >> 8;
        std::uint32_t wx = static_cast<std::uint32_t>(px & 255), wy = static_cast<std::uint32_t>(py & 255);
        int x1, y1;
        Neighbours(x0, x1, _width, _maskX);
        Neighbours(y0, y1, _height, _maskY);
        std::uint32_t a = Word(x0, y0), b = Word(x1, y0), c = Word(x0, y1), d = Word(x1, y1);
        std::uint32_t rb = Mix(Mix(a, b, wx, 0), Mix(c, d, wx, 0), wy, 0);
        std::uint32_t ga = Mix(Mix(a, b, wx, 8), Mix(c, d, wx, 8), wy, 0);
        std::uint32_t out = rb | (ga << 8);
        Color32 result;
        result.r = static_cast<std::uint8_t>(out);
        result.g = static_cast<std::uint8_t>(out >> 8);
        result.b = static_cast<std::uint8_t>(out >> 16);
        result.a = static_cast<std::uint8_t>(out >> 24);
        return result;
    }

    Color32 Texel(int x, int y) const {
        return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                       static_cast<std::size_t>(x)];
    }

    // `mask` is size - 1 for a size that is a power of two, else -1.
    int Wrap(int i, int size, int mask = -1) const {
        switch (_wrap) {
            case TextureWrapMode::Clamp:
                return i < 0 ? 0 : (i >= size ? size - 1 : i);
            case TextureWrapMode::Mirror: {
                int period = 2 * size;
                int m = i % period;
                if (m < 0) m += period;
                return m < size ? m : period - 1 - m;
            }
            case TextureWrapMode::Repeat:
            default: {
                if (mask >= 0) return i & mask;
                if (static_cast<unsigned>(i) < static_cast<unsigned>(size)) return i;
                int m = i % size;
                return m < 0 ? m + size : m;
            }
        }
    }

private:
    // Coordinates far outside the texture lose their fraction anyway; kept within range of an int.
    static constexpr float Far = 4.0e6f;
    static int Floor(float f) {
        double d = std::clamp(static_cast<double>(f), -double(Far), double(Far));
        return static_cast<int>(d + 1073741824.0) - 1073741824;
    }
    static int Floor256(float f) {
        double d = std::clamp(static_cast<double>(f), -double(Far), double(Far)) * 256.0;
        return static_cast<int>(d + 1073741824.0) - 1073741824;
    }
    static bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
    void Neighbours(int& first, int& second, int size, int mask) const {
        if (_wrap == TextureWrapMode::Repeat) {
            first = Wrap(first, size, mask);
            second = first + 1 == size ? 0 : first + 1;
        } else {
            second = Wrap(first + 1, size);
            first = Wrap(first, size);
        }
    }
    std::uint32_t Word(int x, int y) const {
        Color32 p = Texel(x, y);
        return static_cast<std::uint32_t>(p.r) | static_cast<std::uint32_t>(p.g) << 8 |
               static_cast<std::uint32_t>(p.b) << 16 | static_cast<std::uint32_t>(p.a) << 24;
    }
    // Two 8-bit lanes (bits 0-7 and 16-23 after `shift`) of p and q mixed by w/256, rounded.
    static std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t w, int shift) {
        constexpr std::uint32_t lanes = 0x00FF00FF;
        std::uint32_t a = (p >> shift) & lanes, b = (q >> shift) & lanes;
        return ((a * (256 - w) + b * w + 0x00800080) >> 8) & lanes;
    }

    const Color32* _pixels = nullptr;
    int _width = 1, _height = 1;
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
    bool _point = true;
    int _maskX = -1, _maskY = -1;
};

}  // namespace Zyvo::Engine::detail
