/*
 * Draws a line, a sprite and a text label in turn into a 64 x 64 render texture and counts the
 * pixels of the expected colour. All three share one world and one view, and the line and the
 * sprite are each switched off before the next is drawn, so a count belongs to a single renderer.
 * The bounds are ranges, which leaves room for edge pixels to fall either way.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/SpriteRenderer.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {
struct View {
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    explicit View(Testing::World& world) {
        world.Build([&] {
            target = &Assets::Create<RenderTexture>(64, 64, 24);
            SceneObject& eye = world.Create("Camera");
            eye.GetTransform().SetPosition({0, 0, -5});
            camera = &eye.AddComponent<Camera>([&](Camera& c) {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color::Black();
                c.SetTargetTexture(target);
            });
        });
    }
    // Compares all four channels exactly, so a pixel blended with the black background is not
    // counted.
    int Count(Color32 colour) const {
        return static_cast<int>(std::count(target->Pixels32().begin(), target->Pixels32().end(), colour));
    }
};
}  // namespace

TEST(SceneRenderers, LinesSpritesAndTextDrawPixels) {
    Testing::World world;
    View view(world);
    SceneObject& line = world.Create("Line");
    auto& lines = line.AddComponent<LineRenderer>();
    lines.SetPositions({{-2, 0, 0}, {2, 0, 0}});
    lines.SetWidth(0.2f, 0.2f);
    lines.SetColors(Color::Red(), Color::Red());
    lines.SetSharedMaterial(&Assets::Create<Material>("Unlit/Color"));
    world.Step();
    // A 4 x 0.2 unit band across the middle: about 45 x 2 pixels.
    int red = view.Count({255, 0, 0, 255});
    EXPECT_GT(red, 60);
    EXPECT_LT(red, 160);
    // The band is centred on the camera's axis, so the middle pixel must lie inside it.
    EXPECT_EQ(view.target->GetPixel(32, 32), Color::Red());
    line.SetActive(false);

    auto& texture = Assets::Create<Texture2D>(2, 2);
    texture.Fill(Color::Green());
    // 2 texels at 2 texels per unit make the sprite one unit wide.
    Sprite& sprite = Sprite::Create(&texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 2);
    SceneObject& badge = world.Create("Badge");
    badge.AddComponent<SpriteRenderer>().SetSprite(&sprite);
    world.Step();
    // One unit square: about 11 x 11 pixels, green.
    int green = view.Count({0, 255, 0, 255});
    EXPECT_GT(green, 90);
    EXPECT_LT(green, 150);
    // The label below is the same green, so a badge left on would satisfy the last count by
    // itself.
    badge.SetActive(false);

    SceneObject& label = world.Create("TxtName");
    auto& text = label.AddComponent<TextMesh>([](TextMesh& t) {
        t.text = "HI";
        t.fontSize = 10;
        t.anchor = TextAnchor::MiddleCenter;
        t.color = Color(0, 1, 0, 1);
    });
    EXPECT_NEAR(text.Size().y, 1.0f, 1e-4f);
    Bounds bounds = text.GetBounds();
    EXPECT_NEAR(bounds.center.x, 0, 1e-3f);
    world.Step();
    EXPECT_GT(view.Count({0, 255, 0, 255}), 10);
}
