#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/graphics/Color32.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine::detail {

typedef float Float4 __attribute__((vector_size(16)));
typedef int Int4 __attribute__((vector_size(16)));

// Bit i set where lane i of a comparison's result is true.
inline unsigned LaneMask(Int4 m) {
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<Float4>(m)));
#else
    return static_cast<unsigned>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
#endif
}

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
          _maskY(PowerOfTwo(_height) ? _height - 1 : -1),
          _shiftX(_maskX >= 0 ? std::countr_zero(static_cast<unsigned>(_width)) : -1),
          _batched(!_point && (_wrap == TextureWrapMode::Clamp ||
                               (_wrap == TextureWrapMode::Repeat && _maskX >= 0 && _maskY >= 0))) {}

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

    // Four samples at once, the very texels and weights of Sample: bilinear with clamping or power-of-two
    // repeats works out the four together, the rest goes by Sample. The lanes set in `lanes` are written,
    // the others may be.
    void Sample4(Float4 u, Float4 v, unsigned lanes, Color32* out) const {
        if (!_batched) {
            for (int i = 0; i < 4; ++i) {
                if (lanes >> i & 1) out[i] = Sample(u[i], v[i]);
            }
            return;
        }
        const Int4 px = Position256(u * static_cast<float>(_width)),
                   py = Position256(v * static_cast<float>(_height));
        Int4 x0 = px >> 8, y0 = py >> 8, x1, y1;
        if (_wrap == TextureWrapMode::Repeat) {
            x0 &= _maskX;
            y0 &= _maskY;
            x1 = (x0 + 1) & _maskX;
            y1 = (y0 + 1) & _maskY;
        } else {
            x1 = Clamp(x0 + 1, _width);
            y1 = Clamp(y0 + 1, _height);
            x0 = Clamp(x0, _width);
            y0 = Clamp(y0, _height);
        }
        const Int4 row0 = _shiftX >= 0 ? y0 << _shiftX : y0 * _width,
                   row1 = _shiftX >= 0 ? y1 << _shiftX : y1 * _width;
        // Each pixel's weights over its four channels, pixels 0 and 1 in one half, 2 and 3 in the other.
        const Int4 wx = px & 255, wy = py & 255, wxx = wx | wx << 16, wyy = wy | wy << 16;
        const Short8 wx01 = std::bit_cast<Short8>(__builtin_shufflevector(wxx, wxx, 0, 0, 1, 1)),
                     wx23 = std::bit_cast<Short8>(__builtin_shufflevector(wxx, wxx, 2, 2, 3, 3)),
                     wy01 = std::bit_cast<Short8>(__builtin_shufflevector(wyy, wyy, 0, 0, 1, 1)),
                     wy23 = std::bit_cast<Short8>(__builtin_shufflevector(wyy, wyy, 2, 2, 3, 3));
        // Every lane's positions are within the texture, so all four are read; where no lane wraps from
        // the last column to the first, each row's two texels are read together.
        Short8 first, second;
        if (LaneMask(x1 - x0 == 1) == 15) {
            const Int4 top = row0 + x0, bottom = row1 + x0;
            first = Filter(Pairs(top[0], top[1]), Pairs(bottom[0], bottom[1]), wx01, wy01);
            second = Filter(Pairs(top[2], top[3]), Pairs(bottom[2], bottom[3]), wx23, wy23);
        } else {
            const Bytes16 a = Gather(row0 + x0), b = Gather(row0 + x1), c = Gather(row1 + x0),
                          d = Gather(row1 + x1);
            first = Lerp(Lerp(Low(a), Low(b), wx01), Lerp(Low(c), Low(d), wx01), wy01);
            second = Lerp(Lerp(High(a), High(b), wx23), Lerp(High(c), High(d), wx23), wy23);
        }
        const Bytes16 mixed = __builtin_convertvector(
            __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
            Bytes16);
        std::memcpy(static_cast<void*>(out), &mixed, sizeof mixed);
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
    typedef std::uint16_t Short8 __attribute__((vector_size(16)));
    typedef std::uint16_t Short16 __attribute__((vector_size(32)));
    typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
    typedef double Double2 __attribute__((vector_size(16)));
    // Floor256(f - 0.5) in four lanes, f taken as 0 where it is not finite: what Sample works out. There
    // f - 0.5 is a multiple of 2^-25 (or of its own larger unit), so times 256 it is a whole number or at
    // least 2^-17 from one, and adding 2^30 in double is exact: Floor256 is the floor of the scaled value,
    // which single precision gives exactly (the clamp and the scaling are exact in it too).
    static Int4 Position256(Float4 f) {
        const Int4 finite = (f - f) == 0;
        f = finite ? f - 0.5f : Float4{} - 0.5f;
        f = f < -Far ? -Far : f;
        f = f > Far ? Far : f;
        f *= 256.0f;
        const Int4 truncated = __builtin_convertvector(f, Int4);
        // Minus one (true) where truncation went up, below zero.
        return truncated + (__builtin_convertvector(truncated, Float4) > f);
    }
    static Int4 Clamp(Int4 i, int size) {
        i = i < 0 ? 0 : i;
        return i >= size ? size - 1 : i;
    }
    Bytes16 Gather(Int4 at) const {
        return std::bit_cast<Bytes16>(
            Int4{std::bit_cast<int>(_pixels[at[0]]), std::bit_cast<int>(_pixels[at[1]]),
                 std::bit_cast<int>(_pixels[at[2]]), std::bit_cast<int>(_pixels[at[3]])});
    }
    // Two pixels' texels from two rows, each row's pair side by side: [a b] per row and pixel, as a's and
    // b's of both pixels.
    struct Rows {
        Short8 a, b;
    };
    Rows Pairs(int first, int second) const {
        typedef std::uint8_t Bytes8 __attribute__((vector_size(8)));
        Bytes8 p, q;
        std::memcpy(&p, _pixels + first, sizeof p);
        std::memcpy(&q, _pixels + second, sizeof q);
        const Short8 one = __builtin_convertvector(p, Short8), two = __builtin_convertvector(q, Short8);
        return {__builtin_shufflevector(one, two, 0, 1, 2, 3, 8, 9, 10, 11),
                __builtin_shufflevector(one, two, 4, 5, 6, 7, 12, 13, 14, 15)};
    }
    static Short8 Filter(Rows top, Rows bottom, Short8 wx, Short8 wy) {
        return Lerp(Lerp(top.a, top.b, wx), Lerp(bottom.a, bottom.b, wx), wy);
    }
    static Short8 Low(Bytes16 p) {
        return __builtin_convertvector(__builtin_shufflevector(p, p, 0, 1, 2, 3, 4, 5, 6, 7), Short8);
    }
    static Short8 High(Bytes16 p) {
        return __builtin_convertvector(__builtin_shufflevector(p, p, 8, 9, 10, 11, 12, 13, 14, 15), Short8);
    }
    // Mix in 16-bit lanes: p (256 - w) + q w = 256 p + (q - p) w, whose wrapped terms sum to the true value.
    static Short8 Lerp(Short8 p, Short8 q, Short8 w) { return ((p << 8) + (q - p) * w + 128) >> 8; }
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
    int _shiftX = -1;
    bool _batched = false;
};

}  // namespace Zyvo::Engine::detail
