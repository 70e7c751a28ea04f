/*
 * Tests the conversation of JobRequestManager with the back end, from the job start to the end of
 * the flow, against a reference work server and, in the second fixture, an MQTT broker as well. A
 * started job asks for its current step; the reply brings a step, a wait before the next request,
 * or the end of the flow. Reporting a step as completed, or a notice from the broker, leads to the
 * next request. Handlers and hooks collect what the manager reports, and the tests compare that
 * with the server's request list and the console. Answers arrive over several frames, so tests run
 * frames until an outcome shows.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/StepExecutorHooks.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "app/work/tests/WorkTestSupport.hpp"
#include "engine/ui/Text.hpp"
#include "isa95/b2mml/WorkInstructionDocuments.hpp"
#include "portal/SessionManager.hpp"
#include "testing/backends/MqttBroker.hpp"
#include "testing/backends/ReferenceWorkServer.hpp"

using namespace Zyvo;
using namespace Zyvo::Work;
using Engine::LogType;
using Zyvo::Testing::Fault;
using Zyvo::Testing::ReferenceWorkServer;
using Json = nlohmann::ordered_json;

namespace {

// Leaves the set-up of the shell's controller empty; the fixture supplies the loading text, which
// is where a failed job start shows its message.
class TestUIController : public Shell::BaseUIController {
    ZYVO_COMPONENT(TestUIController, Shell::BaseUIController)
public:
    TestUIController() = default;
    void Initialize() override {}
};

// These are path ends, not whole paths: Count and Bodies compare with ends_with, because the
// server puts its own prefix, such as "/quaylink-edm/bridge/rest/v1", in front.
const std::string RunPath = "/joborder/JOB_1/run";
const std::string CurrentStep = "/joborder/JOB_1/currentstep";
const std::string WorkAlert = "/workalert";
// The last level is the work directive of the job, so this has to change together with the "WD_7"
// given to AddJob.
const std::string Topic = "workalert/step_completed/WD_7";

class JobConversationTest : public TestSupport::WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        server.AddJob("JOB_1", "WD_7",
                      {ReferenceWorkServer::Step("S1"), ReferenceWorkServer::Step("S2", "assemble")});
        Json statement = TestSupport::LaunchStatementJson();
        // The job order is expected as the second of the launch statement's other activities. If
        // LaunchStatementJson changes their order, this index has to follow.
        Json& job = statement["context"]["contextActivities"]["other"][1];
        // The activity's id and the alerts address are pointed at the test server, so that the
        // manager's requests arrive there.
        job["id"] = server.JobOrderUrl("JOB_1");
        job["definition"]["extensions"]["https://vocab.zyvo.example/isa95/workalerts-url"] =
            server.WorkAlertsUrl();
        // The activity data has to be in place before InitializeCurrentSession below, which reads
        // the session information from it.
        Portal::SessionManager::SetActivityData(std::make_shared<Portal::FullActivityData>(
            Portal::Xapi::Statement::FromJson(statement), std::nullopt, std::nullopt, "session-1",
            std::nullopt));
        world->Build([&] {
            Engine::SceneObject& object = world->Create("Session");
            session = &object.AddComponent<TrekorerSessionManager>();
            jobs = &object.AddComponent<JobRequestManager>();
            auto& ui = world->Create("UI").AddComponent<TestUIController>();
            ui._loadingText = &world->Create("Loading").AddComponent<Engine::Text>();
            loadingText = ui._loadingText.Get();
        });
        ASSERT_TRUE(session->InitializeCurrentSession());
        jobs->OnStepRecieved.Add([this](const JobRequestManager::WorkDirectiveType& step) {
            // A step whose identifier has no value is recorded as an empty string, so it still
            // counts in the list.
            steps.push_back(step.ID->Value.value_or(""));
        });
        jobs->OnFlowFinished.Add([this] { ++finished; });
        StepExecutorHooks::FinishJob = [this] { ++finishJobs; };
        StepExecutorHooks::SetInstructionOnBoard = [this](const std::string& message, NotifyLevel level) {
            boards.emplace_back(message, level);
        };
    }

    void TearDown() override {
        // The hooks are static and hold a pointer to this fixture. Left filled, they would be
        // called by a later test after the fixture is gone.
        StepExecutorHooks::FinishJob = nullptr;
        StepExecutorHooks::SetInstructionOnBoard = nullptr;
        WorkTest::TearDown();
    }

    // Counts requests as the server received them, so a call that the client repeats after an
    // error counts once per attempt.
    std::size_t Count(const std::string& method, const std::string& pathEnd) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path.ends_with(pathEnd)) ++n;
        return n;
    }
    std::vector<std::string> Bodies(const std::string& method, const std::string& pathEnd) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path.ends_with(pathEnd)) bodies.push_back(request.body);
        return bodies;
    }

    // Starts the job and waits for its outcome.
    bool Start() {
        // The optional keeps "no answer yet" apart from "answered false". Running out of time
        // fails the expectation and then also returns false.
        std::optional<bool> outcome;
        jobs->StartJob([&](bool ok) { outcome = ok; });
        EXPECT_TRUE(RunFramesUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }
    // The count is the total since the list was last cleared, not the number of new steps, so it
    // is met at once if that many have already arrived.
    bool WaitForSteps(std::size_t count) {
        return RunFramesUntil([&] { return steps.size() >= count; });
    }
    // Frames of 0.1 s of frame time.
    void FrameSeconds(double seconds) { world->StepSeconds(seconds, 0.1); }

    ReferenceWorkServer server;
    TrekorerSessionManager* session = nullptr;
    JobRequestManager* jobs = nullptr;
    Engine::Text* loadingText = nullptr;
    std::vector<std::string> steps;
    int finished = 0;
    int finishJobs = 0;
    std::vector<std::pair<std::string, NotifyLevel>> boards;
};

}  // namespace

TEST_F(JobConversationTest, RunsAJobOrderFromStartToFinish) {
    // One "not ready" answer precedes the step, which is why S1 takes two GET requests below.
    server.SetNotReadyPolls(1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Logged(LogType::Log, "Job Start REST call succes: "), 1u);
    ASSERT_EQ(Bodies("PUT", RunPath).size(), 1u);
    // Parsing both sides makes white space irrelevant, but ordered_json still compares the order
    // of the keys, so the body has to list them as written here.
    EXPECT_EQ(Json::parse(Bodies("PUT", RunPath)[0]), Json::parse(R"({"id": {"value": "JOB_1"},
        "parameter": [{"id": {"value": "FIREBASE_APP_ID"}, "value": [{"valueString": {"value": "DUMY_VALUE"}}]}]})"));
    EXPECT_EQ(jobs->CurrentJobOrder()->WorkDirectiveID(), "WD_7");
    // No broker is set: the conversation goes on over REST alone.
    EXPECT_EQ(jobs->Mqtt(), nullptr);
    EXPECT_EQ(Logged(LogType::Error, "no MQTT broker host is set"), 1u);

    // The step is not ready: asked again after one second of frame time, not before.
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("2. poll for next step") == 1; }));
    EXPECT_EQ(Count("GET", CurrentStep), 1u);
    // 0.85 s stays short of the one-second wait and leaves room for the frame time spent while the
    // log line was awaited. The further 0.2 s makes 1.05 s and passes it.
    FrameSeconds(0.85);
    EXPECT_TRUE(jobs->IsPollPending());
    EXPECT_EQ(Count("GET", CurrentStep), 1u);
    FrameSeconds(0.2);
    EXPECT_FALSE(jobs->IsPollPending());
    ASSERT_TRUE(WaitForSteps(1));
    EXPECT_EQ(steps, std::vector<std::string>{"S1"});
    EXPECT_EQ(Logged("1. Recieved workdirective step with id S1"), 1u);
    EXPECT_EQ(Count("GET", CurrentStep), 2u);

    // The alert names the job's work directive and the step, in this order and nothing else.
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("Complete Step REST call succes: ") == 1; }));
    ASSERT_EQ(Bodies("POST", WorkAlert).size(), 1u);
    EXPECT_EQ(Json::parse(Bodies("POST", WorkAlert)[0]),
              Json::parse(R"({"category": {"value": "Step Completed"},
        "property": [{"id": {"value": "workDirective"}, "value": [{"valueString": {"value": "WD_7"}}]},
                     {"id": {"value": "activeStep"}, "value": [{"valueString": {"value": "S1"}}]}]})"));
    // An empty reply to the alert counts as success: the next step is fetched (after its poll).
    ASSERT_TRUE(WaitForSteps(2));
    EXPECT_EQ(steps.back(), "S2");

    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(RunFramesUntil([&] { return finished == 1; }));
    EXPECT_EQ(Logged("3. flow is done"), 1u);
    EXPECT_EQ(Logged(LogType::Error, "SUCCES"), 1u);
    // Index 2 means that the server has moved past both steps, and the two recorded steps show
    // that none was received twice.
    EXPECT_EQ(server.StepIndex("JOB_1"), 2u);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(JobConversationTest, ThePollFlagIsReadIgnoringCaseAndSurroundingSpace) {
    server.SetNotReadyPolls(2);
    // The first text is the flag for asking again and the second the one that ends the flow. Their
    // odd case and spaces are the point of the test.
    server.SetPollFlagTexts("TRUE", " false ");
    ASSERT_TRUE(Start());
    // Each frame counts as 0.1 s, so the two one-second waits pass in a few dozen frames, well
    // inside the real-time limit.
    ASSERT_TRUE(RunFramesUntil([&] { return steps.size() == 1; }, std::chrono::seconds(20), 0.1));
    EXPECT_EQ(Logged("2. poll for next step"), 2u);
    // Adding the same identifier again replaces the job with one that has no steps and has not
    // been started.
    server.AddJob("JOB_1", "WD_7", {});
    // Before its start the job order refuses: reported, and the flow is not over. Its answer is awaited, or a
    // late retry would be a second request in flight alongside the start's.
    jobs->GetCurrentStep();
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged(LogType::Error, "Failed to send GetCurrentStep REST Call: status 409") == 1; }));
    EXPECT_EQ(finished, 0);
    // A job without steps is finished at once: no step, and the flag " false " ends the flow.
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunFramesUntil([&] { return finished == 1; }));
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(JobConversationTest, AFailedJobStartIsReportedAndGoesNoFurther) {
    struct Case {
        const char* what;
        std::function<void(ReferenceWorkServer&)> inject;
        const char* logged;
        // True where a reply came but could not be used: the message then goes to the instruction
        // board. False where the call itself failed, an error text in the body included: it then
        // goes to the loading text.
        bool onBoard;
    };
    const Case cases[] = {
        {"error body", [](ReferenceWorkServer& s) { s.InjectBody("/", "Error: the job order is locked"); },
         "Failed to send JobStart REST Call: Error: the job order is locked", false},
        {"server error", [](ReferenceWorkServer& s) { s.InjectFault(Fault::WithStatus(503)); },
         "Failed to send JobStart REST Call: status 503", false},
        {"no response", [](ReferenceWorkServer& s) { s.InjectFault(Fault::ClosedConnection()); },
         "Failed to send JobStart REST Call: no response", false},
        {"unreadable reply", [](ReferenceWorkServer& s) { s.InjectFault(Fault::Malformed()); },
         "Failed to read the JobStart reply: the reply is no JSON", true},
        {"no self link",
         [](ReferenceWorkServer& s) {
             // Everything but the "self" link is usable here, so its absence alone has to stop the
             // start.
             s.InjectBody(
                 "/", R"({"_links": {"workmaster": {"href": "x"}}, "workDirectiveID": {"value": "WD_7"}})");
         },
         "Failed to read the JobStart reply: the reply has no \"self\" link", true},
    };
    for (const Case& c : cases) {
        // The checks below expect exactly one log entry and no GET request, so faults, requests
        // and messages of the case before must not carry over. The loading text is emptied for the
        // same reason, since the old message would satisfy the check.
        server.ClearFaults();
        server.ClearBodies();
        server.ClearRequests();
        world->Console().Clear();
        boards.clear();
        loadingText->SetText("");
        c.inject(server);
        EXPECT_FALSE(Start()) << c.what;
        EXPECT_EQ(Logged(LogType::Error, c.logged), 1u) << c.what;
        if (c.onBoard) {
            EXPECT_EQ(boards, (std::vector<std::pair<std::string, NotifyLevel>>{
                                  {"Failed to start Job.", NotifyLevel::critical}}))
                << c.what;
        } else {
            EXPECT_EQ(loadingText->GetText(), "Failed to start Job.") << c.what;
        }
        // Ten more frames give a step request that should not be sent the time to show up.
        world->Step(10);
        EXPECT_EQ(Count("GET", CurrentStep), 0u) << c.what;
        EXPECT_FALSE(jobs->CurrentJobOrder()) << c.what;
    }
    EXPECT_EQ(jobs->Mqtt(), nullptr);
}

TEST_F(JobConversationTest, AFailedStepRequestWaitsForTheNextTrigger) {
    // The last argument limits the injected body to one reply; requests after it get the server's
    // own answer again.
    server.InjectBody("/quaylink-edm/bridge/rest/v1" + CurrentStep, "Error: busy", 1);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged(LogType::Error, "Failed to send GetCurrentStep REST Call: Error: busy") == 1; }));
    // Three seconds is well past the one-second poll wait, so an unchanged count shows that a
    // failed request sets no poll going.
    FrameSeconds(3);
    EXPECT_EQ(Count("GET", CurrentStep), 1u);
    EXPECT_FALSE(jobs->IsPollPending());

    struct Case {
        const char* what;
        std::function<void()> inject;
        const char* logged;
    };
    const std::string path = "/quaylink-edm/bridge/rest/v1" + CurrentStep;
    const Case cases[] = {
        {"server error",
         [&] {
             server.InjectFault({Fault::Kind::Status, 500, {}, path, 3});
         },
         "status 500"},
        {"not a directive", [&] { server.InjectBody(path, R"({"parameter": "yes"})", 1); },
         "the reply is not a work directive"},
        {"no flag", [&] { server.InjectBody(path, R"({"description": [{"value": "x"}]})", 1); },
         "neither a step identifier nor a poll flag"},
        {"flag no boolean",
         [&] {
             server.InjectBody(path, R"({"parameter": [{"value": [{"valueString": {"value": "maybe"}}]}]})",
                               1);
         },
         "is neither true nor false"},
    };
    // The console is not cleared between these cases, so each expected text has to be one that no
    // other case writes.
    for (const Case& c : cases) {
        c.inject();
        std::size_t before = Count("GET", CurrentStep);
        jobs->GetCurrentStep();
        ASSERT_TRUE(RunFramesUntil([&] { return Logged(LogType::Error, c.logged) == 1; })) << c.what;
        FrameSeconds(2);
        // At least one more, not exactly one: after a server error the same call may be tried
        // again.
        EXPECT_GE(Count("GET", CurrentStep), before + 1) << c.what;
        EXPECT_FALSE(jobs->IsPollPending()) << c.what;
        EXPECT_TRUE(steps.empty()) << c.what;
    }
    // None of the failures leaves the manager stuck, and the next trigger fetches the step as
    // usual.
    jobs->GetCurrentStep();
    ASSERT_TRUE(WaitForSteps(1));
}

TEST_F(JobConversationTest, AFailedAlertDoesNotFetchTheNextStep) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForSteps(1));
    const std::string path = "/quaylink-edm/bridge/rest/v1" + WorkAlert;
    server.InjectBody(path, "Error: refused", 1);
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(RunFramesUntil([&] {
        return Logged(LogType::Error, "Failed to send Complete Step REST Call: Error: refused") == 1;
    }));
    // The fault lasts for three requests, as many as the client makes for this one call.
    server.InjectFault({Fault::Kind::Status, 500, {}, path, 3});
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged(LogType::Error, "Failed to send Complete Step REST Call: status 500") == 1; }));
    FrameSeconds(2);
    // The single GET is the one that fetched S1. Neither failed alert led to another.
    EXPECT_EQ(Count("GET", CurrentStep), 1u);
    // A second report of the same step sends the same body again.
    auto bodies = Bodies("POST", WorkAlert);
    // The refusal in the body was sent once and the call that met status 500 three times: 1 + 3 =
    // 4.
    ASSERT_EQ(bodies.size(), 4u);
    for (const std::string& body : bodies) EXPECT_EQ(body, bodies[0]);
    EXPECT_EQ(server.StepIndex("JOB_1"), 0u);
}

// A reply the back end sent before the alert moved it on can come after the alert's answer (or a notice): the
// completed step is not received a second time, and the next one is asked for.
TEST_F(JobConversationTest, AReplyNamingTheCompletedStepIsNotReceivedAgain) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForSteps(1));
    // Stands for the late reply: the server moves on to S2 with the alert, but the first request
    // after it is still answered with S1.
    server.InjectBody("/quaylink-edm/bridge/rest/v1" + CurrentStep, ReferenceWorkServer::Step("S1").dump(),
                      1);
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged("Ignored a reply naming step \"S1\", which is completed") == 1; }));
    // Ignoring the reply also sets a poll going, and that poll is what brings S2. Without it the
    // job would stand still here.
    EXPECT_TRUE(jobs->IsPollPending());
    ASSERT_TRUE(WaitForSteps(2));
    EXPECT_EQ(steps, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(Logged("1. Recieved workdirective step with id S1"), 1u);
}

TEST_F(JobConversationTest, TriggersDuringAWaitKeepOnePollGoing) {
    // Far more than the test uses up, so the step does not become ready while it runs.
    server.SetNotReadyPolls(1000);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("2. poll for next step") == 1; }));
    // Three triggers while the step is not ready (step-completed notices, the room's request, an alert).
    for (int i = 0; i < 3; ++i) jobs->GetCurrentStep();
    // Replies are awaited in frames that let no time pass, so that no poll falls due while they come in.
    const double noTime = 1e-6;
    // One request from the start and three from the triggers make four "not ready" replies.
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("2. poll for next step") == 4; }, std::chrono::seconds(20),
                               noTime));
    std::size_t afterTriggers = Count("GET", CurrentStep);
    EXPECT_EQ(afterTriggers, 4u);
    EXPECT_TRUE(jobs->IsPollPending());
    // One poll a second, not one per trigger.
    for (std::size_t second = 1; second <= 3; ++second) {
        // 1.05 s passes one poll wait but not two, so the count grows by exactly one per round: 5,
        // 6, 7. With a poll for each trigger it would grow by several.
        FrameSeconds(1.05);
        ASSERT_TRUE(RunFramesUntil([&] { return Logged("2. poll for next step") == 4 + second; },
                                   std::chrono::seconds(20), noTime))
            << second;
        EXPECT_EQ(Count("GET", CurrentStep), afterTriggers + second) << second;
        // Polling goes on.
        EXPECT_TRUE(jobs->IsPollPending()) << second;
    }
}

TEST_F(JobConversationTest, WithoutAJobOrderNothingIsSent) {
    Portal::SessionManager::SetActivityData(nullptr);
    // The session is initialised again so that the job order read in SetUp gives way to none.
    // Missing activity data is not an error here, as the call still succeeds.
    ASSERT_TRUE(session->InitializeCurrentSession());
    EXPECT_FALSE(Start());
    EXPECT_EQ(Logged(LogType::Error, "Failed to send JobStart REST Call: the session has no job order"), 1u);
    jobs->SendStepCompleteRESTCall();
    jobs->GetCurrentStep();
    world->Step(5);
    // The start, the alert and the step request all have to stop before the network.
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Logged(LogType::Error, "Failed to send Complete Step REST Call: no step of a started job"), 1u);
}

// ---- step-completed notices over MQTT, against a real broker

namespace {

// Adds a broker to the job conversation. The connection settings are filled in before a test calls
// Start, because the client is created with the job start, and a manager without a broker host
// creates none.
class StepCompletedNotices : public JobConversationTest {
protected:
    void SetUp() override {
        // Skipping returns from SetUp at once, before the base part has run. TearDown checks the
        // same condition so that it does not undo what was never set up.
        if (!Zyvo::Testing::MqttBroker::Available())
            GTEST_SKIP() << "No MQTT broker: " << Zyvo::Testing::MqttBroker::Missing();
        JobConversationTest::SetUp();
        broker = std::make_unique<Zyvo::Testing::MqttBroker>();
        jobs->_mqttBrokerHost = "127.0.0.1";
        jobs->_mqttBrokerPort = broker->Port();
        jobs->_mqttCaFile = Zyvo::Testing::MqttBroker::CaFile();
    }
    void TearDown() override {
        // The client goes before the broker, so its end is a normal disconnection.
        world.reset();
        broker.reset();
        if (!Zyvo::Testing::MqttBroker::Available()) return;
        JobConversationTest::TearDown();
    }
    // Expects exactly one subscription since the console was last cleared. After a reconnection
    // there are two, so a test of that has to count by itself.
    bool Subscribed() {
        return RunFramesUntil([&] { return Logged("SUBSCRIBERD TO TOPIC " + Topic) == 1; });
    }

    std::unique_ptr<Zyvo::Testing::MqttBroker> broker;
};

}  // namespace

namespace {
// The notice comes from the library's own template and writer, so its category and property names
// are those the manager looks for.
std::string Notice(const std::string& workDirective, const std::string& step) {
    auto alert = Isa95::B2MML::v0600::StepCompletedTemplate();
    return Isa95::B2MML::v0600::WriteStepCompleted(alert, workDirective, step);
}
}  // namespace

TEST_F(StepCompletedNotices, OnlyANoticeOfTheRunningStepFinishesItAndFetchesTheCurrentOne) {
    // The broker keeps a retained notice and hands it over at the subscription: old news, ignored.
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S1"), true));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("Ignored a retained notice") == 1; }));
    EXPECT_EQ(Logged("CONNECTED WITH MQTT BROKER"), 1u);
    EXPECT_EQ(jobs->MqttTopic(), Topic);
    ASSERT_TRUE(WaitForSteps(1));

    // Ignored, apart from their log lines: another category (a lower-case c), no JSON, no step named, another
    // job's directive, another step.
    ASSERT_TRUE(broker->Publish(Topic, R"({"category": {"value": "Step completed"}})"));
    ASSERT_TRUE(broker->Publish(Topic, "step done"));
    ASSERT_TRUE(broker->Publish(Topic, R"({"category": {"value": "Step Completed"}, "property": []})"));
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_8", "S1")));
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S0")));
    // Two notices of the running step each finish it and ask for the current step; the back end has not moved
    // on, and the completed step it still names is not received again.
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S1")));
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S1")));
    // Two notices finish the job twice. The ignored replies are counted with "at least", because
    // ignoring one sets a poll going, which can bring the same reply again.
    ASSERT_TRUE(RunFramesUntil([&] {
        return finishJobs == 2 && Logged("Ignored a reply naming step \"S1\", which is completed") >= 2;
    }));
    EXPECT_EQ(steps, (std::vector<std::string>{"S1"}));
    // One retained, five ignored and two acting messages make eight. Ignored ones are logged too.
    EXPECT_EQ(Logged("RECEIVED MQTT MESSAGE"), 8u);
    EXPECT_EQ(Logged("+ Topic = " + Topic), 8u);
    EXPECT_EQ(Logged("+ Payload = step done"), 1u);
    EXPECT_EQ(Logged("+ QoS = AtMostOnce"), 8u);
    EXPECT_EQ(Logged("+ Retain = True"), 1u);
    // These are the notice of another category, the text that is no JSON and the one without
    // properties. The two that name a wrong directive or step have their own messages, checked
    // next.
    EXPECT_EQ(Logged("Ignored a notice: "), 3u);
    EXPECT_EQ(Logged("Ignored a notice for step \"S0\" of \"WD_7\": the running step is \"S1\""), 1u);
    EXPECT_EQ(Logged("Ignored a notice for step \"S1\" of \"WD_8\""), 1u);

    // After the back end moved on, a late notice of the step before changes nothing.
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(WaitForSteps(2));
    EXPECT_EQ(steps.back(), "S2");
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S1")));
    ASSERT_TRUE(RunFramesUntil([&] {
        return Logged("Ignored a notice for step \"S1\" of \"WD_7\": the running step is \"S2\"") == 1;
    }));
    EXPECT_EQ(finishJobs, 2);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(StepCompletedNotices, ANoticePastTheSizeLimitIsRefusedBeforeItIsRead) {
    jobs->_mqttMaxPayloadBytes = 4096;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(WaitForSteps(1));
    std::string padded = Notice("WD_7", "S1");
    // The spaces go in before the closing brace, so the notice stays valid JSON and its size
    // alone, over 8000 bytes against a limit of 4096, is the reason to refuse it.
    padded.insert(padded.size() - 1, std::string(8000, ' '));
    ASSERT_TRUE(broker->Publish(Topic, padded));
    ASSERT_TRUE(RunFramesUntil([&] {
        return Logged(LogType::Error, "Refused a notice of " + std::to_string(padded.size()) + " bytes") == 1;
    }));
    EXPECT_EQ(Logged("+ Payload = "), 1u);
    EXPECT_EQ(Logged("(" + std::to_string(padded.size()) + " bytes)"), 2u) << "logged as an excerpt";
    EXPECT_EQ(finishJobs, 0);
    // One within the limit still acts.
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S1")));
    ASSERT_TRUE(RunFramesUntil([&] { return finishJobs == 1; }));
}

TEST_F(StepCompletedNotices, ABrokerThatCannotBeTrustedOrReachedLeavesTheRestWorking) {
    struct Case {
        const char* what;
        std::function<void(JobRequestManager&)> set;
    };
    // The broker itself works in all three cases; only the client's authority file or port is
    // changed. With an empty file name the system's authorities are used, and they do not vouch
    // for the test broker's certificate.
    const Case cases[] = {
        {"certificate of another authority",
         [](JobRequestManager& m) { m._mqttCaFile = Zyvo::Testing::MqttBroker::OtherCaFile(); }},
        {"the system's authorities", [](JobRequestManager& m) { m._mqttCaFile.clear(); }},
        {"nobody listens", [](JobRequestManager& m) { m._mqttBrokerPort = 1; }},
    };
    for (const Case& c : cases) {
        world->Console().Clear();
        c.set(*jobs);
        // The job start succeeds whatever becomes of the broker connection, which reports its
        // failure on its own.
        ASSERT_TRUE(Start()) << c.what;
        // The reason is the line after, written by the client's thread.
        ASSERT_TRUE(RunFramesUntil([&] {
            return Logged(LogType::Error, "DISCONNECTED") == 1 && Logged("Reason: ") == 1;
        })) << c.what;
        EXPECT_EQ(Logged("CONNECTED WITH MQTT BROKER"), 0u) << c.what;
        // Each job start on this manager keeps the first client; start a new manager for the next case.
        world->Build([&] {
            Engine::Object::DestroyImmediate(jobs);
            jobs = &world->Create("Jobs").AddComponent<JobRequestManager>();
        });
        jobs->_mqttBrokerHost = "127.0.0.1";
        jobs->_mqttBrokerPort = broker->Port();
        jobs->_mqttCaFile = Zyvo::Testing::MqttBroker::CaFile();
    }
    // REST goes on without the notices.
    steps.clear();
    // The handlers from SetUp were added to the first manager and went with it, so the current one
    // needs its own.
    jobs->OnStepRecieved.Add([this](const JobRequestManager::WorkDirectiveType& step) {
        steps.push_back(step.ID->Value.value_or(""));
    });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForSteps(1));
}

TEST_F(StepCompletedNotices, ABrokerThatRestartsIsReconnectedAndTheMissedStepFetched) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Subscribed());
    ASSERT_TRUE(WaitForSteps(1));
    // The new broker has to listen on the same port, since the client reconnects to the address it
    // was given.
    const int port = broker->Port();
    broker.reset();
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged(LogType::Error, "DISCONNECTED") == 1 && Logged("Reason: ") == 1; }));
    EXPECT_EQ(Logged("Reason: ConnectionLost"), 1u);
    ASSERT_TRUE(RunFramesUntil([&] { return Logged(LogType::Warning, "MQTT connection lost") >= 1; }));
    // While it is down, the step moves on elsewhere; the notice of it is lost with the broker.
    jobs->SendStepCompleteRESTCall();
    ASSERT_TRUE(WaitForSteps(2));
    server.SetNotReadyPolls(0);
    broker = std::make_unique<Zyvo::Testing::MqttBroker>(Zyvo::Testing::MqttBroker::Options{.port = port});
    // The second subscription shows that the client subscribes again after reconnecting. The
    // longer limit leaves room for the waits between its attempts.
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("SUBSCRIBERD TO TOPIC " + Topic) == 2; },
                               std::chrono::seconds(90)));
    EXPECT_EQ(Logged("MQTT connection back"), 1u);
    // The catch-up request receives S2 a second time, so the list is S1, S2, S2. Only a completed
    // step is ignored when it is named again, and S2 is still running.
    ASSERT_TRUE(WaitForSteps(3)) << "the current step is fetched once to catch up";
    EXPECT_EQ(steps.back(), "S2");
    // And notices act again.
    ASSERT_TRUE(broker->Publish(Topic, Notice("WD_7", "S2")));
    ASSERT_TRUE(RunFramesUntil([&] { return finishJobs == 1; }));
}

TEST_F(StepCompletedNotices, ARevokedBrokerCertificateIsRefusedWhenARevocationListIsSet) {
    // The new broker is built before the old one is released, so it gets another port, and the
    // manager has to be told of it before the start.
    broker = std::make_unique<Zyvo::Testing::MqttBroker>(
        Zyvo::Testing::MqttBroker::Options{.revokedCertificate = true});
    jobs->_mqttBrokerPort = broker->Port();
    jobs->_mqttCrlFile = Zyvo::Testing::MqttBroker::CrlFile();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunFramesUntil(
        [&] { return Logged(LogType::Error, "DISCONNECTED") == 1 && Logged("Reason: ") == 1; }));
    EXPECT_EQ(Logged("Reason: TlsFailed"), 1u);
    EXPECT_EQ(Logged("CONNECTED WITH MQTT BROKER"), 0u);

    // The same list lets a broker whose certificate it does not name through.
    world->Build([&] {
        // A manager keeps the client of its first start, so the second broker needs a new manager
        // with all its settings filled in again.
        Engine::Object::DestroyImmediate(jobs);
        jobs = &world->Create("Jobs").AddComponent<JobRequestManager>();
    });
    broker = std::make_unique<Zyvo::Testing::MqttBroker>();
    jobs->_mqttBrokerHost = "127.0.0.1";
    jobs->_mqttBrokerPort = broker->Port();
    jobs->_mqttCaFile = Zyvo::Testing::MqttBroker::CaFile();
    jobs->_mqttCrlFile = Zyvo::Testing::MqttBroker::CrlFile();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Subscribed());
}

TEST_F(StepCompletedNotices, AreNotSubscribedForAWorkDirectiveThatCannotNameATopic) {
    // In MQTT "/" separates topic levels and "#" and "+" are wildcards, which a subscription would
    // take as a pattern over other jobs' topics. An empty identifier would leave the last level
    // blank.
    for (const char* id : {"WD/#", "WD+", ""}) {
        world->Console().Clear();
        server.AddJob("JOB_1", id, {ReferenceWorkServer::Step("S1")});
        world->Build([&] {
            Engine::Object::DestroyImmediate(jobs);
            jobs = &world->Create("Jobs").AddComponent<JobRequestManager>();
        });
        jobs->_mqttBrokerHost = "127.0.0.1";
        jobs->_mqttBrokerPort = broker->Port();
        // The start still succeeds: the job runs over REST and just the notices are left out.
        ASSERT_TRUE(Start()) << id;
        EXPECT_EQ(jobs->Mqtt(), nullptr) << id;
        EXPECT_EQ(Logged(LogType::Error, "cannot name a topic"), 1u) << id;
    }
}
