#pragma once

#include <cstdint>
#include <span>
#include <vector>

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
    // Added to the colour after the texture (light a surface gives off itself); its alpha is not used.
    Color add = Color::Clear();
    bool blend = false;
    bool depthTest = true;
    bool depthWrite = true;
    // Front faces are clockwise on the screen.
    CullMode cull = CullMode::Back;
};

// The CPU rasteriser: depth-buffered triangles with perspective-correct colour and texture coordinates,
// clipped against the near plane, into a colour and depth buffer. Pixel centres are at half-integers,
// rows from the bottom up, depth in [0, 1] with less-or-equal passing. Corners are snapped to 1/256 of a
// pixel and coverage is exact there, by the top-left rule: a pixel centre on an edge belongs to the
// triangle when the edge is a left edge (the triangle lies to its right) or a top edge (horizontal, the
// triangle below it), so triangles that share an edge never both draw a pixel of it. Deferred, triangles
// are set up as they come and filled at Flush (or destruction) by several threads, each owning bands of
// rows and taking the triangles in the order drawn: the pixels are the same as drawing at once.
class Rasterizer {
public:
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Rasterizer(Color32* color, float* depth, int width, int height, Viewport viewport);
    explicit Rasterizer(RenderTexture& target);
    Rasterizer(RenderTexture& target, Viewport viewport);

    // Triangles by index triples; indices outside the vertices are skipped.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                       const RasterState& state);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const RasterState& state);
    // Fills the viewport's colour with `color` (when `clearColor`) and its depth with 1 (when `clearDepth`),
    // in the order of the drawing.
    void Clear(bool clearColor, Color32 color, bool clearDepth);

    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    void SetDeferred(bool deferred);
    // Fills the deferred triangles.
    void Flush();

    // Fills pixel by pixel, without the fast span loops (which tests check against this).
    void SetPlainSpans(bool plain) { _plainSpans = plain; }

    // Triangles drawn (after culling and clipping) since construction.
    std::uint64_t TrianglesDrawn() const { return _triangles; }

    struct ScreenVertex {
        float x, y, z, invW;
        Color color;
        float u, v;
    };
    // A triangle ready to fill: its edges, its value planes, its pixel box and how it is shaded.
    struct Setup {
        // Edge i (opposite corner i) in 1/256 pixel units: a pixel centre (x, y) is inside all three when
        // edgeX[i] * x + edgeY[i] * y + edge0[i] >= 0, the top-left rule folded into edge0.
        std::int64_t edgeX[3], edgeY[3], edge0[3];
        // Values as planes f(x, y) = f0 + fx * x + fy * y: depth, 1/w, and colour and uv over w.
        double z0, zx, zy, w0, wx, wy;
        double attr0[6], attrx[6], attry[6];
        int minX, maxX, minY, maxY;
        int kind;
        Color flat;
        Color add;
        const Texture* texture;
        bool depthTest, depthWrite;
        // A clear of the viewport instead of a triangle.
        bool clear;
        bool clearColor, clearDepth;
        Color32 clearValue;
    };

private:
    void Clip(const RasterVertex* triangle, const RasterState& state);
    void DrawClipped(const RasterVertex* polygon, int count, const RasterState& state);
    void Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const RasterState& state);
    void Raster(const Setup& setup, int rowMin, int rowMax);
    void ClearRows(const Setup& setup, int rowMin, int rowMax);
    void Prefetch(const Setup& setup, int rowMin, int rowMax) const;
    template <int Kind>
    void FillSpans(const Setup& setup, int rowMin, int rowMax);

    Color32* _color;
    float* _depth;
    int _width;
    Viewport _viewport;
    Viewport _clip;
    // Clip-space bound on |x| and |y| over w that keeps screen positions within the snapped range.
    float _guard;
    std::uint64_t _triangles = 0;
    bool _deferred = false;
    bool _plainSpans = false;
    std::vector<Setup> _pending;
};

}  // namespace Zyvo::Engine
