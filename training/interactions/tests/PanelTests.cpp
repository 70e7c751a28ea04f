/*
 * Checks push buttons, a tilting switch, an indicator lamp and a text display in small simulated
 * worlds. For the button and the switch a tiny kinematic finger is moved into a trigger box, a
 * relay component passes the contact on, and the device decides from the side of the touch whether
 * to react. Callbacks record what the devices report, so the tests can check the order and number
 * of events as well as the final state. Time matters: a button ignores touches that follow a press
 * too closely, so some tests choose the frame length or let frames pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Quaternion.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/panels/Indicator.hpp"
#include "training/interactions/panels/PanelDevices.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;

class TestPanel : public BaseInteractablePanel {
    ZYVO_COMPONENT(TestPanel, BaseInteractablePanel)
public:
    TestPanel() = default;
};

class CountingIndicator : public Indicator {
    ZYVO_COMPONENT(CountingIndicator, Indicator)
public:
    CountingIndicator() = default;
    // The overrides count and do nothing else, so a test can see how often an indication was
    // started and stopped.
    int started = 0, stopped = 0;
    void StartIndication() override { ++started; }
    void StopIndication() override { ++stopped; }
};

// A panel at (0, 1, 0), optionally turned, with a button whose relay is a 0.1 m trigger box at the panel's
// origin, a switch lever 0.5 m beside it, and two fingers.
class PanelTest : public ::testing::Test {
protected:
    // Takes the rotation as a parameter so that a derived fixture can run the same panel in
    // another orientation.
    explicit PanelTest(Quaternion panelRotation = Quaternion::Identity()) {
        world.Build([&] {
            Engine::SceneObject& panelObject = world.Create("Panel");
            panelObject.GetTransform().SetPositionAndRotation({0, 1, 0}, panelRotation);
            panel = &panelObject.AddComponent<TestPanel>();
            Engine::SceneObject& relayObject = world.Create("ButtonRelay", &panelObject.GetTransform());
            auto& box = relayObject.AddComponent<Engine::BoxCollider>();
            box.SetSize({0.1f, 0.1f, 0.1f});
            box.SetIsTrigger(true);
            auto& relay = relayObject.AddComponent<TriggerCollisionEventPasser>();
            press = &world.Create("Press", &panelObject.GetTransform()).GetTransform();
            button = &panelObject.AddComponent<ButtonObject>([&](ButtonObject& b) {
                // Heights of the press object along the panel's y axis: 0.02 at rest, 0.01 while
                // pressed.
                b._minButtonHeight = 0.01f;
                b._maxButtonHeight = 0.02f;
                // The trigger is on a child while the button sits on the panel object, so contacts
                // reach the button through this relay.
                b._eventPasser = &relay;
                b._pressObject = press;
                b._buttonCollider = &box;
            });
            finger = &Finger("Finger");
            other = &Finger("Other");
        });
        // Both events write to one log, which preserves their order relative to each other.
        button->OnButtonPressed.Add([this] { log.push_back("pressed"); });
        button->OnButtonReleased.Add([this] { log.push_back("released"); });
        world.Step();
    }
    Engine::SceneObject& Finger(const char* name) {
        Engine::SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition({5, 5, 5});
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.005f);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        return object;
    }
    // Puts the finger at a point given in the panel's frame and steps one frame.
    void TouchAt(Engine::SceneObject& who, Vector3 local, double dt = 0.02) {
        who.GetTransform().SetPosition(panel->GetTransform().TransformPoint(local));
        world.Step(1, dt);
    }
    void Leave(Engine::SceneObject& who, double dt = 0.02) {
        who.GetTransform().SetPosition({5, 5, 5});
        world.Step(1, dt);
    }

    Engine::Testing::World world;
    TestPanel* panel = nullptr;
    ButtonObject* button = nullptr;
    Engine::Transform* press = nullptr;
    Engine::SceneObject* finger = nullptr;
    Engine::SceneObject* other = nullptr;
    std::vector<std::string> log;
};

TEST_F(PanelTest, ATouchFromAbovePressesAndLeavingReleases) {
    EXPECT_EQ(press->LocalPosition(), Vector3(0, 0.02f, 0));
    // The relay box reaches 0.05 to either side of its centre, so a finger centred at 0.03
    // overlaps it and is clearly on the upper side.
    TouchAt(*finger, {0, 0.03f, 0});
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(press->LocalPosition(), Vector3(0, 0.01f, 0));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Button pressed"));
    Leave(*finger);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(press->LocalPosition(), Vector3(0, 0.02f, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released"}));
}

// Covers two refusals. A touch from the wrong side does not press, and neither does a second touch
// soon after a press.
TEST_F(PanelTest, TouchesFromBelowAndWithinTheDebounceAreIgnoredButLeavingStillReleases) {
    TouchAt(*finger, {0, -0.03f, 0});
    EXPECT_FALSE(button->Pressed());
    Leave(*finger);
    // The release is reported on leaving even though no press came before it, so listeners must
    // not assume that the two come in pairs.
    EXPECT_EQ(log, (std::vector<std::string>{"released"}));
    log.clear();
    // With frames of 0.025 s the third call touches the button 0.05 s after the first one pressed
    // it. That is too soon, so no second "pressed" is logged.
    TouchAt(*finger, {0, 0.03f, 0}, 0.025);
    Leave(*finger, 0.025);
    TouchAt(*finger, {0, 0.03f, 0}, 0.025);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released"}));
    Leave(*finger, 0.025);
    // Together with the leaving frame and the next touch this makes about 0.2 s since the accepted
    // press, which is long enough for a new one.
    world.Step(4, 0.025);
    TouchAt(*finger, {0, 0.03f, 0});
    EXPECT_EQ(log.back(), "pressed");
}

TEST_F(PanelTest, ALinkedPanelAcceptsOnlyItsOwnColliders) {
    auto* indicator = &panel->GetSceneObject().AddComponent<CountingIndicator>();
    // Built by hand to join the button and the indicator; it has to be started and linked before
    // the touches below.
    BaseInteractablePanel::ButtonInteraction interaction;
    interaction._buttonObject = button;
    interaction._indicator = indicator;
    int happened = 0;
    // Adds 1 only if the event hands over this very object, so a copy would leave the count at 0.
    interaction.OnInteractionHappened.Add(
        [&](BaseInteractablePanel::ButtonInteraction& i) { happened += &i == &interaction; });
    interaction.StartCheckingInteraction();
    interaction.SetLinkedPanel(panel);
    // The list holds the collider of one finger. The other finger makes the same touch from above,
    // so the list is the reason why it is refused.
    panel->_interactableColliders = {finger->GetComponent<Engine::Collider>()};
    TouchAt(*other, {0, 0.03f, 0});
    EXPECT_FALSE(button->Pressed());
    Leave(*other);
    TouchAt(*finger, {0, 0.03f, 0});
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(indicator->started, 1);
    EXPECT_EQ(happened, 1);
    interaction.UnIndicate();
    EXPECT_EQ(indicator->stopped, 1);
}

class TurnedPanelTest : public PanelTest {
protected:
    // Lying on its back: its up axis is the world's forward axis.
    TurnedPanelTest() : PanelTest(Quaternion::Euler(90, 0, 0)) {}
};

// The panel's up axis is now world z, so local (0, -0.03, 0) is the world point (0, 1, -0.03).
// Both touches are at the height of the button, and comparing world heights could not tell them
// apart.
TEST_F(TurnedPanelTest, SidesAreJudgedInThePanelsOwnFrame) {
    TouchAt(*finger, {0, -0.03f, 0});
    EXPECT_FALSE(button->Pressed());
    Leave(*finger);
    // Lets time pass so that the second touch cannot be taken for one that follows too closely.
    world.Step(10);
    TouchAt(*finger, {0, 0.03f, 0});
    EXPECT_TRUE(button->Pressed());
}

// A lever of 0.2 x 0.4 x 0.2 m at (0, 1, 0) turning about x, with a finger.
class SwitchTest : public ::testing::Test {
protected:
    SwitchTest() {
        world.Build([&] {
            Engine::SceneObject& lever = world.Create("Lever");
            lever.GetTransform().SetPosition({0, 1, 0});
            auto& box = lever.AddComponent<Engine::BoxCollider>();
            box.SetSize({0.2f, 0.4f, 0.2f});
            box.SetIsTrigger(true);
            auto& relay = lever.AddComponent<TriggerCollisionEventPasser>();
            // The switch is on an object of its own. It hears touches through the relay on the
            // lever, and the lever is also what it turns.
            toggle = &world.Create("Switch").AddComponent<OnOffSwitch>([&](OnOffSwitch& s) {
                s._localRotationAxis = {1, 0, 0};
                s._eventPasser = &relay;
                s._switchStartState = true;
            });
            finger = &world.Create("Finger");
            finger->GetTransform().SetPosition({5, 5, 5});
            finger->AddComponent<Engine::SphereCollider>().SetRadius(0.005f);
            finger->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        });
        toggle->OnSwitchChange.Add([this](bool state) { changes.push_back(state); });
        world.Step();
    }
    // Touches at a height measured from the lever's centre, then leaves and waits ten frames. With
    // the lever tilted by 40 degrees, an offset of 0.1 is about 0.077 along its length and 0.064
    // across it, inside the half sizes of 0.2 and 0.1, so the finger hits in both states.
    void Touch(float y) {
        finger->GetTransform().SetPosition({0, 1 + y, 0});
        world.Step();
        finger->GetTransform().SetPosition({5, 5, 5});
        world.Step(10);
    }
    float LeverAngle() const {
        float x = toggle->_eventPasser->GetTransform().LocalEulerAngles().x;
        // Euler angles can be reported from 0 to 360, so a tilt of -40 read as 320 is brought back
        // to -40.
        return x > 180 ? x - 360 : x;
    }

    Engine::Testing::World world;
    OnOffSwitch* toggle = nullptr;
    Engine::SceneObject* finger = nullptr;
    std::vector<bool> changes;
};

TEST_F(SwitchTest, EachStateIsFlippedFromItsOwnSide) {
    EXPECT_TRUE(toggle->SwitchState());
    EXPECT_NEAR(LeverAngle(), 40, 1e-3f);
    // An on switch is flipped from the side of its up axis.
    Touch(-0.1f);
    EXPECT_TRUE(toggle->SwitchState());
    Touch(0.1f);
    EXPECT_FALSE(toggle->SwitchState());
    EXPECT_NEAR(LeverAngle(), -40, 1e-3f);
    Touch(0.1f);
    EXPECT_FALSE(toggle->SwitchState());
    Touch(-0.1f);
    EXPECT_TRUE(toggle->SwitchState());
    // Two entries for four touches: touches from the wrong side report nothing, and neither does
    // the starting state.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The colour is multiplied by a power of two: 2^0.1 = 1.0718 when off and 2^1 = 2 when on. For
// green that gives 0.5 * 1.0718 = 0.5359 and 0.5 * 2 = 1. Alpha is scaled along with the other
// channels.
TEST(IndicatorTest, LampExposureInPowersOfTwo) {
    Engine::Testing::World world;
    IndicatorLamp* lamp = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Lamp");
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Standard"));
        auto& light = object.AddComponent<Engine::Light>();
        lamp = &object.AddComponent<IndicatorLamp>([&](IndicatorLamp& l) {
            l._lampColor = Engine::Color(1, 0.5f, 0, 1);
            l._lampRenderer = &renderer;
            l._light = &light;
        });
    });
    world.Step();
    // Fetches the material anew on each call, so it reads the current state instead of an earlier
    // copy of the colour.
    auto emission = [&] { return lamp->_lampRenderer->GetMaterial()->GetColor("_EmissionColor"); };
    EXPECT_NEAR(emission().r, 1.0718f, 1e-3f);
    EXPECT_NEAR(emission().g, 0.5359f, 1e-3f);
    EXPECT_TRUE(lamp->_lampRenderer->GetMaterial()->IsKeywordEnabled("_EMISSION"))
        << "else the lamp renders unlit";
    EXPECT_FALSE(lamp->_light->Enabled());
    lamp->StartIndication();
    EXPECT_EQ(emission(), Engine::Color(2, 1, 0, 2));
    EXPECT_TRUE(lamp->_light->Enabled());
    EXPECT_EQ(lamp->_light->color, Engine::Color(2, 1, 0, 2));
    // The light takes the brightened colour, so its intensity stays at 1; raising it too would
    // apply the exposure twice.
    EXPECT_EQ(lamp->_light->intensity, 1);
    lamp->StopIndication();
    EXPECT_FALSE(lamp->_light->Enabled());
    EXPECT_NEAR(emission().a, 1.0718f, 1e-3f);
}

// The start text must be in place after the first frame without a call to SetText, and a later
// call replaces it completely.
TEST(IndicatorTest, DisplayShowsItsStartTextThenWhatItIsGiven) {
    Engine::Testing::World world;
    Display* display = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Display");
        auto& text = object.AddComponent<Engine::TextMesh>();
        display = &object.AddComponent<Display>([&](Display& d) {
            d._text = &text;
            d._startText = "READY";
        });
    });
    world.Step();
    EXPECT_EQ(display->_text->text, "READY");
    display->SetText("42 bar");
    EXPECT_EQ(display->_text->text, "42 bar");
}

}  // namespace
}  // namespace Zyvo::Interactions
