#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Object.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/Color32.hpp"

namespace Zyvo::Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// The base of images the rasteriser can sample: a width, a height and 8-bit RGBA pixels, rows from the
// bottom up (pixel (0, 0) is the bottom-left corner, uv (0, 0) its outer corner).
class Texture : public Object {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // By the texture's filter and wrap modes; uv outside [0, 1] wraps or clamps.
    Color Sample(Vector2 uv) const;
    Color32 Sample32(float u, float v) const { return Sample32(u, v, _filterMode); }
    Color32 Sample32(float u, float v, FilterMode filter) const;
    // The pixel at (x, y), wrapped or clamped.
    Color32 Texel(int x, int y) const;

    // The pixels, bottom row first.
    const std::vector<Color32>& Pixels32() const { return _pixels; }

protected:
    Texture(std::string name, int width, int height);
    Texture(const Texture& other) = default;
    // Replaces the size; the pixels become `fill`.
    void Allocate(int width, int height, Color32 fill);
    std::vector<Color32>& MutablePixels() { return _pixels; }

    int _width = 0, _height = 0;

private:
    int Wrap(int i, int size) const;

    std::vector<Color32> _pixels;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
};

}  // namespace Zyvo::Engine
