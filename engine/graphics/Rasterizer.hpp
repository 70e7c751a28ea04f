#pragma once

#include <cstdint>
#include <span>

#include "engine/Color.hpp"
#include "engine/Vector4.hpp"
#include "engine/graphics/Color32.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

class RenderTexture;

// A vertex after the vertex stage: clip-space position and what is interpolated across the triangle.
struct RasterVertex {
    Vector4 position;
    Color color = Color::White();
    float u = 0, v = 0;
};

enum class CullMode { Off, Back, Front };

struct RasterState {
    // Multiplied with the interpolated colour; null draws the colour alone.
    const Texture* texture = nullptr;
    // uv scale (x, y) and offset (z, w).
    Vector4 textureTransform{1, 1, 0, 0};
    bool blend = false;
    bool depthTest = true;
    bool depthWrite = true;
    // Front faces are clockwise on the screen.
    CullMode cull = CullMode::Back;
};

// The CPU rasteriser: depth-buffered triangles with perspective-correct colour and texture coordinates,
// clipped against the near plane, into a colour and depth buffer. Pixel centres are at half-integers,
// rows from the bottom up, depth in [0, 1] with less-or-equal passing.
class Rasterizer {
public:
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Rasterizer(Color32* color, float* depth, int width, int height, Viewport viewport);
    explicit Rasterizer(RenderTexture& target);
    Rasterizer(RenderTexture& target, Viewport viewport);

    // Triangles by index triples; indices outside the vertices are skipped.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices, const RasterState& state);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state);

    // Triangles drawn (after culling and clipping) and pixels written since construction.
    std::uint64_t TrianglesDrawn() const { return _triangles; }

private:
    struct ScreenVertex {
        float x, y, z, invW;
        Color color;
        float u, v;
    };
    void DrawClipped(const RasterVertex* polygon, int count, const RasterState& state);
    void Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const RasterState& state);
    template <int Kind>
    void FillSpans(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const RasterState& state);

    Color32* _color;
    float* _depth;
    int _width, _height;
    Viewport _viewport;
    Viewport _clip;
    std::uint64_t _triangles = 0;
};

}  // namespace Zyvo::Engine
