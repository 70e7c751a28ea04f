/*
 * Presses menu buttons and checks what they ask of the selection, the room, the tools, the session
 * or the camera. ButtonScene supplies the manager whose selection the object buttons act on, and
 * tests add the buttons they need. Pressing means calling OnClick directly, which does not pass
 * through the interactable flag, so the handlers' own checks are tested too. The outcome is read
 * from the fakes' logs and counters. The assemble and disassemble buttons update their flag when
 * shown, which is why a test hides and shows them after changing the selection.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/CameraButtons.hpp"
#include "app/shell/menus/ObjectMenuButtons.hpp"
#include "app/shell/menus/SessionButtons.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/tests/ToolFakes.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
using Engine::Testing::World;

// A front end's manager with a root menu that logs, the room's interaction singleton and two selectable
// objects: a plain interactable and a nested part.
struct ButtonScene {
    World world;
    FakeCollabInteractionManager* room = nullptr;
    FakeToolsManager tools;
    PulseRecordingManager* manager = nullptr;
    FakeRootMenu* root = nullptr;
    FakeInteractable* cube = nullptr;
    FakeNestedPart* part = nullptr;

    ButtonScene() {
        world.Build([&] {
            room = &SceneObject::Create("RoomInteractions").AddComponent<FakeCollabInteractionManager>();
            // The vr flag is set in the callback so that it holds before the manager starts
            // working.
            manager = &SceneObject::Create("Manager").AddComponent<PulseRecordingManager>(
                [](auto& m) { m.vr = false; });
            auto& ui = SceneObject::Create("UI").AddComponent<FakeUIController>();
            root = &MakePanel<FakeRootMenu>("Root");
            ui.SetRootMenu(root);
            cube = &SceneObject::Create("Cube").AddComponent<FakeInteractable>();
            part = &SceneObject::Create("Part").AddComponent<FakeNestedPart>();
        });
    }
    // Runs a Build of its own, so a test can add a button at any point after the scene exists. The
    // reference points into the world and must not be used after the scene is gone.
    template <class T>
    T& Button(const std::string& name) {
        T* button = nullptr;
        world.Build([&] { button = &MakeButton<T>(nullptr, name); });
        return *button;
    }
};

TEST(ObjectMenuButtons, ActOnTheSelectionAndNothingWithout) {
    ButtonScene scene;
    auto& assemble = scene.Button<AssembleButton>("Assemble");
    auto& disassemble = scene.Button<DisassembleButton>("Disassemble");
    auto& reset = scene.Button<ResetObjectButton>("Reset");
    auto& remove = scene.Button<RemoveSelectedCullObject>("RemoveCull");
    // The list type is spelled out because the four pointers have different types, from which the
    // loop could not deduce a common one.
    for (MenuButtonBase* button :
         std::initializer_list<MenuButtonBase*>{&assemble, &disassemble, &reset, &remove}) {
        button->OnClick();
    }
    EXPECT_EQ(scene.cube->resets, 0);
    EXPECT_TRUE(scene.tools.calls.empty());

    // A plain interactable: no assembling, but reset and cross-section removal by its object.
    scene.manager->SelectObject(*scene.cube);
    // The button was created while nothing was selected. Hiding and showing it makes it look at
    // the selection again, and a plain interactable cannot be assembled.
    assemble.GetSceneObject().SetActive(false);
    assemble.GetSceneObject().SetActive(true);
    EXPECT_FALSE(assemble.Interactable());
    // Pressed although it is not interactable: the handler itself must turn the plain interactable
    // down, so the cube is still selected at the end of this step.
    assemble.OnClick();
    reset.OnClick();
    remove.OnClick();
    EXPECT_EQ(scene.cube->resets, 1);
    // One press asks for the removal of both kinds, plane and sphere, under the name of the
    // selected object.
    EXPECT_EQ(scene.tools.calls, (std::vector<std::string>{"RemoveCullPlane Cube", "RemoveCullSphere Cube"}));
    EXPECT_EQ(scene.manager->SelectedObject(), scene.cube);

    // A nested part with a parent and no children: assembling deselects it, which closes the object menu.
    scene.part->hasParent = true;
    scene.manager->SelectObject(*scene.part);
    for (MenuButtonBase* button : std::initializer_list<MenuButtonBase*>{&assemble, &disassemble}) {
        button->GetSceneObject().SetActive(false);
        button->GetSceneObject().SetActive(true);
    }
    EXPECT_TRUE(assemble.Interactable());
    EXPECT_FALSE(disassemble.Interactable());
    // The selections above have already written to this log; emptied here, it holds just what the
    // press causes.
    scene.root->calls.clear();
    assemble.OnClick();
    EXPECT_EQ(scene.part->reassembles, 1);
    EXPECT_EQ(scene.manager->SelectedObject(), nullptr);
    EXPECT_EQ(scene.root->calls, (std::vector<std::string>{"TryCloseObjectMenu"}));
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Log, "Clicked Assemble Button!"));

    scene.part->hasChildren = true;
    // Selected anew because assembling cleared the selection. The disassemble button has not been
    // shown since the part got children, but the direct OnClick does not depend on its flag.
    scene.manager->SelectObject(*scene.part);
    disassemble.OnClick();
    EXPECT_EQ(scene.part->disassembles, 1);
    EXPECT_EQ(scene.manager->SelectedObject(), nullptr);
}

TEST(ObjectMenuButtons, GrabClosesTheMenuBeforeTheRemoteGrab) {
    ButtonScene scene;
    auto& grab = scene.Button<GrabButton>("Grab");
    scene.manager->SelectObject(*scene.cube);
    // Drops the entries made by the selection, so the comparison below covers the press alone and
    // fixes the order of its two calls.
    scene.root->calls.clear();
    scene.room->log = &scene.root->calls;  // one log for the menu's and the room's calls
    grab.OnClick();
    EXPECT_EQ(scene.root->calls,
              (std::vector<std::string>{"CloseMenu(true)", "StartTractorBeam Cube no-grip"}));
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Log, "Clicked Grab Button!"));
}

TEST(ShowHideObjectToggle, FollowsTheSelectionsVisibility) {
    ButtonScene scene;
    ShowHideObjectToggle* toggle = nullptr;
    scene.world.Build([&] {
        auto& object = SceneObject::Create("ShowHide");
        // Switched off without notification, and before the tested component is added, so building
        // the scene raises no change.
        object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
        toggle = &object.AddComponent<ShowHideObjectToggle>();
    });
    // Without a selection the toggle asks nothing.
    toggle->Toggle->SetIsOn(true);
    EXPECT_TRUE(scene.cube->showHides.empty());
    // Back to off, so that the next SetIsOn(true) is a real change again.
    toggle->Toggle->SetIsOn(false);

    scene.manager->SelectObject(*scene.cube);
    toggle->Toggle->SetIsOn(true);
    // The toggle means "hidden": switching it on requests visibility false. It is a request only,
    // and the fake does not carry it out, so the test hides the cube itself.
    ASSERT_EQ(scene.cube->showHides, (std::vector<bool>{false}));
    // Every client hides it; the visibility event keeps the toggle on without a second request.
    scene.cube->GetSceneObject().SetActive(false);
    scene.room->visibility.Raise(*scene.cube);
    EXPECT_TRUE(toggle->Toggle->IsOn());
    // An unhide button shows it again: the toggle goes off, still without a request.
    scene.cube->GetSceneObject().SetActive(true);
    scene.room->visibility.Raise(*scene.cube);
    EXPECT_FALSE(toggle->Toggle->IsOn());
    // Still the single request from the user's own switch. A toggle that notified when it followed
    // the event would have added more and sent the change round in a circle.
    EXPECT_EQ(scene.cube->showHides.size(), 1u);

    // Another object's visibility leaves the toggle alone.
    scene.part->GetSceneObject().SetActive(false);
    scene.room->visibility.Raise(*scene.part);
    EXPECT_FALSE(toggle->Toggle->IsOn());
    // Selecting a hidden object turns the toggle on.
    scene.manager->SelectObject(*scene.part);
    EXPECT_TRUE(toggle->Toggle->IsOn());
    EXPECT_TRUE(scene.part->showHides.empty());
}

TEST(SessionButtons, ShowRoomSwitchesTheEnvironmentAndItsGraphics) {
    ButtonScene scene;
    FakeEnvironments environments;
    ShowRoomButton* button = nullptr;
    Engine::Image *toShowroom = nullptr, *exit = nullptr;
    scene.world.Build([&] {
        toShowroom = &SceneObject::Create("To").AddComponent<Engine::Image>();
        exit = &SceneObject::Create("Exit").AddComponent<Engine::Image>();
        auto& object = SceneObject::Create("ShowRoom");
        // Disabled beforehand, so the check after the build proves that showing the button enables
        // it.
        object.AddComponent<Engine::Button>().SetInteractable(false);
        button = &object.AddComponent<ShowRoomButton>([&](ShowRoomButton& b) {
            b._toShowroomGraphic = toShowroom;
            b._exitShowroomGraphic = exit;
        });
    });
    EXPECT_TRUE(button->Interactable());  // made interactable when shown
    button->OnClick();
    // Still in the conference room while the showroom loads.
    EXPECT_TRUE(toShowroom->Enabled());
    EXPECT_FALSE(exit->Enabled());
    // The test plays the part of the finished load. The graphics follow the current environment,
    // not the requested one, so they swap on the press after this.
    environments.current = environments.ShowroomIndex();
    button->OnClick();
    EXPECT_FALSE(toShowroom->Enabled());
    EXPECT_TRUE(exit->Enabled());
    // The first press asks for 0, the showroom. The second is made with the showroom current and
    // asks for 1, the way back.
    EXPECT_EQ(environments.requested, (std::vector<int>{0, 1}));
}

TEST(SessionButtons, RoomAndSessionCalls) {
    ButtonScene scene;
    FakeRoomManager* roomManager = nullptr;
    FakeSessionInitializer initializer;
    // The button scene has the room's interaction manager but no room manager, which gathering
    // needs.
    scene.world.Build([&] { roomManager = &SceneObject::Create("Room").AddComponent<FakeRoomManager>(); });
    auto& gather = scene.Button<GatherAllButton>("Gather");
    scene.Button<UnhideLastObjectButton>("UnhideLast").OnClick();
    scene.Button<UnhideAllObjectsButton>("UnhideAll").OnClick();
    scene.Button<ReconnectButton>("Reconnect").OnClick();
    gather.OnClick();
    EXPECT_EQ(scene.room->calls, (std::vector<std::string>{"UnhideLastObject", "UnhideAllObjects"}));
    EXPECT_EQ(initializer.reconnects, 1);
    EXPECT_EQ(roomManager->gathers, 1);
    EXPECT_TRUE(gather.Interactable());
}

TEST(SessionButtons, QuitShowsItsTextThenQuitsAtOnce) {
    ButtonScene scene;
    QuitButton* quit = nullptr;
    SceneObject* text = nullptr;
    scene.world.Build([&] {
        text = &SceneObject::Create("Quitting");
        // Hidden at the start, so that its being active later can only come from the press.
        text->SetActive(false);
        quit = &MakeButton<QuitButton>(nullptr, "Quit");
        quit->_quitText = text;
    });
    quit->OnClick();
    EXPECT_TRUE(quit->_pressedOnce);
    EXPECT_TRUE(text->ActiveSelf());
    // Without a portal session the return to the lobby quits.
    EXPECT_TRUE(scene.world.GetRuntime().QuitRequested());
    // The request already stands from the first press; this checks that a second press leaves it
    // in place.
    quit->OnClick();
    EXPECT_TRUE(scene.world.GetRuntime().QuitRequested());
}

TEST(CameraButtons, DriveTheCameraToolAndPanels) {
    ButtonScene scene;
    FakeCameraTool camera;
    VRMenu *people = nullptr, *cameraPanel = nullptr;
    SceneObject* gallery = nullptr;
    TakeScreenShotBtn* shot = nullptr;
    scene.world.Build([&] {
        people = &MakePanel("Tools");
        cameraPanel = &MakePanel("Camera", &people->GetTransform());
        MakeSubMenuToggle(*people, *cameraPanel, "ToCamera");
        gallery = &SceneObject::Create("Gallery");
        gallery->SetActive(false);
        shot = &MakeButton<TakeScreenShotBtn>(nullptr, "Shot");
        auto& label = SceneObject::Create("Label");
        // The button reads the text below it: "Photo" comes back as the last word of the log entry
        // "screenshot 3 Photo".
        label.GetTransform().SetParent(&shot->GetTransform(), false);
        label.AddComponent<Engine::Text>().SetText("Photo");
    });
    // Called once the panel, its sub-panel and the toggle that links them exist, and before a
    // button opens the sub-panel.
    people->InitializeSubMenus();
    auto& photo = scene.Button<CreatePhotoButton>("CreatePhoto");
    // Assigning this after creation is enough, as it is used when the button is pressed.
    photo._cameraSubMenu = cameraPanel;
    auto& select = scene.Button<SelectImageButton>("SelectImage");
    select._galleryPanel = gallery;
    auto& record = scene.Button<RecordVideoButton>("Record");

    shot->OnClick();  // no camera tool yet
    EXPECT_TRUE(camera.calls.empty());
    // The shot button was built and pressed before there was a camera tool, yet its next press
    // finds it: the tool is looked up at each press, not kept from creation.
    scene.tools.camera = &camera;
    shot->OnClick();
    record.OnClick();
    EXPECT_EQ(camera.calls, (std::vector<std::string>{"screenshot 3 Photo", "record"}));

    EXPECT_FALSE(Shown(*cameraPanel));
    photo.OnClick();
    EXPECT_TRUE(Shown(*cameraPanel));
    select.OnClick();
    EXPECT_TRUE(gallery->ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
