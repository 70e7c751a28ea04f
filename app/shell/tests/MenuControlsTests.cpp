/*
 * Exercises the controls that menus are made of: drop-down, object sub-menu, settings menu, key
 * field, and the extended toggle and button. Helper functions build a canvas and complete
 * drop-downs, which the settings tests reuse. Tests act as the user would by switching toggles,
 * raising selection events or feeding keys, then step the world where a control works over several
 * frames. Microphone devices, permissions and key states are static, so they outlive a single
 * world and have to be put back by whoever changes them.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/CustomDropdown.hpp"
#include "app/shell/menus/ExtendedButton.hpp"
#include "app/shell/menus/ExtendedToggle.hpp"
#include "app/shell/menus/KeyInputField.hpp"
#include "app/shell/menus/ObjectSubMenu.hpp"
#include "app/shell/menus/SettingsMenu.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/tests/ToolFakes.hpp"
#include "app/shell/util/Permission.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "engine/media/Microphone.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Testing::World;
using Platform::Xr::InputFeed;
using Platform::Xr::KeyCode;

// A drop-down under a canvas, with its option template, list and blocker.
CustomDropdown& MakeDropdown(const std::string& name, Engine::Transform& canvas) {
    // Builds the whole tree: label, item list and blocker sit under the drop-down, the template
    // item under the list, and the item's text under the item. It creates objects, so callers run
    // it inside World::Build.
    auto& object = SceneObject::Create(name);
    object.GetTransform().SetParent(&canvas, false);
    auto& label = SceneObject::Create(name + "Label");
    label.GetTransform().SetParent(&object.GetTransform(), false);
    auto& labelText = label.AddComponent<Engine::Text>();
    // Also the text the label returns to when the options are replaced and nothing is chosen yet.
    labelText.SetText("Choose");
    auto& items = SceneObject::Create(name + "Items");
    items.GetTransform().SetParent(&object.GetTransform(), false);
    auto& itemsRect = items.AddComponent<Engine::RectTransform>();
    auto& item = SceneObject::Create(name + "Item");
    item.GetTransform().SetParent(&items.GetTransform(), false);
    auto& itemToggle = item.AddComponent<Engine::Toggle>();
    itemToggle.SetIsOnWithoutNotify(false);
    auto& itemText = SceneObject::Create("Text");
    itemText.GetTransform().SetParent(&item.GetTransform(), false);
    itemText.AddComponent<Engine::Text>();
    auto& blocker = SceneObject::Create(name + "Blocker").AddComponent<Engine::RectTransform>();
    blocker.SetParent(&object.GetTransform(), false);
    // The parts are handed over in the callback, so they are in place before the drop-down first
    // uses them.
    auto& dropdown = object.AddComponent<CustomDropdown>([&](CustomDropdown& d) {
        d._label = &labelText;
        d._itemsParent = &itemsRect;
        d._item = &itemToggle;
        d._dropdownBlocker = &blocker;
    });
    // Starts closed, and without an event that would count as closing the list.
    dropdown.SetIsOnWithoutNotify(false);
    return dropdown;
}

// An open drop-down moves its list to the canvas above it, so a drop-down needs one among its
// parents.
Engine::Transform& MakeCanvas() {
    auto& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>([](auto& c) { c.renderMode = Engine::RenderMode::WorldSpace; });
    return canvas.GetTransform();
}

TEST(CustomDropdown, OptionsAppendReuseAndReportTheChoice) {
    World world;
    CustomDropdown* dropdown = nullptr;
    world.Build([&] { dropdown = &MakeDropdown("Drop", MakeCanvas()); });
    // Without options there is nothing to open, so the control is disabled. The item is only a
    // template and stays hidden.
    EXPECT_FALSE(dropdown->Interactable());
    EXPECT_FALSE(dropdown->_item->GetSceneObject().ActiveSelf());
    std::vector<int> chosen;
    dropdown->onSelectedValueChanged.Add([&](int i) { chosen.push_back(i); });

    dropdown->AddOptions({"a", "b", "c"});
    // The second call continues the numbering: a, b, c have 0 to 2 and d, e get 3 and 4. Counting
    // from 0 again would make e report 1.
    dropdown->AddOptions({"d", "e"});
    ASSERT_EQ(dropdown->_optionsCount, 5);
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(dropdown->Interactable());

    dropdown->OpenDropDown();
    EXPECT_TRUE(dropdown->_dropdownBlocker->GetSceneObject().ActiveSelf());
    // While open, the list hangs directly under the canvas; closing brings it back under the
    // drop-down, as checked below.
    EXPECT_EQ(dropdown->_itemsParent->Parent(),
              &dropdown->GetComponentInParent<Engine::Canvas>()->GetTransform());
    dropdown->_internalList[4]->SetIsOn(true);  // the new ones report 3 and 4
    EXPECT_EQ(chosen, std::vector<int>{4});
    EXPECT_EQ(dropdown->Label()->GetText(), "e");
    EXPECT_FALSE(dropdown->_internalList[4]->Interactable());  // the chosen one cannot be chosen again
    EXPECT_FALSE(dropdown->IsOn());                            // the list closed
    EXPECT_FALSE(dropdown->_itemsParent->GetSceneObject().ActiveSelf());
    EXPECT_EQ(dropdown->_itemsParent->Parent(), &dropdown->GetTransform());

    dropdown->_internalList[1]->SetIsOn(true);
    // Choosing b switches e off and makes it selectable again, but that switch is not reported:
    // the list grows by 1 and nothing else.
    EXPECT_EQ(chosen, (std::vector<int>{4, 1}));
    EXPECT_FALSE(dropdown->_internalList[4]->IsOn());
    EXPECT_TRUE(dropdown->_internalList[4]->Interactable());

    // Clearing and refilling with no more options reuses the toggles.
    dropdown->SetOptions({"x", "y"});
    // Five toggles were made and two are needed: toggles 0 and 1 take the new texts and the
    // surplus ones are hidden, not destroyed. The size of this list is therefore not the number of
    // options; _optionsCount is.
    EXPECT_EQ(dropdown->_internalList.size(), 5u);
    EXPECT_EQ(dropdown->Label()->GetText(), "Choose");
    EXPECT_FALSE(dropdown->_internalList[3]->GetSceneObject().ActiveSelf());
    dropdown->_internalList[0]->SetIsOn(true);
    EXPECT_EQ(chosen.back(), 0);
    EXPECT_EQ(dropdown->Label()->GetText(), "x");
    // Appending nothing keeps the two options and does not clear them.
    dropdown->AddOptions({});
    EXPECT_EQ(dropdown->_optionsCount, 2);
}

TEST(ObjectSubMenu, ButtonsFollowTheKindOfObject) {
    World world;
    FakeInteractable* sphere = nullptr;
    FakeNestedPart* part = nullptr;
    ObjectSubMenu* menu = nullptr;
    SceneObject *reset = nullptr, *remove = nullptr;
    Engine::Button* note = nullptr;
    Engine::Text* title = nullptr;
    world.Build([&] {
        sphere = &SceneObject::Create("CullSphere").AddComponent<FakeInteractable>();
        part = &SceneObject::Create("Gearbox").AddComponent<FakeNestedPart>();
        reset = &SceneObject::Create("Reset");
        remove = &SceneObject::Create("Remove");
        note = &SceneObject::Create("Note").AddComponent<Engine::Button>();
        title = &SceneObject::Create("Title").AddComponent<Engine::Text>();
        menu = &MakePanel<ObjectSubMenu>("ObjectMenu");
        // Assigned after the panel is created, which suffices because InitializeMenu is first
        // called after the build.
        menu->_resetObjectButton = reset;
        menu->_removeSelectedCullObject = remove;
        menu->_openCreateNoteMenuButton = note;
        menu->_selectedObjectText = title;
    });
    menu->InitializeMenu(sphere);
    EXPECT_EQ(title->GetText(), "CullSphere");
    EXPECT_FALSE(note->Interactable());
    // Reset and remove take turns: the cull sphere gets remove, the part gets reset. A note can be
    // created for the part but not for the sphere.
    EXPECT_FALSE(reset->ActiveSelf());
    EXPECT_TRUE(remove->ActiveSelf());
    menu->InitializeMenu(part);
    // This keeps the title from before the latest call: "CullSphere" here, while the title itself
    // already reads "Gearbox".
    EXPECT_EQ(menu->_currText, "CullSphere");
    EXPECT_TRUE(note->Interactable());
    EXPECT_TRUE(reset->ActiveSelf());
    EXPECT_FALSE(remove->ActiveSelf());
    menu->InitializeMenu(nullptr);  // no selection: left as it was
    EXPECT_EQ(title->GetText(), "Gearbox");
}

struct SettingsScene {
    World world;
    SettingsManager* settings = nullptr;
    SettingsMenu* menu = nullptr;
    CustomDropdown *microphones = nullptr, *environments = nullptr;

    // Permission and devices are set before the build, because the menu starts looking for
    // microphones as soon as it is shown. The resets come first so that nothing from an earlier
    // test is left.
    explicit SettingsScene(bool granted = true) {
        Permission::Reset();
        Permission::SetGranted(Permission::Microphone, granted);
        Engine::Microphone::Reset();
        Engine::Microphone::AddDevice("Headset Mic");
        Engine::Microphone::AddDevice("Webcam");
        world.Build([&] {
            settings = &SceneObject::Create("Settings").AddComponent<SettingsManager>();
            auto& canvas = MakeCanvas();
            microphones = &MakeDropdown("Microphones", canvas);
            environments = &MakeDropdown("Environments", canvas);
            menu = &MakePanel<SettingsMenu>("SettingsMenu");
            menu->_microphoneDropdown = microphones;
            menu->_environmentDropdown = environments;
        });
    }
    // The body runs before the members are destroyed, so the world still exists while the static
    // state is put back.
    ~SettingsScene() {
        Permission::Reset();
        Engine::Microphone::Reset();
    }
};

TEST(SettingsMenu, MicrophoneListWaitsForThePermissionAndRestartsAfterHiding) {
    SettingsScene scene(false);
    // Chosen before the list exists; once the list is filled, the label must show this device and
    // not the first one.
    scene.settings->SetUsedMicrophone("Webcam");
    scene.world.Step(3);
    // Three steps without permission leave the list empty and the routine running: it keeps
    // waiting and does not give up.
    EXPECT_EQ(scene.microphones->_optionsCount, 0);
    EXPECT_TRUE(scene.menu->MicrophoneRoutineRunning());
    // Hiding stops the routine; the next showing starts a new one.
    scene.menu->GetSceneObject().SetActive(false);
    EXPECT_FALSE(scene.menu->MicrophoneRoutineRunning());
    scene.menu->GetSceneObject().SetActive(true);
    EXPECT_TRUE(scene.menu->MicrophoneRoutineRunning());
    Permission::SetGranted(Permission::Microphone, true);
    scene.world.Step(3);
    EXPECT_EQ(scene.microphones->options, (std::vector<std::string>{"Headset Mic", "Webcam"}));
    EXPECT_EQ(scene.microphones->Label()->GetText(), "Webcam");
    // The routine ends after filling the list, so the devices are not added again on later frames.
    EXPECT_FALSE(scene.menu->MicrophoneRoutineRunning());

    std::vector<std::string> changes;
    // Added after the list was filled, so showing "Webcam" as the current device is not recorded;
    // what follows is the user's choice alone.
    scene.settings->MicrophoneChanged.Add([&](const std::string& name) { changes.push_back(name); });
    scene.microphones->_internalList[0]->SetIsOn(true);
    EXPECT_EQ(changes, std::vector<std::string>{"Headset Mic"});
}

TEST(SettingsMenu, EnvironmentChoiceGoesToTheRoom) {
    // Declared before the scene, whose constructor builds the menu and fills the drop-down with
    // the environments.
    FakeEnvironments environments;
    SettingsScene scene;
    EXPECT_EQ(scene.environments->options, (std::vector<std::string>{"Showroom", "Conference room"}));
    EXPECT_EQ(scene.environments->Label()->GetText(), "Conference room");
    scene.environments->_internalList[0]->SetIsOn(true);
    // The position in the list is passed on as the environment's index: "Showroom" is entry 0 and
    // 0 is requested. The single entry also shows that preselecting "Conference room" requested
    // nothing.
    EXPECT_EQ(environments.requested, std::vector<int>{0});
}

TEST(KeyInputField, CapturesTheFirstKeyAfterTheSelectingFrame) {
    World world;
    KeyInputField* field = nullptr;
    Engine::InputField* input = nullptr;
    world.Build([&] {
        SceneObject::Create("Events").AddComponent<Engine::EventSystem>();
        auto& object = SceneObject::Create("Forward");
        input = &object.AddComponent<Engine::InputField>();
        input->SetText("W");
        field = &object.AddComponent<KeyInputField>([&](auto& f) { f._inputField = input; });
    });
    std::vector<KeyCode> codes;
    field->KeyCodeChanged.Add([&](KeyCode c) { codes.push_back(c); });

    InputFeed::SetKey(KeyCode::Mouse0, true);  // the click that selects the field
    world.Step();
    // The mouse button is still down while the field is selected. A field that took a key at once
    // could capture that click, so after the next step no code may have been reported.
    input->onSelect.Raise(input->GetText());
    world.Step();
    InputFeed::SetKey(KeyCode::Mouse0, false);
    EXPECT_TRUE(codes.empty());
    // The text is emptied while the field waits for a key, and the old one is kept in
    // _selectedKeyText.
    EXPECT_EQ(input->GetText(), "");
    EXPECT_EQ(field->_selectedKeyText, "W");
    // S is fed first on purpose: if the order of these calls decided, S would be reported instead
    // of A.
    InputFeed::SetKey(KeyCode::S, true);
    InputFeed::SetKey(KeyCode::A, true);
    world.Step();
    EXPECT_EQ(codes, std::vector<KeyCode>{KeyCode::A});  // the lowest code of the frame
    // One key ends the capture; a further one needs a new onSelect.
    EXPECT_FALSE(field->_shouldDetect);

    // Both keys are let go before the second capture, which leaves Escape as the only key it can
    // find.
    InputFeed::SetKey(KeyCode::S, false);
    InputFeed::SetKey(KeyCode::A, false);
    input->onSelect.Raise(input->GetText());
    // Lets the selecting frame pass before Escape goes down, as in the first capture.
    world.Step();
    InputFeed::SetKey(KeyCode::Escape, true);
    world.Step();
    // Escape is not bound as a key: it removes the binding, reports None and says so in the field.
    EXPECT_EQ(codes.back(), KeyCode::None);
    EXPECT_EQ(input->GetText(), "Not bound");
}

TEST(ExtendedControls, BordersTakeTheShellsButtonColours) {
    World world;
    ExtendedToggle* toggle = nullptr;
    ExtendedButton* button = nullptr;
    Engine::Image *border = nullptr, *onIcon = nullptr, *offIcon = nullptr, *buttonBorder = nullptr,
                  *tinted = nullptr;
    world.Build([&] {
        // The controller comes first and gets its colours in the callback, so that the controls
        // find them when they are created.
        SceneObject::Create("UI").AddComponent<FakeUIController>([](auto& ui) {
            ui._normalButtonCover = Color::White();
            ui._selectButtonColor = Color::Red();
        });
        border = &SceneObject::Create("Border").AddComponent<Engine::Image>();
        onIcon = &SceneObject::Create("On").AddComponent<Engine::Image>();
        offIcon = &SceneObject::Create("Off").AddComponent<Engine::Image>();
        tinted = &SceneObject::Create("Tinted").AddComponent<Engine::Image>();
        buttonBorder = &SceneObject::Create("ButtonBorder").AddComponent<Engine::Image>();
        toggle = &SceneObject::Create("Toggle").AddComponent<ExtendedToggle>([&](ExtendedToggle& t) {
            t._border = border;
            t._isOnGraphics = {onIcon};
            t._isOffGraphics = {offIcon};
            t._graphics = {tinted};
        });
        button = &SceneObject::Create("Button").AddComponent<ExtendedButton>(
            [&](auto& b) { b._border = buttonBorder; });
    });
    // Set explicitly, so the colours are checked from a known state: off gives white and the off
    // icon, on gives red and the on icon.
    toggle->SetIsOn(false);
    EXPECT_TRUE(border->color == Color::White());
    EXPECT_FALSE(onIcon->Enabled());
    EXPECT_TRUE(offIcon->Enabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(border->color == Color::Red());
    EXPECT_TRUE(onIcon->Enabled());
    toggle->SetInteractable(false);  // the disabled colour of its block
    // Compared with the toggle's own colour block, so the test does not depend on the default
    // values.
    EXPECT_TRUE(tinted->color == toggle->colors.disabledColor);

    Engine::PointerEventData pointer(nullptr);
    button->OnPointerDown(pointer);
    button->OnPointerEnter(pointer);
    EXPECT_TRUE(buttonBorder->color == Color::Red());
    // No exit is sent: the release alone gives the border its normal colour back, although the
    // pointer is still over the button.
    button->OnPointerUp(pointer);
    EXPECT_TRUE(buttonBorder->color == Color::White());
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
