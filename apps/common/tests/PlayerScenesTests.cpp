#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/collaboration/MeetingUsersList.hpp"
#include "app/collaboration/ToggleMicrophone.hpp"
#include "app/collaboration/ToggleMicrophoneOthers.hpp"
#include "app/review/IssuePreviewList.hpp"
#include "app/review/ToolsManager.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/shell/MobileController.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/menus/CameraButtons.hpp"
#include "app/shell/menus/CameraToolWindow.hpp"
#include "app/shell/menus/CreateViewButton.hpp"
#include "app/shell/menus/CrossSectionButtons.hpp"
#include "app/shell/menus/GoToView.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/SessionButtons.hpp"
#include "app/shell/menus/SettingsMenu.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/ui/TLS_LettersetField.hpp"
#include "app/shell/ui/TextLanguage.hpp"
#include "app/shell/util/Permission.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "apps/common/StartupScene.hpp"
#include "apps/desktop/DesktopScenes.hpp"
#include "apps/hololens/HololensScenes.hpp"
#include "apps/mobile/MobileScenes.hpp"
#include "apps/vr/VRScenes.hpp"
#include "engine/SceneManager.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"
#include "platform/xr/ArSession.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::RuntimePlatform;
using Engine::SceneObject;
using Platform::Room::RoomClient;

struct FrontEndCase {
    const char* name;
    RuntimePlatform platform;
    std::function<void()> buildPlayer;
    std::function<void()> connectDevices = {};
    bool standalone = false;  // desktop and mobile: the spectator buttons
    bool phone = false;       // the AR button
};

const FrontEndCase DesktopCase{.name = "Desktop",
                               .platform = RuntimePlatform::LinuxPlayer,
                               .buildPlayer = Desktop::BuildPlayerScene,
                               .standalone = true};
const FrontEndCase VrCase{.name = "VR",
                          .platform = RuntimePlatform::LinuxPlayer,
                          .buildPlayer = Vr::BuildPlayerScene,
                          .connectDevices = [] { Vr::ConnectDevices(); }};
const FrontEndCase MobileCase{.name = "Mobile",
                              .platform = RuntimePlatform::Android,
                              .buildPlayer = Mobile::BuildPlayerScene,
                              .connectDevices = Mobile::ConnectDevices,
                              .standalone = true,
                              .phone = true};
const FrontEndCase HololensCase{.name = "Hololens",
                                .platform = RuntimePlatform::WSAPlayerARM,
                                .buildPlayer = Hololens::BuildPlayerScene,
                                .connectDevices = [] { Hololens::ConnectDevices(); }};

// A front end's start-up and player scenes joined to a room of a server of the test's own, with one
// microphone on the device and the permission to record granted.
class PlayerScene {
public:
    explicit PlayerScene(const FrontEndCase& kind) {
        server_.Start();
        Engine::RuntimeOptions options;
        options.platform = kind.platform;
        world_ = std::make_unique<Engine::Testing::World>(options);
        if (kind.connectDevices) kind.connectDevices();
        Engine::Microphone::AddDevice("Headset Mic");
        Shell::Permission::SetGranted(Shell::Permission::Microphone, true);
        RoomOptions room;
        room.roomPort = server_.Port();
        RegisterScenes(room, kind.buildPlayer);
        Engine::SceneManager::LoadScene(0);
        joined_ = PumpUntil([] {
            const Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
            return RoomClient::Default().InRoom() &&
                   Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE() && ui && ui->RootMenu();
        });
    }
    ~PlayerScene() {
        world_.reset();
        RoomClient::Default().Disconnect();
        Shell::Permission::Reset();
        Engine::Microphone::Reset();
    }

    bool Joined() const { return joined_; }
    Shell::RootMenuBase& Menu() const { return *Shell::BaseUIController::INSTANCE()->RootMenu(); }

    // Frames until the condition holds, waiting for the room between them; at most two minutes (a loaded
    // machine under the sanitizers draws a few frames a second).
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < end) {
            world_->Step(1, 1.0 / 60);
            if (condition()) return true;
            RoomClient::Default().WaitForIncoming(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The control of that name in the root menu, shown or not.
    template <class T>
    T* Find(const std::string& name) const {
        for (T* found : Menu().GetComponentsInChildren<T>(true)) {
            if (found->GetSceneObject().Name() == name) return found;
        }
        return nullptr;
    }
    template <class T>
    int Count() const {
        return static_cast<int>(Menu().GetComponentsInChildren<T>(true).size());
    }

    // Presses a control as a click on its UI control does.
    void Switch(const std::string& toggle) {
        Engine::Toggle* t = Find<Engine::Toggle>(toggle);
        ASSERT_NE(t, nullptr) << toggle;
        t->SetIsOn(!t->IsOn());
    }
    void Click(Shell::MenuButtonBase& button) { button.GetComponent<Engine::Button>()->onClick.Raise(); }

private:
    Platform::Room::RoomServer server_;
    std::unique_ptr<Engine::Testing::World> world_;
    bool joined_ = false;
};

bool Shown(const Engine::Component& c) { return c.GetSceneObject().ActiveInHierarchy(); }

class PlayerScenes : public ::testing::TestWithParam<FrontEndCase> {};

// Every root menu reaches the settings, session, camera, views and cross-section panels from its row, lists
// the room's notes and participants, and has its front end's view-mode buttons; the reconnect panel has its
// button. The settings menu, opened from the row, lists the device's microphones and the choice reaches the
// settings, and lists the built-in environments with the showroom current.
TEST_P(PlayerScenes, TheRootMenuHoldsTheSessionPanelsAndTheSettingsOpenFromItsRow) {
    const FrontEndCase& kind = GetParam();
    PlayerScene scene(kind);
    ASSERT_TRUE(scene.Joined());

    auto* settings = scene.Find<Shell::SettingsMenu>("Settings");
    ASSERT_NE(settings, nullptr);
    const std::pair<const char*, const char*> rowPanels[] = {{"To settings", "Settings"},
                                                             {"To session", "Session"},
                                                             {"To camera", "Camera"},
                                                             {"To views", "Views"},
                                                             {"To cross-sections", "Cross-sections"},
                                                             {"To notes", "Notes"},
                                                             {"To people", "People"}};
    for (const auto& [toggleName, panel] : rowPanels) {
        auto* toggle = scene.Find<Shell::MenuToggleSubMenu>(toggleName);
        ASSERT_NE(toggle, nullptr) << toggleName;
        ASSERT_NE(toggle->SubMenu(), nullptr);
        EXPECT_EQ(toggle->SubMenu()->GetSceneObject().Name(), panel);
        EXPECT_EQ(toggle->SubMenu()->ParentMenu.Get(), &scene.Menu()) << panel << " is in the menu tree";
    }
    EXPECT_EQ(scene.Count<Shell::CSPlaneButton>(), 2);
    EXPECT_EQ(scene.Count<Shell::RemoveCullSphereButton>(), 2);
    EXPECT_NE(scene.Find<Shell::CameraToolWindow>("Camera"), nullptr);
    EXPECT_NE(scene.Find<Shell::GoToView>("Saved views"), nullptr);
    EXPECT_NE(scene.Find<Shell::CreateViewButton>("Save view"), nullptr);
    EXPECT_EQ(scene.Count<Tools::NoteUIElement>(), 5);
    EXPECT_EQ(scene.Count<Collaboration::UserUIElement>(), 4);
    EXPECT_NE(scene.Find<Collaboration::ToggleMicrophoneOthers>("Mute everybody"), nullptr);
    EXPECT_NE(scene.Find<Shell::UnhideAllObjectsButton>("Show all hidden"), nullptr);
    EXPECT_NE(Shell::ICollabInteractionManager::Registered(), nullptr) << "what the unhide buttons call";
    EXPECT_EQ(settings->_downInput->GetSceneObject().Name(), "Down");
    EXPECT_EQ(scene.Find<Shell::SpectatorModeButton>("Spectate") != nullptr, kind.standalone);
    EXPECT_EQ(scene.Find<Shell::UseARButton>("AR") != nullptr, kind.phone);
    const Shell::BaseUIController& ui = *Shell::BaseUIController::INSTANCE();
    EXPECT_NE(ui._reconnectPanel->GetComponentInChildren<Shell::ReconnectButton>(true), nullptr);

    EXPECT_FALSE(Shown(*settings));
    scene.Switch("To settings");
    EXPECT_TRUE(Shown(*settings));
    Shell::CustomDropdown& microphones = *settings->_microphoneDropdown;
    ASSERT_TRUE(
        scene.PumpUntil([&] { return microphones.options == std::vector<std::string>{"Headset Mic"}; }));
    microphones._internalList[0]->SetIsOn(true);
    EXPECT_EQ(Shell::SettingsManager::INSTANCE()->UsedMicrophone(),
              std::optional<std::string>("Headset Mic"));
    EXPECT_EQ(microphones.Label()->GetText(), "Headset Mic");
    EXPECT_EQ(settings->_environmentDropdown->options,
              (std::vector<std::string>{"Showroom", "Conference Room"}));
    EXPECT_EQ(settings->_environmentDropdown->Label()->GetText(), "Showroom");
    // Another panel from the row closes the settings.
    scene.Switch("To views");
    EXPECT_FALSE(Shown(*settings));
}

// Every label of the menu (the controls' names) has its Dutch, French and English text and follows the
// interface language: switched while the scene runs, the row and the panels' buttons read in the new
// language at once, also where a panel is hidden.
TEST_P(PlayerScenes, EveryMenuLabelHasItsThreeLanguagesAndFollowsTheChosenOne) {
    using LanguageSwitcher::TextLanguage;
    using LanguageSwitcher::TextLanguageEnum;
    struct English {
        ~English() { TextLanguage::UpdateLanguage(TextLanguageEnum::english); }
    } restore;
    PlayerScene scene(GetParam());
    ASSERT_TRUE(scene.Joined());

    std::vector<std::string> untranslated;
    int labels = 0;
    for (Engine::Selectable* control : scene.Menu().GetComponentsInChildren<Engine::Selectable>(true)) {
        for (std::size_t i = 0; i < control->GetTransform().ChildCount(); ++i) {
            SceneObject& child = control->GetTransform().GetChild(i).GetSceneObject();
            if (child.Name() != "Label" || !child.GetComponent<Engine::Text>()) continue;
            ++labels;
            const auto* field = child.GetComponent<Shell::TLS_LettersetTextField>();
            if (!field || field->_context.size() != 3)
                untranslated.push_back(control->GetSceneObject().Name());
        }
    }
    EXPECT_GT(labels, 40);
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);

    auto label = [&](const std::string& control) {
        const auto* object = scene.Find<Engine::Selectable>(control);
        const auto* text = object ? object->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->GetText() : "(no label on " + control + ")";
    };
    // A hidden panel's labels take the language when it first opens, and follow it from then on.
    TextLanguage::UpdateLanguage(TextLanguageEnum::dutch);
    EXPECT_EQ(label("To settings"), "Naar instellingen");
    scene.Switch("To cross-sections");
    EXPECT_EQ(label("Remove all"), "Alles verwijderen");
    scene.Switch("To cross-sections");
    TextLanguage::UpdateLanguage(TextLanguageEnum::french);
    EXPECT_EQ(label("To settings"), "Vers les r\u00e9glages");
    EXPECT_EQ(label("Remove all"), "Tout retirer") << "while the panel is hidden";
    TextLanguage::UpdateLanguage(TextLanguageEnum::english);
    EXPECT_EQ(label("To settings"), "To settings");
    EXPECT_EQ(label("Remove all"), "Remove all");
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, PlayerScenes,
                         ::testing::Values(DesktopCase, VrCase, MobileCase, HololensCase),
                         [](const auto& info) { return std::string(info.param.name); });

// Joining loads the showroom; the session panel's room button takes the room to the conference room, which
// replaces the showroom and puts the player on its spot round the model, inside the conference room's floor.
TEST(DesktopPlayerScene, TheRoomButtonSwitchesTheRoomToTheConferenceRoom) {
    PlayerScene scene(DesktopCase);
    ASSERT_TRUE(scene.Joined());
    auto active = [](const char* name) { return Engine::SceneManager::GetActiveScene().Name() == name; };
    ASSERT_TRUE(scene.PumpUntil([&] { return active("Env_Showroom"); }));

    scene.Switch("To session");
    auto* button = scene.Find<Shell::ShowRoomButton>("Room");
    ASSERT_NE(button, nullptr);
    scene.Click(*button);
    ASSERT_TRUE(scene.PumpUntil([&] { return active("Env_Conference Room"); }));
    EXPECT_TRUE(Shell::IEnvironmentManager::Registered()->PlayerInConferenceRoom());
    EXPECT_TRUE(
        scene.PumpUntil([] { return !Engine::SceneManager::GetSceneByName("Env_Showroom").IsLoaded(); }));
    // Five metres beyond the model on actor 1's side is past the floor's edge at x = 4; the camera is at eye
    // height.
    const Engine::Vector3 eye = Shell::NonXRController::INSTANCE()->CameraPivot()->Position();
    EXPECT_NEAR(Engine::Vector3::Distance(eye, Engine::Vector3(4, 1.6f, 0)), 0, 1e-4f);
}

// The cross-section panel's slots follow the room's tools: adding plane 1 swaps its add button for its remove
// button, which takes the plane away again.
TEST(DesktopPlayerScene, TheCrossSectionSlotsAddAndRemoveThePlanesOfTheRoom) {
    PlayerScene scene(DesktopCase);
    ASSERT_TRUE(scene.Joined());
    Tools::ToolsManager& tools = *Tools::ToolsManager::INSTANCE();
    scene.Switch("To cross-sections");
    auto& add = *scene.Find<Shell::CSPlaneButton>("Add plane 1");
    auto& remove = *scene.Find<Shell::RemoveCullPlaneButton>("Remove plane 1");
    EXPECT_TRUE(Shown(add));
    EXPECT_FALSE(Shown(remove));

    scene.Click(add);
    ASSERT_TRUE(scene.PumpUntil([&] { return tools.CullPlaneCount() == 1; }));
    EXPECT_FALSE(Shown(add));
    EXPECT_TRUE(Shown(remove));
    EXPECT_TRUE(Shown(*scene.Find<Shell::CSPlaneButton>("Add plane 2")));
    scene.Click(remove);
    ASSERT_TRUE(scene.PumpUntil([&] { return tools.CullPlaneCount() == 0; }));
    EXPECT_TRUE(Shown(add));
}

// The camera panel shows the camera tool while it is open; its photo button counts down and takes a photo,
// which the gallery button then shows.
TEST(DesktopPlayerScene, TheCameraPanelShowsTheCameraToolAndTakesAPhoto) {
    PlayerScene scene(DesktopCase);
    ASSERT_TRUE(scene.Joined());
    Tools::ToolsManager& tools = *Tools::ToolsManager::INSTANCE();
    ASSERT_NE(tools.LocalCameraTool(), nullptr);
    EXPECT_FALSE(tools.CameraToolShown());
    scene.Switch("To camera");
    EXPECT_TRUE(tools.CameraToolShown());

    scene.Click(*scene.Find<Shell::TakeScreenShotBtn>("Take photo"));
    EXPECT_EQ(scene.Find<Engine::Text>("Countdown")->GetText(), "3...");
    ASSERT_TRUE(scene.PumpUntil([&] { return tools.LocalPhotos()->size() == 1; }));
    const auto& window = *scene.Find<Shell::CameraToolWindow>("Camera");
    EXPECT_EQ(window._galleryButtonImage->GetTexture(), tools.LocalPhotos()->back().Get());

    scene.Switch("To camera");
    EXPECT_FALSE(tools.CameraToolShown());
}

// A note filed by another member of the room reaches the notes list, and the participants list shows the
// room's players once it is opened.
TEST(DesktopPlayerScene, TheNotesAndParticipantsListsShowTheRoom) {
    PlayerScene scene(DesktopCase);
    ASSERT_TRUE(scene.Joined());
    RoomClient& client = RoomClient::Default();
    client.RaiseEvent(3, Platform::Room::ValueArray{Platform::Room::Value(std::string("Pump housing"))},
                      Platform::Room::EventReceivers::All, Platform::Room::EventCache::AddToRoomCache);
    auto& firstNote = *scene.Find<Tools::NoteUIElement>("Note 1");
    ASSERT_TRUE(scene.PumpUntil([&] { return firstNote._partNameText->GetText() == "Pump housing"; }));
    EXPECT_EQ(firstNote._noteIndexText->GetText(), "#1");

    scene.Switch("To people");
    scene.Switch("To participants");
    auto& list = *scene.Find<Collaboration::MeetingUsersList>("Participants");
    ASSERT_TRUE(scene.PumpUntil([&] { return list.UserUIElements().size() == 4; }));
    const Collaboration::UserUIElement& own = *list.UserUIElements()[0];
    EXPECT_EQ(own.ActorNr, client.LocalActorNumber());
    EXPECT_TRUE(Shown(own));
    EXPECT_FALSE(Shown(*list.UserUIElements()[1]));
    EXPECT_FALSE(own.ToggleMute()->Interactable()) << "the own row cannot mute";
}

// The phone's AR button swaps the camera rig for the AR rig and back.
TEST(MobilePlayerScene, TheARButtonSwitchesToTheARCameraAndBack) {
    PlayerScene scene(MobileCase);
    ASSERT_TRUE(scene.Joined());
    auto& button = *scene.Find<Shell::UseARButton>("AR");
    ASSERT_TRUE(scene.PumpUntil([&] { return button.GetSceneObject().ActiveSelf(); }))
        << "shown once AR is known";
    Shell::MobileController& mover = *button._mobileController;
    SceneObject* cameraRig = mover._cameraRigRoot.Get();

    scene.Click(button);
    EXPECT_TRUE(mover.UseAR());
    EXPECT_EQ(mover.RigRoot(), &mover._arSession->GetSceneObject());
    EXPECT_FALSE(cameraRig->ActiveSelf());
    EXPECT_TRUE(scene.PumpUntil(
        [] { return Platform::Xr::ArSession::State() == Platform::Xr::ArSessionState::SessionTracking; }));
    EXPECT_FALSE(button._arGraphic->Enabled());

    scene.Click(button);
    EXPECT_FALSE(mover.UseAR());
    EXPECT_EQ(mover.RigRoot(), cameraRig);
    EXPECT_TRUE(cameraRig->ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::FrontEnd
