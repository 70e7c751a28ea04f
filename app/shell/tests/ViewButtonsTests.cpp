/*
 * Clicks the buttons for cutting tools, spectator modes, AR and saved views, and checks their
 * effect on the tools, the local player and the graphics. A base scene provides fake tools and a
 * standalone player registered as the process-wide local player; its Make function creates a
 * button of a given type at a given pose. The gallery scene extends it with thumbnails, a create
 * button and a listener that teleports the player. In most of the tests a click reaches the fakes
 * directly and needs no frame. The desktop menu test also joins an offline room, because the menu
 * takes the spectated player's name from there.
 */
#include <gtest/gtest.h>

#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/MobileController.hpp"
#include "app/shell/menus/CreateViewButton.hpp"
#include "app/shell/menus/CrossSectionButtons.hpp"
#include "app/shell/menus/DesktopMenu.hpp"
#include "app/shell/menus/GoToView.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ToolFakes.hpp"
#include "core/NotCopied.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Image.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::World;

// A saved-view player that records where it was sent.
class RecordingPlayer : public CollabStandalonePlayer {
    ZYVO_COMPONENT(RecordingPlayer, CollabStandalonePlayer)
public:
    RecordingPlayer() = default;
    NotCopied<std::vector<Vector3>> views;
    // Records the position and does not call the base class, so choosing a view leaves the player
    // where it is. The entries stand in the order of the calls.
    void TeleportToView(const Shell::View& view) override { views.push_back(view.Position); }
};

// The review tools and a local standalone player.
struct ViewScene {
    World world;
    FakeToolsManager tools;
    RecordingPlayer* player = nullptr;

    ViewScene() {
        world.Build([&] { player = &SceneObject::Create("Me").AddComponent<RecordingPlayer>(); });
        // The buttons find the player through this static pointer, so it is set before a test
        // makes its first button.
        CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(player);
    }
    // The body runs before the members are destroyed, so the static pointer is cleared while the
    // player still exists. This also holds for scenes derived from this one.
    ~ViewScene() { CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr); }

    // Creates an object with a T on it and returns the component. The pose and the Engine::Button
    // come before T, so both are in place when T is added. The init function receives the new
    // component and fills in its fields.
    template <class T, class Init>
    T& Make(const std::string& name, Init init, Vector3 position = {},
            Quaternion rotation = Quaternion::Identity()) {
        T* made = nullptr;
        world.Build([&] {
            auto& object = SceneObject::Create(name);
            object.GetTransform().SetPositionAndRotation(position, rotation);
            object.AddComponent<Engine::Button>();
            made = &object.template AddComponent<T>(init);
        });
        return *made;
    }
    // For buttons without fields to set. A braced position such as {1, 2, 3} cannot be deduced as
    // an init function, so a call like Make<T>("Plane", {1, 2, 3}, turned) ends up here.
    template <class T>
    T& Make(const std::string& name, Vector3 position = {}, Quaternion rotation = Quaternion::Identity()) {
        return Make<T>(
            name, [](T&) {}, position, rotation);
    }
};

TEST(CrossSectionButtons, EachSlotShowsAddWhileFreeAndRemoveWhileTaken) {
    ViewScene scene;
    std::vector<CSPlaneButton*> add;
    std::vector<RemoveCullPlaneButton*> remove;
    for (int i = 0; i < 3; ++i) {
        // The lambda takes i by value, so the button gets the index of this round of the loop.
        add.push_back(&scene.Make<CSPlaneButton>("Add" + std::to_string(i),
                                                 [i](CSPlaneButton& b) { b._buttonPlaneIndex = i; }));
        remove.push_back(&scene.Make<RemoveCullPlaneButton>(
            "Remove" + std::to_string(i), [i](RemoveCullPlaneButton& b) { b._buttonPlaneIndex = i; }));
    }
    // Gives one letter per slot: A when just the add button is active, R when just the remove
    // button is, and ? when both or neither are. "RAA" means that slot 0 is taken and the other
    // two are free.
    auto shown = [&] {
        std::string slots;
        for (int i = 0; i < 3; ++i) {
            bool a = add[i]->GetSceneObject().ActiveSelf(), r = remove[i]->GetSceneObject().ActiveSelf();
            slots += a && !r ? 'A' : (r && !a ? 'R' : '?');
        }
        return slots;
    };
    EXPECT_EQ(shown(), "AAA");
    add[0]->OnClick();
    EXPECT_EQ(shown(), "RAA");
    add[1]->OnClick();
    EXPECT_EQ(shown(), "RRA");
    // Frees the slot with the button's own index. Slot 0 was taken earlier and stays taken, so the
    // result is "RAA" and not "ARA".
    remove[1]->OnClick();
    EXPECT_EQ(shown(), "RAA");
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Log, "Clicked CullPlane Button!"));

    // Spheres keep slots of their own.
    auto& sphere = scene.Make<RemoveCullSphereButton>("RemoveSphere");
    // No sphere exists yet, although a plane does: the taken plane slot does not bring up the
    // sphere's remove button.
    EXPECT_FALSE(sphere.GetSceneObject().ActiveSelf());
    // Created through the tools and not by a click, which shows that the button follows the tools'
    // state.
    scene.tools.InstantiateCullSphere({}, Quaternion::Identity(), Vector3::One());
    EXPECT_TRUE(sphere.GetSceneObject().ActiveSelf());
    EXPECT_EQ(shown(), "RAA");

    // Gone buttons leave the tools' events.
    Engine::Object::Destroy(add[2]->GetSceneObject());
    scene.world.Step();
    // The three add and three remove buttons listened to this event. One of them was destroyed,
    // which leaves five.
    EXPECT_EQ(scene.tools.addPlane.Count(), 5u);
}

TEST(CrossSectionButtons, NewToolsGoToTheButtonInVRAndAheadOfTheCameraOnAScreen) {
    ViewScene scene;
    Quaternion turned = Quaternion::Euler({0, 90, 0});
    // Both buttons get the same pose, so the difference between the two created tools comes from
    // the kind of button.
    auto& plane = scene.Make<CSPlaneButton>("Plane", {1, 2, 3}, turned);
    auto& sphere = scene.Make<CSSphereButton>("Sphere", {1, 2, 3}, turned);
    plane.OnClick();
    sphere.OnClick();
    // An assertion, because the entries are read by index below.
    ASSERT_EQ(scene.tools.created.size(), 2u);
    EXPECT_EQ(scene.tools.created[0].first, (Vector3{1, 2, 3}));
    EXPECT_EQ(scene.tools.created[1].first, (Vector3{2, 2, 3}));  // one unit along the button's forward (+x)
    EXPECT_TRUE(scene.tools.created[1].second == turned);

    // A screen front end (its camera mover exists, even switched off): one unit ahead of the camera,
    // unrotated.
    scene.world.Build([&] {
        SceneObject::Create("Mover").AddComponent<DesktopController>();
        auto& camera = SceneObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>();
        // A yaw of -90 degrees turns +z into -x. One unit ahead of (0, 1, 0) is therefore (-1, 1,
        // 0), which cannot be mistaken for a place near the buttons at (1, 2, 3).
        camera.GetTransform().SetPositionAndRotation({0, 1, 0}, Quaternion::Euler({0, -90, 0}));
    });
    plane.OnClick();
    sphere.OnClick();
    // Entries 2 and 3 come from the second click on the same two buttons. With a screen front end
    // the plane and the sphere get the same pose, and the buttons' own pose no longer counts.
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(scene.tools.created[i].first, (Vector3{-1, 1, 0})) << i;
        EXPECT_TRUE(scene.tools.created[i].second == Quaternion::Identity()) << i;
    }
}

TEST(ViewModeButtons, SpectatorButtonAlternatesFirstAndThirdPerson) {
    ViewScene scene;
    Engine::Image *first = nullptr, *third = nullptr;
    scene.world.Build([&] {
        first = &SceneObject::Create("First").AddComponent<Engine::Image>();
        third = &SceneObject::Create("Third").AddComponent<Engine::Image>();
        // Switched on beforehand, so finding it off after the button was made shows that the
        // button sets both graphics at the start.
        third->SetEnabled(true);
    });
    auto& button = scene.Make<SpectatorModeButton>("Spectate", [&](SpectatorModeButton& b) {
        b._firstPersonGraphic = first;
        b._thirdPersonGraphic = third;
    });
    EXPECT_TRUE(first->Enabled());
    EXPECT_FALSE(third->Enabled());
    // The player starts in free mode, so the first click enters first person even though that
    // graphic is already on. Each further click swaps the two modes.
    const SpectatorMode expected[] = {SpectatorMode::FirstPerson, SpectatorMode::ThirdPerson,
                                      SpectatorMode::FirstPerson};
    for (SpectatorMode mode : expected) {
        button.OnClick();
        EXPECT_EQ(scene.player->CurrentSpectatorMode(), mode);
        EXPECT_EQ(first->Enabled(), mode == SpectatorMode::FirstPerson);
        EXPECT_EQ(third->Enabled(), mode == SpectatorMode::ThirdPerson);
    }
    // Stopping is a button of its own, because the spectator button alternates between two modes
    // and does not return to free mode.
    scene.Make<StopSpectatingButton>("Stop").OnClick();
    EXPECT_EQ(scene.player->CurrentSpectatorMode(), SpectatorMode::Free);

    // Not a standalone player: nothing.
    CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr);
    // The button was made while a player was registered. That this click has no effect shows that
    // the player is looked up at the time of the click.
    button.OnClick();
    EXPECT_EQ(scene.player->CurrentSpectatorMode(), SpectatorMode::Free);
}

TEST(ViewModeButtons, ARButtonShowsTheModeItSwitchesTo) {
    ViewScene scene;
    MobileController* mobile = nullptr;
    Engine::Image *ar = nullptr, *nonAr = nullptr;
    scene.world.Build([&] {
        mobile = &SceneObject::Create("Mobile").AddComponent<MobileController>();
        ar = &SceneObject::Create("AR").AddComponent<Engine::Image>();
        nonAr = &SceneObject::Create("NonAR").AddComponent<Engine::Image>();
    });
    auto& button = scene.Make<UseARButton>("UseAR", [&](UseARButton& b) {
        b._mobileController = mobile;
        b._arGraphic = ar;
        b._nonARGraphic = nonAr;
    });
    // AR is off at first. Switching it on hides the AR graphic and shows the other one, since the
    // next click would leave AR.
    button.OnClick();
    EXPECT_TRUE(mobile->UseAR());
    EXPECT_FALSE(ar->Enabled());
    EXPECT_TRUE(nonAr->Enabled());
    button.OnClick();
    EXPECT_FALSE(mobile->UseAR());
    EXPECT_TRUE(ar->Enabled());
    EXPECT_FALSE(nonAr->Enabled());
}

// A views gallery showing the tools' thumbnails, with a create button and a go-to-view listener.
struct ViewsGallery : ViewScene {
    ImageGallery* gallery = nullptr;
    CreateViewButton* create = nullptr;

    ViewsGallery() {
        world.Build([&] {
            auto& object = SceneObject::Create("Views");
            // The template element is a child of the gallery's content. It gets its button and raw
            // image first, because the gallery element's init function stores a pointer to that
            // image.
            auto& element = world.Create("Element", &object.GetTransform());
            element.AddComponent<Engine::Button>();
            auto& raw = element.AddComponent<Engine::RawImage>();
            auto& template_ =
                element.AddComponent<GalleryElement>([&](GalleryElement& e) { e.rawImage = &raw; });
            gallery = &object.AddComponent<ImageGallery>([&](ImageGallery& g) {
                g._galleryType = ImageGallery::GalleryType::Views;
                g._content = &object.GetTransform();
                g._galleryElement = &template_;
            });
            object.AddComponent<GoToView>([&](GoToView& g) { g._gallery = gallery; });
        });
        // Made after the build above, because the init function copies the gallery pointer into
        // the button and needs it to be set.
        create = &Make<CreateViewButton>("CreateView", [&](CreateViewButton& b) { b._gallery = gallery; });
    }
    // What the tools do when a view was saved: a thumbnail and a view, then the event.
    void ViewSaved(Vector3 position) {
        thumbnails.push_back(position);
        // The thumbnail and the view are added as a pair and before the event is raised, because
        // the gallery refreshes during the event and an element's index has to lead to its view.
        tools.thumbnails->push_back(&Engine::Assets::Create<Engine::Texture2D>(2, 2));
        tools.views.push_back({position, Quaternion::Identity()});
        tools.viewCreated.Raise();
    }
    std::size_t ShownElements() const {
        std::size_t shown = 0;
        // Adds each element's active flag as 0 or 1, so elements that exist but are hidden don't
        // count.
        for (const auto& element : gallery->_galleryElements) shown += element->GetSceneObject().ActiveSelf();
        return shown;
    }
    std::vector<Vector3> thumbnails;
};

TEST(ViewsGallery, ANewViewRefreshesTheGalleryAndAChoiceTeleports) {
    ViewsGallery scene;
    EXPECT_EQ(scene.ShownElements(), 0u);
    // Asks the tools to save a view for the local player. Nothing appears in the gallery until the
    // tools report the saved view.
    scene.create->OnClick();
    scene.create->OnClick();  // a second view asked for before the first exists
    EXPECT_EQ(scene.tools.savedViews.size(), 2u);
    EXPECT_EQ(scene.tools.savedViews[0], scene.player);
    scene.ViewSaved({1, 0, 0});
    EXPECT_EQ(scene.ShownElements(), 1u);
    scene.ViewSaved({2, 0, 0});
    EXPECT_EQ(scene.ShownElements(), 2u);
    // Two requests were waiting and two views arrived, with a refresh for each. Afterwards no
    // listener is left on the event.
    EXPECT_TRUE(scene.tools.viewCreated.Empty());

    // The newest view is shown first; choosing an element sends the player to its view.
    scene.gallery->_galleryElements[1]->OnClick();
    ASSERT_EQ(scene.player->views.size(), 1u);
    // Element 1 leads to the view saved second, whatever place it has on the screen: the index
    // counts in the order of saving.
    EXPECT_EQ(scene.player->views[0], (Vector3{2, 0, 0}));

    // Thumbnails and views out of step: a choice past the views is refused.
    scene.tools.views.pop_back();
    // Two thumbnails are left but just one view, so index 1 is out of range. The player keeps its
    // single recorded teleport and a warning is logged.
    scene.gallery->_galleryElements[1]->OnClick();
    EXPECT_EQ(scene.player->views.size(), 1u);
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Warning, "No saved view with index 1"));
}

TEST(DesktopMenu, SpectatorPanelNamesTheSpectatedPlayer) {
    auto& room = Platform::Room::RoomClient::Default();
    {
        // The inner block destroys the scene before the room client is disconnected below.
        ViewScene scene;
        // Offline mode lets the join succeed without a server. The room is entered during later
        // frames, hence the wait for InRoom.
        room.SetOfflineMode(true);
        scene.world.Step();
        ASSERT_TRUE(room.JoinOrCreateRoom("Local Room"));
        ASSERT_TRUE(scene.world.StepUntil([&] { return room.InRoom(); }));
        room.SetNickname("Anna");
        CollabVRPlayer* watched = nullptr;
        DesktopMenu* menu = nullptr;
        SceneObject* panel = nullptr;
        Engine::Text* name = nullptr;
        scene.world.Build([&] {
            watched = &SceneObject::Create("VR").AddComponent<CollabVRPlayer>();
            // The watched player carries the actor number of the local client, so looking up its
            // name gives the nickname set above, "Anna".
            watched->_ID = room.LocalActorNumber();
            panel = &SceneObject::Create("SpectatorUI");
            name = &scene.world.Create("Name", &panel->GetTransform()).AddComponent<Engine::Text>();
            menu = &MakePanel<DesktopMenu>("Desktop");
            menu->_spectatorUI = panel;
            menu->_currentlySpectatedPlayer = name;
        });
        CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(
            scene.player);   // a view-less player takes it outside a room
        scene.world.Step();  // the menu's first frame binds the local player
        EXPECT_FALSE(panel->ActiveSelf());
        // The player to watch is set before the mode changes, so the panel has a name to show as
        // soon as it appears.
        scene.player->SetCurrentSpectatedPlayer(watched);
        scene.player->SwitchSpectatorMode(SpectatorMode::ThirdPerson);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_EQ(name->GetText(), "Anna");
        scene.player->SwitchSpectatorMode(SpectatorMode::Free);
        EXPECT_FALSE(panel->ActiveSelf());
    }
    // The process-wide client leaves its room now, not at a later test's frames.
    room.Disconnect();
    room.SetOfflineMode(false);
    // The nickname belongs to the process-wide client as well and would otherwise carry over into
    // later tests.
    room.SetNickname("");
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
