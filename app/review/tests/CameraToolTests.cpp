/*
 * Drives the camera tool through a simulated world: photos and saved views are taken under a clock
 * that stands still, checked on disk, then loaded by a second CameraTools that starts empty. The
 * first fixture gives one desktop player a known pose and a red picture, so file names, pixels and
 * JSON text can be compared with fixed values. The second joins several clients to a room and
 * compares which copies of the tool, and which cameras, are on for each. Results that arrive at
 * the end of a frame or over the room need a world.Step or Settle before they are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/review/CameraTools.hpp"
#include "app/review/SessionFiles.hpp"
#include "app/review/VRCameraController.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "core/TextForm.hpp"
#include "engine/Assets.hpp"
#include "engine/Transform.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using Zyvo::Engine::Testing::World;
namespace fs = std::filesystem;

namespace {

// A desktop player: not the VR kind.
class DesktopPlayer : public Zyvo::Shell::CollabConnectedEntityBase {
    ZYVO_COMPONENT(DesktopPlayer, Zyvo::Shell::CollabConnectedEntityBase)
public:
    // Both teleports are empty because the tests only read the pose of the player's pivot and
    // never move the player.
    void TeleportToPlayer(CollabConnectedEntityBase&, Vector3) override {}
    void TeleportToView(const Zyvo::Shell::View&) override {}
};

// A session with its folders, a desktop player and the camera tools with a tool blueprint whose camera
// clears to red.
class CameraToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock does not advance with the world's steps, so a photo taken after a three-second
        // countdown is still named 09-00-00.
        clock.Set(std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(9));
        SessionFiles::SetClock(&clock);
        SceneObject& tool = SceneObject::CreateBlueprint("CameraTool");
        SceneObject& lens = SceneObject::CreateBlueprint("Lens");
        // The lens hangs under the tool, so a copy of the tool brings its own camera along.
        lens.GetTransform().SetParent(&tool.GetTransform(), false);
        Camera& camera = lens.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = Color(1, 0, 0, 1);
        tool.AddComponent<VRCameraController>([&](VRCameraController& c) {
            c._camera = &camera;
            c._cameraViewMat = &Assets::Create<Material>("Unlit/Texture");
            // 32 by 18 is a 16:9 picture, which puts pixel 16, 9 of the photo test in its middle.
            c._screenshotResWidth = 32;
            c._screenshotResHeight = 18;
        });
        world.Build([&] {
            session = &world.Create("Session").AddComponent<Zyvo::Work::TrekorerSessionManager>();
            session->SetPaths(std::nullopt);
            SceneObject& player = world.Create("Player");
            SceneObject& pivot = world.Create("Pivot", &player.GetTransform());
            // The pose a saved view must reproduce. 1, 1.5 and -2 are exact as floats, so they
            // appear in the JSON just as written here.
            pivot.GetTransform().SetPositionAndRotation(Vector3(1, 1.5f, -2), Quaternion::Euler(0, 90, 0));
            local = &player.AddComponent<DesktopPlayer>(
                [&](DesktopPlayer& p) { p._pivotTransform = &pivot.GetTransform(); });
            // InitializeCameraTool later hangs the tool under this player's pivot.
            Zyvo::Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(local);
            tools = &world.Create("Tools").AddComponent<CameraTools>(
                [&](CameraTools& t) { t._cameraToolBlueprint = &tool; });
        });
    }
    // The clock belongs to the fixture, so SessionFiles must let go of it before the fixture is
    // destroyed.
    void TearDown() override { SessionFiles::SetClock(nullptr); }

    // Gives bare file names in the order Oldest returns them; the comparisons with whole lists
    // below depend on that order.
    std::vector<std::string> Files(const std::string& folder, const std::string& extension) const {
        std::vector<std::string> names;
        for (const fs::path& p : SessionFiles::Oldest(folder, extension))
            names.push_back(p.filename().string());
        return names;
    }

    // Declared before the world, so it is destroyed after it.
    Zyvo::ManualWallClock clock;
    DesktopPlayer* local = nullptr;
    World world;
    Zyvo::Work::TrekorerSessionManager* session = nullptr;
    CameraTools* tools = nullptr;
};

}  // namespace

TEST_F(CameraToolFixture, ACountdownPhotoLandsInTheSessionFolderAndComesBackOnTheNextJoin) {
    tools->InitializeCameraTool();
    VRCameraController* camera = tools->LocalCameraTool();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(tools->CameraToolShown()) << "the tool is made hidden";
    EXPECT_EQ(tools->_localCameraTool->GetTransform().Parent(), local->PivotTransform())
        << "a desktop tool rides with the view";
    tools->ToggleCameraTool();
    int pictures = 0;
    camera->OnPictureTaken().Add([&] { ++pictures; });

    SceneObject& labelObject = world.Create("Label");
    Text& label = labelObject.AddComponent<Text>();
    label.SetText("Photo");
    camera->TakeScreenshot(3, &label);
    EXPECT_EQ(label.GetText(), "3...");
    // With no countdown a picture is finished within a frame, so if this request got through, the
    // count below would be 2.
    camera->TakeScreenshot(0, nullptr);
    // 1.05 seconds in steps of 0.05 ends one step past the first second, so rounding in the summed
    // time cannot leave the label at 3. The next 2.1 seconds bring the total to 3.15, just past
    // the end of the countdown.
    world.StepSeconds(1.05, 0.05);
    EXPECT_EQ(label.GetText(), "2...");
    world.StepSeconds(2.1, 0.05);
    // The label is only borrowed for the countdown and gets its own text back.
    EXPECT_EQ(label.GetText(), "Photo");
    ASSERT_EQ(pictures, 1) << "the request during the countdown was ignored";
    EXPECT_EQ(Files(session->ScreenshotsPath, ".jpg"),
              std::vector<std::string>{"09-00-00_07_March_2026.jpg"});
    ASSERT_EQ(tools->LocalPhotos->size(), 1u);
    auto* photo = dynamic_cast<Texture2D*>(tools->LocalPhotos->front().Get());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 32);
    EXPECT_GT(photo->GetPixel(16, 9).r, 0.9f) << "the photo holds what the camera saw";
    EXPECT_LT(photo->GetPixel(16, 9).g, 0.1f);

    // A second photo in the same second keeps the first one's file.
    camera->TakeScreenshot(0, nullptr);
    // The clock still reads the same second, so the name is already taken and the new file gets
    // the suffix _1.
    world.Step();
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(Files(session->ScreenshotsPath, ".jpg"),
              (std::vector<std::string>{"09-00-00_07_March_2026.jpg", "09-00-00_07_March_2026_1.jpg"}));

    // This component has neither blueprint nor photos of its own, so whatever it lists must come
    // from the session folder. Names and bytes are compared as whole lists, which also fixes the
    // loading order.
    CameraTools& again = world.Create("Tools again").AddComponent<CameraTools>();
    again.LoadExistingPhotos();
    EXPECT_EQ(again.LocalPhotosNames, tools->LocalPhotosNames);
    EXPECT_EQ(again.LocalPhotosBytes, tools->LocalPhotosBytes);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Finished Loading Images! Total Images Loaded: 2"));
    ASSERT_EQ(again.LocalPhotos->size(), 2u);
    for (auto& reloaded : *again.LocalPhotos) {
        auto* texture = dynamic_cast<Texture2D*>(reloaded.Get());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), photo->Width()) << "the photo is decoded from the file, not a blank";
        EXPECT_EQ(texture->Height(), photo->Height());
    }
}

TEST_F(CameraToolFixture, ASavedViewKeepsItsPoseAndThumbnailAndReloadsInStepWithIt) {
    tools->InitializeCameraTool();
    int created = 0;
    tools->OnViewCreated.Add([&] { ++created; });
    tools->SavePlayerView(*local);
    ASSERT_EQ(tools->Views.size(), 1u);
    EXPECT_EQ(tools->ViewThumbnails->size(), 0u) << "the thumbnail is taken at the end of the frame";
    EXPECT_TRUE(tools->CameraToolShown());
    // The first step takes the thumbnail. By the end of the second, OnViewCreated has been raised
    // once and the tool, shown only for the picture, is hidden again.
    world.Step();
    EXPECT_EQ(tools->ViewThumbnails->size(), 1u);
    world.Step();
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(tools->CameraToolShown());

    // The picture and the JSON of a view share this stem and differ only in extension.
    const std::string stem = (fs::path(session->ViewsPath) / "09-00-00_07_March_2026").string();
    ASSERT_TRUE(fs::exists(stem + ".jpg"));
    std::ifstream json(stem + ".json");
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    const Quaternion r = local->PivotTransform()->Rotation();
    // Comparing the whole text fixes the member names, their order and the absence of spaces. The
    // rotation goes through ToText because its parts are not round numbers.
    EXPECT_EQ(text, "{\"px\":1,\"py\":1.5,\"pz\":-2,\"rx\":" + Zyvo::ToText(r.x) +
                        ",\"ry\":" + Zyvo::ToText(r.y) + ",\"rz\":" + Zyvo::ToText(r.z) +
                        ",\"rw\":" + Zyvo::ToText(r.w) + "}");

    // An older view with an extra member and no "rw", and a broken file that is skipped with a message.
    std::ofstream(fs::path(session->ViewsPath) / "08-00-00_07_March_2026.json")
        << R"({"px":5,"extra":true,"py":6})";
    // The text ends after the first key, so it does not parse.
    std::ofstream(fs::path(session->ViewsPath) / "08-30-00_07_March_2026.json") << "{\"px\":";
    // This one is valid JSON, but 1e300 is far beyond the largest float, about 3.4e38, and would
    // turn into infinity.
    std::ofstream(fs::path(session->ViewsPath) / "08-45-00_07_March_2026.json") << R"({"px":1e300})";
    CameraTools& again = world.Create("Tools again").AddComponent<CameraTools>();
    again.InitializeViews();
    // Two of the four files load. The 08-00-00 view was written last yet comes first, so the order
    // does not follow the time of writing.
    ASSERT_EQ(again.Views.size(), 2u);
    // The 08-00-00 view has no picture but still takes a slot; otherwise the thumbnail of the
    // second view would slide to index 0.
    EXPECT_EQ(again.ViewThumbnails->size(), 2u) << "thumbnails pair with views by index";
    EXPECT_EQ(again.Views[0].Position(), Vector3(5, 6, 0));
    // Members absent from the file read as 0, and rw is no exception: it does not become the 1 of
    // an identity rotation.
    EXPECT_EQ(again.Views[0].rw, 0);
    EXPECT_EQ(again.Views[1].Position(), Vector3(1, 1.5f, -2));
    EXPECT_EQ(again.ShellViews()[1].Rotation, tools->Views[0].Rotation());
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "08-30-00_07_March_2026.json"));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "08-45-00_07_March_2026.json"))
        << "no view at infinity";
}

namespace {

// A VR player's camera tool is a network object of the room.
class VRCameraTool : public Zyvo::Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        SceneObject& tool = SceneObject::CreateBlueprint("VRCameraTool");
        tool.AddComponent<Zyvo::Platform::Room::NetworkView>();
        SceneObject& lens = SceneObject::CreateBlueprint("Lens");
        lens.GetTransform().SetParent(&tool.GetTransform(), false);
        Camera& camera = lens.AddComponent<Camera>();
        tool.AddComponent<VRCameraController>([&](VRCameraController& c) {
            c._camera = &camera;
            c._screenshotResWidth = 16;
            c._screenshotResHeight = 9;
        });
        Resources::Register("VRCameraTool", tool);
        blueprint = &tool;
    }
    // The local player is static and would otherwise still point at this test's player when the
    // next test starts.
    void TearDown() override { Zyvo::Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr); }

    // Every client's copy of the tool, with whether its camera is on.
    std::vector<std::pair<bool, bool>> Copies(Zyvo::Platform::Room::RoomClient& client) {
        std::vector<std::pair<bool, bool>> copies;
        // The argument true includes inactive objects; the tool starts hidden, so its copies would
        // be missed without it.
        for (VRCameraController* c : Object::FindObjectsOfType<VRCameraController>(true)) {
            // The clients share one world, so the search finds the copies of all of them and the
            // view tells whose each one is.
            if (&c->View()->Client() != &client) continue;
            copies.emplace_back(c->GetSceneObject().ActiveSelf(), c->_camera->GetSceneObject().ActiveSelf());
        }
        return copies;
    }

    SceneObject* blueprint = nullptr;
};

}  // namespace

TEST_F(VRCameraTool, OthersSeeItAppearAndDisappearAsItsOwnerTogglesItLateJoinersToo) {
    auto& a = Join("A");
    auto& b = Join("B");
    CameraTools* tools = nullptr;
    world.Build([&] {
        SceneObject& player = world.Create("VR Player");
        SceneObject& pivot = world.Create("Head", &player.GetTransform());
        auto& vr = player.AddComponent<Zyvo::Shell::CollabVRPlayer>(
            [&](Zyvo::Shell::CollabVRPlayer& p) { p._pivotTransform = &pivot.GetTransform(); });
        Zyvo::Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(&vr);
        SceneObject& manager = world.Create("Tools");
        // Binds the manager to client A, which makes A the owner of the tool and B and C the
        // onlookers.
        manager.AddComponent<Zyvo::Platform::Room::NetworkView>(
            [&](Zyvo::Platform::Room::NetworkView& v) { v.SetClient(a); });
        tools =
            &manager.AddComponent<CameraTools>([&](CameraTools& t) { t._cameraToolBlueprint = blueprint; });
    });
    tools->InitializeCameraTool();
    Settle();
    EXPECT_EQ(Copies(a), (std::vector<std::pair<bool, bool>>{{false, true}})) << "made hidden";
    EXPECT_EQ(Copies(b), (std::vector<std::pair<bool, bool>>{{false, false}}))
        << "others never see its picture";

    // Only the first half of B's pair may change: the tool appears, while its camera stays off
    // there.
    tools->ToggleCameraTool();
    Settle();
    EXPECT_EQ(Copies(b), (std::vector<std::pair<bool, bool>>{{true, false}}));

    // C joins after the toggle, so it has to receive the shown state on joining.
    auto& c = Join("C");
    Settle();
    EXPECT_EQ(Copies(c), (std::vector<std::pair<bool, bool>>{{true, false}}));
}
