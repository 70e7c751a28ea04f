/*
 * Runs the portal session from launch token to return to the lobby against a reference portal and
 * a reference learning record store. Each test sets the portal's parameters, starts the
 * application with Launch, usually begins a session with Start, and then checks which xAPI
 * statements the store holds and what the console says. SessionManager keeps its activity,
 * parameters and playing flag in static state, so the fixture resets them between tests.
 * Statements pass through an outbox that sends while frames run, so the tests wait with
 * RunFramesUntil instead of checking at once. Faults injected into either server exercise retries,
 * refusals and statements kept for a later start.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "PortalTestSupport.hpp"
#include "portal/ApplicationActiveChecker.hpp"
#include "portal/Device.hpp"
#include "portal/JWT_Helper.hpp"
#include "portal/SessionManager.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "portal/ZyvoAppLauncher.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "testing/backends/XapiValidator.hpp"

namespace Zyvo::Portal {

// Launch modes known only to these tests; they show that GetLaunchParameter can read an enum
// supplied by the application.
enum class TestLaunchMode { Browse, Train, Certify };

// Tells the parameter reader how to parse TestLaunchMode. It stands outside the unnamed namespace
// because a specialization has to be declared in a namespace that encloses its template, and it
// must come before the first GetLaunchParameter<TestLaunchMode>.
template <>
struct ParameterEnum<TestLaunchMode> {
    // This name, not the C++ type's, appears in the error text, as in "to type 'LaunchMode'".
    static constexpr std::string_view Name = "LaunchMode";
    // The array size must match the number of entries: a larger size would compile and add members
    // with an empty name and the value Browse.
    static constexpr std::array<std::pair<std::string_view, TestLaunchMode>, 3> Members{
        {{"Browse", TestLaunchMode::Browse},
         {"Train", TestLaunchMode::Train},
         {"Certify", TestLaunchMode::Certify}}};
};

namespace {

using Platform::Android::AndroidSystem;
using Xapi::Json;
using Zyvo::Testing::Fault;
using Zyvo::Testing::ReferenceLrs;
using Zyvo::Testing::ReferencePortal;

// The two servers are members, so they exist before SetUp and outlive TearDown; a manager that
// ends its session during TearDown can still reach them.
class Session : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        ::setenv("ZYVO_JWT_SECRET", "session-secret", 1);
        // Device settings are static too; this manager points the application at the test's own
        // portal.
        AppManagement::Device::SetDeviceManager(std::make_unique<Testing::TestDevice>(portal.RootUrl()));
        // Activity, playing flag and active state outlive a manager, so what an earlier test left
        // must not reach this one.
        SessionManager::SetActivityData(nullptr);
        SessionManager::SetIsPlayingViaPortal(false);
        ApplicationActiveChecker::SetApplicationActive(true);
        // ReturnToLobbyOrQuit looks for the lobby's executable in this folder. It starts out
        // empty, so starting a lobby fails unless a test puts a file there.
        ZyvoAppLauncher::SetApplicationsFolder(folder / "Apps");
        std::filesystem::create_directories(folder / "Apps");
    }
    void TearDown() override {
        // This has to come first: ending the session still needs the device manager and the JWT
        // secret, which are taken away below.
        Restart({});  // destroys the manager, which ends its session
        SessionManager::CancelPingLoop();
        AppManagement::Device::SetDeviceManager(nullptr);
        ::unsetenv("ZYVO_JWT_SECRET");
        ::unsetenv("ZYVO_STUB_OUTPUT");
        PortalTest::TearDown();
    }

    // The launch record a lobby would pass on. Passing nullopt gives a record without a session
    // id, which Start must refuse.
    FullActivityData Record(std::optional<std::string> sessionID = "session-1") const {
        return FullActivityData(Testing::LaunchStatement(portal.ActivityIri("a1"), lrs.StatementsUrl()),
                                "1234", "com.zyvo.lobby", std::move(sessionID), "device-x");
    }
    // Starts the application as the lobby would, with the record's token on the command line; with a
    // configuration folder of its own (else each start has a new one).
    SessionManager& Launch(const std::optional<FullActivityData>& record,
                           std::filesystem::path configuration = {}) {
        Engine::RuntimeOptions options;
        options.commandLine = {"app"};
        // Without a record the command line holds just the program name, as when the application
        // is started by itself. Otherwise the signed token follows the ZyvoArgs prefix, escaped so
        // that it survives as one argument.
        if (record)
            options.commandLine.push_back("ZyvoArgs" +
                                          EscapeDataString(*JWT_Helper::EncodeToken(record->ToJObject())));
        options.settingsFolder = configuration.string();
        // The restart destroys the previous manager, so a reference returned by an earlier Launch
        // must not be used after this call.
        Restart(std::move(options));
        SessionManager* created = nullptr;
        World().Build([&] { created = &World().Create("SessionManager").AddComponent<SessionManager>(); });
        return *created;
    }
    // Starts a session and runs frames until the callback has come. The result is the error, or
    // nothing on success, so EXPECT_FALSE(Start(manager)) means that the session did start.
    std::optional<ErrorMessage> Start(SessionManager& manager) {
        bool called = false;
        std::optional<ErrorMessage> error;
        manager.InitializePortalSession([&](std::expected<void, ErrorMessage> e) {
            called = true;
            if (!e) error = std::move(e.error());
        });
        EXPECT_TRUE(RunFramesUntil([&] { return called; }));
        return error;
    }
    std::vector<std::string> Verbs() const {
        std::vector<std::string> verbs;
        for (const auto& statement : lrs.Statements()) {
            std::string id = statement["verb"]["id"];
            // Keeps what follows the last slash, so an id ending in "/initialized" gives
            // "initialized". Without a slash, npos + 1 wraps to 0 and the whole id is kept.
            verbs.push_back(id.substr(id.rfind('/') + 1));
        }
        return verbs;
    }
    // The ids of the statements stored, in arrival order, and of those queued, in the order queued.
    std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        for (const auto& statement : lrs.Statements()) ids.push_back(statement["id"]);
        return ids;
    }
    // Reads the ids back from the log lines written when a statement is queued. A UUID in text
    // form has 36 characters, so whatever follows it on the line is dropped.
    std::vector<std::string> QueuedIds() const {
        std::vector<std::string> ids;
        const std::string prefix = "Queued statement ";
        for (const Engine::LogEntry& entry : Console().Entries())
            if (entry.message.starts_with(prefix)) ids.push_back(entry.message.substr(prefix.size(), 36));
        return ids;
    }
    std::size_t Stored(std::string_view verb) const {
        auto verbs = Verbs();
        return static_cast<std::size_t>(std::count(verbs.begin(), verbs.end(), verb));
    }

    ReferencePortal portal;
    ReferenceLrs lrs;
};

TEST_F(Session, EndToEndFromTheLaunchTokenBackToTheLobby) {
    // A timeout of 1 second makes pings come quickly enough to be seen here, and with streaming
    // refused no RTC parameters are needed.
    portal.SetLaunchParameters("a1", "session-1",
                               {{"session_active_timeout", 1}, {"session_allowStreaming", false}});
    // The stub is copied under the lobby's application id, so launching the lobby runs it. It
    // writes what it received to the file named by ZYVO_STUB_OUTPUT.
    std::filesystem::copy_file(ZYVO_LAUNCH_STUB, folder / "Apps" / "com.zyvo.lobby");
    std::filesystem::path received = folder / "lobby.txt";
    ::setenv("ZYVO_STUB_OUTPUT", received.c_str(), 1);

    SessionManager& manager = Launch(Record());
    EXPECT_EQ(SessionManager::ActivityData()->SessionID, "session-1");
    EXPECT_EQ(SessionManager::ActivityData()->LobbyApplicationID, "com.zyvo.lobby");
    EXPECT_EQ(Logged("ActivityURL:" + portal.ActivityIri("a1")), 1u);
    EXPECT_EQ(Logged("RegistrationID:ec531277-b57b-4c15-8d91-d292c5b2b8f7"), 1u);
    // Launch only reads the record; the session begins with Start.
    EXPECT_FALSE(SessionManager::IsPlayingViaPortal());

    EXPECT_FALSE(Start(manager));
    EXPECT_TRUE(SessionManager::IsPlayingViaPortal());
    EXPECT_EQ(SessionManager::GetLaunchParameter<bool>(LaunchParameterKeys::AllowStreaming), false);
    // "initialized" through the outbox, and a ping at once and one a period later.
    ASSERT_TRUE(RunFramesUntil([&] { return Stored("initialized") == 1 && Stored("continued") >= 2; }));
    // The first ping is sent at the start as well, but it must not overtake "initialized".
    EXPECT_EQ(Verbs().front(), "initialized");
    // The record names "device-x", so this id does not come from the launch record.
    EXPECT_EQ(lrs.Statements().front()["context"]["extensions"][XapiStatementFactory::S_DeviceID_URI],
              "device-7");

    // The store fails for a while (errors, a proxy's redirect, a time-out) while the learner leaves and comes
    // back and the steps and the score are sent; nothing is lost, nothing is stored twice, "terminated" last.
    lrs.InjectFault(Fault::WithStatus(503, 4));
    // Together the faults spoil 4 + 2 + 1 = 7 requests, and the outbox has to repeat each of them.
    lrs.InjectFault(Fault::Redirected(302, portal.BaseUrl() + "/elsewhere", 2));
    lrs.InjectFault(Fault::Delayed(std::chrono::milliseconds(4500), 1));
    // False stands for the learner leaving and gives "suspended"; true gives "resumed".
    ApplicationActiveChecker::ActiveStateChangeEvent.Raise(false);
    ApplicationActiveChecker::ActiveStateChangeEvent.Raise(true);
    SessionManager::SendStepStartedStatement("Open the valve", "en-US",
                                             XapiStatementFactory::CreateScore(0.25f), "1");
    SessionManager::SendStepStartedStatement("Close the valve", "en-US",
                                             XapiStatementFactory::CreateScore(0.5f), "2");
    SessionManager::SendSessionPassedStatement(XapiStatementFactory::CreateScore(0.9f));
    // Queues "terminated" and starts the wait for the outbox. The session counts as over at once,
    // while the quit comes only after the queue is empty.
    SessionManager::ReturnToLobbyOrQuit();
    EXPECT_FALSE(SessionManager::IsPlayingViaPortal());
    ASSERT_TRUE(RunFramesUntil([&] { return QuitRequested(); }, std::chrono::seconds(60)));
    EXPECT_EQ(
        Console().Count(LogType::Log, "Quitting: every statement has reached the learning record store."),
        1u);

    std::vector<std::string> verbs = Verbs();
    std::vector<std::string> session;
    // The number of pings depends on how long the retries take, so they are left out before the
    // order is compared.
    for (const std::string& verb : verbs)
        if (verb != "continued") session.push_back(verb);
    EXPECT_EQ(session, (std::vector<std::string>{"initialized", "suspended", "resumed", "experienced",
                                                 "experienced", "passed", "terminated"}));
    // Checked on the unfiltered list, so no ping may arrive after "terminated" either.
    EXPECT_EQ(verbs.back(), "terminated");
    // The store holds what was queued, in the order queued, each once.
    EXPECT_EQ(StoredIds(), QueuedIds());
    // Each stored statement took at least one request and each of the 7 faults cost one more, so
    // the count has to exceed the statements by more than 6.
    EXPECT_GT(lrs.RequestCount(), verbs.size() + 6);
    std::vector<Json> all = lrs.Statements();
    auto problems = Zyvo::Testing::ValidateXapiStatements(all);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The lobby got the learner's login token back.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The lobby runs as a process of its own, which no frame of this engine drives, so its file is
    // polled for up to 20 seconds.
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(received);
    std::string token, payload;
    std::getline(in, token);
    // The second line holds the payload the lobby was given.
    std::getline(in, payload);
    EXPECT_EQ(payload, R"({"PlayerLoginToken":"1234"})");
}

TEST_F(Session, StartIsRefusedWithoutStatementOrSessionOrParameters) {
    // A token this application cannot verify is told apart from no token, and neither shows the token.
    std::string token = *JWT_Helper::EncodeToken(Record().ToJObject());
    ::setenv("ZYVO_JWT_SECRET", "another-secret", 1);
    // The token was signed with "session-secret" while the application now verifies with
    // "another-secret", so the signature check fails.
    RestartWithCommandLine({"app", "ZyvoArgs" + token});
    World().Build([&] { World().Create("SessionManager").AddComponent<SessionManager>(); });
    EXPECT_EQ(Console().Count(LogType::Error, "launch token rejected: Token has invalid signature"), 1u);
    EXPECT_EQ(Console().Count(LogType::Exception, "launch token rejected: Token has invalid signature"), 1u);
    EXPECT_EQ(Logged("without launch arguments"), 0u);
    // The part after the last dot is the token's signature; finding it in the log would mean that
    // the token had been written out.
    EXPECT_EQ(Logged(token.substr(token.rfind('.') + 1)), 0u);
    EXPECT_EQ(Logged("session-secret"), 0u);
    ::setenv("ZYVO_JWT_SECRET", "session-secret", 1);

    SessionManager& bare = Launch(std::nullopt);
    // Started without a lobby: told, and no error.
    EXPECT_EQ(Console().Count(LogType::Error,
                              "Error parsing activity data from startup arguments. Exception below: "),
              0u);
    EXPECT_EQ(Console().Count(LogType::Log, "The application was started without launch arguments."), 1u);
    EXPECT_EQ(Logged("launch token rejected"), 0u);
    EXPECT_FALSE(SessionManager::ActivityData()->ActivityStatement);
    EXPECT_EQ(Start(bare)->Message, "Cannot initialize session without activity statement.");

    SessionManager& noSession = Launch(Record(std::nullopt));
    EXPECT_EQ(Start(noSession)->Message, "Cannot initialize session without session id.");
    // Both starts were refused before the portal was asked for anything.
    EXPECT_EQ(portal.RequestCount(), 0u);

    struct Case {
        std::optional<Fault> fault;
        const char* message;
    };
    portal.SetLaunchParameters("a1", "session-1", {{"session_active_timeout", "30"}});
    for (Case c : {Case{Fault::Malformed(), "Could not parse launch parameters."},
                   Case{Fault::WithStatus(404), "Failed to retrieve launch parameters. Error in request."}}) {
        // Removes the fault of the previous case, so that each start meets just its own.
        portal.ClearFaults();
        portal.InjectFault(*c.fault);
        SessionManager& manager = Launch(Record());
        EXPECT_EQ(Start(manager)->Message, c.message);
        EXPECT_FALSE(SessionManager::IsPlayingViaPortal());
    }
    // Addresses that would carry learner data in the clear to another machine are refused.
    portal.ClearFaults();
    // The activity's address is used to ask for the launch parameters, so a plain http address on
    // another host is refused at that step.
    SessionManager& plain =
        Launch(FullActivityData(Testing::LaunchStatement("http://portal.example/a1", lrs.StatementsUrl()),
                                "1234", "com.zyvo.lobby", "session-1", "device-x"));
    EXPECT_EQ(Start(plain)->Message, "Could not request launch parameters. Invalid url.");
    SessionManager& plainStore = Launch(FullActivityData(
        Testing::LaunchStatement(portal.ActivityIri("a1"), "http://lrs.example/trekora/api/v1/statements"),
        "1234", "com.zyvo.lobby", "session-1", "device-x"));
    // Here the portal is reachable and the parameters arrive, but the store's address is refused
    // when the session is set up, hence the different message.
    EXPECT_EQ(Start(plainStore)->Message, "Failed to initialize portal session.");
    EXPECT_FALSE(SessionManager::IsPlayingViaPortal());
    // A few frames give the outbox the chance to send something, so that the empty store means
    // nothing was queued for it.
    Frames(3);
    EXPECT_TRUE(lrs.Statements().empty());
}

// Parameters arrive as JSON strings or numbers and are converted to the type asked for. A failed
// conversion and a missing key both give an empty optional, but they are logged differently: as an
// error and as an exception.
TEST_F(Session, TypedParametersLogWhatIsMissingOrUnreadable) {
    portal.SetLaunchParameters("a1", "session-1",
                               {{"session_allowStreaming", "TRUE"},
                                {"zyvo.launchMode", "train"},
                                {"activity_part", 2},
                                {"Language", "yes"},
                                {"session_active_timeout", 2.5}});
    SessionManager& manager = Launch(Record());
    ASSERT_FALSE(Start(manager));
    EXPECT_EQ(SessionManager::GetLaunchParameter<bool>(LaunchParameterKeys::AllowStreaming), true);
    // "train" matches the member "Train", so enum names are compared without regard to case.
    EXPECT_EQ(SessionManager::GetLaunchParameter<TestLaunchMode>(LaunchParameterKeys::LaunchMode),
              TestLaunchMode::Train);
    // The same JSON number can be read as text or as an integer, because the conversion happens at
    // each call.
    EXPECT_EQ(SessionManager::GetLaunchParameter<std::string>(LaunchParameterKeys::ActivityPart), "2");
    EXPECT_EQ(SessionManager::GetLaunchParameter<int>(LaunchParameterKeys::ActivityPart), 2);
    EXPECT_EQ(SessionManager::GetLaunchParameter<float>(LaunchParameterKeys::ActiveSessionTimeout), 2.5f);
    // "yes" is no boolean, and it is none of the launch modes asked for below.
    EXPECT_FALSE(SessionManager::GetLaunchParameter<bool>(LaunchParameterKeys::Language));
    EXPECT_EQ(Console().Count(LogType::Error,
                              "Could not parse value of 'Language' to type 'Boolean'. See exception: "),
              1u);
    EXPECT_FALSE(SessionManager::GetLaunchParameter<TestLaunchMode>(LaunchParameterKeys::Language));
    EXPECT_EQ(Console().Count(LogType::Error, "to type 'LaunchMode'"), 1u);
    // The portal never sent this key, so the message names the key and not a type.
    EXPECT_FALSE(SessionManager::GetLaunchParameter<std::string>(LaunchParameterKeys::LaunchStrategy));
    EXPECT_EQ(
        Console().Count(LogType::Exception, "Parameter 'zyvo.launchStrategy' was not found in dictionary!"),
        1u);
}

TEST_F(Session, StreamingStartsWithAllFourRtcParametersAndStopsAtTheEnd) {
    struct Case {
        Json parameters;
        bool started;
        // How many lookups of missing keys the case should log, as explained at the list of cases.
        int notFoundLines;
    };
    Json rtc = {{"rtc.callID", "call-7"},
                {"rtc.connectionID", "c-1"},
                {"rtc.entitlementKey", "KEY"},
                {"rtc.provider", "p"}};
    Json withoutProvider = rtc;
    withoutProvider.erase("rtc.provider");
    Json refused = rtc;
    refused["session_allowStreaming"] = "false";
    // The first case lacks only session_allowStreaming, which gives one line and still allows
    // streaming. The second also lacks the provider, which gives two lines and no stream. The
    // third refuses streaming, so the RTC keys are not looked up and nothing is logged.
    for (const Case& c : {Case{rtc, true, 1}, Case{withoutProvider, false, 2}, Case{refused, false, 0}}) {
        // Clears the recorded stream and its stop count, which would otherwise carry over from the
        // previous case.
        AndroidSystem::Reset();
        Json parameters = c.parameters;
        // Given in all cases, so that the ping loop adds no missing-parameter line to the count.
        parameters["session_active_timeout"] = 30;
        portal.SetLaunchParameters("a1", "session-1", parameters);
        SessionManager& manager = Launch(Record());
        ASSERT_FALSE(Start(manager));
        auto state = AndroidSystem::ScreenSharing();
        EXPECT_EQ(state.streaming, c.started) << parameters.dump();
        EXPECT_EQ(Console().Count(LogType::Exception, "was not found in dictionary!"),
                  static_cast<std::size_t>(c.notFoundLines))
            << parameters.dump();
        if (c.started) {
            EXPECT_EQ(state.startArguments, (std::vector<std::int32_t>{720, 720, 4, 30}));
            // The "rtc." prefix is removed from the names before they are handed to the platform.
            EXPECT_EQ(state.rtcParameters, (std::map<std::string, std::string>{{"callID", "call-7"},
                                                                               {"connectionID", "c-1"},
                                                                               {"entitlementKey", "KEY"},
                                                                               {"provider", "p"}}));
            EXPECT_EQ(state.streamInfo, (std::pair<std::string, std::string>{"Ann Example", "Pump service"}));
        }
        bool ended = false;
        SessionManager::TerminatePortalSession([&] { ended = true; });
        ASSERT_TRUE(RunFramesUntil([&] { return ended; }));
        // The end of a session stops streaming unless it was refused: one stop even where a
        // missing provider kept the stream from starting, and none where session_allowStreaming is
        // false.
        EXPECT_EQ(AndroidSystem::ScreenSharing().stopCount,
                  c.parameters.contains("session_allowStreaming") ? 0 : 1);
        // The entitlement key reaches the platform but must not appear in the log.
        EXPECT_FALSE(Logged("KEY"));
    }
}

TEST_F(Session, PresenceAndPauseGiveSuspendedAndResumedThroughTheOutbox) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    SessionManager& manager = Launch(Record());
    // The application is already inactive when the session starts, so "suspended" follows
    // "initialized" without any change of state.
    ApplicationActiveChecker::SetApplicationActive(false);
    ASSERT_FALSE(Start(manager));
    // Without a timeout there is no ping, and the session counts as started.
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 2; }));
    EXPECT_EQ(Verbs(), (std::vector<std::string>{"initialized", "suspended"}));
    // The ping worker logs the missing parameter on its own thread.
    EXPECT_TRUE(RunFramesUntil([&] {
        return Console().Count(LogType::Exception, "Parameter 'session_active_timeout' was not found") == 1;
    }));

    // Coming back adds "resumed" and leaving again adds a second "suspended", four statements with
    // the two above.
    ApplicationActiveChecker::ActiveStateChangeEvent.Raise(true);
    ApplicationActiveChecker::ActiveStateChangeEvent.Raise(false);
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 4; }));
    EXPECT_EQ(Stored("resumed"), 1u);
    EXPECT_EQ(Stored("suspended"), 2u);
    EXPECT_EQ(Stored("continued"), 0u);

    // A statement sent from another thread is built and queued on the main thread, with what it was given.
    std::thread([] {
        // The string dies with the worker, which is joined before the next frame runs. The
        // statement can only be right if the call took its own copy of the text.
        std::string step = "Sent from a worker";
        SessionManager::SendStepStartedStatement(step, "en-US", XapiStatementFactory::CreateScore(0.5f), "w");
    }).join();
    ASSERT_TRUE(RunFramesUntil([&] { return Stored("experienced") == 1; }));
    EXPECT_EQ(lrs.Statements().back()["object"]["definition"]["name"]["en-US"], "Sent from a worker");
}

TEST_F(Session, TerminationAndLobbyReturnWhenNotPlaying) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    portal.SetCertificationParameters("session-1", {{"allowedTime", 600}});
    SessionManager& manager = Launch(Record());
    ASSERT_FALSE(Start(manager));
    // A reset takes the next record and forgets the parameters, without a statement.
    auto next = std::make_shared<FullActivityData>(Record("session-2"));
    // A reset drops the running session silently: the record is replaced by the very object passed
    // in, the playing flag falls and the parameters are emptied.
    manager.ResetActivity(next);
    EXPECT_EQ(SessionManager::ActivityData(), next);
    EXPECT_FALSE(SessionManager::IsPlayingViaPortal());
    EXPECT_TRUE(SessionManager::LaunchParameters().empty());
    ASSERT_TRUE(
        RunFramesUntil([&] { return Stored("initialized") == 1 && manager.Queue()->Pending() == 0; }));
    Frames(3);
    EXPECT_EQ(lrs.Statements().size(), 1u);
    // Baseline for the last check: neither the termination nor the two returns to the lobby below
    // may cause another request.
    std::size_t sent = lrs.RequestCount();

    bool ended = false;
    // With no session playing there is nothing to send, so the callback runs inside the call and
    // no frame is needed before the check.
    SessionManager::TerminatePortalSession([&] { ended = true; });
    EXPECT_TRUE(ended);
    // A lobby that cannot be started: quit.
    SessionManager::ReturnToLobbyOrQuit();
    EXPECT_TRUE(QuitRequested());
    EXPECT_EQ(Console().Count(LogType::Exception, "Executable not found on path"), 1u);

    RestartAs("com.zyvo.trainer");
    // This record has no lobby id, so the application quits without trying to launch anything.
    SessionManager::SetActivityData(std::make_shared<FullActivityData>());
    SessionManager::ReturnToLobbyOrQuit();
    EXPECT_TRUE(QuitRequested());
    Frames(2);
    EXPECT_EQ(lrs.RequestCount(), sent);
}

TEST_F(Session, QuittingWaitsUntilTerminatedHasBeenSent) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    FullActivityData record = Record();
    // Without a lobby to return to, ReturnToLobbyOrQuit goes straight to quitting once the outbox
    // is done.
    record.LobbyApplicationID.reset();
    SessionManager& manager = Launch(record);
    ASSERT_FALSE(Start(manager));
    // The delays keep the last statements under way for a while, so that a quit that did not wait
    // would show up in the next check.
    lrs.InjectFault(Fault::Delayed(std::chrono::milliseconds(300), 3));
    SessionManager::SendSessionCompletedStatement();
    SessionManager::ReturnToLobbyOrQuit();
    EXPECT_FALSE(QuitRequested());
    ASSERT_TRUE(RunFramesUntil([&] { return QuitRequested(); }));
    EXPECT_EQ(Verbs(), (std::vector<std::string>{"initialized", "completed", "terminated"}));
}

// The run ends while the store is away, as a crash or a kill would end it; the next start on this device
// sends what was left, in order, before its own session's statements.
TEST_F(Session, WhatARunLeavesUnsentGoesFirstAtTheNextStart) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    portal.SetLaunchParameters("a1", "session-2", {{"session_allowStreaming", false}});
    // Both runs use this folder, which is where the outbox file is kept; with a new folder the
    // second start would find nothing to send.
    std::filesystem::path configuration = folder / "config";
    // The store refuses everything until ClearFaults below.
    lrs.InjectFault(Fault::WithStatus(503));
    SessionManager& first = Launch(Record("session-1"), configuration);
    ASSERT_FALSE(Start(first));
    SessionManager::SendStepStartedStatement("Open the valve", "en-US",
                                             XapiStatementFactory::CreateScore(0.5f), "1");
    // Three requests show that the outbox keeps trying, while the store has accepted none of them.
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.RequestCount() >= 3; }));
    // Taken before the restart, so it holds the ids of "initialized" and "experienced" but not
    // that of "terminated", which the manager queues as it ends.
    std::vector<std::string> queued = QueuedIds();
    // The engine ends; the manager's end queues "terminated", which is kept as well.
    Restart({});
    EXPECT_TRUE(std::filesystem::exists(configuration / SessionManager::OutboxFileName));
    EXPECT_TRUE(lrs.Statements().empty());

    lrs.ClearFaults();
    SessionManager& second = Launch(Record("session-2"), configuration);
    ASSERT_FALSE(Start(second));
    // Three statements left by the first run and "initialized" of the second.
    ASSERT_TRUE(RunFramesUntil([&] { return lrs.Statements().size() == 4; }));
    EXPECT_EQ(Verbs(), (std::vector<std::string>{"initialized", "experienced", "terminated", "initialized"}));
    std::vector<std::string> stored = StoredIds();
    // Only the first two can be compared, since the list was taken before "terminated" was queued.
    // Equal ids show that the old statements were sent as they were and not built anew.
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + 2), queued);
    // The fourth statement carries the second session's id, so the leftovers did not mix with the
    // new session.
    EXPECT_EQ(lrs.Statements()[3]["context"]["extensions"][XapiStatementFactory::S_SessionID_URI],
              "session-2");
}

// Quitting while the store is down waits a bounded time, says what it keeps, and keeps it.
TEST_F(Session, QuittingWhileTheStoreIsDownKeepsTheStatementsForLater) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    FullActivityData record = Record();
    record.LobbyApplicationID.reset();
    std::filesystem::path configuration = folder / "config";
    SessionManager& manager = Launch(record, configuration);
    ASSERT_FALSE(Start(manager));
    // "initialized" has to be stored and off the queue before the store fails; then exactly two
    // statements, "completed" and "terminated", remain to be counted below.
    ASSERT_TRUE(
        RunFramesUntil([&] { return Stored("initialized") == 1 && manager.Queue()->Pending() == 0; }));
    lrs.InjectFault(Fault::WithStatus(503));
    SessionManager::SendSessionCompletedStatement();
    auto started = std::chrono::steady_clock::now();
    SessionManager::ReturnToLobbyOrQuit();
    ASSERT_TRUE(RunFramesUntil([&] { return QuitRequested(); }, std::chrono::seconds(60)));
    // The application must not give up before the full wait has passed.
    EXPECT_GE(std::chrono::steady_clock::now() - started,
              std::chrono::duration<double>(SessionManager::QuitWaitSeconds));
    EXPECT_EQ(
        Console().Count(LogType::Warning, "Quitting with 2 statements kept for the next start in " +
                                              (configuration / SessionManager::OutboxFileName).string()),
        1u);
    // A second request to finish goes on at once.
    std::optional<std::size_t> kept;
    // The wait is already over, so the callback runs within the call and reports the same two
    // statements.
    SessionManager::FinishBeforeQuit([&](std::size_t n) { kept = n; });
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(Verbs(), std::vector<std::string>{"initialized"});
}

TEST_F(Session, ADuplicateManagerLeavesTheLiveSessionAlone) {
    portal.SetLaunchParameters("a1", "session-1", {{"session_allowStreaming", false}});
    SessionManager& manager = Launch(Record());
    ASSERT_FALSE(Start(manager));
    // The second manager has to give way to the first and remove its own object. The frames that
    // follow let the removal happen, and it must not end the live session as the removal of the
    // real manager would.
    World().Build([&] { World().Create("Another").AddComponent<SessionManager>(); });
    Frames(2);
    EXPECT_EQ(SessionManager::Instance(), &manager);
    EXPECT_FALSE(Engine::SceneObject::Find("Another"));
    EXPECT_TRUE(SessionManager::IsPlayingViaPortal());
    ASSERT_TRUE(RunFramesUntil([&] { return Stored("initialized") == 1; }));
    EXPECT_EQ(Stored("terminated"), 0u);
}

// Uses two sessions on one manager, without a restart in between, to show that starting the second
// stops the pings of the first.
TEST_F(Session, ASecondStartEndsThePingLoopOfTheFirst) {
    portal.SetLaunchParameters("a1", "session-1",
                               {{"session_active_timeout", "0"}, {"session_allowStreaming", false}});
    portal.SetLaunchParameters("a1", "session-2",
                               {{"session_active_timeout", "1"}, {"session_allowStreaming", false}});
    SessionManager& manager = Launch(Record());
    ASSERT_FALSE(Start(manager));
    ASSERT_TRUE(RunFramesUntil([&] { return Stored("continued") >= 1; }));
    // The text "0" is read as a number and raised to the lower limit of 1 second, so the first
    // session pings every second instead of without pause.
    EXPECT_EQ(Console().Count(LogType::Warning,
                              "The session timeout 0 lies outside 1 ... 86400 s; pinging every 1 s."),
              1u);

    // Counts the pings that carry the given session id, because both sessions write to the same
    // store.
    auto pingsOf = [&](const std::string& session) {
        std::size_t n = 0;
        for (const auto& statement : lrs.Statements())
            if (statement["verb"]["id"].get<std::string>().ends_with("continued") &&
                statement["context"]["extensions"][XapiStatementFactory::S_SessionID_URI] == session)
                ++n;
        return n;
    };
    SessionManager::SetActivityData(std::make_shared<FullActivityData>(Record("session-2")));
    ASSERT_FALSE(Start(manager));
    ASSERT_TRUE(RunFramesUntil([&] { return pingsOf("session-2") >= 1; }));
    // The outbox keeps its order, so once a ping of the second session is stored, those queued
    // earlier for the first are stored too. The count is final here, and two more pings of the
    // second session must leave it unchanged.
    std::size_t first = pingsOf("session-1");
    ASSERT_TRUE(RunFramesUntil([&] { return pingsOf("session-2") >= 3; }));
    EXPECT_EQ(pingsOf("session-1"), first);
}

TEST_F(Session, CertificationParameters) {
    portal.SetCertificationParameters("session-1", {{"allowedTime", 600}});
    SessionManager& manager = Launch(Record());
    // Does for the certification parameters what Start does for a session: runs frames until the
    // callback has come and returns the error, or nothing on success.
    auto certify = [&] {
        bool called = false;
        std::optional<ErrorMessage> error;
        manager.InitializeCertification([&](std::expected<void, ErrorMessage> e) {
            called = true;
            if (!e) error = std::move(e.error());
        });
        EXPECT_TRUE(RunFramesUntil([&] { return called; }));
        return error;
    };
    EXPECT_FALSE(certify());
    EXPECT_EQ(SessionManager::GetCertificationParameter<int>(CertificationParameterKeys::AllowedTime), 600);
    // Replaces the value fetched from the portal; the text "30" is converted when it is read as an
    // integer.
    SessionManager::SetCertificationStrategyParameter("allowedTime", "30");
    EXPECT_EQ(SessionManager::GetCertificationParameter<int>(CertificationParameterKeys::AllowedTime), 30);

    portal.InjectFault(Fault::Malformed());
    EXPECT_EQ(certify()->Message, "Error in parsing certification parameters.");
    // A reply that cannot be parsed leaves the earlier parameters in place, including the value
    // set by hand.
    EXPECT_EQ(SessionManager::GetCertificationParameter<int>(CertificationParameterKeys::AllowedTime), 30);
    portal.ClearFaults();
    portal.InjectFault(Fault::WithStatus(404));
    EXPECT_EQ(certify()->Message, "Failed to retrieve certification parameters. Error in request.");
    // ActivityData gives access to the live record, so removing the session id here affects the
    // next request, whose address cannot be built without it.
    SessionManager::ActivityData()->SessionID.reset();
    EXPECT_EQ(certify()->Message, "Could not request certification parameters. Invalid url.");
}

}  // namespace
}  // namespace Zyvo::Portal
