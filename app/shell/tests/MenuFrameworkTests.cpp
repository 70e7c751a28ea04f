/*
 * Exercises the menu classes on small panel trees in a test world: how panels open, close and
 * fade, how sub-menu toggles exclude one another, and which clicks, changes and hovers pulse. Most
 * tests take a ready tree from one struct, which creates panels, toggles and buttons inside
 * World::Build and then initialises from the root. The click test builds its own scene, because it
 * needs a panel type that records what its buttons report. Buttons and panel write to one shared
 * log, so the order of their entries can be checked.
 */
#include <gtest/gtest.h>

#include "app/shell/tests/MenuRig.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Testing::World;

// Root → A (→ A1 (→ A1a), A2), B; plus a button in the root and one in A.
struct MenuTree {
    World world;
    // The raw pointers refer to scene objects created in Build; nothing here deletes them.
    PulseRecordingManager* manager = nullptr;
    VRMenu *root = nullptr, *a = nullptr, *b = nullptr, *a1 = nullptr, *a2 = nullptr, *a1a = nullptr;
    MenuToggleSubMenu *toA = nullptr, *toB = nullptr, *toA1 = nullptr, *toA2 = nullptr, *toA1a = nullptr;
    RecordingButton *rootButton = nullptr, *loose = nullptr;
    std::vector<std::string> log;

    // The fade time goes to the root alone. The other panels take MakePanel's default of 0, so
    // their fades need no world step.
    explicit MenuTree(float fadeTime = 0) {
        world.Build([&] {
            manager = &SceneObject("Manager").AddComponent<PulseRecordingManager>();
            root = &MakePanel("Root", nullptr, fadeTime);
            a = &MakePanel("A", &root->GetTransform());
            b = &MakePanel("B", &root->GetTransform());
            a1 = &MakePanel("A1", &a->GetTransform());
            a2 = &MakePanel("A2", &a->GetTransform());
            a1a = &MakePanel("A1a", &a1->GetTransform());
            // Panels come first, since a toggle needs both the panel that holds it and the panel
            // it shows. The order of these calls also matters: one test expects ToA at index 0 of
            // the root's toggles.
            toA = &MakeSubMenuToggle(*root, *a, "ToA");
            toB = &MakeSubMenuToggle(*root, *b, "ToB");
            toA1 = &MakeSubMenuToggle(*a, *a1, "ToA1");
            toA2 = &MakeSubMenuToggle(*a, *a2, "ToA2");
            toA1a = &MakeSubMenuToggle(*a1, *a1a, "ToA1a");
            rootButton = &MakeButton(root, "RootButton");
            // Without a panel the button gets no parent transform, so there is no menu above it to
            // inform.
            loose = &MakeButton(nullptr, "Loose");
        });
        // A RecordingButton records nothing while its log is null, so the log is set before any
        // click.
        rootButton->log = loose->log = &log;
        // One call on the root has to reach all levels; no test initialises A or A1 separately.
        root->InitializeSubMenus();
    }
    static Engine::SceneObject& SceneObject(const char* name) { return Engine::SceneObject::Create(name); }
};

// A root whose ButtonPressed is recorded.
class RecordingPanel : public VRMenu {
    ZYVO_COMPONENT(RecordingPanel, VRMenu)
public:
    RecordingPanel() = default;
    std::vector<std::string>* log = nullptr;
    // The log is used without a null check, so it must be set before the first click on a button
    // of this panel.
    void ButtonPressed(MenuButtonBase* button) override { log->push_back("parent saw " + button->Name()); }
};

TEST(MenuFramework, TreeIsBuiltInOnePassFromTheRoot) {
    MenuTree tree;
    // RootButton lies in the same folder as ToA and ToB, so a count of 2 also shows that plain
    // buttons are not listed as sub-menu toggles.
    EXPECT_EQ(tree.root->SubMenuToggles().size(), 2u);
    EXPECT_EQ(tree.root->SubMenuToggles()[0].Get(), tree.toA);
    EXPECT_EQ(tree.a->SubMenuToggles().size(), 2u);
    EXPECT_EQ(tree.a1->SubMenuToggles().size(), 1u);
    EXPECT_EQ(tree.a->ParentMenu.Get(), tree.root);
    EXPECT_EQ(tree.a1a->ParentMenu.Get(), tree.a1);
    EXPECT_EQ(tree.rootButton->_parentMenu.Get(), tree.root);
    EXPECT_EQ(tree.root->ParentMenu.Get(), nullptr);
    // Every toggle starts off, so every sub-menu starts hidden.
    EXPECT_FALSE(Shown(*tree.a));
    // Shown reads the active state in the hierarchy, so A1a also counts as hidden when one of its
    // ancestors is inactive.
    EXPECT_FALSE(Shown(*tree.a1a));
}

TEST(MenuFramework, RadioRuleInASubMenuPanel) {
    MenuTree tree;
    tree.toA->Toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(*tree.a));
    EXPECT_TRUE(tree.root->AnySubMenuOpened);
    EXPECT_FALSE(tree.toA->Interactable());  // the open sub-menu cannot be closed by its own toggle

    // A has to be open already, otherwise A1 would be inactive in the hierarchy even with its
    // toggle on.
    tree.toA1->Toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(*tree.a1));
    // Switching ToA2 on moves the lock along with the selection: ToA1 goes off and becomes
    // clickable again, ToA2 becomes locked.
    tree.toA2->Toggle->SetIsOn(true);
    EXPECT_FALSE(IsOn(*tree.toA1));
    EXPECT_FALSE(Shown(*tree.a1));
    EXPECT_TRUE(tree.toA1->Interactable());
    EXPECT_FALSE(tree.toA2->Interactable());
    EXPECT_EQ(tree.a->_lastSelectedSubmenuToggle.Get(), tree.toA2);
}

TEST(MenuFramework, OpeningFallsBackToTheDefaultOnceTheLastSelectionClosed) {
    MenuTree tree;
    // Neither a last selected nor a default sub-menu: everything stays off.
    tree.a->OpenMenu(false);
    EXPECT_FALSE(IsOn(*tree.toA1));
    EXPECT_FALSE(IsOn(*tree.toA2));

    // The default is set while a remembered selection is about to exist, which shows the
    // precedence: the last selection wins, then the default, then nothing.
    tree.a->_defaultSelectedSubmenuToggle = tree.toA1;
    tree.toA2->Toggle->SetIsOn(true);
    tree.a->CloseMenu(false);
    tree.a->OpenMenu(false);
    EXPECT_TRUE(IsOn(*tree.toA2));  // the last selection survives closing and reopening
    EXPECT_FALSE(IsOn(*tree.toA1));

    // The lock on an open toggle stops the user, not code: SetIsOn still switches it off, and that
    // also clears the remembered selection.
    tree.toA2->Toggle->SetIsOn(false);  // the only open sub-menu goes off
    EXPECT_EQ(tree.a->_lastSelectedSubmenuToggle.Get(), nullptr);
    EXPECT_FALSE(tree.a->AnySubMenuOpened);
    tree.a->OpenMenu(false);
    EXPECT_TRUE(IsOn(*tree.toA1));
    EXPECT_FALSE(IsOn(*tree.toA2));

    tree.toA2->Toggle->SetIsOn(true);
    // ToA2 is still on here. Forgetting it clears the memory, so the next opening chooses the
    // default ToA1 again.
    tree.a->ForgetLastSelectedSubMenu();
    tree.a->OpenMenu(false);
    EXPECT_TRUE(IsOn(*tree.toA1));
}

TEST(MenuFramework, OpenMenuRecursivelyShowsEveryLevel) {
    MenuTree tree;
    tree.root->OpenSubMenuByToggle(tree.b);  // another branch is open first
    EXPECT_TRUE(Shown(*tree.b));
    // The call starts at the deepest panel and has to switch on ToA1a in A1, ToA1 in A and ToA in
    // the root. The last one closes B by the radio rule.
    tree.a1a->OpenMenuRecursively();
    for (VRMenu* panel : {tree.a, tree.a1, tree.a1a}) EXPECT_TRUE(Shown(*panel)) << panel->Name();
    EXPECT_TRUE(IsOn(*tree.toA1a) && IsOn(*tree.toA1) && IsOn(*tree.toA));
    EXPECT_FALSE(Shown(*tree.b));

    // A panel that no toggle shows, and the root itself: nothing happens.
    tree.a->OpenSubMenuByToggle(tree.b);
    // ToB belongs to the root, so A finds no toggle for B among its own and leaves B closed.
    EXPECT_FALSE(Shown(*tree.b));
    tree.root->OpenMenuRecursively();
    EXPECT_TRUE(Shown(*tree.a));
}

TEST(MenuFramework, CloseRootMenuHidesTheTopmostPanel) {
    MenuTree tree;
    tree.a1a->OpenMenuRecursively();
    // Called three levels down, the close has to climb the parent links to the root.
    tree.a1a->CloseRootMenu(false);
    EXPECT_FALSE(Shown(*tree.root));
}

TEST(MenuFramework, FadeInAndOut) {
    // With a fade of one second, alpha changes by 0.1 for each step of 0.1 s.
    MenuTree tree(1.0f);
    Engine::CanvasGroup& group = *tree.root->_canvasGroup;
    tree.root->PlayOpenCloseAnimation(true);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    tree.world.Step(5, 0.1);
    EXPECT_NEAR(group.alpha, 0.4f, 1e-4);  // frame by frame: 0, 0.1, ... 0.4
    // A fade-out during the fade-in starts from its own timer: the alpha jumps to 1 and falls from there.
    tree.root->PlayOpenCloseAnimation(false);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Counting down from 1, the three steps give 0.9, 0.8 and 0.7.
    tree.world.Step(3, 0.1);
    EXPECT_NEAR(group.alpha, 0.7f, 1e-4);
    // Seven steps would reach 0 from 0.7; the other three show that alpha stays at 0 and the panel
    // stays hidden.
    tree.world.Step(10, 0.1);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(Shown(*tree.root));
    // A fade-out of a hidden panel leaves it hidden.
    tree.root->PlayOpenCloseAnimation(false);
    EXPECT_FALSE(Shown(*tree.root));
    // An inactive object cannot run a coroutine, so the missing error shows that no fade was
    // started on the hidden panel.
    EXPECT_FALSE(tree.world.Console().Contains(Engine::LogType::Error, "Coroutine couldn't be started"));
}

TEST(MenuFramework, InstantFadeCompletesInTheCall) {
    MenuTree tree;
    Engine::CanvasGroup& group = *tree.a->_canvasGroup;
    // A has a fade time of 0 and the world is not stepped in this test, so activity and alpha must
    // be final when each call returns.
    tree.a->OpenMenu(true);
    EXPECT_TRUE(Shown(*tree.a));
    EXPECT_FLOAT_EQ(group.alpha, 1);
    tree.a->CloseMenu(true);
    EXPECT_FALSE(Shown(*tree.a));
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST(MenuFramework, ClickSequenceAndPulses) {
    World world;
    PulseRecordingManager* manager = nullptr;
    RecordingPanel* panel = nullptr;
    RecordingButton *button = nullptr, *loose = nullptr;
    Engine::Toggle* plain = nullptr;
    MenuToggleSubMenu* subToggle = nullptr;
    std::vector<std::string> log;
    world.Build([&] {
        manager = &Engine::SceneObject::Create("Manager").AddComponent<PulseRecordingManager>();
        panel = &MakePanel<RecordingPanel>("Panel");
        auto& sub = MakePanel("Sub", &panel->GetTransform());
        subToggle = &MakeSubMenuToggle(*panel, sub, "ToSub");
        button = &MakeButton(panel, "Button");
        loose = &MakeButton(nullptr, "Loose");
        // A plain toggle with just the base behaviour, for comparison with the sub-menu toggle in
        // the same folder.
        auto& plainObject = Engine::SceneObject::Create("Plain");
        plainObject.GetTransform().SetParent(&TogglesOf(*panel), false);
        plain = &plainObject.AddComponent<Engine::Toggle>();
        plainObject.AddComponent<MenuToggleBase>();
    });
    panel->log = button->log = loose->log = &log;
    panel->InitializeSubMenus();

    Engine::PointerEventData pointer(nullptr);
    button->Button->OnPointerClick(pointer);
    loose->Button->OnPointerClick(pointer);
    // The panel hears of the press before the button's own handler runs. Loose has no panel and so
    // leaves a single entry.
    EXPECT_EQ(log, (std::vector<std::string>{"parent saw Button", "pressed Button", "pressed Loose"}));
    EXPECT_EQ(manager->pulses, (std::vector<float>{1.0f, 1.0f}));

    manager->pulses.clear();
    // Negating the current value guarantees a change whatever state the toggle starts in.
    plain->SetIsOn(!plain->IsOn());    // a change by code pulses with 1
    subToggle->Toggle->SetIsOn(true);  // sub-menu toggles never pulse on a change
    plain->GetComponent<MenuToggleBase>()->OnPointerEnter(pointer);  // hover: 0.8
    plain->SetInteractable(false);
    plain->GetComponent<MenuToggleBase>()->OnPointerEnter(pointer);  // not interactable: none
    plain->SetIsOn(!plain->IsOn());                                  // still pulses on a change
    // In order: 1.0 for the first change, 0.8 for the hover, 1.0 for the change while not
    // interactable.
    EXPECT_EQ(manager->pulses, (std::vector<float>{1.0f, 0.8f, 1.0f}));

    // Without the VR front end nothing pulses.
    manager->vr = false;
    manager->pulses.clear();
    button->Button->OnPointerClick(pointer);
    plain->SetIsOn(!plain->IsOn());
    EXPECT_TRUE(manager->pulses.empty());

    // Destroying the button drops its click listeners.
    Engine::Button* ui = button->Button.Get();
    Engine::Object::Destroy(button);
    world.Step();
    EXPECT_EQ(ui->onClick.Count(), 0u);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
