#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/graphics/Rasterizer.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"

using namespace Zyvo::Engine;

namespace {
struct Target {
    std::vector<Color32> color;
    std::vector<float> depth;
    Target(int w, int h)
        : color(static_cast<std::size_t>(w * h)), depth(static_cast<std::size_t>(w * h), 1.0f) {}
};
RasterVertex At(float x, float y, float z, Color c = Color::White()) {
    RasterVertex v;
    v.position = {x, y, z, 1};
    v.color = c;
    return v;
}
}  // namespace

TEST(Rasterizer, DeferredBandsGiveTheSamePixelsAsDrawingAtOnce) {
    constexpr int W = 300, H = 200;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1, 1), tone(0, 1);
    std::vector<RasterVertex> vertices;
    for (int i = 0; i < 3000; ++i) {
        RasterVertex v;
        float w = 1 + tone(random) * 3;
        v.position = {unit(random) * w, unit(random) * w, unit(random) * w * 0.9f, w};
        v.color = Color(tone(random), tone(random), tone(random), 0.3f + tone(random) * 0.7f);
        vertices.push_back(v);
    }
    std::vector<int> indices(vertices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    RasterState opaque, blended;
    opaque.cull = CullMode::Off;
    blended.cull = CullMode::Off;
    blended.blend = true;
    blended.depthWrite = false;

    Target now(W, H), later(W, H);
    {
        Rasterizer r(now.color.data(), now.depth.data(), W, H, {0, 0, W, H});
        r.DrawTriangles(vertices, std::span(indices).first(1500), opaque);
        r.DrawTriangles(vertices, std::span(indices).subspan(1500), blended);
    }
    {
        Rasterizer r(later.color.data(), later.depth.data(), W, H, {0, 0, W, H});
        r.SetDeferred(true);
        r.DrawTriangles(vertices, std::span(indices).first(1500), opaque);
        r.DrawTriangles(vertices, std::span(indices).subspan(1500), blended);
        r.Flush();
        EXPECT_GT(r.TrianglesDrawn(), 900u);
    }
    EXPECT_TRUE(now.color == later.color);
    EXPECT_TRUE(now.depth == later.depth);
}

TEST(Rasterizer, CullsBackFacesClipsAtTheNearPlaneAndKeepsToTheViewport) {
    Target t(20, 20);
    Rasterizer r(t.color.data(), t.depth.data(), 20, 20, {0, 0, 10, 20});
    RasterState state;
    // Counter-clockwise on the screen: a back face.
    r.DrawTriangle(At(-1, -1, 0), At(1, -1, 0), At(-1, 1, 0), state);
    EXPECT_EQ(r.TrianglesDrawn(), 0u);
    // Clockwise: drawn, and only into the left half that the viewport covers.
    r.DrawTriangle(At(-1, -1, 0, Color::Red()), At(-1, 1, 0, Color::Red()), At(1, -1, 0, Color::Red()),
                   state);
    EXPECT_EQ(r.TrianglesDrawn(), 1u);
    EXPECT_EQ(t.color[2 * 20 + 2], Color32(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x)
            EXPECT_EQ(t.color[static_cast<std::size_t>(y * 20 + x)], Color32()) << x << "," << y;
    }
    // A triangle with a corner behind the eye (w < 0) is cut at the near plane, not drawn through infinity.
    RasterVertex behind;
    behind.position = {0, 0, -3, -1};
    RasterVertex a = At(-1, -1, 0.5f, Color::Blue()), b = At(-1, 1, 0.5f, Color::Blue());
    behind.color = Color::Blue();
    Target u(20, 20);
    Rasterizer clipped(u.color.data(), u.depth.data(), 20, 20, {0, 0, 20, 20});
    RasterState both;
    both.cull = CullMode::Off;
    clipped.DrawTriangle(a, b, behind, both);
    for (float d : u.depth) EXPECT_TRUE(d == 1.0f || (d >= 0 && d <= 1));
    // A corner a hair in front of the eye would land billions of pixels away: the triangle is cut at a band
    // around the view into a few. A corner that is not a number draws nothing.
    std::uint64_t drawn = clipped.TrianglesDrawn();
    clipped.DrawTriangle(At(-1, -1, 0), RasterVertex{{1e6f, 1, 0, 1e-9f}}, At(1, -1, 0), both);
    EXPECT_LE(clipped.TrianglesDrawn(), drawn + 4);
    drawn = clipped.TrianglesDrawn();
    clipped.DrawTriangle(At(-1, -1, 0), RasterVertex{{std::nanf(""), 1, 0, 1}}, At(1, -1, 0), both);
    EXPECT_EQ(clipped.TrianglesDrawn(), drawn);
}

namespace {

constexpr int Side = 64;

// A point of the 64 x 64 viewport, in pixels, as a clip-space vertex (w = 1).
RasterVertex Pixel(double x, double y, Color c = Color::White(), float u = 0, float v = 0) {
    RasterVertex p;
    p.position = {static_cast<float>(x / (Side / 2.0) - 1), static_cast<float>(y / (Side / 2.0) - 1), 0, 1};
    p.color = c;
    p.u = u;
    p.v = v;
    return p;
}

// The pixels one triangle covers, drawn alone.
std::vector<bool> Coverage(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    Target t(Side, Side);
    Rasterizer r(t.color.data(), t.depth.data(), Side, Side, {0, 0, Side, Side});
    RasterState state;
    state.cull = CullMode::Off;
    state.depthTest = false;
    r.DrawTriangle(a, b, c, state);
    std::vector<bool> covered(t.color.size());
    for (std::size_t i = 0; i < covered.size(); ++i) covered[i] = t.color[i].a != 0;
    return covered;
}

// The simple reference: each pixel centre tested against the three edges of the triangle, corners in
// 1/256 pixel, a centre on an edge inside when the edge is a left or a top one.
std::vector<bool> ReferenceCoverage(std::array<std::int64_t, 6> corner) {
    auto [ax, ay, bx, by, cx, cy] = corner;
    std::int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area < 0) {
        std::swap(bx, cx);
        std::swap(by, cy);
    }
    const std::int64_t xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
    std::vector<bool> covered(Side * Side, false);
    if (area == 0) return covered;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            std::int64_t px = x * 256 + 128, py = y * 256 + 128;
            bool inside = true;
            for (int i = 0; i < 3; ++i) {
                std::int64_t fx = xs[(i + 1) % 3], fy = ys[(i + 1) % 3], tx = xs[(i + 2) % 3],
                             ty = ys[(i + 2) % 3];
                // Inside is to the left of the edge from f to t.
                std::int64_t e = (tx - fx) * (py - fy) - (ty - fy) * (px - fx);
                bool left = ty < fy, top = ty == fy && tx < fx;
                if (e < 0 || (e == 0 && !left && !top)) inside = false;
            }
            covered[static_cast<std::size_t>(y * Side + x)] = inside;
        }
    }
    return covered;
}

}  // namespace

// Coverage matches the per-pixel reference exactly, for triangles whose corners land on pixel centres, on
// pixel corners, anywhere on the 1/256 grid, partly outside the viewport, thin or empty.
TEST(Rasterizer, CoverageMatchesThePerPixelTopLeftReference) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> grid(-8 * 256, (Side + 8) * 256), kind(0, 3), pixel(-8, Side + 8);
    for (int n = 0; n < 3000; ++n) {
        std::array<std::int64_t, 6> corner{};
        for (std::int64_t& v : corner) {
            switch (kind(random)) {
                case 0:
                    v = pixel(random) * 256 + 128;
                    break;  // a pixel centre
                case 1:
                    v = pixel(random) * 256;
                    break;  // a pixel corner
                default:
                    v = grid(random);
                    break;
            }
        }
        // Every eighth a sliver: the third corner close to the line through the first two.
        if (n % 8 == 0) {
            corner[4] = (corner[0] + corner[2]) / 2 + 1;
            corner[5] = (corner[1] + corner[3]) / 2;
        }
        auto at = [&](int i) { return Pixel(corner[2 * i] / 256.0, corner[2 * i + 1] / 256.0); };
        std::vector<bool> ours = Coverage(at(0), at(1), at(2)), reference = ReferenceCoverage(corner);
        ASSERT_TRUE(ours == reference) << "triangle " << n;
    }
}

// A jittered grid of cells, each split along a random diagonal with a random winding: every pixel centre
// inside the square is drawn by exactly one triangle, none outside it.
TEST(Rasterizer, TrianglesThatShareEdgesDrawEveryPixelOnce) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> jitter(-300, 300), coin(0, 1), centre(0, 3);
    constexpr int Cells = 7, Lo = 4, Hi = 60;
    std::int64_t gx[Cells + 1][Cells + 1], gy[Cells + 1][Cells + 1];
    for (int j = 0; j <= Cells; ++j) {
        for (int i = 0; i <= Cells; ++i) {
            std::int64_t x = (Lo + (Hi - Lo) * i / Cells) * 256, y = (Lo + (Hi - Lo) * j / Cells) * 256;
            bool inner = i > 0 && i < Cells && j > 0 && j < Cells;
            if (inner) {
                // Inner points move, a quarter of them onto a pixel centre.
                x += jitter(random);
                y += jitter(random);
                if (centre(random) == 0) {
                    x = (x / 256) * 256 + 128;
                    y = (y / 256) * 256 + 128;
                }
            }
            gx[j][i] = x;
            gy[j][i] = y;
        }
    }
    std::vector<int> count(Side * Side, 0);
    auto draw = [&](int i0, int j0, int i1, int j1, int i2, int j2) {
        auto at = [&](int i, int j) { return Pixel(gx[j][i] / 256.0, gy[j][i] / 256.0); };
        std::vector<bool> covered = coin(random) ? Coverage(at(i0, j0), at(i1, j1), at(i2, j2))
                                                 : Coverage(at(i0, j0), at(i2, j2), at(i1, j1));
        for (std::size_t k = 0; k < covered.size(); ++k) count[k] += covered[k] ? 1 : 0;
    };
    for (int j = 0; j < Cells; ++j) {
        for (int i = 0; i < Cells; ++i) {
            if (coin(random)) {
                draw(i, j, i + 1, j, i + 1, j + 1);
                draw(i, j, i + 1, j + 1, i, j + 1);
            } else {
                draw(i, j, i + 1, j, i, j + 1);
                draw(i + 1, j, i + 1, j + 1, i, j + 1);
            }
        }
    }
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            bool inside = x >= Lo && x < Hi && y >= Lo && y < Hi;
            ASSERT_EQ(count[static_cast<std::size_t>(y * Side + x)], inside ? 1 : 0) << x << "," << y;
        }
    }
}

// The cases that showed the fault: a blended quad split along its diagonal, quads that meet at pixel centres,
// and a texture drawn texel for pixel.
TEST(Rasterizer, QuadsCoverTheirPixelsOnce) {
    // Half-transparent red over black: each pixel blended once is 128.
    {
        Target t(Side, Side);
        Rasterizer r(t.color.data(), t.depth.data(), Side, Side, {0, 0, Side, Side});
        RasterState blended;
        blended.cull = CullMode::Off;
        blended.blend = true;
        Color half(1, 0, 0, 0.5f);
        r.DrawTriangle(Pixel(8, 8, half), Pixel(16, 8, half), Pixel(16, 16, half), blended);
        r.DrawTriangle(Pixel(8, 8, half), Pixel(16, 16, half), Pixel(8, 16, half), blended);
        int once = 0, other = 0;
        for (Color32 p : t.color) {
            if (p.r == 128)
                ++once;
            else if (p.r != 0)
                ++other;
        }
        EXPECT_EQ(once, 64);
        EXPECT_EQ(other, 0);
    }
    // Four quads of 8 x 8 with corners on pixel centres, meeting in the middle.
    {
        std::vector<int> count(Side * Side, 0);
        for (double x0 : {10.5, 18.5}) {
            for (double y0 : {10.5, 18.5}) {
                for (auto [p, q, s] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                    RasterVertex corners[4] = {Pixel(x0, y0), Pixel(x0 + 8, y0), Pixel(x0 + 8, y0 + 8),
                                               Pixel(x0, y0 + 8)};
                    std::vector<bool> covered = Coverage(corners[p], corners[q], corners[s]);
                    for (std::size_t k = 0; k < covered.size(); ++k) count[k] += covered[k] ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(std::count(count.begin(), count.end(), 1), 256);
        EXPECT_EQ(std::count_if(count.begin(), count.end(), [](int c) { return c > 1; }), 0);
    }
    // An 8 x 8 texture on the 8 x 8 pixels it covers: each pixel shows its own texel, and nothing is drawn
    // beside the quad.
    {
        Texture2D texture(8, 8);
        std::vector<Color32> texels(64);
        for (int i = 0; i < 64; ++i)
            texels[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 4), 200, 100, 255};
        texture.SetPixels32(texels);
        texture.SetFilterMode(FilterMode::Point);
        Target t(Side, Side);
        Rasterizer r(t.color.data(), t.depth.data(), Side, Side, {0, 0, Side, Side});
        RasterState state;
        state.cull = CullMode::Off;
        state.texture = &texture;
        RasterVertex corners[4] = {Pixel(20, 20, Color::White(), 0, 0), Pixel(28, 20, Color::White(), 1, 0),
                                   Pixel(28, 28, Color::White(), 1, 1), Pixel(20, 28, Color::White(), 0, 1)};
        r.DrawTriangle(corners[0], corners[1], corners[2], state);
        r.DrawTriangle(corners[0], corners[2], corners[3], state);
        for (int y = 18; y < 30; ++y) {
            for (int x = 18; x < 30; ++x) {
                bool inside = x >= 20 && x < 28 && y >= 20 && y < 28;
                Color32 expected =
                    inside ? texels[static_cast<std::size_t>((y - 20) * 8 + (x - 20))] : Color32();
                ASSERT_EQ(t.color[static_cast<std::size_t>(y * Side + x)], expected) << x << "," << y;
            }
        }
    }
}

// The spans taken four pixels at a time against the plain per-pixel loop: the same bytes and depths for
// triangles in perspective, small and large (runs of every length, so the last four of a run are often
// partial), untextured and over each texture the four-wide sampler reads itself or hands over, with flat,
// white and varying colours, added colour, blending, the depth test or write off, and triangles drawn over
// themselves.
TEST(Rasterizer, FourPixelSpansMatchThePlainLoop) {
    constexpr int W = 160, H = 120;
    std::mt19937 random(17);
    std::uniform_real_distribution<float> unit(-1, 1), tone(0, 1), coordinate(-2, 3), size(0.02f, 0.6f);
    std::uniform_int_distribution<int> byte(0, 255), colours(0, 2);
    struct Case {
        int width, height;
        TextureWrapMode wrap;
        FilterMode filter;
    };
    // Width 0: no texture.
    const Case cases[] = {{0, 0, TextureWrapMode::Repeat, FilterMode::Bilinear},
                          {256, 256, TextureWrapMode::Repeat, FilterMode::Bilinear},
                          {64, 32, TextureWrapMode::Clamp, FilterMode::Bilinear},
                          {48, 40, TextureWrapMode::Clamp, FilterMode::Bilinear},
                          {48, 40, TextureWrapMode::Repeat, FilterMode::Bilinear},
                          {32, 32, TextureWrapMode::Mirror, FilterMode::Bilinear},
                          {16, 16, TextureWrapMode::Repeat, FilterMode::Point}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " wrap " << static_cast<int>(c.wrap));
        Texture2D texture(std::max(c.width, 1), std::max(c.height, 1));
        std::vector<Color32> texels(static_cast<std::size_t>(texture.Width() * texture.Height()));
        for (Color32& p : texels) {
            p = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
        }
        texture.SetPixels32(texels);
        texture.SetWrapMode(c.wrap);
        texture.SetFilterMode(c.filter);
        std::vector<RasterState> states(5);
        for (RasterState& s : states) {
            s.texture = c.width > 0 ? &texture : nullptr;
            s.cull = CullMode::Off;
            s.textureTransform = {1.5f, 0.75f, 0.1f, -0.2f};
        }
        states[1].blend = true;
        states[1].depthWrite = false;
        states[2].add = Color(0.3f, 0.1f, 0.5f, 0);
        states[3].depthTest = false;
        states[4].add = Color(0.2f, 0.2f, 0, 0);
        states[4].blend = true;
        Target plain(W, H), fast(W, H);
        Rasterizer slow(plain.color.data(), plain.depth.data(), W, H, {0, 0, W, H});
        Rasterizer quick(fast.color.data(), fast.depth.data(), W, H, {0, 0, W, H});
        slow.SetPlainSpans(true);
        quick.SetDeferred(true);
        for (int n = 0; n < 600; ++n) {
            const float extent = size(random);
            const Vector4 centre{unit(random), unit(random), unit(random) * 0.9f, 0};
            const int scheme = colours(random);
            const Color flat(tone(random), tone(random), tone(random), tone(random));
            RasterVertex corner[3];
            for (RasterVertex& v : corner) {
                const float w = 1 + tone(random) * 3;
                v.position = Vector4{centre.x + unit(random) * extent, centre.y + unit(random) * extent,
                                     centre.z + unit(random) * 0.1f, 1} *
                             w;
                v.color = scheme == 0   ? Color::White()
                          : scheme == 1 ? flat
                                        : Color(tone(random), tone(random), tone(random), tone(random));
                v.u = coordinate(random);
                v.v = coordinate(random);
            }
            const RasterState& state = states[static_cast<std::size_t>(n) % states.size()];
            slow.DrawTriangle(corner[0], corner[1], corner[2], state);
            quick.DrawTriangle(corner[0], corner[1], corner[2], state);
            // Again over itself, where the depths are equal and pass.
            if (n % 8 == 0) {
                RasterState again = states[static_cast<std::size_t>(n + 1) % states.size()];
                again.textureTransform = {-1, 2, 0.5f, 0};
                slow.DrawTriangle(corner[0], corner[1], corner[2], again);
                quick.DrawTriangle(corner[0], corner[1], corner[2], again);
            }
        }
        quick.Flush();
        EXPECT_GT(quick.TrianglesDrawn(), 500u);
        EXPECT_EQ(slow.TrianglesDrawn(), quick.TrianglesDrawn());
        ASSERT_TRUE(plain.color == fast.color);
        ASSERT_TRUE(plain.depth == fast.depth);
    }
}
