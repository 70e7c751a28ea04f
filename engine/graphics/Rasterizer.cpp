#include "engine/graphics/Rasterizer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/detail/Bands.hpp"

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
    : _color(color), _depth(depth), _width(width) {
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


void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& b0, const ScreenVertex& c0, const RasterState& state) {
    double area = (static_cast<double>(b0.x) - a.x) * (static_cast<double>(c0.y) - a.y) -
                  (static_cast<double>(b0.y) - a.y) * (static_cast<double>(c0.x) - a.x);
    if (!(std::fabs(area) > 1e-9)) return;
    // Clockwise on the screen (negative area with y up) is the front.
    bool front = area < 0;
    if ((state.cull == CullMode::Back && !front) || (state.cull == CullMode::Front && front)) return;
    // From here on the triangle is counter-clockwise (positive area).
    const ScreenVertex& b = front ? c0 : b0;
    const ScreenVertex& c = front ? b0 : c0;
    area = std::fabs(area);

    Setup t;
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
    if (!std::isfinite(ax + ay + bx + by + cx + cy) || !std::isfinite(a.z + b.z + c.z)) return;
    // Far-off corners (a vertex just past the near plane) stay within int range.
    auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    t.minX = std::max(_clip.x, pixel(std::floor(std::min({ax, bx, cx}))));
    t.maxX = std::min(_clip.x + _clip.width - 1, pixel(std::ceil(std::max({ax, bx, cx}))));
    t.minY = std::max(_clip.y, pixel(std::floor(std::min({ay, by, cy}))));
    t.maxY = std::min(_clip.y + _clip.height - 1, pixel(std::ceil(std::max({ay, by, cy}))));
    if (t.minX > t.maxX || t.minY > t.maxY) return;
    ++_triangles;

    bool varying = !(a.color == b.color && a.color == c.color);
    t.kind = (varying ? VaryingColor : 0) | (state.texture ? Textured : 0) | (state.blend ? Blended : 0);
    t.flat = a.color;
    t.texture = state.texture;
    t.depthTest = state.depthTest;
    t.depthWrite = state.depthWrite;
    t.ex[0] = -(cy - by), t.ex[1] = -(ay - cy), t.ex[2] = -(by - ay);
    t.ey[0] = cx - bx, t.ey[1] = ax - cx, t.ey[2] = bx - ax;
    t.e0[0] = -(t.ex[0] * bx + t.ey[0] * by);
    t.e0[1] = -(t.ex[1] * cx + t.ey[1] * cy);
    t.e0[2] = -(t.ex[2] * ax + t.ey[2] * ay);
    for (int i = 0; i < 3; ++i) t.negInvEx[i] = t.ex[i] != 0 ? -1.0 / t.ex[i] : 0;
    auto plane = [&](double fa, double fb, double fc, double& f0, double& fx, double& fy) {
        fx = (fa * t.ex[0] + fb * t.ex[1] + fc * t.ex[2]) / area;
        fy = (fa * t.ey[0] + fb * t.ey[1] + fc * t.ey[2]) / area;
        f0 = fa - fx * ax - fy * ay;
    };
    plane(a.z, b.z, c.z, t.z0, t.zx, t.zy);
    t.w0 = t.wx = t.wy = 0;
    if (t.kind & (VaryingColor | Textured)) {
        plane(a.invW, b.invW, c.invW, t.w0, t.wx, t.wy);
        int k = 0;
        auto over = [&](float ScreenVertex::*field) {
            plane(a.*field * a.invW, b.*field * b.invW, c.*field * c.invW, t.attr0[k], t.attrx[k], t.attry[k]);
            ++k;
        };
        if (t.kind & VaryingColor) {
            for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                plane(a.color.*channel * a.invW, b.color.*channel * b.invW, c.color.*channel * c.invW, t.attr0[k],
                      t.attrx[k], t.attry[k]);
                ++k;
            }
        }
        if (t.kind & Textured) {
            over(&ScreenVertex::u);
            over(&ScreenVertex::v);
        }
    }
    if (_deferred) {
        _pending.push_back(t);
    } else {
        Raster(t, t.minY, t.maxY);
    }
}

void Rasterizer::Raster(const Setup& t, int rowMin, int rowMax) {
    rowMin = std::max(rowMin, t.minY);
    rowMax = std::min(rowMax, t.maxY);
    if (rowMin > rowMax) return;
    switch (t.kind) {
        case 0: FillSpans<0>(t, rowMin, rowMax); break;
        case 1: FillSpans<1>(t, rowMin, rowMax); break;
        case 2: FillSpans<2>(t, rowMin, rowMax); break;
        case 3: FillSpans<3>(t, rowMin, rowMax); break;
        case 4: FillSpans<4>(t, rowMin, rowMax); break;
        case 5: FillSpans<5>(t, rowMin, rowMax); break;
        case 6: FillSpans<6>(t, rowMin, rowMax); break;
        default: FillSpans<7>(t, rowMin, rowMax); break;
    }
}

template <int Kind>
void Rasterizer::FillSpans(const Setup& t, int rowMin, int rowMax) {
    constexpr bool kVarying = (Kind & VaryingColor) != 0;
    constexpr bool kTextured = (Kind & Textured) != 0;
    constexpr bool kBlended = (Kind & Blended) != 0;
    constexpr bool kPerspective = kVarying || kTextured;
    constexpr int kAttributes = (kVarying ? 4 : 0) + (kTextured ? 2 : 0);

    const Color flat = t.flat;
    const Color32 flat32{ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(flat.a)};
    const Texture* texture = t.texture;
    const bool depthTest = t.depthTest, depthWrite = t.depthWrite;
    const float zStep = static_cast<float>(t.zx);
    const float wStep = static_cast<float>(t.wx);
    float attrStep[6];
    for (int k = 0; k < kAttributes; ++k) attrStep[k] = static_cast<float>(t.attrx[k]);

    for (int y = rowMin; y <= rowMax; ++y) {
        const double py = y + 0.5;
        // The run of pixel centres inside all three edges, solved per edge: at + ex * (x + 0.5) >= 0.
        double left = t.minX, right = t.maxX;
        bool empty = false;
        for (int i = 0; i < 3; ++i) {
            double at = t.e0[i] + t.ey[i] * py;
            if (t.ex[i] > 0) {
                left = std::max(left, std::ceil(at * t.negInvEx[i] - 0.5));
            } else if (t.ex[i] < 0) {
                right = std::min(right, std::floor(at * t.negInvEx[i] - 0.5));
            } else if (at < 0) {
                empty = true;
            }
        }
        if (empty || left > right) continue;
        const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
        const double px = x0 + 0.5;
        float z = static_cast<float>(t.z0 + t.zx * px + t.zy * py);
        float w = 0;
        float attr[6];
        if constexpr (kPerspective) {
            w = static_cast<float>(t.w0 + t.wx * px + t.wy * py);
            for (int k = 0; k < kAttributes; ++k) attr[k] = static_cast<float>(t.attr0[k] + t.attrx[k] * px + t.attry[k] * py);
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
                        Color32 s = texture->Sample32(attr[k] * invW, attr[k + 1] * invW);
                        constexpr float scale = 1.0f / 255.0f;
                        r *= s.r * scale;
                        g *= s.g * scale;
                        bl *= s.b * scale;
                        al *= s.a * scale;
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

namespace {
// Storage kept from one frame to the next, so a frame's triangles do not fault in fresh pages.
thread_local std::vector<Rasterizer::Setup> spareSetups;
thread_local std::vector<std::vector<std::uint32_t>> spareBins;
}  // namespace

Rasterizer::~Rasterizer() {
    Flush();
    if (_pending.capacity() > spareSetups.capacity()) spareSetups.swap(_pending);
}

void Rasterizer::SetDeferred(bool deferred) {
    if (!deferred) Flush();
    if (deferred && !_deferred && _pending.capacity() == 0) _pending.swap(spareSetups);
    _deferred = deferred;
}

void Rasterizer::Flush() {
    if (_pending.empty()) return;
    constexpr int BandRows = 16;
    const int firstBand = _clip.y / BandRows;
    const int bandCount = (_clip.y + _clip.height - 1) / BandRows - firstBand + 1;
    if (bandCount <= 1 || _pending.size() < 64 || detail::BandWorkers() <= 1) {
        for (const Setup& t : _pending) Raster(t, t.minY, t.maxY);
        _pending.clear();
        return;
    }
    // Each band gets the triangles that reach its rows, in the order drawn.
    std::vector<std::vector<std::uint32_t>>& bins = spareBins;
    if (bins.size() < static_cast<std::size_t>(bandCount)) bins.resize(static_cast<std::size_t>(bandCount));
    for (auto& bin : bins) bin.clear();
    for (std::uint32_t i = 0; i < _pending.size(); ++i) {
        const Setup& t = _pending[i];
        for (int band = t.minY / BandRows; band <= t.maxY / BandRows; ++band) {
            bins[static_cast<std::size_t>(band - firstBand)].push_back(i);
        }
    }
    detail::ForEachBand(bandCount, [&](int index) {
        int band = firstBand + index;
        int rowMin = band * BandRows, rowMax = rowMin + BandRows - 1;
        for (std::uint32_t i : bins[static_cast<std::size_t>(index)]) Raster(_pending[i], rowMin, rowMax);
    });
    _pending.clear();
}

}  // namespace Zyvo::Engine
