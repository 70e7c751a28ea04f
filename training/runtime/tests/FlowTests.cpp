/*
 * Runs whole training flows against fake scene objects and checks step order, timing, scoring,
 * fault handling, restarts and the statements sent to a portal. A typical test builds the objects
 * that the steps refer to by ID, starts the flow and advances simulated time until an object
 * becomes active. It then plays the trainee through Grab, Snap or SetValue, which lets the flow
 * move on. Progress is read from the flow's events, the objects' jobs and the console. The portal
 * fixture reuses the same training, but also waits for web requests in real time and clears the
 * shared session and device settings afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Time.hpp"
#include "portal/Device.hpp"
#include "portal/SessionManager.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/WebRequest.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "training/runtime/CountDownPanel.hpp"
#include "training/runtime/InstructionJSON.hpp"
#include "training/runtime/JobHandlerBase.hpp"
#include "training/runtime/LocalizationKeyChecker.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Testing::FakeGrabbable;
using Testing::FakePlayerHead;
using Testing::FakeSnapzone;

// A small training: an instruction, a grab with highlight, a snap, a look and a count-down.
class PumpTraining : public JobHandlerBase {
    ZYVO_COMPONENT(PumpTraining, JobHandlerBase)
public:
    PumpTraining() = default;
    std::vector<std::string> events;
    int postTrainingCalls = 0;
    std::string TrainingName() const override { return "Pump training"; }
    // The IDs must match those given to MakeObject in FlowTest::Build. The 60 and 2 of the
    // count-down arrive in the panel as _realTimeStart and _simTimeStart.
    void AddTrainingJobs() override {
        AddInstructionJob("Grab the tool", MainJob());
        AddGrabJob(MainJob(), "tool", "tool");
        AddInteractJob(MainJob(), "valve", "SNAPPED", true);
        AddLookatJob(MainJob(), "gauge", "");
        AddCountDownJob(MainJob(), 60, 2);
    }
    void AddPostTrainingJobs() override { ++postTrainingCalls; }
    void Awake() override {
        TrainingStart.Add([this](auto&) { Note("start"); });
        TrainingComplete.Add([this](auto&) { Note("complete"); });
        TrainingFinish.Add([this](auto&) { Note("finish"); });
    }
    // Reads the clock through Context(), which is null without a run, so it may be called only
    // while one exists. Both lists grow together: times[i] belongs to events[i].
    void Note(const std::string& what) {
        events.push_back(what);
        times.push_back(Context()->Engine()->SimulatedTime());
    }
    std::vector<double> times;
};

class FlowTest : public Testing::TrainingTest {
protected:
    // MakeObject takes the scene name and then the ID that the steps look up. Tests about missing
    // objects skip this method and create just the parts they need.
    void Build() {
        tool = &MakeObject<FakeGrabbable>("Tool", "tool");
        valve = &MakeObject<FakeSnapzone>("Valve", "valve");
        gauge = &MakeObject("Gauge", "gauge");
        head = &MakeObject<FakePlayerHead>("Head", "PlayerHead").GetComponent<FakePlayerHead>()[0];
        panel = MakeObject<CountDownPanel>("Panel", "CountDownPanel").GetComponent<CountDownPanel>();
        world.Build([&] { flow = &world.Create("Flow").AddComponent<PumpTraining>(); });
        flow->Model();
    }
    // Fixed steps until the condition holds; false after a simulated minute.
    bool Run(const std::function<bool()>& condition) { return world.StepUntil(condition, 3000, 0.02); }

    DocentraSDKObject* tool = nullptr;
    DocentraSDKObject* valve = nullptr;
    DocentraSDKObject* gauge = nullptr;
    FakePlayerHead* head = nullptr;
    CountDownPanel* panel = nullptr;
    PumpTraining* flow = nullptr;
};

TEST_F(FlowTest, TrainingRunsItsStepsInOrderOnFixedSteps) {
    Build();
    std::vector<std::pair<std::string, double>> started;
    flow->StartGameplayFlow();
    // The listener is added after the start because the model belongs to the run. No message is
    // missed, as the first one is due at 1 second of simulated time.
    flow->Model()->OnJobStarted.Add([&](auto&, const std::shared_ptr<Simulator::Engine::IJob>& job) {
        if (auto info = std::dynamic_pointer_cast<Simulator::Engine::InfoJob>(job))
            started.emplace_back(info->Message(), flow->Context()->Engine()->SimulatedTime());
    });
    // The maximum is known as soon as the flow starts. It matches the three messages (opening,
    // "Grab the tool" and closing), not the four other steps.
    EXPECT_EQ(flow->MaxScore(), 3);
    ASSERT_TRUE(Run([&] { return tool->Active(); }));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, "We have started the training!");
    EXPECT_NEAR(started[0].second, 1.0, 1e-6);
    EXPECT_EQ(started[1].first, "Grab the tool");
    EXPECT_EQ(flow->events, std::vector<std::string>{"start"});
    EXPECT_NEAR(flow->times[0], 1.0, 1e-6);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Info: [We have started the training!]"));
    EXPECT_EQ(tool->Job()->Interactables(), std::vector<std::string>{"tool"});
    EXPECT_FALSE(valve->Active());

    tool->GetComponent<FakeGrabbable>()->Grab();
    ASSERT_TRUE(Run([&] { return valve->Active(); }));
    EXPECT_FALSE(tool->Active());
    valve->GetComponent<FakeSnapzone>()->Snap();
    ASSERT_TRUE(Run([&] { return gauge->Active(); }));
    // The look step switches the player head on when it starts and off again when it ends, so the
    // list gains one true here and one false later.
    EXPECT_EQ(head->changes, std::vector<bool>{true});
    gauge->SetValue("LOOKED_AT");
    ASSERT_TRUE(Run([&] { return panel->_isCounting; }));
    EXPECT_EQ(head->changes, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(panel->_realTimeStart, 60);
    EXPECT_FLOAT_EQ(panel->_simTimeStart, 2);
    ASSERT_TRUE(Run([&] { return flow->events.size() == 3; }));
    EXPECT_EQ(flow->RawScore(), 3);
    EXPECT_EQ(flow->postTrainingCalls, 1);
    EXPECT_EQ(flow->events, (std::vector<std::string>{"start", "complete", "finish"}));
    // The finish follows the completion by 8 seconds; the tolerance of 0.05 leaves room for steps
    // of 0.02 s.
    EXPECT_NEAR(flow->times[2] - flow->times[1], 8.0, 0.05);
    EXPECT_EQ(started.back().first, "Finished the training!");
    EXPECT_EQ(LocalizationKeyChecker::_infoJobs.size() >= 3, true);
}

TEST_F(FlowTest, ACloneKeepsItsSettingsButNotTheRun) {
    Build();
    flow->SimLogDirectory = "Elsewhere/";
    flow->StartGameplayFlow();
    ASSERT_NE(flow->Context(), nullptr);
    // The copy is taken during a run, where sharing would do harm: with a copied model or main
    // job, two components would drive the same steps. Settings carry over, while run state starts
    // empty.
    PumpTraining& copy = Engine::Object::Instantiate(*flow);
    EXPECT_EQ(copy.SimLogDirectory, "Elsewhere/");
    EXPECT_EQ(copy.Context(), nullptr);
    EXPECT_EQ(copy.Model(), nullptr);
    EXPECT_EQ(copy.MainJob(), nullptr);
    EXPECT_EQ(copy.MaxScore(), 0) << "the score belongs to the original's run";
}

TEST_F(FlowTest, HiddenInstructionsStillCountAndCertificationSkipsPostTrainingJobs) {
    DocentraConfiguration::ShowInstructions = false;
    DocentraConfiguration::_DocentraLaunchMode = DocentraLaunchMode::Certify;
    Build();
    flow->StartGameplayFlow();
    EXPECT_EQ(flow->MaxScore(), 3);
    EXPECT_EQ(flow->postTrainingCalls, 0);
    ASSERT_TRUE(Run([&] { return tool->Active(); }));
    // Two messages have passed when the tool step starts, hence 2 of 3, although nothing has been
    // grabbed and no message was logged.
    EXPECT_EQ(flow->RawScore(), 2);
    EXPECT_FALSE(world.Console().Contains(LogType::Log, "Info: ["));
}

TEST_F(FlowTest, StepsWithoutTheirObjectsAreReportedAndTheRunGoesOn) {
    // No objects are built, so nothing can satisfy the first interact step. The errors name the
    // missing ID, and the run keeps waiting until it is stopped by hand.
    world.Build([&] { flow = &world.Create("Flow").AddComponent<PumpTraining>(); });
    flow->StartGameplayFlow();
    ASSERT_TRUE(Run([&] {
        return world.Console().Contains(LogType::Error, "An interact step waits for the ID 'tool'");
    }));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "No DocentraSDKObjects found with the ID: tool"));
    flow->StopGameplayFlow();
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Run finished!"));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "At end of run 0 at number of controlpoints 0"));
}

TEST_F(FlowTest, LookStepWithoutAPlayerHeadLogsAndStillWaits) {
    tool = &MakeObject<FakeGrabbable>("Tool", "tool");
    valve = &MakeObject<FakeSnapzone>("Valve", "valve");
    gauge = &MakeObject("Gauge", "gauge");
    world.Build([&] { flow = &world.Create("Flow").AddComponent<PumpTraining>(); });
    flow->StartGameplayFlow();
    ASSERT_TRUE(Run([&] { return tool->Active(); }));
    tool->GetComponent<FakeGrabbable>()->Grab();
    ASSERT_TRUE(Run([&] { return valve->Active(); }));
    valve->GetComponent<FakeSnapzone>()->Snap();
    ASSERT_TRUE(Run([&] { return gauge->Active(); }));
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "No DocentraSDKObjects found with the ID: PlayerHead"));
    // The look step ends through the gauge's value alone. A missing head is logged as an error,
    // but it neither skips the step nor blocks it.
    gauge->SetValue("LOOKED_AT");
    EXPECT_TRUE(Run([&] { return !gauge->Active(); }));
}

TEST_F(FlowTest, SessionScoreClampsAndGuardsAZeroMaximum) {
    world.Build([&] { flow = &world.Create("Flow").AddComponent<PumpTraining>(); });
    // Without a run the maximum is 0, and the scaled score must be 0 instead of the result of a
    // division by zero.
    EXPECT_EQ(flow->SessionScore().scaled, 0.0);
    flow->SetMaxScore(4);
    flow->SetMinScore(1);
    flow->SetRawScore(6);
    // The raw score is clamped to 1..4, so 6 becomes 4 and scales to (4 - 1) / (4 - 1) = 1. A raw
    // 0 becomes 1 and scales to (1 - 1) / 3 = 0; dividing by the maximum alone would give 0.25.
    Portal::Xapi::Score score = flow->SessionScore();
    EXPECT_EQ(score.raw, 4.0);
    EXPECT_EQ(score.scaled, 1.0);
    flow->SetRawScore(0);
    EXPECT_EQ(flow->SessionScore().raw, 1.0);
    EXPECT_EQ(flow->SessionScore().scaled, 0.0);
}

// A training whose content misbehaves: an action that throws, an object whose activation throws, and a
// restart from inside one of its own steps.
class FaultyObject : public DocentraSDKObject {
    ZYVO_COMPONENT(FaultyObject, DocentraSDKObject)
public:
    FaultyObject() = default;
    // The base activation runs first, so its work is done when the exception leaves. The flow then
    // has to cope with a start handler that fails halfway.
    void Activate() override {
        DocentraSDKObject::Activate();
        throw std::runtime_error("no renderer");
    }
};

class FaultyTraining : public JobHandlerBase {
    ZYVO_COMPONENT(FaultyTraining, JobHandlerBase)
public:
    FaultyTraining() = default;
    int runs = 0;
    int finishes = 0;
    bool restartInside = false;
    int delays = 0;
    std::string TrainingName() const override { return "Faulty training"; }
    void AddTrainingJobs() override {
        ++runs;
        MainJob()->AddJob(Action([] { throw std::runtime_error("boom"); }, "Explode"));
        AddInteractJob(MainJob(), "faulty", "DONE", false);
        // Only the first build of the job list adds the restart; otherwise each run would start
        // another without end. The action calls StartGameplayFlow while the step it belongs to is
        // still executing.
        if (restartInside && runs == 1) MainJob()->AddJob(Action([this] { StartGameplayFlow(); }, "Restart"));
        for (int i = 0; i < delays; ++i) AddDelayJob(MainJob(), 0.01f);
    }
    void Awake() override {
        TrainingFinish.Add([this](auto&) { ++finishes; });
    }
};

TEST_F(FlowTest, ThrowingStepsAndHandlersAreLoggedWithTheStepAndTheRunGoesOn) {
    FaultyTraining* faulty = nullptr;
    DocentraSDKObject* object = nullptr;
    world.Build([&] {
        Engine::SceneObject& holder = world.Create("Faulty");
        object = &holder.AddComponent<FaultyObject>([](FaultyObject& o) { o._id = "faulty"; });
        faulty = &world.Create("Flow").AddComponent<FaultyTraining>();
    });
    faulty->StartGameplayFlow();
    // The faulty step comes after "Explode", so a job on its object shows that the first exception
    // did not end the run. Activating this object throws as well, yet the step still accepts DONE
    // and the training finishes.
    ASSERT_TRUE(Run([&] { return object->Job() != nullptr; }));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "The training step 'Explode' failed: boom"));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Handling the start of"));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "failed: no renderer"));
    object->SetValue("DONE");
    ASSERT_TRUE(Run([&] { return faulty->finishes == 1; }));
}

TEST_F(FlowTest, ASecondStartReplacesTheRunEvenFromInsideItsOwnStep) {
    // Both passes share one fixture, so state is reset at the top of the loop and the objects are
    // destroyed at the bottom. Otherwise an old object with the ID "faulty" would still be there
    // in the second pass.
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "restart from a step" : "restart from outside");
        ResetState();
        FaultyTraining* faulty = nullptr;
        DocentraSDKObject* object = nullptr;
        world.Build([&] {
            object =
                &world.Create("Faulty").AddComponent<FaultyObject>([](FaultyObject& o) { o._id = "faulty"; });
            faulty = &world.Create("Flow").AddComponent<FaultyTraining>();
            // Set after the component is added but before the start, when AddTrainingJobs reads
            // it.
            faulty->restartInside = inside;
        });
        faulty->StartGameplayFlow();
        ASSERT_TRUE(Run([&] { return object->Job() != nullptr; }));
        // From inside, DONE completes the faulty step and lets the flow reach its Restart action.
        // From outside, the second start comes while that step is still waiting.
        if (inside) {
            object->SetValue("DONE");
        } else {
            faulty->StartGameplayFlow();
        }
        ASSERT_TRUE(Run([&] { return faulty->runs == 2; }));
        // The old run's jobs went with it.
        EXPECT_EQ(object->Job(), nullptr);
        object->SetValue("");
        ASSERT_TRUE(Run([&] { return object->Job() != nullptr; }));
        object->SetValue("DONE");
        ASSERT_TRUE(Run([&] { return faulty->finishes == 1; }));
        // The extra steps give the replaced run time to raise a late finish. The count must stay
        // at 1, since only the second run completes.
        world.Step(5, 0.02);
        EXPECT_EQ(faulty->finishes, 1);
        world.Build([&] { Engine::Object::Destroy(&object->GetSceneObject()); });
        world.Build([&] { Engine::Object::Destroy(&faulty->GetSceneObject()); });
        world.Step(1);
    }
}

TEST_F(FlowTest, FinishedJobsAreReleasedWhileTheRunGoesOn) {
    FaultyTraining* faulty = nullptr;
    DocentraSDKObject* object = nullptr;
    world.Build([&] {
        object =
            &world.Create("Faulty").AddComponent<FaultyObject>([](FaultyObject& o) { o._id = "faulty"; });
        faulty = &world.Create("Flow").AddComponent<FaultyTraining>();
        faulty->delays = 300;
    });
    faulty->StartGameplayFlow();
    // Weak pointers watch the jobs without keeping them alive; shared ones would hold every
    // recorded job and defeat the test. Info jobs are left out of the count.
    std::vector<std::weak_ptr<Simulator::Engine::IJob>> finished;
    faulty->Model()->OnJobFinished.Add([&](auto&, const std::shared_ptr<Simulator::Engine::IJob>& job) {
        if (!std::dynamic_pointer_cast<Simulator::Engine::InfoJob>(job)) finished.push_back(job);
    });
    ASSERT_TRUE(Run([&] { return object->Job() != nullptr; }));
    object->SetValue("DONE");
    ASSERT_TRUE(Run([&] { return faulty->finishes == 1; }));
    // An empty list would pass the check below, so this first proves that the 300 delays and more
    // were recorded.
    ASSERT_GT(finished.size(), 300u);
    std::size_t alive =
        std::count_if(finished.begin(), finished.end(), [](const auto& job) { return !job.expired(); });
    // The main job holds the step it finished last until the next one would finish.
    EXPECT_LE(alive, 2u);
}

// The statements of a run through a live portal session.
class FlowWithPortalTest : public FlowTest {
protected:
    class Device : public AppManagement::DefaultDevice {
    public:
        explicit Device(std::string root) : _root(std::move(root)) {}
        std::optional<std::string> GetTrekoraPortalUrl() override { return _root; }
        std::optional<std::string> GetDeviceStatus() override { return R"({"deviceUUID":"device-7"})"; }

    private:
        std::string _root;
    };

    void SetUp() override {
        AppManagement::Device::SetDeviceManager(std::make_unique<Device>(portal.RootUrl()));
        // "a1" and "session-1" appear again in the activity data below and must stay the same in
        // both places.
        portal.SetLaunchParameters("a1", "session-1", {{"session_active_timeout", 600}});
        Portal::Xapi::Json launch = Portal::Xapi::Json::parse(R"({
          "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
          "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
          "object": {"objectType": "Activity", "id": "",
                     "definition": {"name": {"en-US": "Pump service"}, "type": "http://adlnet.gov/expapi/activities/lesson"}},
          "context": {"registration": "ec531277-b57b-4c15-8d91-d292c5b2b8f7",
                      "contextActivities": {"other": [{"id": "https://portal.zyvo.example/apps/com.zyvo.trainer",
                          "definition": {"type": "http://activitystrea.ms/schema/1.0/application"}}]},
                      "extensions": {"https://vocab.zyvo.example/xapi/extensions/lrs-url": ""}}})");
        // The activity ID and the store address come from the portal and store of this fixture, so
        // they are filled in after the fixed text is parsed.
        launch["object"]["id"] = portal.ActivityIri("a1");
        launch["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/lrs-url"] =
            lrs.StatementsUrl();
        Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>(
            Portal::Xapi::Statement::FromJson(launch), "1234", "com.zyvo.lobby", "session-1", "device-x"));
    }
    // These settings are static and would carry over into later tests. TearDown runs before the
    // fixture's members are destroyed, so the ping loop is cancelled while the portal still
    // exists.
    void TearDown() override {
        Portal::SessionManager::CancelPingLoop();
        Portal::SessionManager::SetIsPlayingViaPortal(false);
        Portal::SessionManager::SetActivityData(nullptr);
        AppManagement::Device::SetDeviceManager(nullptr);
    }
    // Like Run, but it also waits in real time, up to 5 ms a frame, because web requests do not
    // advance with simulated time. It gives up after 3000 frames: 60 simulated seconds and at most
    // about 15 seconds of waiting.
    bool Frames(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000; ++i) {
            world.Step(1, 0.02);
            if (condition()) return true;
            Portal::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Keeps the text after the last slash, so an ID ending in verbs/completed gives "completed".
    // Without a slash, rfind returns npos and npos + 1 wraps to 0, which keeps the whole ID.
    std::vector<std::string> Verbs() const {
        std::vector<std::string> verbs;
        for (const auto& statement : lrs.Statements()) {
            std::string id = statement["verb"]["id"];
            verbs.push_back(id.substr(id.rfind('/') + 1));
        }
        return verbs;
    }

    Zyvo::Testing::ReferencePortal portal;
    Zyvo::Testing::ReferenceLrs lrs;
};

TEST_F(FlowWithPortalTest, StepAndCompletionStatementsReachTheStore) {
    Portal::SessionManager* manager = nullptr;
    world.Build([&] { manager = &world.Create("Session").AddComponent<Portal::SessionManager>(); });
    bool ready = false;
    // The result arrives through a callback, so frames run until ready is set. The flow is built
    // after that, so that its statements have a session to go to.
    manager->InitializePortalSession([&](std::expected<void, Portal::ErrorMessage> result) {
        EXPECT_TRUE(result);
        ready = true;
    });
    ASSERT_TRUE(Frames([&] { return ready; }));
    // The table covers only "Grab the tool". Its translation is tied to the language by the name
    // "English", and "Take the tool" must win over the default "Grab it".
    auto table = InstructionJSON::FromJson(
        R"({"_Languages":[{"_Name":"English","_LanguageISOCode":"en-US"}],"_DataList":[{"_Key":"Grab the tool",)"
        R"("_DefaultText":"Grab it","_Translations":[{"_Language":"English","_Translation":"Take the tool"}]}]})");
    table->Initialize();
    DocentraConfiguration::_InstructionJSON = table;
    DocentraConfiguration::_Language = table->_Languages[0];
    Build();
    flow->StartGameplayFlow();
    ASSERT_TRUE(Frames([&] { return tool->Active(); }));
    tool->GetComponent<FakeGrabbable>()->Grab();
    ASSERT_TRUE(Frames([&] { return valve->Active(); }));
    valve->GetComponent<FakeSnapzone>()->Snap();
    ASSERT_TRUE(Frames([&] { return gauge->Active(); }));
    gauge->SetValue("LOOKED_AT");
    // Statements arrive asynchronously, so the store is polled. One "experienced" is due for each
    // of the three messages and one "completed" for the training.
    ASSERT_TRUE(Frames([&] {
        auto verbs = Verbs();
        return std::count(verbs.begin(), verbs.end(), "completed") == 1 &&
               std::count(verbs.begin(), verbs.end(), "experienced") == 3;
    }));
    std::vector<std::string> names;
    for (const auto& statement : lrs.Statements()) {
        if (statement["verb"]["id"].get<std::string>().ends_with("experienced"))
            names.push_back(statement["object"]["definition"]["name"]["en-US"]);
    }
    // The opening and closing messages have no entry in the table, so their statements carry the
    // lookup error as their name. The stored order must follow the order of the messages.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Error: Instruction with key: We have started the training! does not exist",
                  "Take the tool", "Error: Instruction with key: Finished the training! does not exist"}));
}

}  // namespace
}  // namespace Zyvo::Training
