/*
 * Checks the countdown panel, the tooltip manager and the in-game message list, each built in a
 * test world and read back through its texts, positions and log entries. Tooltips and messages are
 * made from blueprints that the managers copy the look from, so each test wires the blueprint's
 * own components before it hands the blueprint over. The expected numbers follow from the sizes
 * and times that the test sets up.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "training/runtime/CountDownPanel.hpp"
#include "training/runtime/InGameUIManager.hpp"
#include "training/runtime/ToolTipManager.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;

class MessageTest : public Testing::TrainingTest {};

TEST_F(MessageTest, CountDownShowsTheShownTimeFallingWithTheRunningTime) {
    EXPECT_EQ(CountDownPanel::FormatTime(3600), "01:00:00");
    // 90000 seconds are 25 hours, and the hours wrap at 24, leaving 01.
    EXPECT_EQ(CountDownPanel::FormatTime(90000), "01:00:00");
    // The time is rounded rather than cut off, so 59.9996 becomes a full minute and not 00:00:59.
    EXPECT_EQ(CountDownPanel::FormatTime(59.9996f), "00:01:00");
    CountDownPanel* panel = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Panel");
        panel = &object.AddComponent<CountDownPanel>([&](CountDownPanel& p) {
            p._timerText = &object.AddComponent<Engine::Text>();
            p._timerTextParent = &world.Create("Timer");
        });
    });
    // 3600 shown seconds pass in 60 running ones, so each running second takes 60 off the display.
    panel->StartCountdown(3600, 60);
    EXPECT_EQ(panel->_timerText->GetText(), "01:00:00");
    world.StepSeconds(30, 0.1);
    // Halfway the display is near 00:30:00. Only the hour is compared, as the summed float steps
    // do not land on an exact second.
    EXPECT_EQ(panel->_timerText->GetText().substr(0, 3), "00:");
    // 30 + 31 seconds go past the 60 second run, so the end has been handled.
    world.StepSeconds(31, 0.1);
    EXPECT_FALSE(panel->_isCounting);
    EXPECT_EQ(panel->_timerText->GetText(), "");
    EXPECT_FALSE(panel->_timerTextParent->ActiveSelf());
    // A running time of zero does not start a count.
    panel->StartCountdown(10, 0);
    EXPECT_FALSE(panel->_isCounting);
}

TEST_F(MessageTest, TooltipLineRunsUpFromTheTopOfTheObject) {
    ToolTipManager* manager = nullptr;
    Engine::SceneObject* box = nullptr;
    world.Build([&] {
        Engine::SceneObject& blueprint = Engine::SceneObject::CreateBlueprint("ToolTip");
        auto& tip = blueprint.AddComponent<ToolTip>();
        tip._lineRenderer = &blueprint.AddComponent<Engine::LineRenderer>();
        manager = &world.Create("Tips").AddComponent<ToolTipManager>(
            [&](ToolTipManager& m) { m._toolTipBlueprint = &tip; });
        box = &world.Create("Box");
        // The cube reaches 0.5 from its centre; at height 1 and scale 2 its top is at 1 + 0.5 * 2
        // = 2. The line ends there and starts one default distance higher, at 3.
        box->GetTransform().SetPosition({0, 1, 0});
        box->GetTransform().SetLocalScale({1, 2, 1});
        box->AddComponent<Engine::MeshFilter>().SetSharedMesh(
            &Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube()));
        box->AddComponent<Engine::MeshRenderer>();
    });
    manager->AddToolTip(*box, "Pump");
    ToolTip* tip = manager->ToolTipOf(*box);
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->Line()->GetPosition(0).y, 3, 1e-4f);
    EXPECT_NEAR(tip->Line()->GetPosition(1).y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(manager->DistanceOf(*box), 1);
    world.Step();
    EXPECT_NEAR(tip->GetTransform().Position().y, 3, 1e-4f);
    // Removed first, so the new tooltip takes the distance 0.5 and its line starts at 2 + 0.5.
    manager->RemoveToolTip(*box);
    manager->AddToolTip(*box, "Pump", 0.5f);
    EXPECT_NEAR(manager->ToolTipOf(*box)->Line()->GetPosition(0).y, 2.5f, 1e-4f);
    manager->RemoveToolTip(world.Create("Other"));
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "ToolTipManager does not contain Other"));
}

TEST_F(MessageTest, StepMessagesReplaceEachOtherAndStopAtTheEndOfTheList) {
    InGameUIManager* manager = nullptr;
    world.Build([&] {
        Engine::SceneObject& blueprint = Engine::SceneObject::CreateBlueprint("Message");
        auto& message = blueprint.AddComponent<MainMessage>();
        message._mainText = &blueprint.AddComponent<Engine::Text>();
        Engine::SceneObject& window = world.Create("Window");
        manager = &window.AddComponent<InGameUIManager>([&](InGameUIManager& m) {
            m._mainMessageBlueprint = &message;
            m._messageWindow = &window.AddComponent<Engine::RectTransform>();
        });
    });
    manager->AddNextMessage("1", "First");
    manager->AddNextMessage("2", "Second");
    // The index counts from zero, so the second message is 1. Asking for more at the end only
    // warns and leaves the index alone.
    EXPECT_EQ(manager->CurrentIndex(), 1);
    EXPECT_EQ(manager->TopMessage()->_mainText->GetText(), "Second");
    manager->AddNextMessage();
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "InGameUIManager has no next message to show."));
    EXPECT_EQ(manager->CurrentIndex(), 1);
}

}  // namespace
}  // namespace Zyvo::Training
