/*
 * Follows a learner from the last moments of a training to the choice of the next one: the buttons
 * beside the training, the closing message in the portal scene, the brand images and the tiles of
 * further activities. The fixture registers a configuration that names a launch scene and a portal
 * scene, and adds both to the world so that they can be loaded. The tests then build small scenes
 * by hand, linking the fields that an editor would fill. They drive these through grabs, raised
 * events or direct calls, and read back texts, active flags, materials and the active scene.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "portal/ActivityExceptions.hpp"
#include "portal/AppLibraryList.hpp"
#include "portal/AppLibraryUIElement.hpp"
#include "portal/BasicActivityData.hpp"
#include "portal/ConfirmationScreen.hpp"
#include "portal/ConsentMessageData.hpp"
#include "portal/SessionManager.hpp"
#include "training/runtime/ActivityScreen.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/PortalCommunicationSceneManager.hpp"
#include "training/runtime/ProjectBranding.hpp"
#include "training/runtime/ReturnButtons.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Engine::SceneObject;
using Testing::FakeGrabbable;

class EndOfPartTest : public Testing::TrainingTest {
protected:
    void SetUp() override {
        config = &Engine::Resources::Create<DocentraAppConfiguration>("DocentraAppConfiguration");
        config->_launchScene.sceneName = "Launch";
        config->_portalCommunicationScene.sceneName = "Portal";
        world.AddScene("Portal", [](Engine::Scene) {});
        world.AddScene("Launch", [](Engine::Scene) {});
    }
    // Session data and resources are reached through static calls and so outlive the fixture. What
    // a test sets here would otherwise be seen by the next one.
    void TearDown() override {
        Portal::SessionManager::SetIsPlayingViaPortal(false);
        Portal::SessionManager::SetActivityData(nullptr);
        Engine::Resources::Remove("DocentraAppConfiguration");
        Engine::Resources::Remove(ProjectBranding::ResourceName);
    }
    DocentraAppConfiguration* config = nullptr;
};

// The three buttons beside a training: what shows depends on the session, and help rests for ten seconds.
TEST_F(EndOfPartTest, ReturnButtonsShowWhatTheSessionAllowsAndHelpRests) {
    for (bool portal : {false, true}) {
        SCOPED_TRACE(portal ? "through the portal with a lobby" : "on its own");
        ResetState();
        // The session has to be in place before the buttons are built, since they decide what to
        // show from it. The activity data is given in both passes; only the second has a lobby ID
        // and counts as played through the portal.
        auto data = std::make_shared<Portal::FullActivityData>();
        if (portal) data->LobbyApplicationID = "com.zyvo.lobby";
        Portal::SessionManager::SetActivityData(data);
        Portal::SessionManager::SetIsPlayingViaPortal(portal);
        FakeGrabbable *menu = nullptr, *lobby = nullptr, *help = nullptr;
        Engine::Material* material = nullptr;
        world.Build([&] {
            menu = &world.Create("Menu").AddComponent<FakeGrabbable>();
            lobby = &world.Create("Lobby").AddComponent<FakeGrabbable>();
            SceneObject& helpObject = world.Create("Help");
            help = &helpObject.AddComponent<FakeGrabbable>();
            auto& renderer = helpObject.AddComponent<Engine::MeshRenderer>();
            material = &Engine::Assets::Create<Engine::Material>();
            material->SetMainColor(Engine::Color(0, 0, 1, 1));
            // The help button starts out blue and is given red as its requested colour, so the two
            // states can be told apart.
            renderer.SetSharedMaterials({material});
            world.Create("Buttons").AddComponent<ReturnButtons>([&](ReturnButtons& b) {
                b._returnToMenuButton = menu;
                b._returnToLobbyButton = lobby;
                b._requestHelpButton = help;
                b._requestHelpButtonRenderer = &renderer;
                b._helpRequestedColor = Engine::Color(1, 0, 0, 1);
            });
        });
        world.Step();
        // The menu button shows in both passes, the lobby and help buttons only in the portal
        // pass.
        EXPECT_TRUE(menu->GetSceneObject().ActiveSelf());
        EXPECT_EQ(lobby->GetSceneObject().ActiveSelf(), portal);
        EXPECT_EQ(help->GetSceneObject().ActiveSelf(), portal);
        if (portal) {
            // The material is taken from the renderer before the grab, and the same one is read
            // after the colour changes and again after it returns.
            Engine::Material* shown = help->GetComponent<Engine::MeshRenderer>()->GetMaterial();
            help->Grab();
            world.Step();
            EXPECT_FALSE(help->Enabled());
            EXPECT_EQ(shown->GetMainColor(), Engine::Color(1, 0, 0, 1));
            // One step and 9.5 seconds stay below the ten seconds of rest, so the button must
            // still be off. One more second brings the total past 10.5, when both the button and
            // its blue colour must be back.
            world.StepSeconds(9.5, 0.1);
            EXPECT_FALSE(help->Enabled());
            world.StepSeconds(1, 0.1);
            EXPECT_TRUE(help->Enabled());
            EXPECT_EQ(shown->GetMainColor(), Engine::Color(0, 0, 1, 1));
        }
        // Leaving through the menu button leads to the portal communication scene in both passes,
        // even when the training was started on its own.
        menu->Grab();
        world.Step(2);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Portal");
    }
}

// The portal scene's end of a training: without the learner's PIN a restart, otherwise the reason the list
// of next activities could not be had.
TEST_F(EndOfPartTest, ThePortalSceneSaysHowTheTrainingEnded) {
    Portal::ConfirmationScreen* screen = nullptr;
    PortalCommunicationSceneManager* manager = nullptr;
    world.Build([&] {
        SceneObject& panel = world.Create("Confirmation");
        screen = &panel.AddComponent<Portal::ConfirmationScreen>([&](Portal::ConfirmationScreen& s) {
            s._messageText = &world.Create("Message", &panel.GetTransform()).AddComponent<Engine::Text>();
            // The screen makes its buttons from this template, so the template needs a label child
            // to carry the option text.
            SceneObject& button = world.Create("Option", &panel.GetTransform());
            world.Create("Label", &button.GetTransform()).AddComponent<Engine::Text>();
            s._templateButton = &button.AddComponent<Engine::Button>();
        });
        SceneObject& scene = world.Create("PortalScene");
        auto& ui = scene.AddComponent<PortalCommunicationUIManager>(
            [&](PortalCommunicationUIManager& u) { u._confirmationScreen = screen; });
        manager = &scene.AddComponent<PortalCommunicationSceneManager>(
            [&](PortalCommunicationSceneManager& m) { m._uiManager = &ui; });
    });
    // Hidden and missing buttons are left out because the screen is used again for each case.
    // After the first case, with two options, a leftover Quit button would otherwise be counted
    // among the single option of the next.
    auto labels = [&] {
        std::vector<std::string> shown;
        for (const auto& button : screen->SpawnedButtons()) {
            if (button && button->GetSceneObject().ActiveSelf())
                shown.push_back(
                    button->GetSceneObject().GetComponentInChildren<Engine::Text>(true)->GetText());
        }
        return shown;
    };
    auto message = [&] { return screen->_messageText->GetText(); };

    const std::string end = "You have reached the end of your training.\n";
    // Each case pairs an error with the message and options it must lead to. The kind of error
    // picks the sentence, and only the refused sign-in also offers Quit.
    struct Case {
        Error error;
        std::string text;
        std::vector<std::string> options;
    } cases[] = {
        {Error::Of(ErrorKind::Refused, Portal::WrongPinException("401")),
         end + "If you have received other training invites you can return to the lobby to sign in.",
         {"Return to the lobby.", "Quit"}},
        {Error::Of(ErrorKind::Connection, Portal::ConnectionException("down")),
         end + "Due to a connection error we could not load your other activities. You can return to the "
               "lobby to try again.",
         {"Return to the lobby."}},
        {Error::Of(ErrorKind::Server, Portal::ServerException("500")),
         end + "Due to a server error we could not load your other activities. You can return to the lobby "
               "to try again.",
         {"Return to the lobby."}},
        {Error::Of(ErrorKind::Unknown, std::runtime_error("odd")),
         end + "Due to an error we could not load your other activities. You can return to the lobby to try "
               "again.",
         {"Return to the lobby."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The result is handed straight to the callback as a failure, so no request to a portal is
        // needed to reach each message.
        manager->OnActivitiesRequested(std::unexpected(c.error));
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(labels(), c.options);
    }
    // From here on the session has activity data, and the manager is told that the session is
    // over. The screen must replace the last error text and its options with the restart choice.
    Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>());
    manager->OnSessionTerminated();
    EXPECT_EQ(message(), "Activity ended.");
    EXPECT_EQ(labels(), (std::vector<std::string>{"Restart", "Quit"}));
    // Restart is the first option. Pressing it loads the launch scene named in the configuration,
    // and the steps give the scene change time to happen.
    screen->SpawnedButtons()[0]->onClick.Raise();
    world.Step(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Launch");
}

// Brand images on renderers and UI images: the right texture, its render queue, and the errors of a
// missing target.
TEST_F(EndOfPartTest, RebrandersPutTheBrandImagesOnTheirTargets) {
    auto& branding = Engine::Resources::Create<ProjectBranding>(ProjectBranding::ResourceName);
    // Each texture gets its own size, which makes them easy to tell apart while debugging. The
    // checks themselves compare pointers.
    auto texture = [](int size) { return &Engine::Assets::Create<Engine::Texture2D>(size, size); };
    Engine::Texture2D* opaque = texture(4);
    Engine::Texture2D* transparent = texture(8);
    branding._brandLogoOpaque = opaque;
    branding._brandLogoTransparent = transparent;
    branding._brandPosters = {texture(16), texture(32)};
    using Type = ZyvoRebrander::BrandImageType;
    struct Case {
        Type type;
        Engine::Texture2D* expected;
        // The queue follows from the kind of logo: 2000 for the opaque one and 3000 for the
        // transparent one. Setting the texture without the queue would fail the second check.
        int queue;
    } cases[] = {{Type::LogoOpaque, opaque, 2000}, {Type::LogoTransparent, transparent, 3000}};
    for (const Case& c : cases) {
        Engine::Material* material = nullptr;
        world.Build([&] {
            SceneObject& sign = world.Create("Sign");
            auto& renderer = sign.AddComponent<Engine::MeshRenderer>();
            renderer.SetSharedMaterials({&Engine::Assets::Create<Engine::Material>()});
            // The material is fetched from the renderer before the rebrander is added, so the
            // brand image has to land on this same material to be seen below.
            material = renderer.GetMaterial();
            sign.AddComponent<ZyvoRebrander>([&](ZyvoRebrander& r) { r._brandImageType = c.type; });
        });
        world.Step();
        EXPECT_EQ(material->MainTexture(), c.expected);
        EXPECT_EQ(material->RenderQueue(), c.queue);
    }
    Engine::Image* image = nullptr;
    world.Build([&] {
        SceneObject& poster = world.Create("Poster");
        image = &poster.AddComponent<Engine::Image>();
        poster.AddComponent<ZyvoRebrander>([](ZyvoRebrander& r) {
            // The component type has to be chosen for a UI image. The default looks for a
            // renderer, as the error for the bare object shows.
            r._componentType = ZyvoRebrander::ComponentType::UIImage;
            r._brandImageType = Type::Poster;
            // The index counts from zero, so 1 selects the second poster, the one of size 32.
            r._posterIndex = 1;
        });
        // This object has neither a renderer nor an image. The rebrander must report that with the
        // object's name and leave the rest of the scene working.
        world.Create("Bare").AddComponent<ZyvoRebrander>();
    });
    world.Step();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->GetTexture(), branding._brandPosters[1].Get());
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Trying to rebrand Renderer on Bare but there is no Renderer found on this SceneObject!"));
    // Reset must choose an index that fits the two posters registered above, so 0 or 1. The check
    // is repeated because one result within range would say little about an index that can differ
    // from call to call.
    for (int i = 0; i < 20; ++i) {
        ZyvoRebrander picked;
        picked.Reset();
        EXPECT_GE(picked._posterIndex, 0);
        EXPECT_LT(picked._posterIndex, 2);
    }
}

// The learner's next activities as tiles: a page of names in list order, the list growing until it is
// cleared, the consent message kept apart, the all-done text for an empty list, and a pressed tile whose
// activity cannot be had ending on a warning with the loading mark gone.
TEST_F(EndOfPartTest, ActivityTilesListTheNextActivitiesAndAFailedStartIsDismissed) {
    Portal::ConfirmationScreen* screen = nullptr;
    ActivityScreenController* controller = nullptr;
    ActivityScreen* activities = nullptr;
    Portal::AppLibraryList* list = nullptr;
    std::vector<Engine::Text*> names;
    world.Build([&] {
        SceneObject& panel = world.Create("Confirmation");
        screen = &panel.AddComponent<Portal::ConfirmationScreen>([&](Portal::ConfirmationScreen& s) {
            s._headerText = &world.Create("Header", &panel.GetTransform()).AddComponent<Engine::Text>();
            s._messageText = &world.Create("Message", &panel.GetTransform()).AddComponent<Engine::Text>();
            SceneObject& button = world.Create("Option", &panel.GetTransform());
            world.Create("Label", &button.GetTransform()).AddComponent<Engine::Text>();
            s._templateButton = &button.AddComponent<Engine::Button>();
        });
        SceneObject& screenObject = world.Create("Activities");
        SceneObject& tiles = world.Create("Tiles", &screenObject.GetTransform());
        // The number of tiles sets the page size. With two tiles, a list of three activities shows
        // its first two names and keeps the third in the data.
        for (int i = 0; i < 2; ++i) {
            SceneObject& tile = world.Create("Tile", &tiles.GetTransform());
            Engine::Text& name = world.Create("Name", &tile.GetTransform()).AddComponent<Engine::Text>();
            names.push_back(&name);
            auto& press = tile.AddComponent<Engine::Button>();
            auto& picture = tile.AddComponent<Engine::RawImage>();
            tile.AddComponent<Portal::AppLibraryUIElement>([&](Portal::AppLibraryUIElement& e) {
                e._appNameField = &name;
                e._backgroundImage = &picture;
                e._button = &press;
            });
        }
        // The list is given the parent of the tiles and not the tiles themselves, so they have to
        // be children of that transform.
        list = &screenObject.AddComponent<Portal::AppLibraryList>(
            [&](Portal::AppLibraryList& l) { l._uiElementsParent = &tiles.GetTransform(); });
        activities = &screenObject.AddComponent<ActivityScreen>([&](ActivityScreen& a) {
            a._allActivitiesCompletedText =
                &world.Create("All done", &screenObject.GetTransform()).AddComponent<Engine::Text>();
            a._disableInteractionsOverlay =
                &world.Create("Blocker", &screenObject.GetTransform()).AddComponent<Engine::Image>();
        });
        controller = &world.Create("Controller")
                          .AddComponent<ActivityScreenController>([&](ActivityScreenController& c) {
                              c._activitiesScreen = activities;
                              c._libraryList = list;
                              c._confirmationScreen = screen;
                          });
    });
    world.Step();
    // The name is moved into the record first, so the address has to be built from the record and
    // not from the emptied parameter.
    auto activity = [](std::string name) {
        auto made = std::make_shared<Portal::BasicActivityData>();
        made->_ActivityName = std::move(name);
        made->_ActivityURL = "https://portal.zyvo.example/activities/" + *made->_ActivityName;
        return made;
    };
    auto listed = [&] {
        std::vector<std::string> shown;
        for (const auto& entry : controller->_activityData)
            shown.push_back(entry->_ActivityName.value_or(""));
        return shown;
    };
    // The name text sits on a child of the tile, so it is the parent's active flag that tells
    // whether a tile is in use. A hidden tile may still hold an old name and must not be counted.
    auto tileNames = [&] {
        std::vector<std::string> shown;
        for (Engine::Text* name : names)
            if (name->GetSceneObject().GetTransform().Parent()->GetSceneObject().ActiveSelf())
                shown.push_back(name->GetText());
        return shown;
    };
    auto consent = std::make_shared<Portal::ConsentMessageData>();
    auto allDone = [&] { return activities->_allActivitiesCompletedText->GetSceneObject().ActiveSelf(); };

    // Four entries go in, with the consent message second. It is taken out of the sequence, so the
    // activities keep their order without a gap and the second tile shows "Valve check".
    controller->ShowActivities(
        {activity("Pump service"), consent, activity("Valve check"), activity("Crane")});
    EXPECT_TRUE(activities->GetSceneObject().ActiveSelf());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Pump service", "Valve check", "Crane"}));
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"Pump service", "Valve check"}));
    EXPECT_EQ(controller->_consentMessage, consent);
    EXPECT_FALSE(allDone());
    // A further call adds to the list instead of replacing it: three activities and one more make
    // four. A fresh list therefore needs ClearActivities first.
    controller->ShowActivities({activity("Forklift")});
    EXPECT_EQ(listed().size(), 4u);
    controller->ClearActivities();
    // With nothing listed, an empty result is what brings up the all-done text. Without the clear
    // before it, the four earlier activities would still be there.
    controller->ShowActivities({});
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(allDone());

    // No portal to ask for the pressed activity: a warning to dismiss, and the screen usable again.
    controller->ShowActivities({activity("Pump service")});
    // Raising the event with 0 stands for a press on the first tile, which now belongs to the
    // single activity in the list.
    list->ElementPressEvent.Raise(0);
    // The failure does not come back within the press itself, so the world is stepped until a
    // message appears, up to 200 steps. A failed assertion here stops the test before it looks at
    // buttons that were never made.
    ASSERT_TRUE(world.StepUntil([&] { return screen->_messageText->GetText() != ""; }, 200));
    EXPECT_EQ(
        screen->_messageText->GetText(),
        "We were not able to start your activity. If this issue persists, please contact an administrator.");
    EXPECT_EQ(screen->_headerText->GetText(), "Warning");
    // The overlay blocks input while an activity is being started. Left on after a failure, it
    // would keep the learner from trying another tile.
    EXPECT_FALSE(activities->_disableInteractionsOverlay->Enabled());
    // Guards the indexed reads below, which would be out of range if the warning came without a
    // button.
    ASSERT_FALSE(screen->SpawnedButtons().empty());
    EXPECT_EQ(
        screen->SpawnedButtons()[0]->GetSceneObject().GetComponentInChildren<Engine::Text>(true)->GetText(),
        "Dismiss");
    // Dismissing has to close the screen within the click, since no step follows before the check.
    screen->SpawnedButtons()[0]->onClick.Raise();
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::Training
