// The app-to-app launch road in real processes: the lobby (the launch stub) signs a launch token and starts
// the desktop front end through the launcher; the front end opens the portal session at the activity's
// address and sends its statements to the reference learning record store, which fails in every way a store
// in the field does (errors, a proxy's redirect, time-outs, down, restarted), and is down at the end and when
// the front end quits; a second start sends what was kept before its own session. At the end the store holds
// every statement the front end queued, exactly once, in the order queued, each session's "terminated" last.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "testing/backends/XapiValidator.hpp"
#include "testing/road/RoadProcess.hpp"
#include "testing/road/tests/BackEndRoad.hpp"

namespace Zyvo::Testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Every wait of the road is for a state, with a deadline long enough for a loaded machine.
constexpr auto kWithin = 120s;
const std::string kApplication = "com.zyvo.trainer";
const std::string kSecret = "road-secret-of-the-launch-test";

// The launch statement the portal issued for a session: the activity at the reference portal, the store's
// address, the application and the room.
Json LaunchStatement(const std::string& activityIri, const std::string& storeUrl) {
    Json statement = Json::parse(R"({
      "id": "6690e6c9-3ef0-4ed3-8b37-7f3964730bee",
      "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
      "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
      "object": {"objectType": "Activity", "id": "",
                 "definition": {"name": {"en-US": "Pump service"}, "type": "http://adlnet.gov/expapi/activities/lesson"}},
      "context": {"registration": "ec531277-b57b-4c15-8d91-d292c5b2b8f7",
                  "instructor": {"name": "Bo Trainer", "mbox": "mailto:bo@example.com"},
                  "contextActivities": {"other": [
                      {"id": "https://portal.zyvo.example/apps/com.zyvo.trainer",
                       "definition": {"name": {"en-US": "Trainer"}, "type": "http://activitystrea.ms/schema/1.0/application"}},
                      {"id": "https://relay.zyvo.example/rooms/7",
                       "definition": {"type": "https://vocab.zyvo.example/xapi/activities/collaboration",
                                      "extensions": {"https://vocab.zyvo.example/xapi/extensions/apiKey": "room-key",
                                                     "https://vocab.zyvo.example/xapi/extensions/nickName": "ann",
                                                     "http://id.tincanapi.com/extension/color": {"value": "#ff8800"},
                                                     "https://vocab.zyvo.example/xapi/extensions/room": "Pump room"}}}]},
                  "extensions": {"https://vocab.zyvo.example/xapi/extensions/lrs-url": "",
                                 "https://vocab.zyvo.example/xapi/extensions/business-role": ["operator"]}},
      "timestamp": "2024-03-05T14:07:09.120+01:00"})");
    statement["object"]["id"] = activityIri;
    statement["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/lrs-url"] = storeUrl;
    return statement;
}

class LaunchRoad : public BackEndRoad {
protected:
    void SetUp() override {
        RoadProcess::AdoptOrphans();
        MakeFolder("zyvo-launch-road", kSecret);
        // The lobby starts the front end from its applications folder, under the application's ID.
        std::filesystem::create_directories(folder / "Apps");
        std::filesystem::copy_file(ZYVO_DESKTOP, folder / "Apps" / kApplication);
        // Launched without options, the front end runs headless only where no display is named.
        environment["DISPLAY"] = "";
        environment["WAYLAND_DISPLAY"] = "";
    }
    void TearDown() override {
        for (pid_t pid : frontEnds) {
            ::kill(pid, SIGKILL);
            RoadProcess::WaitForChild(pid, kWithin);
        }
        lobbies.clear();
        BackEndRoad::TearDown();
    }

    void StartPortal() {
        Json config = {{"launchParameters", Json::array()}};
        for (const char* session : {"session-1", "session-2"})
            config["launchParameters"].push_back(
                {{"activity", "a1"},
                 {"session", session},
                 {"parameters", {{"session_active_timeout", 1}, {"session_allowStreaming", false}}}});
        ASSERT_NO_FATAL_FAILURE(BackEndRoad::StartPortal(config));
    }
    void StopStore() {
        store->Kill();
        store.reset();
    }
    void Tell(const std::string& command) {
        std::size_t from = store->LineCount();
        store->Send(command);
        ASSERT_TRUE(store->WaitForLine("ok", kWithin, from)) << command;
    }
    // Waits until the store has answered `count` requests with this status since line `from` of its output.
    bool StoreAnswered(int status, std::size_t count, std::size_t from) {
        std::string line = "request POST /trekora/api/v1/statements " + std::to_string(status);
        return store->WaitForOutput(
            [&](const RoadProcess::Lines& lines) {
                std::size_t n = 0;
                for (std::size_t i = from; i < lines.size(); ++i) n += lines[i] == line;
                return n >= count;
            },
            kWithin);
    }

    // The lobby launches the front end for the session; its output follows the lobby's on the same pipe.
    RoadProcess& Launch(const std::string& session) {
        Json payload = {
            {"LobbyApplicationID", "com.zyvo.lobby"},
            {"PlayerLoginToken", "1234"},
            {"SessionID", session},
            {"DeviceID", "device-x"},
            {"ActivityStatement",
             LaunchStatement(
                 "http://127.0.0.1:" + std::to_string(portalPort) + "/trekora/api/v1/activities/a1",
                 "http://127.0.0.1:" + std::to_string(storePort) + "/trekora/api/v1/statements")
                 .dump()}};
        std::filesystem::path file = folder / (session + ".json");
        std::ofstream(file) << payload.dump();
        lobbies.push_back(std::make_unique<RoadProcess>(
            std::vector<std::string>{ZYVO_LAUNCH_STUB, "--launch", kApplication, "--payload", file.string(),
                                     "--apps", (folder / "Apps").string()},
            environment));
        RoadProcess& lobby = *lobbies.back();
        EXPECT_EQ(lobby.WaitForExit(kWithin), 0) << Text(lobby.Output());
        auto pid = RoadProcess::FindChild(folder / "Apps" / kApplication, kWithin);
        EXPECT_TRUE(pid) << "the front end did not start:\n" << Text(lobby.Output());
        if (pid) frontEnds.push_back(*pid);
        return lobby;
    }
    // Quits the front end as a window's close would, and waits for it to end.
    void Quit(RoadProcess& output) {
        pid_t pid = frontEnds.back();
        ::kill(pid, SIGTERM);
        std::optional<int> code = RoadProcess::WaitForChild(pid, kWithin);
        ASSERT_EQ(code, 0) << Text(output.Output());
        frontEnds.pop_back();
    }

    bool WaitStored(const std::function<bool(const std::vector<Json>&)>& done) {
        auto deadline = RoadProcess::Clock::now() + kWithin;
        while (!done(Stored())) {
            if (RoadProcess::Clock::now() > deadline) return false;
            // The store's own output moves when it stores; wait for it to move.
            std::size_t lines = store ? store->LineCount() : 0;
            if (store) {
                store->WaitForOutput([&](const RoadProcess::Lines& l) { return l.size() > lines; }, 1s);
            } else {
                std::this_thread::sleep_for(50ms);
            }
        }
        return true;
    }
    static std::string Session(const Json& statement) {
        return statement["context"]["extensions"]["https://w3id.org/xapi/cmi5/context/extensions/sessionid"];
    }
    static bool HasVerb(const std::vector<Json>& statements, const std::string& verb,
                        const std::string& session) {
        for (const Json& statement : statements)
            if (Verb(statement) == verb && Session(statement) == session) return true;
        return false;
    }
    // The ids the front end queued, in order, from its log.
    static std::vector<std::string> Queued(const RoadProcess::Lines& lines) {
        std::vector<std::string> ids;
        const std::string marker = "Queued statement ";
        for (const std::string& line : lines)
            if (std::size_t at = line.find(marker); at != std::string::npos)
                ids.push_back(line.substr(at + marker.size(), 36));
        return ids;
    }

    std::vector<std::unique_ptr<RoadProcess>> lobbies;
    std::vector<pid_t> frontEnds;
};

TEST_F(LaunchRoad, EveryStatementReachesAFailingStoreOnceAndInOrder) {
    ASSERT_NO_FATAL_FAILURE(StartPortal());
    ASSERT_NO_FATAL_FAILURE(StartStore());

    RoadProcess& first = Launch("session-1");
    ASSERT_FALSE(HasFailure());
    // The token verified and the front end reached the activity's address for its session parameters.
    ASSERT_TRUE(
        portal->WaitForLine("request GET /trekora/api/v1/activities/a1/session/session-1 200", kWithin))
        << Text(first.Output());
    ASSERT_TRUE(WaitStored([](const auto& s) { return HasVerb(s, "initialized", "session-1"); }))
        << Text(first.Output());
    EXPECT_FALSE(first.WaitForLine("launch token rejected", 0s));

    // Server errors, then a proxy's redirect, then an answer that comes after the front end gave up waiting.
    std::size_t from = store->LineCount();
    ASSERT_NO_FATAL_FAILURE(Tell("fault status 503 3"));
    ASSERT_TRUE(StoreAnswered(503, 3, from) && StoreAnswered(200, 1, from));
    from = store->LineCount();
    ASSERT_NO_FATAL_FAILURE(Tell("fault redirect 302 http://127.0.0.1:1/elsewhere 3"));
    ASSERT_TRUE(StoreAnswered(302, 3, from) && StoreAnswered(200, 1, from));
    from = store->LineCount();
    std::size_t frontFrom = first.LineCount();
    ASSERT_NO_FATAL_FAILURE(Tell("fault delay 6000 1"));
    // The front end gave up on the first attempt and made a second.
    ASSERT_TRUE(first.WaitForLine("POST webrequest attempt 2 to", kWithin, frontFrom))
        << Text(first.Output());
    ASSERT_TRUE(StoreAnswered(200, 2, from));

    // Down for a while, then back on its data; then a restart at once.
    StopStore();
    frontFrom = first.LineCount();
    ASSERT_TRUE(first.WaitForLine("was not delivered; trying again", kWithin, frontFrom));
    ASSERT_NO_FATAL_FAILURE(StartStore());
    ASSERT_TRUE(StoreAnswered(200, 1, 0));
    StopStore();
    ASSERT_NO_FATAL_FAILURE(StartStore());
    ASSERT_TRUE(StoreAnswered(200, 1, 0));

    // Down at the end of the session and when the front end quits: what is unsent is kept.
    StopStore();
    frontFrom = first.LineCount();
    ASSERT_TRUE(first.WaitForLine("was not delivered; trying again", kWithin, frontFrom));
    ASSERT_NO_FATAL_FAILURE(Quit(first));
    ASSERT_TRUE(first.WaitForLine("statements kept for the next start", 0s)) << Text(first.Output());
    EXPECT_TRUE(std::filesystem::exists(folder / "config" / "com.zyvo.app" / "statement-outbox.json"));

    // The second start sends what the first kept, then its own session.
    ASSERT_NO_FATAL_FAILURE(StartStore());
    RoadProcess& second = Launch("session-2");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(WaitStored([](const auto& s) { return HasVerb(s, "continued", "session-2"); }))
        << Text(second.Output());
    ASSERT_NO_FATAL_FAILURE(Quit(second));
    ASSERT_TRUE(second.WaitForLine("Quitting: every statement has reached the learning record store.", 0s))
        << Text(second.Output());
    EXPECT_FALSE(std::filesystem::exists(folder / "config" / "com.zyvo.app" / "statement-outbox.json"));

    std::vector<Json> stored = Stored();
    std::vector<std::string> storedIds;
    for (const Json& statement : stored) storedIds.push_back(statement["id"]);
    std::vector<std::string> queued = Queued(first.Output());
    std::vector<std::string> queuedSecond = Queued(second.Output());
    queued.insert(queued.end(), queuedSecond.begin(), queuedSecond.end());
    // Nothing lost, nothing twice, nothing out of order.
    EXPECT_EQ(storedIds, queued);
    EXPECT_EQ(std::set<std::string>(storedIds.begin(), storedIds.end()).size(), storedIds.size());
    // Each session starts with "initialized" and ends with "terminated"; the first ends before the second
    // starts.
    std::vector<std::string> sessions;
    for (const Json& statement : stored)
        if (sessions.empty() || sessions.back() != Session(statement)) sessions.push_back(Session(statement));
    EXPECT_EQ(sessions, (std::vector<std::string>{"session-1", "session-2"}));
    ASSERT_GE(stored.size(), 6u);
    EXPECT_EQ(Verb(stored.front()), "initialized");
    EXPECT_EQ(Verb(stored.back()), "terminated");
    for (std::size_t i = 1; i < stored.size(); ++i) {
        if (Session(stored[i]) == Session(stored[i - 1])) continue;
        EXPECT_EQ(Verb(stored[i - 1]), "terminated");
        EXPECT_EQ(Verb(stored[i]), "initialized");
    }
    auto problems = ValidateXapiStatements(stored);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The token and the secret never reach a log.
    std::string all = Text(first.Output()) + Text(second.Output());
    EXPECT_EQ(all.find(kSecret), std::string::npos);
    EXPECT_EQ(all.find("ann@example.com"), std::string::npos);
}

// A lobby's token this application cannot verify is refused, and told apart from a start without one.
TEST_F(LaunchRoad, ARejectedTokenIsToldApartFromNone) {
    ASSERT_NO_FATAL_FAILURE(StartPortal());
    ASSERT_NO_FATAL_FAILURE(StartStore());
    // The lobby's stored setting names another secret than the one the front end has from the environment.
    std::filesystem::create_directories(folder / "config" / "com.zyvo.lobby");
    std::ofstream(folder / "config" / "com.zyvo.lobby" / "storedsettings.json")
        << R"({"values":{"ZyvoJwtSecret":{"type":"string","value":"the-lobby-has-another-secret"}}})";
    RoadProcess& lobby = Launch("session-1");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(lobby.WaitForLine("launch token rejected: Token has invalid signature", kWithin))
        << Text(lobby.Output());
    // The front end still runs, without a session: nothing reaches the portal or the store.
    auto started = store->LineCount();
    ASSERT_NO_FATAL_FAILURE(Quit(lobby));
    EXPECT_FALSE(lobby.WaitForLine("without launch arguments", 0s));
    EXPECT_EQ(store->LineCount(), started);
    EXPECT_FALSE(portal->WaitForLine("request GET", 0s));

    RoadProcess bare({ZYVO_DESKTOP, "--offline", "--frames", "30"}, environment);
    EXPECT_EQ(bare.WaitForExit(kWithin), 0);
    EXPECT_TRUE(bare.WaitForLine("The application was started without launch arguments.", kWithin))
        << Text(bare.Output());
    EXPECT_FALSE(bare.WaitForLine("launch token rejected", 0s));
}

}  // namespace
}  // namespace Zyvo::Testing
