/*
 * Drives toggles, dropdowns, sliders and input fields with scripted pointer and typed input as
 * well as direct setter calls, then checks the state they hold and the changes they report. Each
 * test builds its own UiWorld, places controls in pixels from the canvas centre and collects
 * callback values in local vectors or counters. Scripted input takes effect when the world steps:
 * the pointer helpers step by themselves, while typed text needs a Step call. Expectations are
 * cumulative, so a line added in the middle of a test can change the counts below it.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/tests/UiFixture.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Engine::UiTesting;

TEST(Toggle, ReportsOnlyRealChangesAndGroupsKeepOneOn) {
    UiWorld ui;
    SceneObject& a = ui.Element("A", {-100, 0}, {40, 40});
    a.AddComponent<Image>();
    auto& first = a.AddComponent<Toggle>();
    std::vector<bool> reports;
    first.onValueChanged.Add([&](bool on) { reports.push_back(on); });
    // A new toggle is already on, so this call changes nothing and raises no report.
    first.SetIsOn(true);
    EXPECT_TRUE(reports.empty());
    first.SetIsOn(false);
    // Turns it back on silently. The click below therefore switches it off again, which is why two
    // false values follow each other in the reports.
    first.SetIsOnWithoutNotify(true);
    EXPECT_EQ(reports, std::vector<bool>{false});
    ui.Click(OnScreen({-100, 0}));
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));

    SceneObject& groupObject = ui.Element("Group", {0, 0}, {10, 10});
    auto& group = groupObject.AddComponent<ToggleGroup>();
    SceneObject& b = ui.Element("B", {100, 0}, {40, 40});
    b.AddComponent<Image>();
    auto& second = b.AddComponent<Toggle>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    // The click left the first toggle off and the second starts on, so the group begins with
    // exactly one on.
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    reports.clear();
    // Switching one member on makes the group switch the other off.
    first.SetIsOn(true);
    EXPECT_FALSE(second.IsOn());
    EXPECT_EQ(reports, std::vector<bool>{true});
    // The last one on stays on when the group allows none off.
    first.SetIsOn(false);
    EXPECT_TRUE(first.IsOn());
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST(Dropdown, ChoosingAnItemRaisesOnceAndUpdatesTheCaption) {
    UiWorld ui;
    SceneObject& object = ui.Element("Microphones", {0, 100}, {200, 30});
    object.AddComponent<Image>();
    auto& dropdown = object.AddComponent<Dropdown>();
    SceneObject& caption = ui.Element("Label", {0, 0}, {200, 30}, &object.GetTransform());
    auto& captionText = caption.AddComponent<Text>();
    // The caption covers the whole control; with its raycast off, clicks land on the dropdown's
    // own image.
    captionText.raycastTarget = false;
    dropdown.captionText = &captionText;
    dropdown.AddOptions({"Built-in", "Headset", "USB"});
    EXPECT_EQ(captionText.GetText(), "Built-in");
    std::vector<int> reports;
    dropdown.onValueChanged.Add([&](int v) { reports.push_back(v); });

    ui.Click(OnScreen({0, 100}));
    ASSERT_TRUE(dropdown.IsExpanded());
    // An ASSERT, because the next line indexes the list and must not run if it is empty.
    ASSERT_EQ(dropdown.Items().size(), 3u);
    EXPECT_TRUE(dropdown.Items()[0]->IsOn());
    // Items stack below the control, one control-height each: the third is 90 pixels down.
    ui.Click(OnScreen({0, 100 - 90}));
    EXPECT_EQ(reports, std::vector<int>{2});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(captionText.GetText(), "USB");

    // Choosing the current item again reports nothing.
    ui.Click(OnScreen({0, 100}));
    ui.Click(OnScreen({0, 100 - 90}));
    EXPECT_EQ(reports, std::vector<int>{2});
    // The value is already 2, and 9 lies past the last index; neither call adds a report.
    dropdown.SetValue(2);
    dropdown.SetValue(9);
    EXPECT_EQ(reports, std::vector<int>{2});
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(captionText.GetText(), "");
}

namespace {
// Screen rendering on for a test, the way it was afterwards.
struct ScreenRendering {
    ScreenRendering() { Screen::SetRenderingEnabled(true); }
    // Runs even when a failed ASSERT leaves the test early, so later tests do not inherit
    // rendering.
    ~ScreenRendering() { Screen::SetRenderingEnabled(false); }
};
}  // namespace

// The open list is drawn and hit above everything of its canvas, even a control made after it that lies under
// an item; a click anywhere else lands on the blocker, which closes the list and lets nothing through.
TEST(Dropdown, TheOpenListLiesAboveItsCanvasAndABlockerClosesIt) {
    // Declared before the world, so it is destroyed after it and rendering stays on for the
    // world's whole life.
    ScreenRendering rendering;
    UiWorld ui;
    SceneObject& eye = ui.world.Create("Camera");
    eye.AddComponent<Camera>([](Camera& c) {
        c.clearFlags = CameraClearFlags::SolidColor;
        c.backgroundColor = Color::Black();
    });
    SceneObject& behind = ui.Element("Behind", {300, -200}, {100, 100});
    behind.AddComponent<Image>();
    int behindClicks = 0;
    behind.AddComponent<Button>().onClick.Add([&] { ++behindClicks; });
    SceneObject& object = ui.Element("Speakers", {0, 100}, {200, 30});
    object.AddComponent<Image>();
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.AddOptions({"Built-in", "Headset", "USB"});
    std::vector<int> reports;
    dropdown.onValueChanged.Add([&](int v) { reports.push_back(v); });

    ui.Click(OnScreen({0, 100}));
    ASSERT_TRUE(dropdown.IsExpanded());
    // Made after the list, later in the hierarchy, right over the second item.
    SceneObject& intruder = ui.Element("Intruder", {0, 100 - 60}, {200, 30});
    auto& intruderImage = intruder.AddComponent<Image>();
    int intruderClicks = 0;
    intruder.AddComponent<Button>().onClick.Add([&] { ++intruderClicks; });
    // Red has no green in it and the camera clears to black, so a high green value at the sampled
    // pixel must come from the item.
    intruderImage.color = Color::Red();
    ui.world.Step();
    // Canvas point (80, 40): the second item is centred at 100 - 60 = 40 and reaches 100 pixels to
    // each side.
    Color shown = Screen::Framebuffer()->GetPixel(640 + 80, 360 + 40);
    EXPECT_GT(shown.g, 0.8f) << "the item, not the red control, is on top";
    ui.Click(OnScreen({0, 100 - 60}));
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_EQ(intruderClicks, 0);
    EXPECT_FALSE(dropdown.IsExpanded());

    // With the list closed the control is reached again; a click beside an open list only closes it.
    ui.Click(OnScreen({0, 100 - 60}));
    EXPECT_EQ(intruderClicks, 1);
    ui.Click(OnScreen({0, 100}));
    ASSERT_TRUE(dropdown.IsExpanded());
    ui.Click(OnScreen({300, -200}));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(SceneObject::Find("Blocker"), nullptr);
    // The same click now gets through, which shows that the blocker had stopped the earlier one.
    ui.Click(OnScreen({300, -200}));
    EXPECT_EQ(behindClicks, 1);
    EXPECT_EQ(reports, std::vector<int>{1});
}

TEST(Slider, PressAndDragSetTheValueAlongItsRectangle) {
    UiWorld ui;
    SceneObject& object = ui.Element("Volume", {0, 0}, {200, 20});
    object.AddComponent<Image>();
    auto& slider = object.AddComponent<Slider>();
    slider.SetMaxValue(10);
    std::vector<float> reports;
    slider.onValueChanged.Add([&](float v) { reports.push_back(v); });
    ui.MoveTo(OnScreen({-50, 0}));
    ui.Press();
    // The slider spans -100 to 100, so -50 is a quarter of the way along: 0.25 * 10 = 2.5.
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
    ui.MoveTo(OnScreen({60, 0}));
    ui.MoveTo(OnScreen({500, 0}));
    ui.Release();
    EXPECT_EQ(slider.Value(), 10.0f);
    // One report each for 2.5, 8 and 10; the pointer at 500 is past the right end and gives the
    // maximum.
    EXPECT_EQ(reports.size(), 3u);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.Value(), 3.0f);
    // 3.2 rounds to the value it has: no report.
    slider.SetValue(3.2f);
    EXPECT_EQ(reports.size(), 4u);
}

TEST(InputField, TypingFollowsTheContentTypeAndEnterEndsTheEdit) {
    UiWorld ui;
    SceneObject& object = ui.Element("Port", {0, 0}, {200, 30});
    object.AddComponent<Image>();
    auto& field = object.AddComponent<InputField>();
    SceneObject& label = ui.Element("Text", {0, 0}, {200, 30}, &object.GetTransform());
    auto& text = label.AddComponent<Text>();
    text.raycastTarget = false;
    field.textComponent = &text;
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> ends, changes;
    field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });

    ui.Click(OnScreen({0, 0}));
    EXPECT_TRUE(field.IsFocused());
    BaseInput::Type("18x8\b3");
    ui.world.Step();
    // The x is refused, leaving 188; the backspace removes the last 8 and the 3 makes 183.
    EXPECT_EQ(field.GetText(), "183");
    EXPECT_EQ(text.GetText(), "183");
    BaseInput::Type("456\n");
    ui.world.Step();
    // Only the 4 fits within the limit of four characters; the newline then ends the edit.
    EXPECT_EQ(field.GetText(), "1834");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"1834"});
    // One report per step that typed text, not one per character.
    EXPECT_EQ(changes.size(), 2u);

    // Typing without focus changes nothing.
    BaseInput::Type("9");
    ui.world.Step();
    EXPECT_EQ(field.GetText(), "1834");
    field.SetTextWithoutNotify("12345");
    // The character limit also applies to text set from code.
    EXPECT_EQ(field.GetText(), "1234");
    EXPECT_EQ(changes.size(), 2u);
}
