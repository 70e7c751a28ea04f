/*
 * Drives the phone and HoloLens UI controllers through small scenes and checks which panels and
 * menus are active, which menu is the root and what the texts say. A test raises the fake room
 * manager's join event or calls the controller directly, steps the world where time matters, and
 * then reads the scene objects back. The download and session fakes register themselves while they
 * live, and the tests change their fields to steer what the controllers see. The room client's
 * offline mode is shared beyond a single scene, so the test that sets it also puts it back.
 */
#include <gtest/gtest.h>

#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/ui/HololensUIController.hpp"
#include "app/shell/ui/UIController.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
using Engine::Testing::World;

// Nothing advances by itself here: the test sets the progress and the busy flag, and the
// controller sees them when it next reads them.
class FakeDownloads : public IDownloadManager {
public:
    FakeDownloads() { Register(this); }
    ~FakeDownloads() override { Unregister(this); }
    FakeDownloads(const FakeDownloads&) = delete;
    FakeDownloads& operator=(const FakeDownloads&) = delete;
    float progress = 0;
    bool busy = false;
    float Progress() const override { return progress; }
    bool IsBusy() const override { return busy; }
};

// Session info is reported as present from the start, so the job order string is the one thing
// that tells a running job from none.
class FakeSession : public ISessionInfoProvider {
public:
    FakeSession() { Register(this); }
    ~FakeSession() override { Unregister(this); }
    FakeSession(const FakeSession&) = delete;
    FakeSession& operator=(const FakeSession&) = delete;
    std::string jobOrder;
    bool HasSessionInfo() const override { return true; }
    std::string JobOrderID() const override { return jobOrder; }
    std::string Instructor() const override { return {}; }
};

// A phone's player scene: a UI controller with its panels and two desktop menus, and the room manager.
struct ControllerScene {
    // Holds the objects that the pointers below refer to, so none of them may be used after the
    // scene is gone.
    World world;
    FakeRoomManager* room = nullptr;
    UIController* ui = nullptr;
    DesktopMenu *mobile = nullptr, *desktop = nullptr;
    SceneObject *loading = nullptr, *download = nullptr, *reconnect = nullptr;
    Engine::Image* hourglass = nullptr;

    ControllerScene() {
        world.Build([&] {
            room = &SceneObject::Create("Room").AddComponent<FakeRoomManager>();
            loading = &SceneObject::Create("Loading");
            auto& group = loading->AddComponent<Engine::CanvasGroup>();
            auto& status = SceneObject::Create("Status").AddComponent<Engine::Text>();
            hourglass = &SceneObject::Create("Hourglass").AddComponent<Engine::Image>();
            download = &SceneObject::Create("Download");
            auto& percent = SceneObject::Create("Percent").AddComponent<Engine::Text>();
            auto& slider = SceneObject::Create("Slider").AddComponent<Engine::Slider>();
            reconnect = &SceneObject::Create("Reconnect");
            mobile = &MakePanel<DesktopMenu>("MobileMenu");
            desktop = &MakePanel<DesktopMenu>("DesktopMenu");
            // The references are handed over while the component is being added. The first test
            // finds the panels hidden right after the build, before Initialize, so the controller
            // needs them by then.
            ui = &SceneObject::Create("UI").AddComponent<UIController>([&](UIController& c) {
                c._loadingScreen = loading;
                c._loadingScreenCanvasGroup = &group;
                c._loadingText = &status;
                c._hourglass = hourglass;
                c._downloadPanel = download;
                c._downloadProgressText = &percent;
                c._downloadSlider = &slider;
                c._reconnectPanel = reconnect;
                c._mobileMenu = mobile;
                c._desktopMenu = desktop;
            });
        });
    }
};

TEST(UIController, LoadingScreenFollowsTheSessionStartUp) {
    ControllerScene scene;
    // No call to Initialize yet: creating the controller is enough to make it the instance and to
    // hide the download panel, the reconnect panel and the mobile menu.
    EXPECT_EQ(BaseUIController::INSTANCE(), scene.ui);
    EXPECT_FALSE(scene.download->ActiveSelf());
    EXPECT_FALSE(scene.reconnect->ActiveSelf());
    EXPECT_FALSE(scene.mobile->GetSceneObject().ActiveSelf());

    scene.ui->Initialize();
    scene.ui->ShowHideLoadingScreen(true);
    scene.ui->SetLoadingText("Retrieving session info..");
    EXPECT_TRUE(scene.loading->ActiveSelf());
    EXPECT_EQ(scene.ui->_loadingText->GetText(), "Retrieving session info..");
    // The value becomes the alpha of the canvas group as it is, so 0.25 leaves a quarter of the
    // opacity.
    scene.ui->FadeInitializeScreen(0.25f);
    EXPECT_FLOAT_EQ(scene.ui->_loadingScreenCanvasGroup->alpha, 0.25f);
    // Hiding resets the alpha, so the next showing is opaque at once.
    scene.ui->ShowHideLoadingScreen(false);
    EXPECT_FALSE(scene.loading->ActiveSelf());
    EXPECT_FLOAT_EQ(scene.ui->_loadingScreenCanvasGroup->alpha, 1);

    scene.ui->ShowHideReconnectPanel(true);
    EXPECT_TRUE(scene.reconnect->ActiveSelf());
}

// The join decides two things separately: the mobile menu becomes the root either way, and the
// offline mode decides whether its object is active.
TEST(UIController, JoinAssignsTheMobileMenuShownOnlyOnline) {
    ControllerScene scene;
    scene.ui->Initialize();
    scene.room->joined.Raise();
    EXPECT_EQ(scene.ui->RootMenu(), scene.mobile);
    EXPECT_TRUE(scene.mobile->GetSceneObject().ActiveSelf());

    auto& client = Platform::Room::RoomClient::Default();
    // The mode is read at the join, so changing it has to be followed by another join before the
    // menu reacts.
    client.SetOfflineMode(true);
    scene.room->joined.Raise();  // a second join assigns it again, by the same rule
    EXPECT_EQ(scene.ui->RootMenu(), scene.mobile);
    EXPECT_FALSE(scene.mobile->GetSceneObject().ActiveSelf());
    // The default client is not part of this scene, so offline mode left on would carry over into
    // later tests.
    client.SetOfflineMode(false);

    scene.ui->SetDesktopMenuAsRoot();
    EXPECT_EQ(scene.ui->RootMenu(), scene.desktop);
    // The join handler goes with the controller.
    Engine::Object::Destroy(scene.ui->GetSceneObject());
    scene.world.Step();
    EXPECT_EQ(scene.room->joined.Count(), 0u);
}

TEST(UIController, HourglassSpinsOnce) {
    ControllerScene scene;
    scene.ui->StopHourglassAnimation();  // nothing runs: nothing happens
    scene.ui->StartHourglassAnimation();
    // The second start must not add a second spinner: two of them would turn by −100° in the same
    // second and leave the angle at 260 instead of 310.
    scene.ui->StartHourglassAnimation();
    scene.world.Step(10, 0.1);
    // One spinner at −50°/s: −50° after a second (10 frames; the first turn in the starting call has no
    // time).
    float z = scene.hourglass->GetTransform().LocalEulerAngles().z;
    // Euler angles are read back in the range from 0 to 360, so −50° appears as 310.
    EXPECT_NEAR(z, 310, 0.01);
    scene.hourglass->GetSceneObject().SetActive(false);  // an inactive hourglass pauses the spinning
    // Half a second at −50°/s would be another −25° and give 285, so 310 shows that the time spent
    // inactive is not made up for.
    scene.world.Step(5, 0.1);
    scene.hourglass->GetSceneObject().SetActive(true);
    EXPECT_NEAR(scene.hourglass->GetTransform().LocalEulerAngles().z, 310, 0.01);
    scene.ui->StopHourglassAnimation();
    EXPECT_FALSE(scene.ui->HourglassRunning());
    // The hourglass is active again here, so the unchanged angle comes from the stop and not from
    // the pause.
    scene.world.Step(5, 0.1);
    EXPECT_NEAR(scene.hourglass->GetTransform().LocalEulerAngles().z, 310, 0.01);
}

TEST(UIController, DownloadPanelFollowsTheDownload) {
    // The text is rounded, not cut off, and padded to two digits: 0.053 is 5.3 percent and gives
    // "05%", while 0.999 is 99.9 percent and gives "100%".
    EXPECT_EQ(DownloadPercentText(0.053f), "05%");
    EXPECT_EQ(DownloadPercentText(0), "00%");
    EXPECT_EQ(DownloadPercentText(0.999f), "100%");
    ControllerScene scene;
    FakeDownloads downloads;
    downloads.busy = true;
    scene.ui->ShowDownloadProgress();
    EXPECT_TRUE(scene.download->ActiveSelf());
    // The panel opens with a plain "0%", which differs from the "00%" that DownloadPercentText
    // gives for zero.
    EXPECT_EQ(scene.ui->_downloadProgressText->GetText(), "0%");
    downloads.progress = 0.053f;
    scene.world.Step(2);
    EXPECT_EQ(scene.ui->_downloadProgressText->GetText(), "05%");
    EXPECT_FLOAT_EQ(scene.ui->_downloadSlider->Value(), 0.053f);
    // Ends between two frames: the panel closes without showing 100.
    downloads.progress = 1;
    scene.world.Step();
    EXPECT_FALSE(scene.download->ActiveSelf());
    EXPECT_EQ(scene.ui->_downloadProgressText->GetText(), "05%");
}

TEST(UIController, CloseRootMenuAndStatsText) {
    ControllerScene scene;
    scene.ui->CloseRootMenu();  // no root menu yet: nothing
    FakeRootMenu* menu = nullptr;
    scene.world.Build([&] { menu = &SceneObject::Create("Root").AddComponent<FakeRootMenu>(); });
    scene.ui->SetRootMenu(menu);
    scene.ui->CloseRootMenu();
    // Closing through the controller asks for the animation, hence the true.
    EXPECT_EQ(menu->calls, std::vector<std::string>{"CloseMenu(true)"});

    std::string stats = scene.ui->GetStatsTxt(false);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // checks a prefix. The device model after it depends on the machine and is left out.
    EXPECT_EQ(stats.rfind("<size= 15><b>Device Properties:</b></size>\n- Device Model: <b>", 0), 0u);
    // The platform name ties this expectation to a Linux player.
    EXPECT_NE(stats.find("\n- Platform: <b>LinuxPlayer</b>\n- Supports VR: <b>False</b>"), std::string::npos);
    EXPECT_EQ(stats.find("Supports Gyro"), std::string::npos);
}

// Being the root and being visible are independent: with a job order the wrist menu is assigned
// but inactive, and without one the next join shows it.
TEST(HololensUIController, MenuIsRootButHiddenDuringAJob) {
    World world;
    FakeSession session;
    FakeRoomManager* room = nullptr;
    HololensUIController* ui = nullptr;
    WristMenu* menu = nullptr;
    world.Build([&] {
        room = &SceneObject::Create("Room").AddComponent<FakeRoomManager>();
        menu = &MakePanel<WristMenu>("HoloMenu");
        ui = &SceneObject::Create("UI").AddComponent<HololensUIController>(
            [&](auto& c) { c._hololensMenu = menu; });
    });
    ui->Initialize();
    session.jobOrder = "JO-1";
    room->joined.Raise();
    EXPECT_EQ(ui->RootMenu(), menu);
    EXPECT_FALSE(menu->GetSceneObject().ActiveSelf());
    // Clearing the job order alone is not expected to show the menu; the join that follows applies
    // the rule again.
    session.jobOrder.clear();
    room->joined.Raise();
    EXPECT_TRUE(menu->GetSceneObject().ActiveSelf());
}

// Both controllers live in the same world, so the second replaces the first as the instance
// although the first still exists.
TEST(UIController, LastControllerCreatedIsTheInstance) {
    World world;
    BaseUIController* second = nullptr;
    world.Build([&] {
        SceneObject::Create("First").AddComponent<FakeUIController>();
        second = &SceneObject::Create("Second").AddComponent<FakeUIController>();
    });
    EXPECT_EQ(BaseUIController::INSTANCE(), second);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
