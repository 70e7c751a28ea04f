/*
 * Runs whole sessions on one client against servers started by the tests, and checks how start-up
 * gets from an empty scene to a joined room, a hidden loading screen or a finished job. Loading
 * the player scene fills the fixture's ui pointer, so the tests step the world until that has
 * happened before they look at the screen. The world advances in simulated frames while the
 * network answers in real time: timed behaviour is checked with StepSeconds, network results are
 * awaited with RunUntil. The room client is one shared default object, which teardown must put
 * back to disconnected and online for the next test.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/steps/JobHandler.hpp"
#include "app/steps/PlaceableZone.hpp"
#include "app/steps/SessionInitializer.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "app/work/tests/WorkTestSupport.hpp"
#include "engine/SceneManager.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Canvas.hpp"
#include "isa95/b2mml/Json.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"
#include "portal/Device.hpp"
#include "portal/SessionManager.hpp"
#include "portal/WebRequest.hpp"
#include "testing/backends/ReferenceWorkServer.hpp"

// Outside the application's namespaces, which the clone check walks.
namespace SessionFakes {

// Counts its Initialize calls, so that a test can tell that start-up ran it exactly once.
class TestUIController : public Zyvo::Shell::BaseUIController {
    ZYVO_COMPONENT(TestUIController, Zyvo::Shell::BaseUIController)
public:
    TestUIController() = default;
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

// Registers itself as the instance on Awake and leaves all input operations empty, so start-up
// finds an interaction manager although the tests have no input to handle.
class TestInteractionManager : public Zyvo::Shell::InteractionManager {
    ZYVO_COMPONENT(TestInteractionManager, Zyvo::Shell::InteractionManager)
public:
    TestInteractionManager() = default;
    void Awake() override { SetInstance(this); }
    void InitializeInteractions() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override {}
};

}  // namespace SessionFakes

namespace Zyvo::Work {
namespace {

using SessionFakes::TestInteractionManager;
using SessionFakes::TestUIController;
using Testing::Directive;
using Zyvo::Testing::ReferenceWorkServer;

// A start-up scene with the session manager and an initializer, and a player scene (build index 1) with a UI
// controller and, unless told otherwise, an interaction manager.
class SessionTest : public Testing::StepTest {
protected:
    // The base creates the world, so it has to run before scenes are added. Activity data and the
    // device manager are static and are set anew here, so that nothing from an earlier test
    // decides which session starts. The order of the AddScene calls gives the scenes their
    // indices.
    void SetUp() override {
        StepTest::SetUp();
        Portal::SessionManager::SetActivityData(nullptr);
        AppManagement::Device::SetDeviceManager(std::make_unique<TestSupport::TestDevice>());
        world->AddScene("Start", [](Engine::Scene) {});
        // The builder runs when the scene is loaded, not here. Until then ui stays null, and
        // withInteractionManager is read only at that moment, so a test may change it after SetUp.
        world->AddScene("Player", [this](Engine::Scene) {
            auto& object = Engine::SceneObject::Create("UI");
            ui = &object.AddComponent<TestUIController>([](TestUIController& c) {
                c._loadingText = &Engine::SceneObject::Create("Loading text").AddComponent<Engine::Text>();
                c._loadingScreen = &Engine::SceneObject::Create("Loading screen");
                c._loadingScreenCanvasGroup = &c._loadingScreen->AddComponent<Engine::CanvasGroup>();
            });
            if (withInteractionManager)
                Engine::SceneObject::Create("Interactions").AddComponent<TestInteractionManager>();
        });
    }
    // Disconnects and leaves offline mode while the world still exists, and gives it one frame
    // afterwards, before the base destroys it. The static session data and device manager are
    // cleared last, when no component is left to read them.
    void TearDown() override {
        Platform::Room::RoomClient::Default().Disconnect();
        Platform::Room::RoomClient::Default().SetOfflineMode(false);
        world->Step();
        StepTest::TearDown();
        Portal::SessionManager::SetActivityData(nullptr);
        AppManagement::Device::SetDeviceManager(nullptr);
    }
    // Creates the session manager before the initializer, both in one build. A job request manager
    // is added only together with a blueprint, so the default arguments give a session without a
    // job. The returned initializer belongs to the world and must not be used after teardown.
    SessionInitializer& Start(Engine::SceneObject* blueprint = nullptr, float fadeOutTime = 0.5f) {
        SessionInitializer* initializer = nullptr;
        world->Build([&] {
            auto& session = world->Create("Session");
            session.AddComponent<TrekorerSessionManager>();
            if (blueprint) session.AddComponent<JobRequestManager>();
            initializer =
                &world->Create("Initializer").AddComponent<SessionInitializer>([&](SessionInitializer& i) {
                    i._jobSystemBlueprint = blueprint;
                    i._fadeOutTime = fadeOutTime;
                });
        });
        return *initializer;
    }
    // A room manager on the default client, connecting to the server.
    Collaboration::CollabNetworkManager& CreateRoomManager(std::uint16_t port) {
        Collaboration::CollabNetworkManager* manager = nullptr;
        world->Build([&] {
            auto& object = world->Create("Room manager");
            // View id 2 keeps this object apart from the job system, which is expected to get view
            // id 10.
            object.AddComponent<Platform::Room::NetworkView>().SetViewId(2);
            manager = &object.AddComponent<Collaboration::CollabNetworkManager>(
                [&](Collaboration::CollabNetworkManager& m) { m._connectionSettings.port = port; });
        });
        return *manager;
    }
    // Frames of 0.05 s until the condition holds, waiting for the network between them.
    bool RunUntil(const std::function<bool()>& condition) {
        // The limit turns a hang into a failed assertion: 4000 frames are 200 simulated seconds,
        // with at most about 3 ms of real waiting per frame. The condition is tested after the
        // step and before the waits, so at least one frame always runs and a condition that
        // already holds costs no waiting.
        for (int frame = 0; frame < 4000; ++frame) {
            world->Step(1, 0.05);
            if (condition()) return true;
            Portal::WebRequest::WaitForActivity(std::chrono::milliseconds(2));
            Platform::Room::RoomClient::Default().WaitForIncoming(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Gives an empty string as long as the player scene is not loaded, so it can be called at any
    // time. LoadingScreenShown has no such check and needs ui to be set.
    std::string LoadingText() const {
        return ui && ui->_loadingText ? ui->_loadingText->GetText() : std::string();
    }
    bool LoadingScreenShown() const { return ui->_loadingScreen->ActiveSelf(); }

    bool withInteractionManager = true;
    // Set by the player scene's builder and owned by the world, so it is null before the scene
    // loads and dangles once the world is gone.
    TestUIController* ui = nullptr;
};

TEST_F(SessionTest, ASessionWithoutJobConnectsAndFadesTheLoadingScreenOut) {
    Platform::Room::RoomServer rooms;
    rooms.Start();
    CreateRoomManager(rooms.Port());
    SessionInitializer& first = Start();
    // This initializer comes second and must take over neither the instance nor the registration.
    world->Build([&] { world->Create("Second").AddComponent<SessionInitializer>(); });
    EXPECT_EQ(SessionInitializer::INSTANCE(), &first);
    EXPECT_EQ(Shell::ISessionInitializer::Registered(), &first);
    // Stops at the frame in which the scene has been built, while the first loading text is still
    // showing. Stepping a fixed number of frames could run past it to "Connecting...".
    ASSERT_TRUE(world->StepUntil([&] { return ui != nullptr; }, 10, 0.1));
    EXPECT_EQ(LoadingText(), "Retrieving session info..");
    EXPECT_EQ(ui->initialized, 1);
    world->Step(1, 0.1);
    EXPECT_EQ(LoadingText(), "Connecting...");
    EXPECT_TRUE(Platform::Room::RoomClient::Default().IsConnected());
    EXPECT_EQ(first.JobSystem(), nullptr);
    // Loading the player scene twice, once for each initializer, would leave two controllers here.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<TestUIController>().size(), 1u);

    // The screen stays for about 2 s and then fades over the default 0.5 s. At 1.9 s alpha is
    // still 1, at 2.3 s the fade is under way, and at 2.8 s it is over and the screen is inactive.
    world->StepSeconds(1.9, 0.1);
    EXPECT_TRUE(LoadingScreenShown());
    EXPECT_FLOAT_EQ(ui->_loadingScreenCanvasGroup->alpha, 1);
    world->StepSeconds(0.4, 0.1);
    EXPECT_LT(ui->_loadingScreenCanvasGroup->alpha, 1);
    world->StepSeconds(0.5, 0.1);
    EXPECT_FALSE(LoadingScreenShown());
    // The built-in test session names its room.
    ASSERT_TRUE(RunUntil([] { return Platform::Room::RoomClient::Default().InRoom(); }));
    EXPECT_EQ(Platform::Room::RoomClient::Default().RoomName(),
              TrekorerSessionManager::Instance()->CurrentSessionInfo()->RelayRoomName);
}

TEST_F(SessionTest, APlayerSceneWithoutInteractionManagerStopsTheStart) {
    // Has to be set before the world steps, because the builder reads it when the player scene
    // loads.
    withInteractionManager = false;
    Start();
    world->Step(5, 0.1);
    EXPECT_TRUE(world->Console().Contains(
        Engine::LogType::Error, "Target player scene does not have an Interaction Manager, aborting."));
    // The abort comes before the first loading text and before connecting, so both are still in
    // their starting state.
    EXPECT_FALSE(Platform::Room::RoomClient::Default().IsConnected());
    EXPECT_EQ(LoadingText(), "");
}

TEST_F(SessionTest, ReconnectingLeavesTheOfflineRoomAndConnectsAgain) {
    // No server listens yet: the room manager falls back to the offline room.
    Platform::Room::RoomServer rooms;
    CreateRoomManager(1);
    // The fade time of 0 covers the case in which the screen vanishes without a fade.
    SessionInitializer& initializer = Start(nullptr, 0);
    Platform::Room::RoomClient& client = Platform::Room::RoomClient::Default();
    ASSERT_TRUE(RunUntil([&] { return client.OfflineMode() && client.InRoom(); }));
    // 3 s is well past the 2 s for which the screen stays, so the first start is finished before
    // the reconnect begins.
    world->StepSeconds(3, 0.1);
    ASSERT_FALSE(LoadingScreenShown());
    rooms.Start();
    // The port is read from the server after its start and handed to the existing manager, which
    // until now pointed at port 1.
    Collaboration::CollabNetworkManager::INSTANCE()->_connectionSettings.port = rooms.Port();
    // Shown again by hand, so that its disappearance further down can only come from the
    // reconnect.
    ui->ShowHideLoadingScreen(true);

    initializer.Reconnect();
    // This frame counts towards the 2 s: 0.1 + 1.8 = 1.9 s still shows the screen, and 0.3 s more
    // makes 2.2 s and hides it.
    world->Step(1, 0.1);
    EXPECT_FALSE(client.OfflineMode());
    EXPECT_TRUE(client.IsConnected());
    // Without fade time the screen goes 2 s later, in one step.
    world->StepSeconds(1.8, 0.1);
    EXPECT_TRUE(LoadingScreenShown());
    world->StepSeconds(0.3, 0.1);
    EXPECT_FALSE(LoadingScreenShown());
    ASSERT_TRUE(RunUntil([&] { return client.InRoom(); }));
    // Being in the offline room also counts as being in a room, so only the name tells the two
    // apart.
    EXPECT_NE(client.RoomName(), "Local Room");
}

// The whole road of a job session on one client: the launch statement names a job order on the reference
// back end; the initializer creates the job system with view id 10, starts the job and joins the room; each
// received directive is bound to its template, its job tree runs on the kernel, and this client, the master,
// reports every completed step until the back end reports the flow finished.
TEST_F(SessionTest, AJobSessionRunsItsStepsToTheEndOfTheFlow) {
    Platform::Room::RoomServer rooms;
    rooms.Start();
    ReferenceWorkServer backend;
    // The back end keeps directives as JSON values, so each one is written out with the B2MML
    // writer and parsed again.
    auto json = [](const Isa95::B2MML::v0600::WorkDirectiveType& directive) {
        return ReferenceWorkServer::Json::parse(Isa95::B2MML::v0600::WriteJson(directive));
    };
    // The first step asks for no confirmation and so completes without the learner. The second has
    // a part to place and stays open until the test places it.
    backend.AddJob("JOB_1", "WD_7",
                   {json(Directive("S1", "notify",
                                   {{"Instruction", {"Put on <b>gloves</b>"}},
                                    {"RequiresConfirmation", {"false"}},
                                    {"Level", {"warning"}}})),
                    json(Directive("S2", "assemble",
                                   {{"Instruction", {"Fit the cover"}},
                                    {"Part", {"MS1"}, {{"strategy", {"StaticAnimation"}}}}},
                                   {{"MS1", "A-7-uID1"}}))});
    // Entry 1 of the "other" activities names the job order. Its id and its work alerts extension
    // are pointed at the local back end, so that the job is fetched from there and the reports go
    // there.
    Portal::Xapi::Json statement = TestSupport::LaunchStatementJson();
    Portal::Xapi::Json& job = statement["context"]["contextActivities"]["other"][1];
    job["id"] = backend.JobOrderUrl("JOB_1");
    job["definition"]["extensions"]["https://vocab.zyvo.example/isa95/workalerts-url"] =
        backend.WorkAlertsUrl();
    // Must be in place before Start, because the session takes its job from this data.
    Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>(
        Portal::Xapi::Statement::FromJson(statement), std::nullopt, std::nullopt, "session-1", std::nullopt));

    Platform::Room::RoomClient& client = Platform::Room::RoomClient::Default();
    CreateRoomManager(rooms.Port());

    InstructionManager& boards = CreateBoards();
    // The uid ties the part to the second directive: "MS1" leads to the definition "A-7-uID1",
    // whose last section is "uID1".
    Testing::FakeNestedPart& cover = CreatePart("uID1");
    Engine::SceneObject& blueprint = Engine::SceneObject::CreateBlueprint("Job system");
    blueprint.AddComponent<JobHandler>();
    SessionInitializer& initializer = Start(&blueprint);

    auto runUntil = [this](const std::function<bool()>& condition) { return RunUntil(condition); };

    ASSERT_TRUE(runUntil([&] { return initializer.JobSystem() != nullptr; }));
    auto* view = initializer.JobSystem()->GetComponent<Platform::Room::NetworkView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewId(), 10);
    EXPECT_EQ(LoadingText(), "Starting Job");

    // The notify step runs as soon as the room is joined and is reported by the master.
    ASSERT_TRUE(runUntil([&] { return boards._staticInstructionBoard->Text() == "Fit the cover"; }));
    // This client is alone in the room and therefore the master, which is the one to report steps.
    EXPECT_TRUE(client.IsMasterClient());
    // The notify step has been reported and the assemble step is open, so the index stands at 1.
    // It reaches 2 when the flow is finished.
    EXPECT_EQ(backend.StepIndex("JOB_1"), 1u);
    EXPECT_EQ(DocentraSDKActionLibrary::HighlightReasons(cover.GetSceneObject()),
              HighlightInteractionFlags::All);
    EXPECT_TRUE(boards.CompleteStepButtonShown());

    // The learner carries the cover into its ghost.
    PlaceableZone* ghost = nullptr;
    // The zone is registered under the part's id followed by "PLACEABLE_ZONE" and may appear some
    // frames after the board text, so the lookup is repeated and has to cope with a missing
    // object.
    ASSERT_TRUE(runUntil([&] {
        DocentraSDKObject* zone = DocentraSDKObject::First("uID1PLACEABLE_ZONE");
        ghost = zone ? zone->GetSceneObject().GetComponent<PlaceableZone>() : nullptr;
        return ghost != nullptr;
    }));
    // The part is grabbed first, so that it enters the zone while held. The trigger is called
    // directly, without moving the part there.
    cover.Grab();
    ghost->OnTriggerEnter(*cover.GetSceneObject().GetComponent<Engine::Collider>());

    ASSERT_TRUE(
        runUntil([&] { return boards._staticInstructionBoard->Text() == "All steps have been completed."; }));
    EXPECT_EQ(backend.StepIndex("JOB_1"), 2u);
    // Completing the step must also take back the highlight that it put on the part.
    EXPECT_EQ(DocentraSDKActionLibrary::HighlightReasons(cover.GetSceneObject()),
              HighlightInteractionFlags::None);
    // Adds one for each POST to a work alert path. Two steps must give exactly two, since a third
    // would mean that a step was reported twice.
    std::size_t alerts = 0;
    for (const auto& request : backend.Requests())
        alerts += request.method == "POST" && request.path.ends_with("/workalert");
    EXPECT_EQ(alerts, 2u);
    EXPECT_EQ(client.RoomName(), "Pump room");
    ASSERT_TRUE(runUntil([&] { return !LoadingScreenShown(); }));
}

}  // namespace
}  // namespace Zyvo::Work
