#include "engine/graphics/Rasterizer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/RenderTexture.hpp"

namespace Zyvo::Engine {
namespace {

enum : int { VaryingColor = 1, Textured = 2, Blended = 4 };

RasterVertex Mix(const RasterVertex& a, const RasterVertex& b, float t) {
    RasterVertex r;
    r.position = a.position + (b.position - a.position) * t;
    r.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    return r;
}

inline std::uint8_t ToByte(float v) {
    v = v * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 255 ? 255 : static_cast<int>(v)));
}

inline Color32 BlendOver(Color32 src, Color32 dst) {
    int a = src.a, ia = 255 - a;
    return {static_cast<std::uint8_t>((src.r * a + dst.r * ia + 127) / 255),
            static_cast<std::uint8_t>((src.g * a + dst.g * ia + 127) / 255),
            static_cast<std::uint8_t>((src.b * a + dst.b * ia + 127) / 255),
            static_cast<std::uint8_t>(std::min(255, a + (dst.a * ia + 127) / 255))};
}

}  // namespace

Rasterizer::Rasterizer(Color32* color, float* depth, int width, int height, Viewport viewport)
    : _color(color), _depth(depth), _width(width), _height(height) {
    int x0 = std::clamp(viewport.x, 0, width), y0 = std::clamp(viewport.y, 0, height);
    int x1 = std::clamp(viewport.x + viewport.width, 0, width), y1 = std::clamp(viewport.y + viewport.height, 0, height);
    _viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
    // The clamped rectangle is where pixels may be written; the full one maps clip space.
    _clip = {x0, y0, x1 - x0, y1 - y0};
}

Rasterizer::Rasterizer(RenderTexture& target) : Rasterizer(target, {0, 0, target.Width(), target.Height()}) {}

Rasterizer::Rasterizer(RenderTexture& target, Viewport viewport)
    : Rasterizer((target.EnsureCreated(), target.ColorData()), target.DepthBuffer().data(), target.Width(),
                 target.Height(), viewport) {}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                               const RasterState& state) {
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto a = static_cast<std::size_t>(indices[i]), b = static_cast<std::size_t>(indices[i + 1]),
             c = static_cast<std::size_t>(indices[i + 2]);
        if (a >= count || b >= count || c >= count) continue;
        DrawTriangle(vertices[a], vertices[b], vertices[c], state);
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& state) {
    const Vector4 &p = a.position, &q = b.position, &r = c.position;
    // Wholly outside one plane of the view volume.
    if ((p.x > p.w && q.x > q.w && r.x > r.w) || (p.x < -p.w && q.x < -q.w && r.x < -r.w) ||
        (p.y > p.w && q.y > q.w && r.y > r.w) || (p.y < -p.w && q.y < -q.w && r.y < -r.w) ||
        (p.z > p.w && q.z > q.w && r.z > r.w) || (p.z < -p.w && q.z < -q.w && r.z < -r.w)) {
        return;
    }
    const RasterVertex triangle[3] = {a, b, c};
    if (p.z >= -p.w && q.z >= -q.w && r.z >= -r.w) {
        DrawClipped(triangle, 3, state);
        return;
    }
    // Clip against the near plane (z = -w); a triangle becomes at most a quadrilateral.
    RasterVertex polygon[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const RasterVertex& s = triangle[i];
        const RasterVertex& e = triangle[(i + 1) % 3];
        float ds = s.position.z + s.position.w, de = e.position.z + e.position.w;
        if (ds >= 0) polygon[n++] = s;
        if ((ds >= 0) != (de >= 0)) polygon[n++] = Mix(s, e, ds / (ds - de));
    }
    DrawClipped(polygon, n, state);
}

void Rasterizer::DrawClipped(const RasterVertex* polygon, int count, const RasterState& state) {
    if (count < 3) return;
    ScreenVertex screen[4];
    for (int i = 0; i < count; ++i) {
        const RasterVertex& v = polygon[i];
        float w = v.position.w;
        if (!(w > 1e-12f)) return;
        float invW = 1.0f / w;
        ScreenVertex& s = screen[i];
        s.x = static_cast<float>(_viewport.x) + (v.position.x * invW * 0.5f + 0.5f) * static_cast<float>(_viewport.width);
        s.y = static_cast<float>(_viewport.y) + (v.position.y * invW * 0.5f + 0.5f) * static_cast<float>(_viewport.height);
        s.z = v.position.z * invW * 0.5f + 0.5f;
        s.invW = invW;
        s.color = v.color;
        s.u = v.u * state.textureTransform.x + state.textureTransform.z;
        s.v = v.v * state.textureTransform.y + state.textureTransform.w;
    }
    for (int i = 1; i + 1 < count; ++i) Fill(screen[0], screen[i], screen[i + 1], state);
}

void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const RasterState& state) {
    double area = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                  (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    if (!(std::fabs(area) > 1e-9)) return;
    // Clockwise on the screen (negative area with y up) is the front.
    bool front = area < 0;
    if ((state.cull == CullMode::Back && !front) || (state.cull == CullMode::Front && front)) return;
    ++_triangles;
    bool varying = !(a.color == b.color && a.color == c.color);
    int kind = (varying ? VaryingColor : 0) | (state.texture ? Textured : 0) | (state.blend ? Blended : 0);
    const ScreenVertex& b2 = front ? c : b;
    const ScreenVertex& c2 = front ? b : c;
    switch (kind) {
        case 0: FillSpans<0>(a, b2, c2, state); break;
        case 1: FillSpans<1>(a, b2, c2, state); break;
        case 2: FillSpans<2>(a, b2, c2, state); break;
        case 3: FillSpans<3>(a, b2, c2, state); break;
        case 4: FillSpans<4>(a, b2, c2, state); break;
        case 5: FillSpans<5>(a, b2, c2, state); break;
        case 6: FillSpans<6>(a, b2, c2, state); break;
        default: FillSpans<7>(a, b2, c2, state); break;
    }
}

// The triangle is counter-clockwise here (positive area, y up). Every value is a plane over the screen:
// f(x, y) = f0 + fx * x + fy * y, evaluated per row in double and stepped per pixel in float.
template <int Kind>
void Rasterizer::FillSpans(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                           const RasterState& state) {
    constexpr bool kVarying = (Kind & VaryingColor) != 0;
    constexpr bool kTextured = (Kind & Textured) != 0;
    constexpr bool kBlended = (Kind & Blended) != 0;
    constexpr bool kPerspective = kVarying || kTextured;

    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // Edge i is opposite vertex i; its value over the area is that vertex's barycentric weight.
    const double ex[3] = {-(cy - by), -(ay - cy), -(by - ay)};
    const double ey[3] = {cx - bx, ax - cx, bx - ax};
    const double e0[3] = {-(ex[0] * bx + ey[0] * by), -(ex[1] * cx + ey[1] * cy), -(ex[2] * ax + ey[2] * ay)};

    auto plane = [&](double fa, double fb, double fc, double& f0, double& fx, double& fy) {
        fx = (fa * ex[0] + fb * ex[1] + fc * ex[2]) / area;
        fy = (fa * ey[0] + fb * ey[1] + fc * ey[2]) / area;
        f0 = fa - fx * ax - fy * ay;
    };
    double z0, zx, zy;
    plane(a.z, b.z, c.z, z0, zx, zy);
    double w0 = 0, wx = 0, wy = 0;
    double attr0[6] = {}, attrx[6] = {}, attry[6] = {};
    constexpr int kAttributes = (kVarying ? 4 : 0) + (kTextured ? 2 : 0);
    if constexpr (kPerspective) {
        plane(a.invW, b.invW, c.invW, w0, wx, wy);
        int k = 0;
        if constexpr (kVarying) {
            plane(a.color.r * a.invW, b.color.r * b.invW, c.color.r * c.invW, attr0[k], attrx[k], attry[k]); ++k;
            plane(a.color.g * a.invW, b.color.g * b.invW, c.color.g * c.invW, attr0[k], attrx[k], attry[k]); ++k;
            plane(a.color.b * a.invW, b.color.b * b.invW, c.color.b * c.invW, attr0[k], attrx[k], attry[k]); ++k;
            plane(a.color.a * a.invW, b.color.a * b.invW, c.color.a * c.invW, attr0[k], attrx[k], attry[k]); ++k;
        }
        if constexpr (kTextured) {
            plane(a.u * a.invW, b.u * b.invW, c.u * c.invW, attr0[k], attrx[k], attry[k]); ++k;
            plane(a.v * a.invW, b.v * b.invW, c.v * c.invW, attr0[k], attrx[k], attry[k]); ++k;
        }
    }
    const Color flat = a.color;
    const Color32 flat32{ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(flat.a)};
    const Texture* texture = state.texture;

    int minX = std::max(_clip.x, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
    int maxX = std::min(_clip.x + _clip.width - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
    int minY = std::max(_clip.y, static_cast<int>(std::floor(std::min({ay, by, cy}))));
    int maxY = std::min(_clip.y + _clip.height - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
    if (minX > maxX || minY > maxY) return;

    const bool depthTest = state.depthTest, depthWrite = state.depthWrite;
    const float zStep = static_cast<float>(zx);
    const float wStep = static_cast<float>(wx);
    float attrStep[6];
    for (int k = 0; k < kAttributes; ++k) attrStep[k] = static_cast<float>(attrx[k]);

    for (int y = minY; y <= maxY; ++y) {
        const double py = y + 0.5;
        // The run of pixel centres inside all three edges, solved per edge.
        double left = minX, right = maxX;
        bool empty = false;
        for (int i = 0; i < 3; ++i) {
            double at = e0[i] + ey[i] * py;  // edge value at x = 0
            // at + ex * (x + 0.5) >= 0
            if (ex[i] > 0) {
                left = std::max(left, std::ceil(-at / ex[i] - 0.5));
            } else if (ex[i] < 0) {
                right = std::min(right, std::floor(-at / ex[i] - 0.5));
            } else if (at < 0) {
                empty = true;
            }
        }
        if (empty || left > right) continue;
        const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
        const double px = x0 + 0.5;
        float z = static_cast<float>(z0 + zx * px + zy * py);
        float w = 0;
        float attr[6];
        if constexpr (kPerspective) {
            w = static_cast<float>(w0 + wx * px + wy * py);
            for (int k = 0; k < kAttributes; ++k) attr[k] = static_cast<float>(attr0[k] + attrx[k] * px + attry[k] * py);
        }
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        Color32* colorRow = _color + row;
        float* depthRow = _depth + row;
        for (int x = x0; x <= x1; ++x) {
            if (!depthTest || z <= depthRow[x]) {
                Color32 out;
                if constexpr (!kPerspective) {
                    out = flat32;
                } else {
                    const float invW = 1.0f / w;
                    float r, g, bl, al;
                    int k = 0;
                    if constexpr (kVarying) {
                        r = attr[0] * invW;
                        g = attr[1] * invW;
                        bl = attr[2] * invW;
                        al = attr[3] * invW;
                        k = 4;
                    } else {
                        r = flat.r;
                        g = flat.g;
                        bl = flat.b;
                        al = flat.a;
                    }
                    if constexpr (kTextured) {
                        Color32 t = texture->Sample32(attr[k] * invW, attr[k + 1] * invW);
                        constexpr float s = 1.0f / 255.0f;
                        r *= t.r * s;
                        g *= t.g * s;
                        bl *= t.b * s;
                        al *= t.a * s;
                    }
                    out = {ToByte(r), ToByte(g), ToByte(bl), ToByte(al)};
                }
                if constexpr (kBlended) {
                    colorRow[x] = BlendOver(out, colorRow[x]);
                } else {
                    colorRow[x] = out;
                }
                if (depthWrite) depthRow[x] = z;
            }
            z += zStep;
            if constexpr (kPerspective) {
                w += wStep;
                for (int k = 0; k < kAttributes; ++k) attr[k] += attrStep[k];
            }
        }
    }
}

}  // namespace Zyvo::Engine
