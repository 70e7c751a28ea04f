/*
 * Draws small textures into render textures and reads pixels back to check orientation, size rules
 * and exact coverage. One test passes its target straight to the blit. The other draws into
 * whichever target is active, so target and matrix must be set before the draw and restored after
 * it.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.hpp"
#include "engine/graphics/Graphics.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"

using namespace Zyvo::Engine;

TEST(Graphics, BlitFlipsAndCopyTextureChecksTheSize) {
    Texture2D source(2, 2);
    // The first two texels are row 0, the bottom, so red lies below blue. Point filtering keeps
    // the 2 x 2 texels unmixed when each spreads over 2 x 2 target pixels.
    source.SetPixels32(
        std::vector<Color32>{{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    source.SetFilterMode(FilterMode::Point);
    RenderTexture target(4, 4, 0);
    Graphics::Blit(source, &target);
    EXPECT_EQ(target.GetPixel(0, 0), Color::Red());
    EXPECT_EQ(target.GetPixel(3, 3), Color::Blue());
    // Scale (1, -1) with offset (0, 1) turns it upside down.
    Graphics::Blit(source, &target, {1, -1}, {0, 1});
    // Row 0 of the target has its centre at v = 0.125, which now samples 1 - 0.125 = 0.875, in the
    // blue row.
    EXPECT_EQ(target.GetPixel(0, 0), Color::Blue());
    EXPECT_EQ(target.GetPixel(3, 3), Color::Red());

    RenderTexture same(2, 2, 0);
    Graphics::CopyTexture(source, same);
    EXPECT_EQ(same.Pixels32(), source.Pixels32());
    EXPECT_THROW(Graphics::CopyTexture(source, target), Zyvo::ArgumentException);
}

TEST(Graphics, DrawTextureStampsThroughThePixelMatrix) {
    RenderTexture paint(100, 100, 0);
    paint.Clear(false, true, Color::White());
    Texture2D brush(4, 4);
    brush.Fill(Color(0, 0, 0, 1));
    Material tint("Unlit/Transparent");
    tint.SetMainColor(Color(1, 0, 0, 1));

    RenderTexture::SetActive(&paint);
    GL::PushMatrix();
    // Top-down pixel coordinates: a stamp at y = 100 - 30 - 5 from the top centres 30 pixels up.
    GL::LoadPixelMatrix(0, 100, 100, 0);
    Graphics::DrawTexture(Rect(20 - 5, 100 - 30 - 5, 10, 10), brush, &tint);
    GL::PopMatrix();
    // The active target is global state and `paint` is a local, so it is unset before the test
    // ends.
    RenderTexture::SetActive(nullptr);

    // The black brush times the red tint is black, and only inside the 10 x 10 square around (20, 30).
    EXPECT_EQ(paint.GetPixel(20, 30), Color::Black());
    EXPECT_EQ(paint.GetPixel(16, 26), Color::Black());
    EXPECT_EQ(paint.GetPixel(20, 40), Color::White());
    // Row 70 is where the stamp would land if y = 65 to 75 were counted from the bottom.
    EXPECT_EQ(paint.GetPixel(20, 70), Color::White());
    int stamped = 0;
    for (Color32 p : paint.Pixels32()) stamped += p == Color32(0, 0, 0, 255) ? 1 : 0;
    EXPECT_EQ(stamped, 100);
}
