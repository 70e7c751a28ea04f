/*
 * Drives the screen-sharing classes and the laser pointer through a simulated engine world, then
 * checks what reaches the Android layer, the events and the console. In the ScreenSharing tests a
 * camera's target holds a known picture, CameraStreamer turns it into ARGB bytes while
 * ScreenSharingPlugin is streaming, and the bytes arrive both in FrameCapturedEvent and in
 * AndroidSystem's record of the last frame. The Pointer tests send messages the other way, from
 * the Android side to a LaserPointer that learns its eye camera from CameraStartedEvent. Work
 * happens as frames are stepped, so a check usually follows a Step or Frames call.
 */
#include <gtest/gtest.h>

#include "PortalTestSupport.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "portal/CameraStreamer.hpp"
#include "portal/LaserPointer.hpp"
#include "portal/RenderCapturedTexture.hpp"
#include "portal/ScreenSharingPlugin.hpp"

namespace Zyvo::Portal {
namespace {

using Engine::Color32;
using Engine::RenderTexture;
using Platform::Android::AndroidSystem;

// A picture that differs in every row and column: r = x, g = y, b = x + y (all modulo 256).
Color32 Pattern(int x, int y) {
    // The casts wrap: at (719, 719) red and green are 719 - 512 = 207 and blue is 1438 - 1280 =
    // 158, so a shifted or mirrored row shows up as a wrong colour.
    return Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                   static_cast<std::uint8_t>(x + y), 255);
}

// Fixture for one streamed camera. The target and camera pointers stay null until a test calls
// BuildCamera, so a test that builds its own scene must not use them.
class ScreenSharing : public Testing::PortalTest {
protected:
    // A camera that draws nothing over what its target already holds, so the picture is the pattern.
    void BuildCamera(int width, int height, Color32 (*pattern)(int, int, int)) {
        World().Build([&] {
            target = &Engine::Assets::Create<RenderTexture>(width, height, 24);
            // The picture is written before the camera and streamer are added, so that the first
            // capture already finds it complete.
            target->Create();
            // Pixels are stored row by row at y * width + x, with y = 0 as the bottom row. The
            // height is handed to the pattern so that it can split the picture at any size.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) target->ColorData()[y * width + x] = pattern(x, y, height);
            auto& object = World().Create("Eye");
            camera = &object.AddComponent<Engine::Camera>([&](Engine::Camera& c) {
                c.clearFlags = Engine::CameraClearFlags::Nothing;
                c.SetTargetTexture(target);
            });
            // The streamer goes on the same object as the camera and after it, because it reports
            // an error when its object has no camera.
            object.AddComponent<CameraStreamer>();
        });
    }
    int Pushed() const { return AndroidSystem::ScreenSharing().framesPushed; }

    RenderTexture* target = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(ScreenSharing, APushedFrameIsTheCameraPictureUpsideDownInArgb) {
    BuildCamera(720, 720, [](int x, int y, int) { return Pattern(x, y); });
    ScreenSharingPlugin::StartStreaming();
    // The event hands out a span, which owns nothing, so the bytes are copied here to be compared
    // after the callback has returned.
    std::vector<std::uint8_t> seen;
    CameraStreamer::FrameCapturedEvent.Add(
        this, "test", [&](std::span<const std::uint8_t> bytes) { seen.assign(bytes.begin(), bytes.end()); });
    // The first frame pushed already holds the picture.
    ASSERT_TRUE(World().StepUntil([&] { return Pushed() == 1; }, 10));
    // The handler writes to a local vector by reference, so it has to be removed before this
    // test's scope ends; the key is the same pointer it was added with.
    CameraStreamer::FrameCapturedEvent.RemoveAll(this);

    auto state = AndroidSystem::ScreenSharing();
    // 720 * 720 pixels at 4 bytes each make 2073600 bytes.
    ASSERT_EQ(state.lastFrame.size(), 2073600u);
    EXPECT_EQ(seen, state.lastFrame);
    // Byte rows run from the top of the picture: the first is the camera's top row (y = 719).
    for (auto [x, row] : {std::pair{0, 0}, {5, 0}, {719, 0}, {3, 100}, {719, 719}}) {
        // Byte offset of a pixel counted from the top row: for x = 3 and row = 100 it is (100 *
        // 720 + 3) * 4 = 288012.
        std::size_t at = (static_cast<std::size_t>(row) * 720 + static_cast<std::size_t>(x)) * 4;
        // Row 0 maps to y = 719 and row 719 to y = 0. For (3, 100) the source is y = 619, which
        // gives red 3, green 619 - 512 = 107 and blue 622 - 512 = 110.
        Color32 expected = Pattern(x, 719 - row);
        // Alpha comes first in each group of four, followed by red, green and blue.
        EXPECT_EQ(state.lastFrame[at], expected.a);
        EXPECT_EQ(state.lastFrame[at + 1], expected.r) << x << "," << row;
        EXPECT_EQ(state.lastFrame[at + 2], expected.g) << x << "," << row;
        EXPECT_EQ(state.lastFrame[at + 3], expected.b) << x << "," << row;
    }
    // The camera's own picture is left as it was.
    EXPECT_EQ(target->Pixels32()[0], Pattern(0, 0));
}

// A 320 x 180 picture must still fill the whole 720 x 720 frame, so both axes are scaled by their
// own factor. The two halves have flat colours, which keeps the corner pixels exact whatever
// filtering the scaling uses.
TEST_F(ScreenSharing, AnotherPictureSizeIsScaledToTheStreamSize) {
    // With a height of 180, rows 90 to 179 are red and rows 0 to 89 are blue.
    BuildCamera(320, 180, [](int, int y, int height) {
        return y >= height / 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
    });
    ScreenSharingPlugin::StartStreaming();
    World().Step(2);
    auto frame = AndroidSystem::ScreenSharing().lastFrame;
    ASSERT_EQ(frame.size(), 2073600u);
    // The top of the picture (red) comes first, the bottom (blue) last.
    EXPECT_EQ(frame[1], 255);
    EXPECT_EQ(frame[3], 0);
    // The last pixel takes the final four bytes, so size - 3 is its red and size - 1 its blue.
    EXPECT_EQ(frame[frame.size() - 3], 0);
    EXPECT_EQ(frame[frame.size() - 1], 255);
}

TEST_F(ScreenSharing, NothingIsCapturedWhileThePluginIsNotStreaming) {
    BuildCamera(720, 720, [](int x, int y, int) { return Pattern(x, y); });
    // Ten frames with a camera and a streamer in place, but without StartStreaming, must push
    // nothing.
    World().Step(10);
    EXPECT_EQ(Pushed(), 0);
    ScreenSharingPlugin::StartStreaming();
    World().Step(1);
    // The first frame after the start is captured at once, without waiting out a pacing interval.
    EXPECT_EQ(Pushed(), 1);
    ScreenSharingPlugin::StopStreaming();
    World().Step(5);
    EXPECT_EQ(Pushed(), 1);
}

TEST_F(ScreenSharing, CapturesArePacedToThirtyPerSecond) {
    BuildCamera(720, 720, [](int x, int y, int) { return Pattern(x, y); });
    ScreenSharingPlugin::StartStreaming();
    struct Case {
        int fps;
        int captures;
    };
    // Every frame below 60 per second; every second one from 60 to 90.
    for (Case c : {Case{72, 36}, Case{40, 40}}) {
        // Ten frames at the new rate let the pacing settle before the count begins, so that
        // nothing of the previous rate leaks into it.
        World().Step(10, 1.0 / c.fps);
        int before = Pushed();
        // c.fps frames of 1 / c.fps seconds make one simulated second: 72 frames give 72 / 2 = 36
        // captures, while 40 frames give 40.
        World().Step(c.fps, 1.0 / c.fps);
        EXPECT_NEAR(Pushed() - before, c.captures, 1) << c.fps;
    }
}

TEST_F(ScreenSharing, AStreamerNeedsACamera) {
    World().Build([&] { World().Create("NoCamera").AddComponent<CameraStreamer>(); });
    World().Step(2);
    // Two steps must give a single error, so the missing camera is not reported again on each
    // frame.
    EXPECT_EQ(
        Console().Count(LogType::Error, "Camera Streamer component must be added to Game Object with camera"),
        1u);
}

TEST_F(ScreenSharing, APreviewShowsTheStreamedFramesUntilItIsGone) {
    RenderCapturedTexture* preview = nullptr;
    Engine::Camera* camera = nullptr;
    World().Build([&] {
        auto& image = World().Create("Preview").AddComponent<Engine::RawImage>();
        // The initializer connects the raw image to the preview as the component is added.
        preview = &image.GetSceneObject().AddComponent<RenderCapturedTexture>(
            [&](RenderCapturedTexture& p) { p._img = &image; });
        auto& view = Engine::Assets::Create<Engine::RenderTexture>(32, 32, 16);
        camera = &World().Create("Eye").AddComponent<Engine::Camera>(
            [&](Engine::Camera& c) { c.SetTargetTexture(&view); });
    });
    // This scene has no CameraStreamer, so the test raises its events by hand. The preview is 720
    // wide although the camera's target is 32, so its size follows the stream and not the camera.
    CameraStreamer::CameraStartedEvent.Raise(*camera);
    ASSERT_TRUE(preview->PreviewTexture());
    EXPECT_EQ(preview->PreviewTexture()->Width(), 720);
    std::vector<std::uint8_t> frame(2073600, 0);
    frame[0] = 255;  // alpha
    frame[1] = 200;  // red of the first pixel
    CameraStreamer::FrameCapturedEvent.Raise(std::span<const std::uint8_t>(frame));
    EXPECT_EQ(preview->_img->GetTexture(), preview->PreviewTexture());
    // The first four bytes, 255, 200, 0, 0 in ARGB order, become pixel 0 with alpha moved to the
    // end.
    EXPECT_EQ(preview->PreviewTexture()->GetPixels32()[0], Engine::Color32(200, 0, 0, 255));

    // The frame that follows lets the destruction take effect, after which preview must not be
    // used. Raising both events again and finding zero handlers shows that the component
    // unsubscribed itself.
    Engine::Object::Destroy(&preview->GetSceneObject());
    Frames(1);
    CameraStreamer::CameraStartedEvent.Raise(*camera);
    CameraStreamer::FrameCapturedEvent.Raise(std::span<const std::uint8_t>(frame));
    EXPECT_EQ(CameraStreamer::CameraStartedEvent.Count(), 0u);
    EXPECT_EQ(CameraStreamer::FrameCapturedEvent.Count(), 0u);
}

// Fixture with an eye camera and a hidden mark. The pointer is not told about the eye here: it
// only gets it when a test raises CameraStartedEvent.
class Pointer : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        World().Build([&] {
            material = &Engine::Assets::Create<Engine::Material>();
            auto& eyeObject = World().Create("Eye");
            // A target of its own keeps the test off the screen's framebuffer.
            auto& view = Engine::Assets::Create<RenderTexture>(64, 64, 16);
            eye = &eyeObject.AddComponent<Engine::Camera>(
                [&](Engine::Camera& c) { c.SetTargetTexture(&view); });
            auto& mark = World().Create("LaserPointer");
            auto& renderer = mark.AddComponent<Engine::MeshRenderer>();
            pointer = &mark.AddComponent<LaserPointer>([&](LaserPointer& p) {
                p._pointerRenderer = &renderer;
                p._standardRP_Material = material;
            });
        });
    }
    // The plug-in's messages, through the engine's delivery to the named object.
    void Plugin(std::string_view data, std::string_view event) {
        // Data goes before the event so that a click uses the new coordinates. With empty data
        // nothing is sent, and the event works with the coordinates from the last message.
        if (!data.empty()) AndroidSystem::SendPointerData(data);
        AndroidSystem::SendPointerEvent(event);
        Frames(1);
    }

    Engine::Material* material = nullptr;
    Engine::Camera* eye = nullptr;
    LaserPointer* pointer = nullptr;
};

TEST_F(Pointer, PointerDataCountsFromTheTopOfThePicture) {
    EXPECT_FALSE(pointer->IsShown());
    Plugin(R"({"x":0.25,"y":0.1,"a":1,"c":"#00ff00"})", "Nothing");
    // The message measures y from the top and the viewport from the bottom, so 0.1 becomes 1 - 0.1
    // = 0.9.
    EXPECT_TRUE(pointer->_viewportPointerCoords == Engine::Vector3(0.25f, 0.9f, 0));
    EXPECT_EQ(pointer->_pointerRenderer->GetMaterial()->GetMainColor(), Engine::Color(1, 0, 0, 1));
    // Numbers written as strings are accepted as well.
    Plugin(R"({"x":"0.5","y":"0.5","a":"0","c":"red"})", "Nothing");
    EXPECT_TRUE(pointer->_viewportPointerCoords == Engine::Vector3(0.5f, 0.5f, 0));

    // An array instead of an object, a missing c, an x that is no number and text that is no JSON:
    // each must give one error and leave the last good coordinates, (0.5, 0.5), in place.
    for (const char* bad :
         {R"([1,2])", R"({"x":0.1,"y":0.2,"a":1})", R"({"x":"left","y":0.2,"a":1,"c":"#fff"})", "no json"}) {
        // Cleared for each message, so that the count of one below belongs to this message alone.
        Console().Clear();
        Plugin(bad, "Nothing");
        EXPECT_EQ(Console().Count(LogType::Error, "Laser pointer data could not be read"), 1u) << bad;
        EXPECT_TRUE(pointer->_viewportPointerCoords == Engine::Vector3(0.5f, 0.5f, 0)) << bad;
    }
}

TEST_F(Pointer, AClickPlacesTheMarkWhereTheRayHitsAndScalesIt) {
    // Without an eye camera nothing happens.
    Plugin(R"({"x":0.5,"y":0.5,"a":1,"c":"#fff"})", "PointerClick");
    EXPECT_EQ(Console().Count(LogType::Log, "Laser pointer click"), 1u);
    EXPECT_FALSE(pointer->IsShown());

    CameraStreamer::CameraStartedEvent.Raise(*eye);
    EXPECT_EQ(pointer->_eyeCamera.Get(), eye);
    // A ray that misses leaves the mark hidden.
    Plugin("", "PointerClick");
    // This click sent no data of its own, so the ray goes through the centre given by the first
    // message.
    EXPECT_FALSE(pointer->IsShown());

    // A wall 10 m in front of the eye.
    World().Build([&] {
        auto& wall = World().Create("Wall");
        // The box is 1 deep around z = 10.5, so its near face lies at z = 10, where the mark is
        // expected.
        wall.GetTransform().SetPosition({0, 0, 10.5f});
        wall.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(40, 40, 1));
    });
    Plugin("", "PointerClick");
    ASSERT_TRUE(pointer->IsShown());
    EXPECT_NEAR(pointer->GetTransform().Position().z, 10, 1e-4f);
    // The scale is 0.4 times the distance to the eye, so 10 m give 4.
    EXPECT_NEAR(pointer->GetTransform().LocalScale().x, 4, 1e-4f);

    // The scale follows while shown; a second click moves the mark again.
    eye->GetTransform().SetPosition({0, 0, -5});
    Frames(1);
    float farther =
        Engine::Vector3::Distance(eye->GetTransform().Position(), pointer->GetTransform().Position());
    // The eye has moved back 5, so a mark straight ahead is now 15 away and its scale is 15 * 0.4
    // = 6.
    EXPECT_NEAR(pointer->GetTransform().LocalScale().y, farther * 0.4f, 1e-4f);
    Engine::Vector3 first = pointer->GetTransform().Position();
    Plugin(R"({"x":0.9,"y":0.9,"a":1,"c":"#fff"})", "PointerClick");
    EXPECT_GT(Engine::Vector3::Distance(first, pointer->GetTransform().Position()), 1);

    Plugin("", "PointerClear");
    EXPECT_FALSE(pointer->IsShown());
    // The mark is shown again first, so that PointerDisabled has something to hide.
    Plugin("", "PointerClick");
    Plugin("", "PointerDisabled");
    EXPECT_FALSE(pointer->IsShown());
    EXPECT_EQ(Console().Count(LogType::Log, "Laser pointer disabled"), 1u);
    // A new streamed camera hides the mark.
    Plugin("", "PointerClick");
    CameraStreamer::CameraStartedEvent.Raise(*eye);
    EXPECT_FALSE(pointer->IsShown());
}

}  // namespace
}  // namespace Zyvo::Portal
