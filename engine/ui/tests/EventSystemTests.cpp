#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/tests/UiFixture.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Engine::UiTesting;

namespace {
struct ButtonScene {
    UiWorld ui;
    PointerLog* panelLog = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    ButtonScene() {
        SceneObject& panel = ui.Element("Panel", {0, 0}, {600, 400});
        panel.AddComponent<Image>();
        panelLog = &panel.AddComponent<PointerLog>();
        SceneObject& holder = ui.Element("Holder", {-200, 0}, {100, 100}, &panel.GetTransform());
        holder.AddComponent<Image>();
        SceneObject& buttonObject = ui.Element("Button", {100, 50}, {160, 40}, &panel.GetTransform());
        buttonObject.AddComponent<Image>();
        button = &buttonObject.AddComponent<Button>();
        SceneObject& label = ui.Element("Label", {0, 0}, {150, 30}, &buttonObject.GetTransform());
        label.AddComponent<Text>().SetText("Start");
        button->onClick.Add([this] { ++clicks; });
    }
};
}  // namespace

TEST(EventSystem, AClickOnTheLabelReachesTheButtonAndBareGraphicsBubbleUp) {
    ButtonScene scene;
    // The label lies on top; it has no handler, so the click goes to its parent, the button.
    scene.ui.Click(OnScreen({100, 50}));
    EXPECT_EQ(scene.clicks, 1);
    // The button took the press and the click: the panel above it saw neither, only the entering.
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"enter"}));

    // The holder image has no handler at all: its press and click bubble up to the panel.
    scene.panelLog->events.clear();
    scene.ui.Click(OnScreen({-200, 0}));
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(scene.clicks, 1);

    // Leaving the panel sends exit to it; moving inside it sends nothing new.
    scene.panelLog->events.clear();
    scene.ui.MoveTo(OnScreen({-190, 10}));
    scene.ui.MoveTo(OnScreen({500, 300}));
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"exit"}));
    EXPECT_FALSE(scene.ui.events->IsPointerOverGameObject());
}

TEST(EventSystem, ReleasingElsewhereIsNoClickAndDragsGoToTheDragHandler) {
    ButtonScene scene;
    scene.ui.MoveTo(OnScreen({100, 50}));
    scene.ui.Press();
    scene.ui.MoveTo(OnScreen({-200, 0}));
    scene.ui.Release();
    EXPECT_EQ(scene.clicks, 0);

    scene.panelLog->events.clear();
    scene.ui.MoveTo(OnScreen({-200, 0}));
    scene.ui.Press();
    scene.ui.MoveTo(OnScreen({-150, 0}));
    scene.ui.MoveTo(OnScreen({-100, 0}));
    scene.ui.Release();
    // Pressed and dragged on the same object, released over it: it still counts as a click.
    EXPECT_EQ(scene.panelLog->events,
              (std::vector<std::string>{"down", "begin-drag", "drag", "drag", "up", "click", "end-drag"}));
}

TEST(EventSystem, CanvasGroupsAndInteractableGateTheButton) {
    ButtonScene scene;
    auto& group = scene.button->GetSceneObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    scene.ui.Click(OnScreen({100, 50}));
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(scene.button->CurrentSelectionState(), Selectable::SelectionState::Disabled);

    // Not blocking rays, the button lets the click through to the panel.
    group.interactable = true;
    group.blocksRaycasts = false;
    scene.panelLog->events.clear();
    scene.ui.Click(OnScreen({100, 50}));
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"down", "up", "click"}));

    group.blocksRaycasts = true;
    scene.button->SetInteractable(false);
    scene.ui.Click(OnScreen({100, 50}));
    EXPECT_EQ(scene.clicks, 0);
    scene.button->SetInteractable(true);
    scene.ui.Click(OnScreen({100, 50}));
    EXPECT_EQ(scene.clicks, 1);
    // The button was selected by the press and is tinted as selected.
    EXPECT_EQ(scene.ui.events->CurrentSelectedGameObject(), &scene.button->GetSceneObject());
    EXPECT_EQ(scene.button->CurrentSelectionState(), Selectable::SelectionState::Selected);
}

namespace {
// A module with a virtual cursor and left button, in pixels of a 1024 x 512 texture: what a touch screen
// in the scene feeds.
class VirtualCursorModule : public StandaloneInputModule {
    ZYVO_COMPONENT(VirtualCursorModule, StandaloneInputModule)
public:
    Vector2 cursor;
    FramePressState left = FramePressState::NotChanged;

    void TapAt(Vector2 uv) {
        cursor = {uv.x * 1024, uv.y * 512};
        left = FramePressState::PressedAndReleased;
    }

protected:
    MouseState& GetMousePointerEventData(int id) override {
        MouseState& state = StandaloneInputModule::GetMousePointerEventData(id);
        PointerEventData* data = nullptr;
        GetPointerData(kMouseLeftId, data, true);
        data->delta = cursor - data->position;
        data->position = cursor;
        GetEventSystem()->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
        state.SetButtonState(PointerEventData::InputButton::Left, left, data);
        left = FramePressState::NotChanged;
        return state;
    }
};
}  // namespace

TEST(EventSystem, ASubclassedModuleFeedsAVirtualCursor) {
    Screen::SetResolution(1024, 512);
    ButtonScene scene;
    auto* standard = scene.ui.events->GetComponent<StandaloneInputModule>();
    standard->SetEnabled(false);
    auto& module = scene.ui.events->GetSceneObject().AddComponent<VirtualCursorModule>();
    scene.ui.world.Step();
    EXPECT_EQ(scene.ui.events->CurrentInputModule(), &module);
    // The button's centre on a 1024 x 512 screen is at (612, 306).
    module.TapAt({612.0f / 1024, 306.0f / 512});
    scene.ui.world.Step();
    EXPECT_EQ(scene.clicks, 1);
    Screen::SetResolution(1280, 720);
}

TEST(EventSystem, ATouchThatLandsAndLiftsOnTheButtonClicksIt) {
    ButtonScene scene;
    using Touch = BaseInput::TouchPoint;
    Vector2 at = OnScreen({100, 50});
    BaseInput::SetTouches({{3, at, Touch::Phase::Began, 1}});
    scene.ui.world.Step();
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"enter"}));
    BaseInput::SetTouches({{3, at, Touch::Phase::Ended, 1}});
    scene.ui.world.Step();
    EXPECT_EQ(scene.clicks, 1);
    // Lifting the finger leaves everything it was over.
    EXPECT_EQ(scene.panelLog->events, (std::vector<std::string>{"enter", "exit"}));
    // A touch that slides off before lifting is no click.
    BaseInput::SetTouches({{4, at, Touch::Phase::Began, 1}});
    scene.ui.world.Step();
    BaseInput::SetTouches({{4, OnScreen({-200, 0}), Touch::Phase::Moved, 1}});
    scene.ui.world.Step();
    BaseInput::SetTouches({{4, OnScreen({-200, 0}), Touch::Phase::Ended, 1}});
    scene.ui.world.Step();
    EXPECT_EQ(scene.clicks, 1);
}
