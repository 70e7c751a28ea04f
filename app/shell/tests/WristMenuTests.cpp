/*
 * Checks a wrist menu: how it fades with the pointer, how its sub-menus and the create-note panel
 * exclude one another, and how its controls react to the selection and to the room's master role.
 * The scene struct builds the menu with its panels, toggles and a fake pointer, plus an editor
 * that records the names of the calls it gets. Opening and closing take effect at once, while the
 * fading and the object toggle's availability are updated by stepping a frame. The master role
 * test uses the process-wide room client, so it disconnects the client at the end.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::World;

// A wrist menu at the origin facing +z, its canvas 0.4 × 0.3 menu units; toggles for the object menu, the
// notes list and a "People" panel whose child is the participants panel; a create-note panel; the pointer.
struct WristScene {
    World world;
    // Keeps the names of the calls in order, so the tests can compare whole sequences.
    FakeIngameEditor editor;
    PulseRecordingManager* manager = nullptr;
    WristMenu* wrist = nullptr;
    ObjectSubMenu* objectMenu = nullptr;
    VRMenu *notes = nullptr, *people = nullptr, *participants = nullptr, *createNote = nullptr;
    MenuToggleSubMenu *toObject = nullptr, *toNotes = nullptr, *toPeople = nullptr;
    FakePointer* pointer = nullptr;
    FakeInteractable* cube = nullptr;
    Engine::Toggle* editToggle = nullptr;
    Engine::Button *pedestal = nullptr, *video = nullptr;

    WristScene() {
        world.Build([&] {
            manager = &SceneObject::Create("Manager").AddComponent<PulseRecordingManager>(
                [](auto& m) { m.vr = false; });
            SceneObject::Create("UI").AddComponent<FakeUIController>();
            cube = &SceneObject::Create("Cube").AddComponent<FakeInteractable>();
            auto& wristObject = SceneObject::Create("Wrist");
            auto& group = wristObject.AddComponent<Engine::CanvasGroup>();
            auto& canvasObject = SceneObject::Create("Canvas");
            canvasObject.GetTransform().SetParent(&wristObject.GetTransform(), false);
            auto& canvas = canvasObject.AddComponent<Engine::Canvas>(
                [](Engine::Canvas& c) { c.renderMode = Engine::RenderMode::WorldSpace; });
            auto& rect = *canvasObject.GetComponent<Engine::RectTransform>();
            // The size is in canvas units and the scale brings it to 0.4 × 0.3. The canvas
            // therefore reaches 0.2 to each side and 0.15 up and down, which are the edges the
            // fade cases are measured from.
            rect.SetSizeDelta({400, 300});
            rect.SetLocalScale({0.001f, 0.001f, 0.001f});
            auto& toggles = SceneObject::Create("Toggles");
            toggles.GetTransform().SetParent(&wristObject.GetTransform(), false);
            objectMenu = &MakePanel<ObjectSubMenu>("ObjectMenu");
            notes = &MakePanel("Notes");
            people = &MakePanel("People");
            // A child of People, so People has to be open for it to be visible.
            participants = &MakePanel("Participants", &people->GetTransform());
            createNote = &MakePanel("CreateNote");
            // Makes a toggle under the common parent that opens the given panel. The toggle is
            // switched off without notification before the sub-menu component is added, so
            // building the scene opens nothing. The return type is spelled out because a plain
            // auto would drop the reference.
            auto toggle = [&](VRMenu& panel, const char* name) -> MenuToggleSubMenu& {
                auto& object = SceneObject::Create(name);
                object.GetTransform().SetParent(&toggles.GetTransform(), false);
                object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
                return object.AddComponent<MenuToggleSubMenu>([&](auto& t) { t._subMenu = &panel; });
            };
            toObject = &toggle(*objectMenu, "ToObject");
            toNotes = &toggle(*notes, "ToNotes");
            toPeople = &toggle(*people, "ToPeople");
            MakeSubMenuToggle(*people, *participants, "ToParticipants");
            auto& ray = SceneObject::Create("Ray");
            // The pointer's direction is the transform of a separate object, which AlphaFor moves
            // and turns.
            pointer = &SceneObject::Create("Pointer").AddComponent<FakePointer>(
                [&](auto& p) { p.direction = &ray.GetTransform(); });
            editToggle = &SceneObject::Create("EditMode").AddComponent<Engine::Toggle>();
            editToggle->SetIsOnWithoutNotify(false);
            pedestal = &SceneObject::Create("Pedestal").AddComponent<Engine::Button>();
            video = &SceneObject::Create("Video").AddComponent<Engine::Button>();
            // Added last, since its init function stores pointers to the panels, toggles and
            // buttons made above.
            wrist = &wristObject.AddComponent<WristMenu>([&](WristMenu& w) {
                w._canvasGroup = &group;
                w._submenuTogglesParent = &toggles.GetTransform();
                w._canvas = &canvas;
                // Heights in canvas units before the scale is applied: 300 with nothing open, 500
                // with a sub-menu or the create-note panel.
                w._canvasHeightNormal = 300;
                w._canvasHeightSubmenu = 500;
                w._playerPointer = pointer;
                w._createNoteMenu = createNote;
                w._objectMenuToggle = toObject;
                w._objectMenu = objectMenu;
                w._notesMenuToggle = toNotes;
                w._participantsSubmenu = participants;
                w._menuToggle = editToggle;
                w._pedestalBtn = pedestal;
                w._videoPanelBtn = video;
            });
        });
    }
    // The pointer at (x, y, -1) looking along `direction`; then one frame.
    float AlphaFor(float x, float y, Vector3 direction = Vector3::Forward()) {
        // The menu lies in the plane z = 0 and the ray starts at z = -1. Looking straight ahead it
        // therefore meets the plane at exactly (x, y), and the arguments can be read as the point
        // of impact.
        Engine::Transform& ray = *pointer->direction;
        ray.SetPosition({x, y, -1});
        ray.SetRotation(Quaternion::LookRotation(direction));
        // The alpha is recomputed during a frame, so reading it without this step would give the
        // value for the previous pose.
        world.Step();
        return wrist->_canvasGroup->alpha;
    }
    float Height() const { return wrist->_canvasRect->SizeDelta().y; }
};

TEST(WristMenu, FadesWithThePointersDistanceFromTheCanvas) {
    WristScene scene;
    struct Case {
        float x, y;
        Vector3 direction;
        float alpha;
    };
    // The alpha falls from 1 to 0.5 over the first 0.2 units outside the canvas. At x = 0.3 the
    // point is 0.1 beyond the edge at 0.2, which is half of the way and gives 0.75. At x = 0.5 it
    // is 0.3 beyond, and the value stays at 0.5.
    const Case cases[] = {
        {0, 0, Vector3::Forward(), 1},  // on the canvas
        {0.19f, 0.14f, Vector3::Forward(), 1},
        {0.3f, 0, Vector3::Forward(), 0.75f},   // 0.1 beyond the right edge
        {0, -0.2f, Vector3::Forward(), 0.75f},  // 0.05 below: a quarter of the way
        {0.5f, 0, Vector3::Forward(), 0.5f},    // 0.2 and more outside
        {0, 0, Vector3::Back(), 0.5f},          // pointing away
        {0, 0, Vector3::Right(), 0.5f},         // parallel to the menu
    };
    for (const Case& c : cases) {
        // The row with y = -0.2 takes its expected value from this formula and not from the table:
        // 0.05 of 0.2 units is a quarter of the way, so the result is 1 - 0.5 * 0.25 = 0.875.
        float expected = c.y == -0.2f ? 1 + (0.5f - 1) * 0.25f : c.alpha;
        EXPECT_NEAR(scene.AlphaFor(c.x, c.y, c.direction), expected, 1e-4) << c.x << "," << c.y;
    }
    // With a sub-menu (or the create-note panel) open the menu stays opaque wherever the pointer is.
    scene.toNotes->Toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(scene.AlphaFor(0.5f, 0, Vector3::Back()), 1);
    scene.wrist->OpenCreateNoteMenu();
    // Opening the create-note panel closed the notes, so no sub-menu counts as open. The menu
    // still stays opaque, which means that the panel is a condition of its own.
    EXPECT_FALSE(scene.wrist->AnySubMenuOpened);
    EXPECT_FLOAT_EQ(scene.AlphaFor(0.5f, 0), 1);
    scene.wrist->CloseCreateNoteMenu();
    // With both closed the pointer counts again, and 0.3 units outside gives the lowest alpha.
    EXPECT_FLOAT_EQ(scene.AlphaFor(0.5f, 0), 0.5f);
    // Without a pointer: opaque.
    scene.wrist->_playerPointer.Reset();
    scene.world.Step();
    EXPECT_FLOAT_EQ(scene.wrist->_canvasGroup->alpha, 1);
}

TEST(WristMenu, RootRuleAndCanvasHeights) {
    WristScene scene;
    EXPECT_FLOAT_EQ(scene.Height(), 300);
    scene.toNotes->Toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(*scene.notes));
    EXPECT_TRUE(scene.toNotes->Interactable());  // a root menu keeps the open toggle pressable
    EXPECT_FLOAT_EQ(scene.Height(), 500);
    // Switching on a second toggle switches the first one off and hides its panel, so the
    // sub-menus replace each other without an explicit close.
    scene.toPeople->Toggle->SetIsOn(true);
    EXPECT_FALSE(IsOn(*scene.toNotes));
    EXPECT_FALSE(Shown(*scene.notes));
    scene.toPeople->Toggle->SetIsOn(false);  // pressing it again closes it
    EXPECT_FALSE(Shown(*scene.people));
    EXPECT_FALSE(scene.wrist->AnySubMenuOpened);
    // The height goes back once the last sub-menu is closed, not merely when one replaces another.
    EXPECT_FLOAT_EQ(scene.Height(), 300);

    // The create-note panel switches every sub-menu off; a sub-menu opened afterwards hides it.
    scene.toNotes->Toggle->SetIsOn(true);
    scene.wrist->OpenCreateNoteMenu();
    EXPECT_FALSE(IsOn(*scene.toNotes));
    EXPECT_TRUE(Shown(*scene.createNote));
    EXPECT_FLOAT_EQ(scene.Height(), 500);
    // Works in the other direction too: opening the notes puts the create-note panel away, so the
    // two are not shown together.
    scene.wrist->OpenNotesMenu();
    EXPECT_FALSE(Shown(*scene.createNote));
    EXPECT_TRUE(Shown(*scene.notes));

    // CloseMenu switches the sub-menus off and leaves the wrist menu itself visible.
    scene.wrist->CloseMenu(true);
    EXPECT_FALSE(Shown(*scene.notes));
    EXPECT_TRUE(Shown(*scene.wrist));

    // Opens two levels with one call: People first has to be shown, because the participants panel
    // sits inside it.
    scene.wrist->OpenParticipantsMenu();
    EXPECT_TRUE(Shown(*scene.people));
    EXPECT_TRUE(Shown(*scene.participants));
}

TEST(WristMenu, ObjectMenuFollowsTheSelection) {
    WristScene scene;
    scene.world.Step();
    EXPECT_FALSE(scene.toObject->Interactable());  // nothing selected
    scene.manager->SetSelectedObject(scene.cube);
    // The toggle picks up the new selection during a frame and not at the moment the object is
    // selected.
    scene.world.Step();
    EXPECT_TRUE(scene.toObject->Interactable());

    // Selecting while a note is written keeps the create-note panel open.
    scene.wrist->OpenCreateNoteMenu();
    // An object is selected and the toggle can be pressed, so the open create-note panel is what
    // holds the object menu back. The same call succeeds below once that panel is closed.
    scene.wrist->TryOpenObjectMenu();
    EXPECT_TRUE(Shown(*scene.createNote));
    EXPECT_FALSE(IsOn(*scene.toObject));

    scene.wrist->CloseCreateNoteMenu();
    scene.wrist->TryOpenObjectMenu();
    EXPECT_TRUE(Shown(*scene.objectMenu));
    scene.wrist->TryCloseObjectMenu();
    EXPECT_FALSE(Shown(*scene.objectMenu));

    scene.manager->SetSelectedObject(nullptr);
    // No frame runs between clearing the selection and this call, so the refusal does not depend
    // on the toggle having been updated first.
    scene.wrist->TryOpenObjectMenu();
    EXPECT_FALSE(Shown(*scene.objectMenu));
}

TEST(WristMenu, PlacementControlsAndKeyboardPanel) {
    WristScene scene;
    // Not the room's master client (not even in a room): no edit-mode control.
    EXPECT_FALSE(scene.editToggle->GetSceneObject().ActiveSelf());
    Engine::PointerEventData pointer(nullptr);
    // The clicks go through the buttons, so this also checks that the menu has connected them to
    // the editor.
    scene.pedestal->OnPointerClick(pointer);
    scene.video->OnPointerClick(pointer);
    EXPECT_EQ(scene.editor.calls, (std::vector<std::string>{"SpawnPedestal", "SpawnVideoPanel"}));
    // Called directly, since the control itself is hidden here. The call still reaches the editor.
    scene.wrist->ToggleEditMode(true);
    EXPECT_EQ(scene.editor.calls.back(), "EnableEditMode");
}

TEST(WristMenu, EditModeControlFollowsTheMasterRole) {
    auto& room = Platform::Room::RoomClient::Default();
    {
        WristScene scene;
        room.SetOfflineMode(true);
        scene.world.Step();
        ASSERT_TRUE(room.JoinOrCreateRoom("Local Room"));
        scene.world.StepUntil([&] { return room.InRoom(); });
        ASSERT_TRUE(room.IsMasterClient());
        // The same default member is passed with both role changes below, yet the results differ.
        // The menu therefore goes by the room's state and not by the argument.
        Platform::Room::RoomMember member;
        room.OnMasterChanged.Raise(member);
        EXPECT_TRUE(scene.editToggle->GetSceneObject().ActiveSelf());
        // The notifying setter is used, so the change passes through the menu to the editor as a
        // press would.
        scene.editToggle->SetIsOn(true);
        EXPECT_EQ(scene.editor.calls, std::vector<std::string>{"EnableEditMode"});

        // The role moves on: the control goes, and edit mode with it.
        room.SetOfflineMode(false);
        // Leaving offline mode ends the room. The event is raised after the client has left, so
        // the menu finds that it is no longer the master.
        scene.world.StepUntil([&] { return !room.InRoom(); });
        room.OnMasterChanged.Raise(member);
        EXPECT_FALSE(scene.editToggle->GetSceneObject().ActiveSelf());
        EXPECT_EQ(scene.editor.calls, (std::vector<std::string>{"EnableEditMode", "DisableEditMode"}));
        // Without the master role a change of the toggle is not passed on, and the editor still
        // has its two calls.
        scene.editToggle->SetIsOn(true);
        EXPECT_EQ(scene.editor.calls.size(), 2u);
    }
    // The process-wide client leaves its room now, not at a later test's frames.
    room.Disconnect();
    room.SetOfflineMode(false);
}

TEST(WristMenu, KeyboardPanelShowsWithALentBuffer) {
    WristScene scene;
    VRKeyboard* keyboard = nullptr;
    SceneObject* panel = nullptr;
    scene.world.Build([&] {
        panel = &SceneObject::Create("KeyboardPanel");
        auto& object = SceneObject::Create("Keyboard");
        // The keyboard sits inside the panel. Showing and hiding it switches this parent, which is
        // why the checks look at the panel.
        object.GetTransform().SetParent(&panel->GetTransform(), false);
        keyboard = &object.AddComponent<VRKeyboard>();
    });
    // Set after the scene was built, so the menu has to read the field when ShowKeyboard is
    // called.
    scene.wrist->_keyboard = keyboard;
    auto buffer = std::make_shared<std::string>("Note");
    // Hidden first, so that the active state checked below comes from ShowKeyboard.
    panel->SetActive(false);
    scene.wrist->ShowKeyboard(buffer);
    EXPECT_TRUE(panel->ActiveSelf());
    // The text lands at the end of the buffer passed to ShowKeyboard, "Note" plus "s", which shows
    // that the menu lent that same string to the keyboard.
    keyboard->AddText("s");
    EXPECT_EQ(*buffer, "Notes");
    scene.wrist->HideKeyboard();
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
