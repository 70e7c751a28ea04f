/*
 * Exercises the reference back ends over local HTTP, and the xAPI validator by direct calls. Each
 * server test creates its own server object, sets it up and inspects it in-process, and sends its
 * requests through an httplib client to the port the server reports. The work test adds an MQTT
 * broker and a listener whose callbacks run on another thread, so it waits on atomics instead of
 * assuming that a notice has arrived. The restart test carries a data file and a port from one
 * server object to the next.
 */
#include <gtest/gtest.h>
#include <mosquitto.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "testing/backends/MqttBroker.hpp"
#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "testing/backends/ReferenceWorkServer.hpp"
#include "testing/backends/XapiValidator.hpp"

namespace Zyvo::Testing {
namespace {

using Json = nlohmann::ordered_json;

// Sets up one activity, one launch session and one certification session, then runs a table of
// requests against them. Beside the known pin or session, the table asks with a wrong or missing
// one, which is answered 401 for pins and 404 for sessions.
TEST(ReferencePortalApi, AnswersWhatTheClientAsksFor) {
    ReferencePortal portal;
    httplib::Client client("127.0.0.1", portal.Port());
    Json statement = {{"actor", {{"mbox", "mailto:a@b.c"}}},
                      {"verb", {{"id", "v"}}},
                      {"object", {{"id", portal.ActivityIri("a1")}}}};
    portal.SetActivities("1234", Json::array({statement}));
    portal.SetFullStatement("a1", "1234", statement);
    portal.SetLaunchParameters("a1", "s1", {{"session_active_timeout", "30"}});
    portal.SetCertificationParameters("s1", {{"allowedTime", "600"}});

    // An empty body means that only the status is compared.
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    // Bodies are compared as exact text. This works because ordered_json keeps the keys in
    // insertion order, so dump() gives the same text for the same statement.
    const Case cases[] = {
        {"/trekora/api/v2/activities?pin=1234", 200, Json::array({statement}).dump()},
        {"/trekora/api/v2/activities?pin=9999", 401, ""},
        {"/trekora/api/v2/activities", 401, ""},
        {"/trekora/api/v1/activities/a1?pin=1234", 200, statement.dump()},
        {"/trekora/api/v1/activities/a1?pin=1", 401, ""},
        {"/trekora/api/v2/activities/a1?device=d1", 200, statement.dump()},
        {"/trekora/api/v1/activities/a1/session/s1", 200,
         R"({"launchParameters":{"session_active_timeout":"30"}})"},
        {"/trekora/api/v1/activities/a1/session/s2", 404, ""},
        {"/trekora/api/v1/competency/certification/strategy?sessionId=s1", 200, R"({"allowedTime":"600"})"},
        {"/trekora/api/v1/competency/certification/strategy?sessionId=x", 404, ""},
    };
    for (const Case& c : cases) {
        auto result = client.Get(c.path.c_str());
        // A request without a response gives an empty result, which must not be dereferenced
        // below.
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        if (!c.body.empty()) {
            EXPECT_EQ(result->body, c.body) << c.path;
        }
    }
    // Refused requests are counted too: ten cases make ten recorded requests, and the first of
    // them carries the pin of the first case.
    EXPECT_EQ(portal.RequestCount(), std::size(cases));
    EXPECT_EQ(portal.Requests()[0].Param("pin"), "1234");
    EXPECT_EQ(portal.ActivityIri("a1"), portal.BaseUrl() + "/trekora/api/v1/activities/a1");
}

TEST(ReferenceServerFaults, PlayForTheirCountAndPath) {
    ReferencePortal portal;
    portal.SetActivities("1", Json::array());
    // The count of 2 covers the first two requests below; the third gets the normal 200.
    portal.InjectFault(Fault::WithStatus(503, 2));
    Fault onlySessions = Fault::Malformed();
    // The prefix limits this fault to v1 paths, so the v2 requests pass it by although it is
    // already queued.
    onlySessions.pathPrefix = "/trekora/api/v1/";
    portal.InjectFault(onlySessions);
    httplib::Client client("127.0.0.1", portal.Port());
    EXPECT_EQ(client.Get("/trekora/api/v2/activities?pin=1")->status, 503);
    EXPECT_EQ(client.Get("/trekora/api/v2/activities?pin=1")->status, 503);
    EXPECT_EQ(client.Get("/trekora/api/v2/activities?pin=1")->status, 200);
    auto malformed = client.Get("/trekora/api/v1/activities/x/session/y");
    // No launch parameters were set for this session, so the 200 comes from the fault and not from
    // the portal's own answer.
    EXPECT_EQ(malformed->status, 200);
    // With exceptions switched off, parse reports broken JSON as a discarded value.
    EXPECT_TRUE(Json::parse(malformed->body, nullptr, false).is_discarded());
    // Clears whatever is still queued, so that the closed connection is the only fault left for
    // the last request.
    portal.ClearFaults();
    portal.InjectFault(Fault::ClosedConnection(1));
    EXPECT_FALSE(client.Get("/trekora/api/v2/activities?pin=1"));
}

// Plays a two-step job from start to finish with two members. The work server's own state is
// checked through StepIndex, what a client sees through HTTP, and the notices through a separate
// MQTT listener.
TEST(ReferenceWorkApi, ServesSeveralMembersOneRunAndPublishesEachCompletedStep) {
    if (!MqttBroker::Available()) GTEST_SKIP() << "No MQTT broker: " << MqttBroker::Missing();
    MqttBroker broker;
    ReferenceWorkServer work;
    work.AddJob("J", "WD", {ReferenceWorkServer::Step("S1"), ReferenceWorkServer::Step("S2")});
    work.SetNoticeBroker("127.0.0.1", broker.Port(), MqttBroker::CaFile());

    // A listener on the notices' topic.
    mosquitto_lib_init();
    // Written by the listener's callbacks on the mosquitto thread and read by the test thread,
    // hence the atomics.
    struct Heard {
        std::atomic<int> notices{0};
        std::atomic<bool> subscribed{false};
    } heard;
    // A null client id is only allowed with a clean session, the true here. The address of heard
    // is handed to each callback as its data pointer, so heard has to outlive the listener.
    mosquitto* listener = mosquitto_new(nullptr, true, &heard);
    ASSERT_NE(listener, nullptr);
    mosquitto_subscribe_callback_set(listener, [](mosquitto*, void* data, int, int, const int*) {
        static_cast<Heard*>(data)->subscribed = true;
    });
    mosquitto_message_callback_set(listener, [](mosquitto*, void* data, const mosquitto_message*) {
        ++static_cast<Heard*>(data)->notices;
    });
    // The TLS settings must be in place before the connect call, which would otherwise open a
    // plain connection.
    ASSERT_EQ(mosquitto_tls_set(listener, MqttBroker::CaFile().c_str(), nullptr, nullptr, nullptr, nullptr),
              MOSQ_ERR_SUCCESS);
    ASSERT_EQ(mosquitto_connect(listener, "127.0.0.1", broker.Port(), 10), MOSQ_ERR_SUCCESS);
    ASSERT_EQ(mosquitto_subscribe(listener, nullptr, "workalert/step_completed/WD", 0), MOSQ_ERR_SUCCESS);
    // From here a background thread handles the listener's traffic, including the broker's answer
    // to the subscription.
    ASSERT_EQ(mosquitto_loop_start(listener), MOSQ_ERR_SUCCESS);
    // Polls every 5 ms for up to 20 seconds. The condition is evaluated once more at the end, so
    // one that comes true during the last sleep still counts.
    auto waitFor = [](const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
    };
    // Alerts are posted only after the broker has confirmed the subscription, because a notice
    // published earlier might never reach this listener.
    ASSERT_TRUE(waitFor([&] { return heard.subscribed.load(); }));

    httplib::Client client("127.0.0.1", work.Port());
    const std::string api = "/quaylink-edm/bridge/rest/v1/joborder/J";
    // The id in the body is the job named in the path; a body that is not that job's start is
    // answered 400.
    const std::string start = R"({"id": {"value": "J"}, "parameter": [{"id": {"value": "FIREBASE_APP_ID"},)"
                              R"("value": [{"valueString": {"value": "DUMY_VALUE"}}]}]})";
    // Builds an alert for work directive WD with the given step spliced in, so the calls below
    // differ only in the step they name.
    auto alert = [](const std::string& step) {
        return R"({"category": {"value": "Step Completed"}, "property": [{"id": {"value": "workDirective"},)"
               R"("value": [{"valueString": {"value": "WD"}}]}, {"id": {"value": "activeStep"},)"
               R"("value": [{"valueString": {"value": ")" +
               step + R"("}}]}]})";
    };
    ASSERT_EQ(client.Put((api + "/run").c_str(), start, "application/json")->status, 200);
    ASSERT_EQ(client.Post("/quaylink-edm/bridge/rest/v1/workalert", alert("S1"), "application/json")->status,
              200);
    // A second member starts the same job: it joins the run at the step it is at, and rewinds no one.
    ASSERT_EQ(client.Put((api + "/run").c_str(), start, "application/json")->status, 200);
    // Completing S1 moved the index from 0 to 1, and the second start left it there.
    EXPECT_EQ(work.StepIndex("J"), 1u);
    // No "poll again" replies were configured, so the first poll already delivers the step.
    EXPECT_NE(client.Get((api + "/currentstep").c_str())->body.find("S2"), std::string::npos);
    // A late alert for the step before is refused; the one of the current step ends the job.
    EXPECT_EQ(client.Post("/quaylink-edm/bridge/rest/v1/workalert", alert("S1"), "application/json")->status,
              400);
    ASSERT_EQ(client.Post("/quaylink-edm/bridge/rest/v1/workalert", alert("S2"), "application/json")->status,
              200);
    // Notices arrive on the listener's thread after the POST has returned. Three alerts were
    // posted, but the refused one publishes nothing, which leaves two.
    EXPECT_TRUE(waitFor([&] { return heard.notices == 2; }));
    EXPECT_EQ(work.NoticesPublished(), 2);
    EXPECT_EQ(work.NoticesFailed(), 0);
    // Disconnecting first lets the network thread end; the handle is destroyed only after that
    // thread has stopped using it.
    mosquitto_disconnect(listener);
    mosquitto_loop_stop(listener, true);
    mosquitto_destroy(listener);
}

// Covers both ways of posting statements: plain JSON, as an array or a single object, and
// multipart with an attachment.
TEST(ReferenceLrsApi, StoresValidStatementsAndRefusesTheRest) {
    ReferenceLrs lrs;
    EXPECT_TRUE(lrs.StatementsUrl().ends_with("api/v1/statements"));
    httplib::Client client("127.0.0.1", lrs.Port());
    httplib::Headers version = {{"X-Experience-API-Version", "1.0.3"}};
    std::string statement = R"({"actor":{"mbox":"mailto:a@b.c"},"verb":{"id":"v"},"object":{"id":"o"}})";
    struct Case {
        httplib::Headers headers;
        std::string body;
        int status;
    };
    // The refusals are a missing version header, a statement without its required fields, text
    // that is not JSON and an empty array. The last case shows that a bare object is accepted as
    // well as an array.
    const Case cases[] = {
        {version, "[" + statement + "]", 200},
        {{}, "[" + statement + "]", 400},
        {version, "[{}]", 400},
        {version, "not json", 400},
        {version, "[]", 400},
        {version, statement, 200},
    };
    for (const Case& c : cases) {
        auto result = client.Post("/trekora/api/v1/statements", c.headers, c.body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << c.body;
    }
    // Only the first and the last case were accepted, one statement each.
    ASSERT_EQ(lrs.Statements().size(), 2u);
    // The statement was sent without an id, so the store has added one.
    EXPECT_TRUE(lrs.Statements()[0].contains("id"));

    httplib::MultipartFormDataItems items = {{"xapi", statement, "xapi.json", "application/json"},
                                             {"photo", "JPEGBYTES", "photo.jpg", "image/jpeg"}};
    auto multipart = client.Post("/trekora/api/v1/statements", version, items);
    ASSERT_TRUE(multipart);
    EXPECT_EQ(multipart->status, 200);
    ASSERT_EQ(lrs.MultipartBodies().size(), 1u);
    EXPECT_EQ(lrs.MultipartBodies()[0].size(), 2u);
    // The same statement that passes as plain JSON is refused as multipart when no other part
    // comes with it.
    auto onlyStatement =
        client.Post("/trekora/api/v1/statements", version,
                    httplib::MultipartFormDataItems{{"xapi", statement, "xapi.json", "application/json"}});
    EXPECT_EQ(onlyStatement->status, 400);
}

// A store restarted on its data file and port holds what it held, and still stores a statement once.
TEST(ReferenceLrsApi, KeepsItsStatementsAcrossARestartOnTheSamePort) {
    // The process id keeps test processes running at the same time off each other's data file.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zyvo-lrs-" + std::to_string(::getpid()) + ".json");
    // A file left behind by an earlier process with the same id would add statements to the count.
    std::filesystem::remove(data);
    httplib::Headers version = {{"X-Experience-API-Version", "1.0.3"}};
    auto statement = [](int n) {
        // Adding 10 keeps the suffix at two digits, so the last group of the id has its twelve: n
        // = 1 ends in 289511. Fixed ids let the store recognise a statement it is sent again.
        return Json{{"id", "0f8fad5b-d9cb-469f-a165-7086772895" + std::to_string(10 + n)},
                    {"actor", {{"mbox", "mailto:a@b.c"}}},
                    {"verb", {{"id", "v"}}},
                    {"object", {{"id", "o"}}}};
    };
    int port = 0;
    std::vector<std::pair<std::string, int>> seen;
    // The observer is called while requests are being served, not on the test's thread, so access
    // to seen is locked there.
    std::mutex seenMutex;
    {
        ReferenceLrs lrs(0, data);
        port = lrs.Port();
        lrs.SetObserver([&](const ReceivedRequest& request, int status) {
            std::lock_guard guard(seenMutex);
            seen.emplace_back(request.path, status);
        });
        // Consumed by the first post. The client does not follow redirects by default, so the 302
        // itself and its Location can be checked.
        lrs.InjectFault(Fault::Redirected(302, "http://127.0.0.1:1/", 1));
        httplib::Client client("127.0.0.1", port);
        auto moved = client.Post("/trekora/api/v1/statements", version, Json::array({statement(1)}).dump(),
                                 "application/json");
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->status, 302);
        EXPECT_EQ(moved->get_header_value("Location"), "http://127.0.0.1:1/");
        // Statement 1 is sent again because its first post was answered by the redirect.
        for (int n : {1, 2})
            EXPECT_EQ(client
                          .Post("/trekora/api/v1/statements", version, Json::array({statement(n)}).dump(),
                                "application/json")
                          ->status,
                      200);
    }
    // The first server is gone by now, so its observer no longer writes and seen can be read
    // without the lock. The redirected request was reported like the others.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"/trekora/api/v1/statements", 302},
                                                              {"/trekora/api/v1/statements", 200},
                                                              {"/trekora/api/v1/statements", 200}}));
    ReferenceLrs again(port, data);
    EXPECT_EQ(again.Port(), port);
    httplib::Client client("127.0.0.1", port);
    // Statement 2 is already in the data file and is still answered 200; only statement 3 is new.
    for (int n : {2, 3})
        EXPECT_EQ(client
                      .Post("/trekora/api/v1/statements", version, Json::array({statement(n)}).dump(),
                            "application/json")
                      ->status,
                  200);
    std::vector<Json> stored = again.Statements();
    // Statements 1 and 2 come from the file and 3 from the last post; storing the repeated 2 again
    // would make four.
    ASSERT_EQ(stored.size(), 3u);
    // They also keep their order and content across the restart, so statement n sits at index n -
    // 1.
    for (int n : {1, 2, 3}) EXPECT_EQ(stored[n - 1], statement(n));
    // The port is not shared with a second server.
    EXPECT_THROW(ReferenceLrs second(port), std::runtime_error);
    std::filesystem::remove(data);
}

// Derives two broken statements from a valid one, each with a single change, so that each reported
// problem can be traced to its cause.
TEST(XapiValidation, NamesEachProblemOfEachStatement) {
    Json valid = Json::parse(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","actor":{"mbox":"mailto:a@b.c"},
        "verb":{"id":"http://adlnet.gov/expapi/verbs/passed","display":{"en-US":"passed"}},
        "object":{"objectType":"Activity","id":"https://portal.example/api/v1/activities/1"},
        "result":{"score":{"scaled":0.75,"raw":75,"min":0,"max":100},"success":true},
        "timestamp":"2024-03-05T14:07:09.120+01:00"})");
    Json badScore = valid;
    // A raw score of 150 lies above the max of 100.
    badScore["result"]["score"]["raw"] = 150;
    Json badTime = valid;
    // xAPI timestamps follow ISO 8601, which this date format does not.
    badTime["timestamp"] = "05.03.2024 14:07";
    // Shows that the base statement raises no problem itself; otherwise the count of two below
    // would prove nothing about the changes.
    EXPECT_TRUE(ValidateXapiStatements({valid}).empty());
    auto problems = ValidateXapiStatements({valid, badScore, badTime});
    ASSERT_EQ(problems.size(), 2u);
    // Each line starts with the statement's index in the list, counted from 0: the valid one is 0,
    // badScore 1 and badTime 2.
    EXPECT_TRUE(problems[0].starts_with("1 statement.result.score")) << problems[0];
    EXPECT_TRUE(problems[1].starts_with("2 statement.timestamp")) << problems[1];
}

}  // namespace
}  // namespace Zyvo::Testing
