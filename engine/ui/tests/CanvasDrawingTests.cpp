/*
 * Renders canvases and checks the resulting pixels. One test draws a world-space canvas through a
 * camera into a texture, the other draws overlay canvases onto the screen's framebuffer. Expected
 * positions and colours follow from the layout numbers, and a world step comes before the pixels
 * of a changed scene are read.
 */
#include <fstream>

#include "engine/graphics/Texture2D.hpp"
#include "engine/ui/CanvasView.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/tests/UiFixture.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Engine::UiTesting;

TEST(CanvasView, ACameraDrawsAWorldSpaceCanvasIntoItsTexture) {
    UiWorld ui;
    auto& target = Assets::Create<RenderTexture>(128, 128, 24);
    SceneObject& eye = ui.world.Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>([&](Camera& c) {
        c.clearFlags = CameraClearFlags::SolidColor;
        c.backgroundColor = Color::Black();
        c.SetTargetTexture(&target);
    });
    ui.canvas->renderMode = RenderMode::WorldSpace;
    ui.canvas->SetWorldCamera(&camera);
    ui.canvas->GetTransform().SetPosition({0, 0, 0});
    // Turns canvas units into hundredths of a world unit, so the 400-unit panel becomes 4 units
    // wide.
    ui.canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    SceneObject& panel = ui.Element("Panel", {0, 0}, {400, 400});
    panel.AddComponent<Image>().color = Color(0.8f, 0.1f, 0.1f, 1);
    SceneObject& label = ui.Element("Label", {0, 0}, {400, 100}, &panel.GetTransform());
    auto& text = label.AddComponent<Text>();
    text.SetText("OK");
    text.fontSize = 60;
    text.alignment = TextAnchor::MiddleCenter;
    // At this scale the swatch's centre lies 1.5 units left of and above the panel's, and it is
    // 0.6 units across.
    SceneObject& swatch = ui.Element("Swatch", {-150, 150}, {60, 60}, &panel.GetTransform());
    auto& green = Assets::Create<Texture2D>(2, 2);
    green.Fill(Color::Green());
    swatch.AddComponent<RawImage>().SetTexture(&green);
    auto& faded = swatch.AddComponent<CanvasGroup>();
    faded.alpha = 1;

    ui.world.Step();
    // Setting this environment variable writes the picture to disk for viewing; the checks do not
    // depend on it.
    if (std::getenv("ZYVO_KEEP_PICTURES")) {
        Texture2D copy(128, 128);
        copy.SetPixels32(target.Pixels32());
        auto png = copy.EncodeToPNG();
        std::ofstream("canvas-view.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Reads the target afresh on each call, so the same helper serves after later steps.
    auto count = [&](auto test) {
        int n = 0;
        for (Color32 p : target.Pixels32()) n += test(p) ? 1 : 0;
        return n;
    };
    // A 4 x 4 unit panel 10 units away fills about a third of the width: ~45 x 45 pixels, mostly red.
    int red = count([](Color32 p) { return p.r > 180 && p.g < 60; });
    // 45 x 45 is 2025 pixels; the bounds leave room for the label and swatch covering some of them
    // and for edge rounding.
    EXPECT_GT(red, 1500);
    EXPECT_LT(red, 2300);
    // The label's strokes are white on it, the swatch green in its upper-left corner.
    EXPECT_GT(count([](Color32 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 8);
    // The panel's 4 units span about 45 pixels, so 1.5 units are about 17 from the centre at 64.
    Color corner = target.GetPixel(64 - 17, 64 + 17);
    EXPECT_GT(corner.g, 0.9f);
    // Fading the swatch's group blends it into the panel.
    faded.alpha = 0.5f;
    ui.world.Step();
    Color half = target.GetPixel(64 - 17, 64 + 17);
    // Half of green 1 plus half of the panel's 0.1 is 0.55; red is half of 0.8, or 0.4.
    EXPECT_NEAR(half.g, 0.5f + 0.05f, 0.05f);
    EXPECT_NEAR(half.r, 0.4f, 0.05f);
    // An inactive panel draws nothing.
    panel.SetActive(false);
    ui.world.Step();
    // The label and swatch are the panel's children and must vanish with it.
    EXPECT_EQ(count([](Color32 p) { return p.r > 0 || p.g > 0; }), 0);
}

TEST(CanvasView, OverlaysAreDrawnOverTheScreenWhenItRenders) {
    Screen::SetResolution(160, 90);
    Screen::SetRenderingEnabled(true);
    {
        // The inner scope ends the world before the screen settings are put back.
        UiWorld ui;
        SceneObject& eye = ui.world.Create("Camera");
        eye.AddComponent<Camera>([](Camera& c) {
            c.clearFlags = CameraClearFlags::SolidColor;
            c.backgroundColor = Color::Black();
        });
        // Centred at the screen's centre: pixels 60..99 across, 35..54 up.
        RenderTexture& screen = *Screen::Framebuffer();
        SceneObject& badge = ui.Element("Badge", {0, 0}, {40, 20});
        badge.AddComponent<Image>().color = Color::Blue();
        // A canvas inside the canvas is drawn with it; one that sorts lower goes under the rest.
        SceneObject& inner = ui.Element("Inner", {-60, 0}, {20, 20});
        // Inner sits 60 left of the centre at 80, so its dot covers x 15 to 24 and is sampled at
        // 20.
        inner.AddComponent<Canvas>();
        ui.Element("Dot", {0, 0}, {10, 10}, &inner.GetTransform()).AddComponent<Image>().color =
            Color::Green();
        SceneObject& under = ui.Element("Under", {0, 0}, {10, 10});
        under.AddComponent<Canvas>([](Canvas& c) {
            c.overrideSorting = true;
            // Under shares the badge's centre, so blue at (80, 45) proves that the lower order is
            // drawn first.
            c.sortingOrder = -1;
        });
        under.AddComponent<Image>().color = Color::Red();
        ui.world.Step();
        EXPECT_EQ(screen.GetPixel(20, 45), Color::Green());
        EXPECT_EQ(screen.GetPixel(80, 45), Color::Blue());
        EXPECT_EQ(screen.GetPixel(60, 35), Color::Blue());
        // Just outside the badge, left of its edge at 60; the next check is just above its top
        // row, 54.
        EXPECT_EQ(screen.GetPixel(58, 45), Color::Black());
        EXPECT_EQ(screen.GetPixel(80, 57), Color::Black());
    }
    // Screen settings are global and would otherwise carry over into later tests.
    Screen::SetRenderingEnabled(false);
    Screen::SetResolution(1280, 720);
}
