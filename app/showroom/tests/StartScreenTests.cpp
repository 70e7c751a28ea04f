/*
 * Tests the start screen, first by raising its buttons' click events directly and then through the
 * VR pointer. Build lays out the canvas, buttons, a wall and a hand at fixed positions. In VR mode
 * a test moves the hand in front of a target, feeds trigger values to a simulated controller and
 * steps the world, and the screen then decides from what its ray hits whether the pull is a click.
 * The chosen language and the connected controller are static state, so the tests put them back
 * themselves.
 */
#include <gtest/gtest.h>

#include "app/shell/ui/TextLanguage.hpp"
#include "app/showroom/OzmoExperienceUIController.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/XrFeed.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using LanguageSwitcher::TextLanguage;
using LanguageSwitcher::TextLanguageEnum;

namespace {

class StartScreen : public ::testing::Test {
protected:
    OzmoExperienceUIController& Build(bool xr) {
        OzmoExperienceUIController* made = nullptr;
        world.Build([&] {
            canvas = &world.Create("Canvas");
            managers = &world.Create("Managers");
            // Inactive from the start, so that finding it active later shows that joining woke it.
            managers->SetActive(false);
            // The collider lets the ray stop at a button, but a pull of the trigger clicks it only
            // if it also has a PlayerPointerTrigger. `trigger` chooses between the two cases.
            auto button = [&](const char* name, Engine::Vector3 at, bool trigger) {
                auto& o = world.Create(name, &canvas->GetTransform());
                o.GetTransform().SetPosition(at);
                o.AddComponent<Engine::BoxCollider>();
                if (trigger) o.AddComponent<PlayerPointerTrigger>();
                return &o.AddComponent<Engine::Button>();
            };
            // The targets share z = 5 and lie 5 units apart, so a ray from a hand at z = 0 meets
            // one at a time.
            join = button("Join", {0, 0, 5}, true);
            french = button("French", {5, 0, 5}, false);
            tutorial = button("Tutorial", {10, 0, 5}, true);
            wall = &world.Create("Wall");
            wall->GetTransform().SetPosition({0, 5, 5});
            wall->AddComponent<Engine::BoxCollider>();
            hand = &world.Create("Right hand").GetTransform();
            auto& blueprint = Engine::SceneObject::CreateBlueprint("Beam");
            pointer = &blueprint.AddComponent<PointerBehaviour>();
            auto& screen = world.Create("Start screen");
            made = &screen.AddComponent<OzmoExperienceUIController>([&](OzmoExperienceUIController& c) {
                c._useXRMode = xr;
                c._canvas = canvas;
                c._managersObjects = managers;
                c._joinBtn = join;
                c._frenchBtn = french;
                c._tutorialBtn = tutorial;
                c._pointerBlueprint = pointer;
                c._directionPointerTransform = hand;
            });
        });
        return *made;
    }

    Engine::Testing::World world;
    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* managers = nullptr;
    Engine::SceneObject* wall = nullptr;
    Engine::Button *join = nullptr, *french = nullptr, *tutorial = nullptr;
    Engine::Transform* hand = nullptr;
    PointerBehaviour* pointer = nullptr;
};

}  // namespace

TEST_F(StartScreen, ButtonsChooseTheLanguageAndJoinHidesTheCanvasAndWakesTheManagers) {
    Build(false);
    french->onClick.Raise();
    EXPECT_EQ(TextLanguage::SELECTEDLANGUAGE(), TextLanguageEnum::french);
    // The selection is static and would otherwise stay French for whatever runs next.
    TextLanguage::UpdateLanguage(TextLanguageEnum::english);
    tutorial->onClick.Raise();  // no video player: the panels still switch
    join->onClick.Raise();
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_TRUE(managers->ActiveSelf());
}

TEST_F(StartScreen, InVrTheRightTriggerClicksWhatThePointerHitsOnTheFrameItGoesDown) {
    using C = Platform::Xr::InputDeviceCharacteristics;
    auto right =
        Platform::Xr::XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right, {1, true, false});
    world.Build([&] { world.Create("Input").AddComponent<Platform::Vr::ControllerInput>(); });
    OzmoExperienceUIController& screen = Build(true);
    ASSERT_TRUE(screen.xRPointer);
    // The pointer has to hang below the hand, since the steps that follow aim it by moving the
    // hand alone.
    EXPECT_EQ(&screen.xRPointer->GetTransform().Parent()->GetSceneObject(), &hand->GetSceneObject());

    int frenchClicks = 0;
    french->onClick.Add([&] { ++frenchClicks; });
    // Button and axis change together, and the single step gives the screen one frame in which to
    // notice the change.
    auto pull = [&](bool down) {
        Platform::Xr::XrFeed::SetFeature(right, Platform::Xr::CommonUsages::triggerButton, down);
        Platform::Xr::XrFeed::SetFeature(right, Platform::Xr::CommonUsages::trigger, down ? 1.0f : 0.0f);
        world.Step();
    };
    // The French button has no pointer trigger: left without action.
    hand->SetPosition({5, 0, 0});
    pull(true);
    pull(false);
    EXPECT_EQ(frenchClicks, 0);
    // The ray did hit the button, so the missing click comes from the missing trigger component
    // and not from a bad aim.
    EXPECT_TRUE(screen._isHit);

    // A wall: the beam ends on it, nothing is clicked.
    hand->SetPosition({0, 5, 0});
    pull(true);
    EXPECT_TRUE(canvas->ActiveSelf());
    // The wall's centre is at z = 5 and its box reaches half a unit towards the hand, so the ray
    // ends at 5 - 0.5 = 4.5.
    EXPECT_NEAR(screen.raycastHit.distance, 4.5f, 1e-3f);
    pull(false);

    // One click on the frame the trigger goes down, none while it is held.
    int tutorialClicks = 0;
    tutorial->GetComponent<PlayerPointerTrigger>()->OnPlayerClick.Add([&] { ++tutorialClicks; });
    hand->SetPosition({10, 0, 0});
    // The pull takes one frame and three more pass with the trigger held, so a count of 1 shows
    // that only the change from up to down clicks. The release afterwards is needed too: without
    // it the next pull would be no change.
    pull(true);
    world.Step(3);
    pull(false);
    EXPECT_EQ(tutorialClicks, 1);

    // Join comes last because it deactivates the screen's own object, on which the earlier checks
    // depend.
    hand->SetPosition({0, 0, 0});
    pull(true);
    EXPECT_FALSE(screen.GetSceneObject().ActiveSelf()) << "join hides the screen's own object in VR";
    EXPECT_TRUE(managers->ActiveSelf());
    // The feed is static and outlives this world, so the controller is taken out before another
    // test runs.
    Platform::Xr::XrFeed::Disconnect(right);
}
