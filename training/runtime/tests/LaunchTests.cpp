/*
 * Drives the launch scene, the gameplay flow launcher and the certification path in a test world,
 * and checks panel texts, the active scene and the static DocentraConfiguration. LaunchTest
 * prepares a configuration, one activity part and empty scenes. The other two fixtures build on
 * it, one with a flow launcher and one with a reference portal reached through a replaced device.
 * Activity data, device manager and pending error message are static state, so a test sets them
 * before the step that reads them, and the fixtures clear the first two afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "portal/Device.hpp"
#include "portal/SessionManager.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/WebRequest.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/LaunchSceneManager.hpp"
#include "training/runtime/TrainingBlocks.hpp"
#include "training/runtime/ZyvoDocentraGameplayFlowLauncher.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;

class LaunchTest : public Testing::TrainingTest {
protected:
    // The scenes have empty builders: loading one succeeds and changes the active scene's name,
    // which is what the tests look at. A scene name that is not added here serves as the one that
    // cannot be loaded.
    void SetUp() override {
        config = &Engine::Resources::Create<DocentraAppConfiguration>("DocentraAppConfiguration");
        config->_launchScene.sceneName = "Launch";
        config->_portalCommunicationScene.sceneName = "Portal";
        part = &Engine::Assets::Create<DocentraActivityPart>("Part1");
        part->_activityKey = "part1";
        part->_defaultScene.sceneName = "Part1Scene";
        // The default and the only list entry are the same part, so a lookup by "part1" and the
        // fallback without a match both end at `part`.
        config->_defaultPart = part;
        config->_activityParts = {Engine::Ref<DocentraActivityPart>(part)};
        world.AddScene("Part1Scene", [](Engine::Scene) {});
        world.AddScene("Portal", [](Engine::Scene) {});
        world.AddScene("Launch", [](Engine::Scene) {});
        // The data is static, so a session left by an earlier test would otherwise decide how this
        // launch scene starts.
        Portal::SessionManager::SetActivityData(nullptr);
    }
    void TearDown() override { Portal::SessionManager::SetActivityData(nullptr); }

    // Builds the launch scene and runs one step, so its start has happened when the caller reads
    // the panels. Session data or a pending error must be set before the call to affect that
    // start. Calling it again builds new objects and points `ui` and `manager` at them.
    LaunchSceneUIController& Launch() {
        world.Build([&] {
            Engine::SceneObject& object = world.Create("LaunchScene");
            ui = &object.AddComponent<LaunchSceneUIController>([&](LaunchSceneUIController& c) {
                c._securityPanel = &world.Create("Security");
                c._loadingPanel = &world.Create("Loading");
                c._fatalErrorPanel = &world.Create("Fatal");
                c._startConfirmationPanel = &world.Create("Confirm");
                c._fatalErrorPanelTextField = &world.Create("FatalText").AddComponent<Engine::Text>();
                c._startConfirmationPanelTextField =
                    &world.Create("ConfirmText").AddComponent<Engine::Text>();
                c._startConfirmationPanelStartButton = &world.Create("Start").AddComponent<Engine::Button>();
            });
            // Added after the controller because this initializer reads `ui`.
            manager = &object.AddComponent<LaunchSceneManager>(
                [&](LaunchSceneManager& m) { m._uiController = ui; });
        });
        world.Step();
        return *ui;
    }
    std::string FatalText() const { return ui->_fatalErrorPanelTextField->GetText(); }

    DocentraAppConfiguration* config = nullptr;
    DocentraActivityPart* part = nullptr;
    // Null until Launch() has run; FatalText() dereferences it without a check.
    LaunchSceneUIController* ui = nullptr;
    LaunchSceneManager* manager = nullptr;
};

// The activity data exists but carries no lobby application ID. That ID is the only difference
// from the data in the next test, which gets past the gate.
TEST_F(LaunchTest, WithoutTheLobbyOnlyTheSecurityPanelShows) {
    Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>());
    Launch();
    EXPECT_TRUE(ui->_securityPanel->ActiveSelf());
    EXPECT_FALSE(ui->_loadingPanel->ActiveSelf());
}

TEST_F(LaunchTest, BrowseStartsTheDefaultPartsScene) {
    auto data = std::make_shared<Portal::FullActivityData>();
    data->LobbyApplicationID = "com.zyvo.lobby";
    Portal::SessionManager::SetActivityData(data);
    Launch();
    // Launch() has already taken one step; the active scene is read after this second one.
    world.Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Part1Scene");
    EXPECT_EQ(DocentraConfiguration::_DocentraLaunchMode, DocentraLaunchMode::Browse);
    EXPECT_EQ(DocentraConfiguration::_DocentraLaunchStrategy, DocentraLaunchStrategy::TrustedByAuthority);
    EXPECT_EQ(DocentraConfiguration::ActivityPart(), part);
    // The lookup by key fails and is logged exactly once, yet the launch goes on with the default
    // part.
    EXPECT_EQ(world.Console().Count(LogType::Exception, "No activity part found with key: "), 1u);
}

TEST_F(LaunchTest, PendingFatalErrorAndMissingScenesShowOnTheFatalPanel) {
    // Set before Launch(), because the scene's start is what turns a pending message into the
    // fatal panel.
    DocentraConfiguration::ErrorMessage = "boom";
    Launch();
    EXPECT_TRUE(ui->_fatalErrorPanel->ActiveSelf());
    EXPECT_EQ(FatalText(), "Encountered the following fatal error:\n\nboom");
    // From here on the texts must come from the direct calls below, not from the pending message.
    DocentraConfiguration::ErrorMessage.reset();
    // An empty scene name and an unknown one are separate failures with separate texts: this one
    // gives "No scene could be found", "Nowhere" below gives "could not be loaded".
    part->_defaultScene.sceneName.clear();
    manager->StartDocentraLaunchMode(DocentraLaunchMode::Exercise,
                                     DocentraLaunchStrategy::CompletedPerformance, "part1");
    EXPECT_EQ(FatalText(),
              "Failed to start activity part.\nNo scene could be found for launch mode 'Exercise'.\nPlease "
              "contact an administrator.");
    part->_defaultScene.sceneName = "Nowhere";
    manager->StartDocentraLaunchMode(DocentraLaunchMode::Train, DocentraLaunchStrategy::CompletedPerformance,
                                     "part1");
    EXPECT_EQ(FatalText(),
              "Failed to start activity part.\nScene with name 'Nowhere' could not be loaded for launch "
              "mode 'Train'.\nPlease contact an administrator.");
    // The value 7 lies outside the modes the manager handles. The call also passes an empty key,
    // and the panel still reports the mode.
    manager->StartDocentraLaunchMode(static_cast<DocentraLaunchMode>(7),
                                     DocentraLaunchStrategy::CompletedPerformance, "");
    EXPECT_EQ(FatalText(), "Unhandled launch mode. This is a bug. Please contact an administrator.");
}

// Minutes are not folded into hours: 3700 = 61 * 60 + 40 reads as 61min 40sec. Zero still prints
// both parts. The method is static, so no scene is built.
TEST_F(LaunchTest, AllowedTimeReadsAsMinutesAndSeconds) {
    EXPECT_EQ(LaunchSceneManager::AllowedTimeText(90), "1min 30sec");
    EXPECT_EQ(LaunchSceneManager::AllowedTimeText(3700), "61min 40sec");
    EXPECT_EQ(LaunchSceneManager::AllowedTimeText(0), "0min 0sec");
}

class LauncherTest : public LaunchTest {
protected:
    // Builds a flow whose main block waits 0.1 seconds, and a launcher that finds the flow by
    // activity part. With `withController` false the flow still exists but no part is mapped to
    // it. The tests set the configuration's activity part first, since the launcher picks its
    // controller by that part.
    ZyvoDocentraGameplayFlowLauncher& Launcher(bool withController) {
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Part");
            auto& block = object.AddComponent<DelayBlock>([](DelayBlock& d) { d._secondsToWait = 0.1f; });
            flow = &object.AddComponent<TrainingBlockFlowManager>(
                [&](TrainingBlockFlowManager& f) { f._mainBlock = &block; });
            // Comes after the flow manager because the initializer reads `flow`.
            launcher = &object.AddComponent<ZyvoDocentraGameplayFlowLauncher>(
                [&](ZyvoDocentraGameplayFlowLauncher& l) {
                    if (withController) {
                        l._gameplayFlowControllerDic.Add(Engine::Ref<DocentraActivityPart>(part),
                                                         Engine::Ref<DocentraGameplayFlowController>(flow));
                    }
                });
        });
        return *launcher;
    }
    ZyvoDocentraGameplayFlowLauncher* launcher = nullptr;
    TrainingBlockFlowManager* flow = nullptr;
};

TEST_F(LauncherTest, FlowStartsWithoutASaveLoaderAndTheFinishLoadsThePortalScene) {
    DocentraConfiguration::SetActivityPart(part);
    Launcher(true);
    world.Step(2);
    // A missing save loader is only logged; the flow starts all the same.
    EXPECT_TRUE(world.Console().Contains(
        LogType::Log, "No ActivityPartSaveLoader assigned. Not loading activity part save data..."));
    EXPECT_EQ(launcher->GameplayFlowController(), flow);
    EXPECT_TRUE(flow->Running());
    // Ten steps of 0.05 seconds. The 0.1 second delay is over after about two of them, and the
    // rest leave room for the finish to load the portal scene.
    world.StepSeconds(0.5, 0.05);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Portal");
}

// The launcher stores the error in the configuration and goes back to the launch scene, which
// shows a pending message on its fatal panel when it starts.
TEST_F(LauncherTest, PartWithoutAControllerIsAFatalError) {
    DocentraConfiguration::SetActivityPart(part);
    Launcher(false);
    world.Step(3);
    // Must be an ASSERT: the next check dereferences the optional.
    ASSERT_TRUE(DocentraConfiguration::ErrorMessage);
    // Only the beginning is compared, as the text after "Error: " comes from the underlying
    // failure. The test sets no launch mode, so it relies on the static mode standing at Train.
    EXPECT_TRUE(DocentraConfiguration::ErrorMessage->starts_with(
        "Error trying to find JobHandler appropriate for DocentraLaunchMode 'Train' and Activity Part "
        "'Part1'. Error: "));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Launch");
}

// The controller is mapped here, so the launch mode is the only thing that can stop the start. The
// value has no name, and the message prints its number.
TEST_F(LauncherTest, UnsupportedLaunchModeStopsTheStart) {
    DocentraConfiguration::SetActivityPart(part);
    DocentraConfiguration::_DocentraLaunchMode = static_cast<DocentraLaunchMode>(9);
    Launcher(true);
    world.Step(3);
    EXPECT_EQ(DocentraConfiguration::ErrorMessage, "DocentraLaunchMode '9' is not supported in switch!");
}

// A certification asks the portal for its parameters and waits for Start before it loads its scene.
class CertificationTest : public LaunchTest {
protected:
    // Overrides only the portal address and leaves the other answers to DefaultDevice. Inside the
    // fixture the plain name Device means this class, hence the qualified AppManagement::Device in
    // the calls.
    class Device : public AppManagement::DefaultDevice {
    public:
        explicit Device(std::string root) : _root(std::move(root)) {}
        std::optional<std::string> GetTrekoraPortalUrl() override { return _root; }

    private:
        std::string _root;
    };
    void SetUp() override {
        // Must run first: it creates `part`, which is changed below.
        LaunchTest::SetUp();
        AppManagement::Device::SetDeviceManager(std::make_unique<Device>(portal.RootUrl()));
        // A scene of its own for the assessed strategy makes the choice visible:
        // AssessedPerformance has to load Part1Assessed, CompletedPerformance the default
        // Part1Scene.
        part->_assessedPerformanceScene.sceneName = "Part1Assessed";
        world.AddScene("Part1Assessed", [](Engine::Scene) {});
    }
    void TearDown() override {
        AppManagement::Device::SetDeviceManager(nullptr);
        LaunchTest::TearDown();
    }
    // Installs activity data with a launch statement and the given session. The activity's name in
    // the statement, "Pump service", reappears in the confirmation text, and the session is the
    // key under which the portal holds the certification parameters.
    void SetSession(const std::string& session) {
        Portal::Xapi::Json launch = Portal::Xapi::Json::parse(R"({
          "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
          "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
          "object": {"objectType": "Activity", "id": "https://portal.zyvo.example/activities/a1",
                     "definition": {"name": {"en-US": "Pump service"}}}})");
        Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>(
            Portal::Xapi::Statement::FromJson(launch), "1234", "com.zyvo.lobby", session, "device-x"));
    }
    // Steps the world until the condition holds, checking after each step and pausing for web
    // activity in between. The limit of 3000 rounds with 5 ms waits, 15 seconds of waiting in all,
    // turns an answer that does not come into a false result instead of a hang.
    bool Frames(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000; ++i) {
            world.Step();
            if (condition()) return true;
            Portal::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return false;
    }
    Zyvo::Testing::ReferencePortal portal;
};

TEST_F(CertificationTest, TheStartConfirmationNamesTheActivityStrategyAndAllowedTime) {
    const std::string intro =
        "You are about to start a Certification Activity for <b>Pump service</b> of type <i>";
    const std::string outro = " to finish this activity.\n\nPress <b>Start</b> when you are ready to begin.";
    struct Case {
        const char* name;
        // No value leaves the session unknown to the portal, so the request fails. An empty object
        // is a known session without an allowed time, for which the text shows 30 seconds.
        std::optional<Portal::Xapi::Json> parameters;
        DocentraLaunchStrategy strategy;
        std::string text;  // of the start confirmation, or of the fatal-error panel
        // Null marks a case that must end on the fatal panel.
        const char* scene;
    } cases[] = {
        {"90 seconds, assessed", Portal::Xapi::Json{{"allowedTime", 90}},
         DocentraLaunchStrategy::AssessedPerformance,
         intro + "AssessedPerformance</i>. You have <u>1min 30sec</u>" + outro, "Part1Assessed"},
        {"no allowed time, completed", Portal::Xapi::Json::object(),
         DocentraLaunchStrategy::CompletedPerformance,
         intro + "CompletedPerformance</i>. You have <u>0min 30sec</u>" + outro, "Part1Scene"},
        {"a session the portal does not know", std::nullopt, DocentraLaunchStrategy::AssessedPerformance,
         "Failed to retrieve certification parameters. Error in request.", nullptr},
    };
    world.Build([&] { world.Create("Session").AddComponent<Portal::SessionManager>(); });
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The launch scene's own start gate sees no lobby; the certification is started by hand.
        Portal::SessionManager::SetActivityData(nullptr);
        Launch();
        // Each case has its own session, c1, c2 and c3, so parameters registered for an earlier
        // case cannot answer for the unknown one.
        const std::string session = "c" + std::to_string(++n);
        if (c.parameters) portal.SetCertificationParameters(session, *c.parameters);
        SetSession(session);
        manager->StartDocentraLaunchMode(DocentraLaunchMode::Certify, c.strategy, "part1");
        // Taken after Launch(), which has just replaced the panels.
        Engine::SceneObject* shown = c.scene ? ui->_startConfirmationPanel.Get() : ui->_fatalErrorPanel.Get();
        ASSERT_TRUE(Frames([&] { return shown->ActiveSelf(); })) << FatalText();
        if (!c.scene) {
            EXPECT_EQ(FatalText(), c.text);
            continue;
        }
        EXPECT_EQ(ui->_startConfirmationPanelTextField->GetText(), c.text);
        // Two more frames show that nothing loads before the button is pressed. Successive cases
        // need different scenes, because the scene loaded by the previous case could still be
        // active and fail this check.
        world.Step(2);
        EXPECT_NE(Engine::SceneManager::GetActiveScene().Name(), c.scene);
        ui->_startConfirmationPanelStartButton->onClick.Raise();
        ASSERT_TRUE(Frames([&] { return Engine::SceneManager::GetActiveScene().Name() == c.scene; }));
    }
}

}  // namespace
}  // namespace Zyvo::Training
