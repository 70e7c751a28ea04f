/*
 * Draws clip-space triangles into a colour and a depth buffer on the CPU. DrawTriangle rejects or
 * clips, DrawClipped divides by w and maps to the viewport, and Fill turns each screen triangle
 * into a Setup of exact integer edges and value planes. Raster then fills the Setup's rows, at
 * once or, when deferred, from Flush, which may share the work among threads by bands of rows.
 * Clears travel the same queue, so they keep their place among the triangles. The order of drawing
 * is kept within every row, which the depth test and blending depend on.
 */
#include "engine/graphics/Rasterizer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/detail/Bands.hpp"
#include "engine/graphics/detail/Sampler.hpp"

namespace Zyvo::Engine {
namespace {

// Bits of a Setup's kind, which picks the FillSpans instance: 7 is varying, textured and blended.
// Added occurs only together with Textured.
enum : int { VaryingColor = 1, Textured = 2, Blended = 4, Added = 8 };

// Corners are snapped to 1/256 of a pixel.
constexpr double SubPixels = 256.0;
// Screen positions stay within about this many pixels of the viewport, so edge values fit in 64 bits.
constexpr float GuardPixels = 1 << 20;

// Works before the divide by w, where position, colour and texture coordinates all change linearly
// along an edge, so a cut leaves the picture undistorted.
RasterVertex Mix(const RasterVertex& a, const RasterVertex& b, float t) {
    RasterVertex r;
    r.position = a.position + (b.position - a.position) * t;
    r.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    return r;
}

// Clip planes: the near plane, then the guard band's four sides. Inside where the distance is >= 0.
constexpr int PlaneCount = 5;
// Linear in p, so the crossing point of an edge follows from the distances at its two ends. Planes
// 1 and 2 together also keep w from being negative.
inline float Distance(int plane, const Vector4& p, float guard) {
    switch (plane) {
        case 0:
            return p.z + p.w;
        case 1:
            return guard * p.w - p.x;
        case 2:
            return guard * p.w + p.x;
        case 3:
            return guard * p.w - p.y;
        default:
            return guard * p.w + p.y;
    }
}

// Adding 0.5 makes the truncation round: 0.5 becomes 128. The clamp comes before the cast, so 1.0,
// which gives 255.5, ends as 255.
inline std::uint8_t ToByte(float v) {
    v = std::min(std::max(v * 255.0f + 0.5f, 0.0f), 255.0f);
    return static_cast<std::uint8_t>(static_cast<int>(v));
}

// Four channels at once (the compiler's vector extension, plain code where there is no vector unit).
typedef float Float4 __attribute__((vector_size(16)));
typedef int Int4 __attribute__((vector_size(16)));
typedef std::uint8_t Bytes4 __attribute__((vector_size(4)));
// Pixels are bit-cast to and from int and Bytes4 and copied four at a time into 16-byte vectors,
// so a Color32 must be exactly four bytes.
static_assert(sizeof(Color32) == 4);

// Rounds and clamps as ToByte does, one lane per channel, so both ways of converting a colour
// agree.
inline Color32 ToBytes(Float4 c) {
    const Float4 zero = {0, 0, 0, 0}, top = {255, 255, 255, 255};
    Float4 v = c * 255.0f + 0.5f;
    v = v < zero ? zero : v;
    v = v > top ? top : v;
    Bytes4 b = __builtin_convertvector(__builtin_convertvector(v, Int4), Bytes4);
    return std::bit_cast<Color32>(b);
}

// a x b / 255, rounded, for bytes.
inline std::uint8_t Modulate(int a, int b) {
    // Avoids a division: 200 x 128 gives 25728 with the 128 added, then (25728 + 100) >> 8 = 100.
    // A factor of 255 returns the other byte unchanged.
    int p = a * b + 128;
    return static_cast<std::uint8_t>((p + (p >> 8)) >> 8);
}

inline Color32 BlendOver(Color32 src, Color32 dst) {
    // Weights by the source alpha and rounds: 200 over 100 at alpha 128 is (25600 + 12700 + 127) /
    // 255 = 150. The alpha adds up instead, so an opaque target stays opaque.
    int a = src.a, ia = 255 - a;
    return {static_cast<std::uint8_t>((src.r * a + dst.r * ia + 127) / 255),
            static_cast<std::uint8_t>((src.g * a + dst.g * ia + 127) / 255),
            static_cast<std::uint8_t>((src.b * a + dst.b * ia + 127) / 255),
            static_cast<std::uint8_t>(std::min(255, a + (dst.a * ia + 127) / 255))};
}

// ToBytes of four pixels' colours, one vector per channel, as the pixels' words.
inline Int4 ToWords(const Float4* channels) {
    Int4 words{};
    for (int c = 0; c < 4; ++c) {
        Float4 v = channels[c] * 255.0f + 0.5f;
        v = v < 0.0f ? Float4{} : v;
        v = v > 255.0f ? Float4{} + 255.0f : v;
        // Channel c goes to byte c of the word, red lowest, which matches Color32's bytes in
        // memory on a little-endian machine.
        words |= (__builtin_convertvector(v, Int4) & 255) << (8 * c);
    }
    return words;
}

// BlendOver of four pixels, two in each half of 16-bit lanes, where every sum fits: x / 255 is
// (x + 1 + (x >> 8)) >> 8 for x up to 65534, and the sums stay below 65153.
inline Int4 BlendOver4(Int4 source, Int4 target) {
    typedef std::uint16_t Short8 __attribute__((vector_size(16)));
    typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
    const Bytes16 s = std::bit_cast<Bytes16>(source), d = std::bit_cast<Bytes16>(target);
    auto over = [](Short8 src, Short8 dst) {
        // Must equal the integer division in BlendOver, or pixels would differ between the two
        // span loops: for 38427 it is (38427 + 1 + 150) >> 8 = 150.
        auto divide = [](Short8 x) -> Short8 { return (x + 1 + (x >> 8)) >> 8; };
        // Copies each pixel's alpha, lanes 3 and 7, over all four of its lanes.
        const Short8 a = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7), ia = 255 - a;
        const Short8 colour = divide(src * a + dst * ia + 127);
        Short8 alpha = a + divide(dst * ia + 127);
        alpha = alpha > 255 ? Short8{} + 255 : alpha;
        // The colour formula would multiply alpha by itself in lanes 3 and 7, so those lanes are
        // taken from the separately computed alpha.
        const Short8 isAlpha = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
        return (colour & ~isAlpha) | (alpha & isAlpha);
    };
    const Short8 low =
        over(__builtin_convertvector(__builtin_shufflevector(s, s, 0, 1, 2, 3, 4, 5, 6, 7), Short8),
             __builtin_convertvector(__builtin_shufflevector(d, d, 0, 1, 2, 3, 4, 5, 6, 7), Short8));
    const Short8 high =
        over(__builtin_convertvector(__builtin_shufflevector(s, s, 8, 9, 10, 11, 12, 13, 14, 15), Short8),
             __builtin_convertvector(__builtin_shufflevector(d, d, 8, 9, 10, 11, 12, 13, 14, 15), Short8));
    return std::bit_cast<Int4>(__builtin_convertvector(
        __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), Bytes16));
}

// A corner shared by two triangles snaps to the same integers in both, so their common edge is
// identical and neither gaps nor double pixels arise from rounding.
inline std::int64_t Snap(float v) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * SubPixels));
}

// Floor and ceiling of a / 256 for any sign.
inline std::int64_t FloorPixel(std::int64_t a) { return a >= 0 ? a / 256 : -((-a + 255) / 256); }

}  // namespace

// Keeps bare pointers: both buffers need width x height entries and must live until the last fill,
// which for deferred drawing can be the destructor's Flush.
Rasterizer::Rasterizer(Color32* color, float* depth, int width, int height, Viewport viewport)
    : _color(color), _depth(depth), _width(width) {
    // The viewport may reach beyond the target: x = -10 and width 100 on a target 64 wide give the
    // clip range 0 to 64.
    int x0 = std::clamp(viewport.x, 0, width), y0 = std::clamp(viewport.y, 0, height);
    int x1 = std::clamp(viewport.x + viewport.width, 0, width),
        y1 = std::clamp(viewport.y + viewport.height, 0, height);
    _viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
    // The clamped rectangle is where pixels may be written; the full one maps clip space.
    _clip = {x0, y0, x1 - x0, y1 - y0};
    // Expressed as a multiple of w. A viewport 1024 wide gives 1024, which maps to 1024 x 512 =
    // 524288 pixels from its centre. The 1 avoids dividing by zero for an empty viewport.
    _guard = GuardPixels / static_cast<float>(std::max({viewport.width, viewport.height, 1}));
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
        // A negative index has become a huge unsigned one, so this single comparison drops it too.
        // Only the triangle concerned is skipped.
        if (a >= count || b >= count || c >= count) continue;
        DrawTriangle(vertices[a], vertices[b], vertices[c], state);
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& state) {
    // Coordinates are compared with w rather than divided by it, since w can still be zero or
    // negative here.
    const Vector4 &p = a.position, &q = b.position, &r = c.position;
    // Wholly outside one plane of the view volume.
    if ((p.x > p.w && q.x > q.w && r.x > r.w) || (p.x < -p.w && q.x < -q.w && r.x < -r.w) ||
        (p.y > p.w && q.y > q.w && r.y > r.w) || (p.y < -p.w && q.y < -q.w && r.y < -r.w) ||
        (p.z > p.w && q.z > q.w && r.z > r.w) || (p.z < -p.w && q.z < -q.w && r.z < -r.w)) {
        return;
    }
    const RasterVertex triangle[3] = {a, b, c};
    int planes = 0;
    for (int plane = 0; plane < PlaneCount; ++plane) {
        for (const RasterVertex& v : triangle) {
            // Written as a negated >= so that a NaN counts as outside and takes the clipping path.
            if (!(Distance(plane, v.position, _guard) >= 0)) planes |= 1 << plane;
        }
    }
    if (planes == 0) {
        DrawClipped(triangle, 3, state);
        return;
    }
    // Cut at the near plane and, for corners that would land far off the screen, at the guard band; each
    // plane adds at most one corner.
    RasterVertex buffers[2][3 + PlaneCount];
    // Reads the caller's triangle for the first plane and afterwards the buffer just written; out
    // flips each round so that a pass never overwrites its own input.
    const RasterVertex* in = triangle;
    int n = 3;
    int out = 0;
    for (int plane = 0; plane < PlaneCount; ++plane) {
        if (!(planes & (1 << plane))) continue;
        RasterVertex* next = buffers[out];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const RasterVertex& s = in[i];
            const RasterVertex& e = in[(i + 1) % n];
            float ds = Distance(plane, s.position, _guard), de = Distance(plane, e.position, _guard);
            // Walks the edges s to e: inside corners are kept and every change of side adds the
            // crossing point. Distances 3 and -1 put it at 3 / 4 of the way. The signs differ
            // there, so the divisor is not zero.
            if (ds >= 0) next[m++] = s;
            if ((ds >= 0) != (de >= 0)) next[m++] = Mix(s, e, ds / (ds - de));
        }
        in = next;
        n = m;
        out ^= 1;
        if (n < 3) return;
    }
    DrawClipped(in, n, state);
}

void Rasterizer::DrawClipped(const RasterVertex* polygon, int count, const RasterState& state) {
    if (count < 3) return;
    ScreenVertex screen[3 + PlaneCount];
    // With a texture the added colour has to come after the multiplication by the texel, so it
    // stays in the state and is applied per pixel by FillSpans.
    const bool fold = !state.texture;
    for (int i = 0; i < count; ++i) {
        const RasterVertex& v = polygon[i];
        float w = v.position.w;
        // Drops the whole polygon if a corner's w is NaN, not positive or too tiny to invert.
        if (!(w > 1e-12f)) return;
        float invW = 1.0f / w;
        ScreenVertex& s = screen[i];
        // Maps -1 to the viewport's left edge and 1 to its right: 0.5 in a viewport 640 wide at x
        // = 0 gives 0.75 x 640 = 480.
        s.x = static_cast<float>(_viewport.x) +
              (v.position.x * invW * 0.5f + 0.5f) * static_cast<float>(_viewport.width);
        s.y = static_cast<float>(_viewport.y) +
              (v.position.y * invW * 0.5f + 0.5f) * static_cast<float>(_viewport.height);
        // Depth runs from 0 at the near plane to 1 at the far one, the value Clear writes.
        s.z = v.position.z * invW * 0.5f + 0.5f;
        s.invW = invW;
        s.color = v.color;
        // Without a texture the added colour is the same at every corner: it goes into the corners.
        if (fold)
            s.color = {s.color.r + state.add.r, s.color.g + state.add.g, s.color.b + state.add.b, s.color.a};
        s.u = v.u * state.textureTransform.x + state.textureTransform.z;
        s.v = v.v * state.textureTransform.y + state.textureTransform.w;
    }
    // Clipping leaves the polygon convex, so a fan from corner 0 covers it: five corners give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < count; ++i) Fill(screen[0], screen[i], screen[i + 1], state);
}

void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& b0, const ScreenVertex& c0,
                      const RasterState& state) {
    // A NaN or infinity in any term makes the sum non-finite, so two tests cover all the values.
    // They must come before Snap, which cannot round such values to an integer.
    if (!std::isfinite(a.x + a.y + b0.x + b0.y + c0.x + c0.y) || !std::isfinite(a.z + b0.z + c0.z)) return;
    const std::int64_t ax = Snap(a.x), ay = Snap(a.y);
    std::int64_t bx = Snap(b0.x), by = Snap(b0.y), cx = Snap(c0.x), cy = Snap(c0.y);
    // Twice the signed area in 1/65536 square pixels, exact.
    std::int64_t area2 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // Nothing to cover, and the inverse area further down would be infinite. Clipping can yield
    // such slivers when a corner lies exactly on a plane.
    if (area2 == 0) return;
    // Clockwise on the screen (negative area with y up) is the front.
    const bool front = area2 < 0;
    if ((state.cull == CullMode::Back && !front) || (state.cull == CullMode::Front && front)) return;
    // From here on the triangle is counter-clockwise (positive area).
    const ScreenVertex& b = front ? c0 : b0;
    const ScreenVertex& c = front ? b0 : c0;
    // b and c are references already exchanged above; the snapped coordinates have to be swapped
    // with them, or the values would belong to the wrong corners.
    if (front) {
        std::swap(bx, cx);
        std::swap(by, cy);
        area2 = -area2;
    }

    Setup t;
    // The pixels whose centres (x + 0.5, y + 0.5) can be inside.
    auto first = [](std::int64_t lo) { return FloorPixel(lo - 128 + 255); };
    // A centre lies 128 units into its pixel. A low bound of 128 starts at pixel 0 and 129 at
    // pixel 1; a high bound of 128 ends at pixel 0 and 127 at pixel -1.
    auto last = [](std::int64_t hi) { return FloorPixel(hi - 128); };
    std::int64_t minX = first(std::min({ax, bx, cx})), maxX = last(std::max({ax, bx, cx}));
    std::int64_t minY = first(std::min({ay, by, cy})), maxY = last(std::max({ay, by, cy}));
    // Limits the box to writable pixels. Corners may lie far outside, because clipping cuts only
    // at the guard band, so this keeps every later row and column within the buffers.
    minX = std::max<std::int64_t>(minX, _clip.x);
    maxX = std::min<std::int64_t>(maxX, _clip.x + _clip.width - 1);
    minY = std::max<std::int64_t>(minY, _clip.y);
    maxY = std::min<std::int64_t>(maxY, _clip.y + _clip.height - 1);
    if (minX > maxX || minY > maxY) return;
    t.minX = static_cast<int>(minX);
    t.maxX = static_cast<int>(maxX);
    t.minY = static_cast<int>(minY);
    t.maxY = static_cast<int>(maxY);
    // Counts what survives culling and the box test, including slivers that turn out to hit no
    // pixel centre.
    ++_triangles;

    // Edge i runs from corner i + 1 to corner i + 2; inside is to its left.
    const std::int64_t xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
    for (int i = 0; i < 3; ++i) {
        int from = (i + 1) % 3, to = (i + 2) % 3;
        // The edge function ex * (x - xFrom) + ey * (y - yFrom) is positive to the left of the
        // edge, hence inside.
        std::int64_t ex = ys[from] - ys[to], ey = xs[to] - xs[from];
        // A left edge runs downwards and a top edge runs leftwards in this winding. Centres
        // exactly on them belong to the triangle.
        bool topLeft = ex > 0 || (ex == 0 && ey < 0);
        // One pixel is 256 units, so these are the changes per whole pixel.
        t.edgeX[i] = ex * 256;
        t.edgeY[i] = ey * 256;
        // The value at the centre of pixel (0, 0). Subtracting 1 from the other edges turns >= 0
        // into > 0 in integers, so a centre on an edge shared by two triangles is drawn once,
        // which matters for blending.
        t.edge0[i] = ex * (128 - xs[from]) + ey * (128 - ys[from]) - (topLeft ? 0 : 1);
    }

    // Equal corner colours take a cheaper kind that needs no colour planes.
    const bool varying = !(a.color == b.color && a.color == c.color);
    const bool added = state.texture && (state.add.r != 0 || state.add.g != 0 || state.add.b != 0);
    t.kind = (varying ? VaryingColor : 0) | (state.texture ? Textured : 0) | (state.blend ? Blended : 0) |
             (added ? Added : 0);
    t.flat = a.color;
    t.add = state.add;
    t.texture = state.texture;
    t.depthTest = state.depthTest;
    t.depthWrite = state.depthWrite;
    t.clear = false;

    // Value planes over the snapped corners, in pixels.
    const double px[3] = {ax / SubPixels, bx / SubPixels, cx / SubPixels};
    const double py[3] = {ay / SubPixels, by / SubPixels, cy / SubPixels};
    const double area = static_cast<double>(area2) / (SubPixels * SubPixels);
    double dx[3], dy[3];
    // dx[i] and dy[i] over the area are how fast the weight of corner i changes per pixel. The
    // snapped corners are used so that values and coverage fit the same triangle.
    for (int i = 0; i < 3; ++i) {
        int from = (i + 1) % 3, to = (i + 2) % 3;
        dx[i] = py[from] - py[to];
        dy[i] = px[to] - px[from];
    }
    const double inverseArea = 1.0 / area;
    // Finds f0 + fx * x + fy * y through three corner values. For corners (0,0), (4,0), (0,4) with
    // values 0, 1, 0 the area term is 16, so fx = 4 / 16 = 0.25 and fy = 0.
    auto plane = [&](double fa, double fb, double fc, double& f0, double& fx, double& fy) {
        fx = (fa * dx[0] + fb * dx[1] + fc * dx[2]) * inverseArea;
        fy = (fa * dy[0] + fb * dy[1] + fc * dy[2]) * inverseArea;
        f0 = fa - fx * px[0] - fy * py[0];
    };
    plane(a.z, b.z, c.z, t.z0, t.zx, t.zy);
    t.w0 = t.wx = t.wy = 0;
    // Depth after the divide is linear on the screen, but colours and texture coordinates are not.
    // Their products with 1/w are, so those get the planes and each pixel divides by the
    // interpolated 1/w.
    if (t.kind & (VaryingColor | Textured)) {
        plane(a.invW, b.invW, c.invW, t.w0, t.wx, t.wy);
        int k = 0;
        if (t.kind & VaryingColor) {
            for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                plane(a.color.*channel * a.invW, b.color.*channel * b.invW, c.color.*channel * c.invW,
                      t.attr0[k], t.attrx[k], t.attry[k]);
                ++k;
            }
        }
        if (t.kind & Textured) {
            // u and v must follow the colour channels, if there are any: FillSpans looks for them
            // at index 4 or else 0.
            for (float ScreenVertex::*field : {&ScreenVertex::u, &ScreenVertex::v}) {
                plane(a.*field * a.invW, b.*field * b.invW, c.*field * c.invW, t.attr0[k], t.attrx[k],
                      t.attry[k]);
                ++k;
            }
        }
    }
    // A queued triangle reads its texture only when Flush runs, so the texture must still be there
    // with the wanted texels by then.
    if (_deferred) {
        _pending.push_back(t);
    } else {
        Raster(t, t.minY, t.maxY);
    }
}

void Rasterizer::Clear(bool clearColor, Color32 color, bool clearDepth) {
    if ((!clearColor && !clearDepth) || _clip.width <= 0 || _clip.height <= 0) return;
    Setup t{};
    t.clear = true;
    t.clearColor = clearColor;
    t.clearDepth = clearDepth;
    t.clearValue = color;
    t.minX = _clip.x;
    t.maxX = _clip.x + _clip.width - 1;
    t.minY = _clip.y;
    t.maxY = _clip.y + _clip.height - 1;
    // Queued like a triangle, because clearing at once would let triangles drawn earlier but still
    // pending appear on top.
    if (_deferred) {
        _pending.push_back(t);
    } else {
        ClearRows(t, t.minY, t.maxY);
    }
}

void Rasterizer::ClearRows(const Setup& t, int rowMin, int rowMax) {
    const std::size_t count = static_cast<std::size_t>(t.maxX - t.minX + 1);
    // Handles only the rows common to the clear and the caller's range, so each band clears its
    // own part.
    for (int y = std::max(rowMin, t.minY); y <= std::min(rowMax, t.maxY); ++y) {
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(t.minX);
        if (t.clearColor) std::fill_n(_color + at, count, t.clearValue);
        if (t.clearDepth) std::fill_n(_depth + at, count, 1.0f);
    }
}

void Rasterizer::Raster(const Setup& t, int rowMin, int rowMax) {
    if (t.clear) {
        ClearRows(t, rowMin, rowMax);
        return;
    }
    // A caller may pass a whole band; only the rows the triangle reaches within it are filled.
    rowMin = std::max(rowMin, t.minY);
    rowMax = std::min(rowMax, t.maxY);
    if (rowMin > rowMax) return;
    // Turns the run-time kind into a template argument, so the pixel loops carry no tests for
    // features a triangle lacks. Added without Textured never comes from Fill, which leaves Added
    // | 7 for the default.
    switch (t.kind) {
        case 0:
            FillSpans<0>(t, rowMin, rowMax);
            break;
        case 1:
            FillSpans<1>(t, rowMin, rowMax);
            break;
        case 2:
            FillSpans<2>(t, rowMin, rowMax);
            break;
        case 3:
            FillSpans<3>(t, rowMin, rowMax);
            break;
        case 4:
            FillSpans<4>(t, rowMin, rowMax);
            break;
        case 5:
            FillSpans<5>(t, rowMin, rowMax);
            break;
        case 6:
            FillSpans<6>(t, rowMin, rowMax);
            break;
        case 7:
            FillSpans<7>(t, rowMin, rowMax);
            break;
        case Added | 2:
            FillSpans<Added | 2>(t, rowMin, rowMax);
            break;
        case Added | 3:
            FillSpans<Added | 3>(t, rowMin, rowMax);
            break;
        case Added | 6:
            FillSpans<Added | 6>(t, rowMin, rowMax);
            break;
        default:
            FillSpans<Added | 7>(t, rowMin, rowMax);
            break;
    }
}

template <int Kind>
void Rasterizer::FillSpans(const Setup& t, int rowMin, int rowMax) {
    constexpr bool kVarying = (Kind & VaryingColor) != 0;
    constexpr bool kTextured = (Kind & Textured) != 0;
    constexpr bool kBlended = (Kind & Blended) != 0;
    constexpr bool kAdded = (Kind & Added) != 0;
    constexpr bool kPerspective = kVarying || kTextured;
    constexpr int kAttributes = (kVarying ? 4 : 0) + (kTextured ? 2 : 0);
    // Where u and v sit among the attributes.
    constexpr int kU = kVarying ? 4 : 0;

    const Color flat = t.flat;
    const Color32 flat32{ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(flat.a)};
    // A flat colour on a texture modulates its bytes; white leaves them as they are.
    const bool white = flat32 == Color32(255, 255, 255, 255);
    // Alpha is 0 here, so the added colour never changes the texel's opacity.
    const Color32 add32{ToByte(t.add.r), ToByte(t.add.g), ToByte(t.add.b), 0};
    detail::Sampler sampler;
    if constexpr (kTextured) sampler = detail::Sampler(*t.texture, t.texture->GetFilterMode());
    const bool depthTest = t.depthTest, depthWrite = t.depthWrite;
    const float zStep = static_cast<float>(t.zx);
    const float wStep = static_cast<float>(t.wx);
    float attrStep[6];
    for (int k = 0; k < kAttributes; ++k) attrStep[k] = static_cast<float>(t.attrx[k]);
    double inverse[3];
    // These reciprocals give only a first guess for the ends of a run; the integer edges decide.
    for (int i = 0; i < 3; ++i) inverse[i] = t.edgeX[i] != 0 ? 1.0 / static_cast<double>(t.edgeX[i]) : 0;

    // The colour of a pixel from its texel (when textured) and its colour over w times 1/w (when varying).
    auto shade = [&](Color32 s, Float4 colour) {
        Color32 out;
        if constexpr (!kPerspective) {
            out = flat32;
        } else if constexpr (kTextured) {
            if constexpr (kVarying) {
                out = ToBytes(colour * Float4{float(s.r), float(s.g), float(s.b), float(s.a)} *
                              (1.0f / 255.0f));
            } else if (white) {
                out = s;
            } else {
                out = {Modulate(s.r, flat32.r), Modulate(s.g, flat32.g), Modulate(s.b, flat32.b),
                       Modulate(s.a, flat32.a)};
            }
            if constexpr (kAdded) {
                out.r = static_cast<std::uint8_t>(std::min(255, out.r + add32.r));
                out.g = static_cast<std::uint8_t>(std::min(255, out.g + add32.g));
                out.b = static_cast<std::uint8_t>(std::min(255, out.b + add32.b));
            }
        } else {
            out = ToBytes(colour);
        }
        return out;
    };
    auto put = [&](Color32& pixel, Color32 out) {
        if constexpr (kBlended) {
            pixel = BlendOver(out, pixel);
        } else {
            pixel = out;
        }
    };

    for (int y = rowMin; y <= rowMax; ++y) {
        // The run of pixel centres inside all three edges: edgeX * x + r >= 0 for each, solved in floating
        // point and settled exactly.
        std::int64_t left = t.minX, right = t.maxX;
        bool empty = false;
        for (int i = 0; i < 3 && !empty; ++i) {
            const std::int64_t ex = t.edgeX[i], r = t.edgeY[i] * y + t.edge0[i];
            // A horizontal edge does not depend on x, so it accepts or rejects the whole row.
            if (ex == 0) {
                empty = r < 0;
                continue;
            }
            // The clamp keeps the cast in range and the correcting loops short, even when a nearly
            // horizontal edge crosses the row far away.
            double solved = std::clamp(-static_cast<double>(r) * inverse[i], static_cast<double>(left - 2),
                                       static_cast<double>(right + 2));
            std::int64_t x = static_cast<std::int64_t>(solved);
            // A positive step bounds the run on the left. With ex = 512 and r = -1300 the guess is
            // 2.54, cut to 2; there the edge gives -276, so x moves to 3, where it gives 236.
            if (ex > 0) {
                while (x <= right && ex * x + r < 0) ++x;
                while (x > left && ex * (x - 1) + r >= 0) --x;
                left = std::max(left, x);
            } else {
                while (x >= left && ex * x + r < 0) --x;
                while (x < right && ex * (x + 1) + r >= 0) ++x;
                right = std::min(right, x);
            }
            empty = left > right;
        }
        // A thin triangle can pass between the pixel centres of a row.
        if (empty) continue;
        const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
        // The values at the run's first pixel centre; pixel x - x0 along adds that many steps.
        const double px = x0 + 0.5, py = y + 0.5;
        // Each run starts from the planes in double precision, and pixels multiply their step
        // count instead of summing up, so float errors do not build up along the row.
        const float z0 = static_cast<float>(t.z0 + t.zx * px + t.zy * py);
        float w0 = 0;
        float attr0[6];
        if constexpr (kPerspective) {
            w0 = static_cast<float>(t.w0 + t.wx * px + t.wy * py);
            for (int k = 0; k < kAttributes; ++k)
                attr0[k] = static_cast<float>(t.attr0[k] + t.attrx[k] * px + t.attry[k] * py);
        }
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        Color32* colorRow = _color + row;
        float* depthRow = _depth + row;
        // The next row's run starts and ends near this one's: its memory is on its way meanwhile.
        if (y < rowMax) {
            __builtin_prefetch(depthRow + _width + x0);
            __builtin_prefetch(depthRow + _width + x1);
            __builtin_prefetch(colorRow + _width + x0);
            __builtin_prefetch(colorRow + _width + x1);
        }

        // Four pixels at a time: the depth test, then 1/w, the colours, the texels and the blend worked out
        // together, the pixels and depths written at once where all four are drawn. Untextured opaque
        // runs are as quick pixel by pixel.
        if (!_plainSpans && (kTextured || kBlended)) {
            const Float4 lane = {0, 1, 2, 3};
            for (int x = x0; x <= x1; x += 4) {
                // The last group may be shorter: a run of 10 pixels goes as 4, 4 and 2, and the 2
                // has the mask 3.
                const int n = std::min(4, x1 - x + 1);
                const Float4 steps = static_cast<float>(x - x0) + lane;
                const Float4 zs = z0 + steps * zStep;
                const unsigned all = (1u << n) - 1;
                unsigned lanes = all;
                if (depthTest) {
                    if (n == 4) {
                        Float4 depths;
                        std::memcpy(&depths, depthRow + x, sizeof depths);
                        lanes = detail::LaneMask(zs <= depths);
                    } else {
                        // Reads only the pixels of the run. A full vector could reach past the
                        // row's end into the next row, which another thread may be writing.
                        for (int i = 0; i < n; ++i) {
                            if (!(zs[i] <= depthRow[x + i])) lanes &= ~(1u << i);
                        }
                    }
                    // Skips sampling and shading when all the pixels are hidden. Equal depth
                    // passes, so of two draws at the same depth the later one shows.
                    if (lanes == 0) continue;
                }
                Int4 words{};
                if constexpr (!kPerspective) {
                    words = Int4{} + std::bit_cast<int>(flat32);
                } else {
                    const Float4 invW = 1.0f / (w0 + steps * wStep);
                    Float4 colours[4];
                    if constexpr (kVarying) {
                        for (int c = 0; c < 4; ++c) colours[c] = (attr0[c] + steps * attrStep[c]) * invW;
                    }
                    if constexpr (kTextured) {
                        Color32 samples[4];
                        sampler.Sample4((attr0[kU] + steps * attrStep[kU]) * invW,
                                        (attr0[kU + 1] + steps * attrStep[kU + 1]) * invW, lanes, samples);
                        // White times the texel is the texel, so the samples are copied unchanged.
                        if (!kVarying && !kAdded && white) {
                            std::memcpy(&words, static_cast<const void*>(samples), sizeof words);
                        } else {
                            for (int i = 0; i < n; ++i) {
                                Float4 colour{};
                                if constexpr (kVarying)
                                    colour =
                                        Float4{colours[0][i], colours[1][i], colours[2][i], colours[3][i]};
                                words[i] = std::bit_cast<int>(shade(samples[i], colour));
                            }
                        }
                    } else {
                        words = ToWords(colours);
                    }
                }
                if constexpr (kBlended) {
                    Int4 old{};
                    if (n == 4) {
                        std::memcpy(&old, static_cast<const void*>(colorRow + x), sizeof old);
                    } else {
                        for (int i = 0; i < n; ++i) old[i] = std::bit_cast<int>(colorRow[x + i]);
                    }
                    // Hidden lanes are blended too, but the lane mask keeps them from being
                    // written below.
                    words = BlendOver4(words, old);
                }
                // 15 needs all four lanes, so it cannot occur in a shorter group, and the 16-byte
                // stores stay within the run.
                if (lanes == 15) {
                    std::memcpy(static_cast<void*>(colorRow + x), &words, sizeof words);
                    if (depthWrite) std::memcpy(depthRow + x, &zs, sizeof zs);
                    continue;
                }
                for (int i = 0; i < n; ++i) {
                    if (!(lanes >> i & 1)) continue;
                    colorRow[x + i] = std::bit_cast<Color32>(words[i]);
                    if (depthWrite) depthRow[x + i] = zs[i];
                }
            }
            continue;
        }

        // One pixel at a time, for untextured opaque kinds and for every kind when _plainSpans is
        // set. The run and the starting values are the same as for the loop above.
        for (int x = x0; x <= x1; ++x) {
            const float steps = static_cast<float>(x - x0);
            const float z = z0 + steps * zStep;
            if (depthTest && !(z <= depthRow[x])) continue;
            Color32 s{};
            Float4 colour{};
            if constexpr (kPerspective) {
                const float invW = 1.0f / (w0 + steps * wStep);
                float attr[6];
                for (int k = 0; k < kAttributes; ++k) attr[k] = attr0[k] + steps * attrStep[k];
                if constexpr (kVarying)
                    colour = Float4{attr[0] * invW, attr[1] * invW, attr[2] * invW, attr[3] * invW};
                if constexpr (kTextured) s = sampler.Sample(attr[kU] * invW, attr[kU + 1] * invW);
            }
            put(colorRow[x], shade(s, colour));
            // Comes after the test and the colour; blended pixels write depth too if the state
            // asks for it.
            if (depthWrite) depthRow[x] = z;
        }
    }
}

namespace {
// Storage kept from one frame to the next, so a frame's triangles do not fault in fresh pages.
thread_local std::vector<Rasterizer::Setup> spareSetups;
// Emptied but not freed by Flush, so the lists keep their capacity for the thread that calls it.
thread_local std::vector<std::vector<std::uint32_t>> spareBins;
}  // namespace

Rasterizer::~Rasterizer() {
    // Draws what is still queued, so the target buffers must outlive this object. The queue is
    // empty afterwards, and the larger of the two storages is kept for the next rasterizer on this
    // thread.
    Flush();
    if (_pending.capacity() > spareSetups.capacity()) spareSetups.swap(_pending);
}

void Rasterizer::SetDeferred(bool deferred) {
    // Queued work is drawn before the mode changes, otherwise later immediate triangles would land
    // beneath earlier ones.
    if (!deferred) Flush();
    if (deferred && !_deferred && _pending.capacity() == 0) _pending.swap(spareSetups);
    _deferred = deferred;
}

void Rasterizer::Prefetch(const Setup& t, int rowMin, int rowMax) const {
    // The first rows of a small triangle's box, the next to be filled: asked for while this one fills.
    if (t.clear || t.maxX - t.minX > 64) return;
    rowMin = std::max(rowMin, t.minY);
    // Sixteen rows at most, the height of one band. These are hints to the cache and change no
    // result.
    rowMax = std::min({rowMax, t.maxY, rowMin + 15});
    for (int y = rowMin; y <= rowMax; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        __builtin_prefetch(_depth + row + t.minX);
        __builtin_prefetch(_depth + row + t.maxX);
        __builtin_prefetch(_color + row + t.minX);
        __builtin_prefetch(_color + row + t.maxX);
    }
}

void Rasterizer::Flush() {
    if (_pending.empty()) return;
    constexpr int BandRows = 16;
    // Bands lie at fixed multiples of 16 rows, so no two share a row and workers need no locks on
    // the buffers. A clip of rows 20 to 59 spans bands 1 to 3, which makes three.
    const int firstBand = _clip.y / BandRows;
    const int bandCount = (_clip.y + _clip.height - 1) / BandRows - firstBand + 1;
    // With one band, few triangles or no second worker, sorting into bins does not pay, so the
    // queue is drawn here in order.
    if (bandCount <= 1 || _pending.size() < 64 || detail::BandWorkers() <= 1) {
        for (std::size_t i = 0; i < _pending.size(); ++i) {
            if (i + 1 < _pending.size())
                Prefetch(_pending[i + 1], _pending[i + 1].minY, _pending[i + 1].maxY);
            Raster(_pending[i], _pending[i].minY, _pending[i].maxY);
        }
        _pending.clear();
        return;
    }
    // Each band gets the triangles that reach its rows, in the order drawn.
    std::vector<std::vector<std::uint32_t>>& bins = spareBins;
    if (bins.size() < static_cast<std::size_t>(bandCount)) bins.resize(static_cast<std::size_t>(bandCount));
    for (auto& bin : bins) bin.clear();
    for (std::uint32_t i = 0; i < _pending.size(); ++i) {
        const Setup& t = _pending[i];
        // Fill and Clear keep minY and maxY within the clip, so band - firstBand is a valid bin.
        // Rows 30 to 35 put a triangle in bands 1 and 2.
        for (int band = t.minY / BandRows; band <= t.maxY / BandRows; ++band) {
            bins[static_cast<std::size_t>(band - firstBand)].push_back(i);
        }
    }
    // The workers use bins, a reference bound on the calling thread. Naming spareBins inside the
    // lambda would reach each worker's own thread-local list instead.
    detail::ForEachBand(bandCount, [&](int index) {
        int band = firstBand + index;
        int rowMin = band * BandRows, rowMax = rowMin + BandRows - 1;
        const auto& bin = bins[static_cast<std::size_t>(index)];
        for (std::size_t k = 0; k < bin.size(); ++k) {
            if (k + 1 < bin.size()) Prefetch(_pending[bin[k + 1]], rowMin, rowMax);
            // Passing the band's rows makes Raster cut the triangle there; its other rows are
            // drawn from the neighbouring bins.
            Raster(_pending[bin[k]], rowMin, rowMax);
        }
    });
    // The bands read _pending by index, so they must all have finished before it is emptied.
    _pending.clear();
}

}  // namespace Zyvo::Engine
