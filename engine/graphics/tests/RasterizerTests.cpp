#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/graphics/Rasterizer.hpp"
#include "engine/graphics/RenderTexture.hpp"

using namespace Zyvo::Engine;

namespace {
struct Target {
    std::vector<Color32> color;
    std::vector<float> depth;
    Target(int w, int h) : color(static_cast<std::size_t>(w * h)), depth(static_cast<std::size_t>(w * h), 1.0f) {}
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
    r.DrawTriangle(At(-1, -1, 0, Color::Red()), At(-1, 1, 0, Color::Red()), At(1, -1, 0, Color::Red()), state);
    EXPECT_EQ(r.TrianglesDrawn(), 1u);
    EXPECT_EQ(t.color[2 * 20 + 2], Color32(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) EXPECT_EQ(t.color[static_cast<std::size_t>(y * 20 + x)], Color32()) << x << "," << y;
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
    // A corner a hair in front of the eye lands billions of pixels away; a corner that is not a number
    // draws nothing.
    std::uint64_t drawn = clipped.TrianglesDrawn();
    clipped.DrawTriangle(At(-1, -1, 0), RasterVertex{{1e6f, 1, 0, 1e-9f}}, At(1, -1, 0), both);
    clipped.DrawTriangle(At(-1, -1, 0), RasterVertex{{std::nanf(""), 1, 0, 1}}, At(1, -1, 0), both);
    EXPECT_LE(clipped.TrianglesDrawn(), drawn + 1);
}
