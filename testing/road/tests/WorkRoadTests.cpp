// The work-instruction road in real processes: the room server, the portal, the learning record store, the
// work back end and a mosquitto broker over TLS on loopback; three front ends (desktop, VR, mobile) launched
// by the lobby with signed tokens of one work session join one room and run a job of five steps to the flow's
// end. The first member is the room's master and reports each step; the others follow through the broker's
// notices. The broker is killed after the second step and started again after the third.
//
// Each step is served with the master paused, so that every member holds the step before the master can
// complete it (the front ends have no instruction board: a notify step ends as soon as its tree runs).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "testing/backends/MqttBroker.hpp"
#include "testing/road/RoadProcess.hpp"
#include "testing/road/tests/BackEndRoad.hpp"

namespace Zyvo::Testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr auto kWithin = 120s;
constexpr int kSteps = 5;
const std::string kApplication = "com.zyvo.trainer";
const std::string kSecret = "road-secret-of-the-work-test";
const std::string kJob = "JOB_1";
const std::string kDirective = "WD_7";
const std::string kAlerts = "request POST /quaylink-edm/bridge/rest/v1/workalert ";
const std::string kReceived = "1. Recieved workdirective step with id ";

std::string StepId(int index) {
    std::string id = std::to_string(index + 1);
    return id.insert(0, 1, 'S');
}

// A notify step that needs no confirmation.
Json NotifyStep(const std::string& id) {
    auto setting = [](const char* name, const char* value) {
        return Json{{"id", {{"value", name}}}, {"value", {{{"valueString", {{"value", value}}}}}}};
    };
    return {{"id", {{"value", id}}},
            {"description", {{{"value", "Step " + id}}}},
            {"workflowSpecification",
             {{{"node",
                {{{"id", {{"value", "N1"}}},
                  {"nodeType", {{"value", "notify"}}},
                  {"property",
                   {setting("Instruction", ("Check " + id).c_str()), setting("RequiresConfirmation", "false"),
                    setting("Level", "info")}}}}}}}}};
}

// The launch statement of a member of the work session: the job order on the work back end, the room, the
// store.
Json LaunchStatement(const std::string& nickName, const std::string& activityIri, const std::string& storeUrl,
                     const std::string& jobUrl, const std::string& alertsUrl) {
    Json statement = Json::parse(R"({
      "id": "b2f6c1a4-5d7e-4f10-9c3b-8e2a1d6f4b90",
      "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
      "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
      "object": {"objectType": "Activity", "id": "",
                 "definition": {"name": {"en-US": "Pump service"}, "type": "http://adlnet.gov/expapi/activities/lesson"}},
      "context": {"registration": "ec531277-b57b-4c15-8d91-d292c5b2b8f7",
                  "instructor": {"name": "Bo Trainer", "mbox": "mailto:bo@example.com"},
                  "contextActivities": {"other": [
                      {"id": "",
                       "definition": {"name": {"en-US": "JOB_1"}, "type": "https://vocab.zyvo.example/isa95/joborder",
                                      "extensions": {"https://vocab.zyvo.example/isa95/workmaster": "",
                                                     "https://vocab.zyvo.example/isa95/workalerts-url": ""}}},
                      {"id": "https://relay.zyvo.example/rooms/7",
                       "definition": {"type": "https://vocab.zyvo.example/xapi/activities/collaboration",
                                      "extensions": {"https://vocab.zyvo.example/xapi/extensions/apiKey": "room-key",
                                                     "https://vocab.zyvo.example/xapi/extensions/nickName": "",
                                                     "http://id.tincanapi.com/extension/color": {"value": "#ff8800"},
                                                     "https://vocab.zyvo.example/xapi/extensions/room": "Pump room"}}}]},
                  "extensions": {"https://vocab.zyvo.example/xapi/extensions/lrs-url": "",
                                 "https://vocab.zyvo.example/xapi/extensions/business-role": ["operator"]}},
      "timestamp": "2024-03-05T14:07:09.120+01:00"})");
    statement["object"]["id"] = activityIri;
    Json& job = statement["context"]["contextActivities"]["other"][0];
    job["id"] = jobUrl;
    job["definition"]["extensions"]["https://vocab.zyvo.example/isa95/workmaster"] = jobUrl + "/workmaster";
    job["definition"]["extensions"]["https://vocab.zyvo.example/isa95/workalerts-url"] = alertsUrl;
    statement["context"]["contextActivities"]["other"][1]["definition"]["extensions"]
             ["https://vocab.zyvo.example/xapi/extensions/nickName"] = nickName;
    statement["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/lrs-url"] = storeUrl;
    return statement;
}

// The steps a member received, in order, each once however often it came.
std::vector<std::string> StepsReceived(const RoadProcess::Lines& lines) {
    std::vector<std::string> steps;
    for (const std::string& line : lines) {
        std::size_t at = line.find(kReceived);
        if (at == std::string::npos) continue;
        // The log line ends with its context in parentheses.
        std::string id = line.substr(at + kReceived.size());
        id = id.substr(0, id.find(' '));
        if (steps.empty() || steps.back() != id) steps.push_back(id);
    }
    return steps;
}

// One front end of the room: the lobby that launched it carries its output.
struct Member {
    std::string program;
    std::string name;
    std::unique_ptr<RoadProcess> lobby;
    pid_t pid = -1;
    bool paused = false;

    RoadProcess::Lines Output() const { return lobby->Output(); }
    std::optional<std::size_t> WaitFor(const std::string& text, std::size_t from = 0) {
        return lobby->WaitForLine(text, kWithin, from);
    }
    void Pause(bool pause) {
        ::kill(pid, pause ? SIGSTOP : SIGCONT);
        paused = pause;
    }
};

class WorkRoad : public ::testing::Test {
protected:
    void SetUp() override {
        if (!MqttBroker::Available()) GTEST_SKIP() << MqttBroker::Missing();
        ::signal(SIGPIPE, SIG_IGN);
        RoadProcess::AdoptOrphans();
        folder = std::filesystem::temp_directory_path() / ("zyvo-work-road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        if (HasFailure() && work) std::printf("work back end:\n%s", Text(work->Output()).c_str());
        for (Member& member : members) {
            if (member.pid <= 0) continue;
            ::kill(member.pid, SIGCONT);
            ::kill(member.pid, SIGKILL);
            RoadProcess::WaitForChild(member.pid, kWithin);
        }
        members.clear();
        for (auto* process : {&rooms, &portal, &store, &work}) process->reset();
        broker.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // A server program that prints `ready` followed by its port.
    std::unique_ptr<RoadProcess> StartServer(std::vector<std::string> argv, const std::string& ready,
                                             int& port) {
        auto server = std::make_unique<RoadProcess>(std::move(argv));
        auto line = server->WaitForLine(ready, kWithin);
        if (!line) {
            ADD_FAILURE() << "no \"" << ready << "\":\n" << Text(server->Output());
            return server;
        }
        const std::string text = server->Output()[*line];
        port = std::stoi(text.substr(text.rfind(ready) + ready.size()));
        return server;
    }
    void StartBackEnds() {
        rooms =
            StartServer({ZYVO_ROOM_SERVER, "--port", "0"}, "room server listening on 127.0.0.1:", roomPort);
        Json config = {{"launchParameters", Json::array()}};
        for (int i = 1; i <= 3; ++i)
            config["launchParameters"].push_back(
                {{"activity", "a1"},
                 {"session", "session-" + std::to_string(i)},
                 {"parameters", {{"session_active_timeout", 1}, {"session_allowStreaming", false}}}});
        std::ofstream(folder / "portal.json") << config.dump();
        portal =
            StartServer({ZYVO_REFERENCE_BACKEND, "portal", "--config", (folder / "portal.json").string()},
                        "listening ", portalPort);
        store = StartServer({ZYVO_REFERENCE_BACKEND, "lrs", "--data", (folder / "store.json").string()},
                            "listening ", storePort);
        Json jobs = {
            {"jobs", {{{"jobOrder", kJob}, {"workDirective", kDirective}, {"steps", Json::array()}}}}};
        for (int i = 0; i < kSteps; ++i) jobs["jobs"][0]["steps"].push_back(NotifyStep(StepId(i)));
        std::ofstream(folder / "jobs.json") << jobs.dump();
        work = StartServer(
            {ZYVO_REFERENCE_BACKEND, "work", "--jobs", (folder / "jobs.json").string(), "--broker",
             "127.0.0.1:" + std::to_string(brokerPort), "--broker-ca", MqttBroker::CaFile()},
            "listening ", workPort);
        StartBroker();
    }
    void StartBroker() { broker = std::make_unique<MqttBroker>(MqttBroker::Options{.port = brokerPort}); }
    void Tell(const std::string& command) {
        std::size_t from = work->LineCount();
        work->Send(command);
        ASSERT_TRUE(work->WaitForLine("ok", kWithin, from)) << command << "\n" << Text(work->Output());
    }

    // The lobby launches the member's front end (through a starter in its own applications folder that adds
    // the room server and a script of input) with its own settings folder, where the broker's settings are
    // stored.
    void Launch(const std::string& program, const std::string& name, int session) {
        std::filesystem::path home = folder / name;
        std::filesystem::create_directories(home / "Apps");
        std::filesystem::create_directories(home / "config" / "com.zyvo.app");
        std::filesystem::create_directories(home / "tmp");
        Json settings = {{"values",
                          {{"MqttBrokerHost", {{"type", "string"}, {"value", "127.0.0.1"}}},
                           {"MqttBrokerPort", {{"type", "int"}, {"value", brokerPort}}},
                           {"MqttCaFile", {{"type", "string"}, {"value", MqttBroker::CaFile()}}},
                           {"MqttCrlFile", {{"type", "string"}, {"value", MqttBroker::CrlFile()}}}}}};
        std::ofstream(home / "config" / "com.zyvo.app" / "storedsettings.json") << settings.dump();
        // A few moves of the player while the job runs.
        std::ofstream(home / "input.txt")
            << (program == ZYVO_DESKTOP ? "30 key W down\n90 key W up\n"
                : program == ZYVO_VR    ? "30 trigger right down\n40 trigger right up\n"
                                        : "30 touch 0 begin 100 600\n40 touch 0 end 100 600\n");
        std::filesystem::path starter = home / "Apps" / kApplication;
        std::ofstream(starter) << "#!/bin/sh\necho \"front end pid $$\"\nexec '" << program
                               << "' --headless --room 127.0.0.1:" << roomPort << " --script '"
                               << (home / "input.txt").string() << "' \"$@\"\n";
        std::filesystem::permissions(starter, std::filesystem::perms::owner_all);

        const std::string api =
            "http://127.0.0.1:" + std::to_string(workPort) + "/quaylink-edm/bridge/rest/v1";
        Json payload = {
            {"LobbyApplicationID", "com.zyvo.lobby"},
            {"PlayerLoginToken", "1234"},
            {"SessionID", "session-" + std::to_string(session)},
            {"DeviceID", "device-" + name},
            {"ActivityStatement",
             LaunchStatement(
                 name, "http://127.0.0.1:" + std::to_string(portalPort) + "/trekora/api/v1/activities/a1",
                 "http://127.0.0.1:" + std::to_string(storePort) + "/trekora/api/v1/statements",
                 api + "/joborder/" + kJob, api + "/workalert")
                 .dump()}};
        std::ofstream(home / "payload.json") << payload.dump();
        Member member;
        member.program = program;
        member.name = name;
        member.lobby = std::make_unique<RoadProcess>(
            std::vector<std::string>{ZYVO_LAUNCH_STUB, "--launch", kApplication, "--payload",
                                     (home / "payload.json").string(), "--apps", (home / "Apps").string()},
            std::map<std::string, std::string>{{"ZYVO_JWT_SECRET", kSecret},
                                               {"XDG_CONFIG_HOME", (home / "config").string()},
                                               {"XDG_DATA_HOME", (home / "data").string()},
                                               {"TMPDIR", (home / "tmp").string()}});
        auto line = member.WaitFor("front end pid ");
        ASSERT_TRUE(line) << Text(member.Output());
        member.pid = std::stoi(member.Output()[*line].substr(member.Output()[*line].find("pid ") + 4));
        members.push_back(std::move(member));
    }

    // Serves step `index` to the members with the master paused; once every other member holds it, the master
    // goes on, completes it and reports it.
    void RunStep(int index) {
        const std::string step = StepId(index);
        Member& master = members.front();
        std::vector<std::size_t> from;
        for (Member& member : members) from.push_back(member.lobby->LineCount());
        std::size_t workFrom = work->LineCount();
        master.Pause(true);
        ASSERT_NO_FATAL_FAILURE(Tell("hold " + kJob + " " + std::to_string(index + 1)));
        for (std::size_t m = 1; m < members.size(); ++m)
            ASSERT_TRUE(members[m].WaitFor(kReceived + step, from[m])) << members[m].name << "\n"
                                                                       << Text(members[m].Output());
        master.Pause(false);
        ASSERT_TRUE(work->WaitForLine("step completed " + kJob + " " + step, kWithin, workFrom))
            << Text(work->Output());
        ASSERT_TRUE(work->WaitForLine("notice ", kWithin, workFrom)) << Text(work->Output());
        // The request is printed once it is answered.
        ASSERT_TRUE(work->WaitForLine(kAlerts, kWithin, workFrom)) << Text(work->Output());
    }
    // Waits until the member, done with its step, asks for the next one (or learns that the flow is done).
    void WaitAsking(Member& member, std::size_t from, const std::string& what = "2. poll for next step") {
        ASSERT_TRUE(member.WaitFor(what, from)) << member.name << "\n" << Text(member.Output());
    }
    std::size_t LastReceipt(const Member& member, const std::string& step) {
        RoadProcess::Lines lines = member.Output();
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i].find(kReceived + step) != std::string::npos) return i;
        return 0;
    }

    std::filesystem::path folder;
    std::unique_ptr<RoadProcess> rooms, portal, store, work;
    std::unique_ptr<MqttBroker> broker;
    std::vector<Member> members;
    int roomPort = 0, portalPort = 0, storePort = 0, workPort = 0;
    int brokerPort = RoadProcess::FreeFixedPort();
};

TEST_F(WorkRoad, ThreeMembersRunAJobToItsEndWithOneAlertPerStepThroughABrokerRestart) {
    ASSERT_NO_FATAL_FAILURE(StartBackEnds());
    ASSERT_FALSE(HasFailure());
    // No step is served until the room is full.
    ASSERT_NO_FATAL_FAILURE(Tell("hold " + kJob + " 0"));
    ASSERT_NO_FATAL_FAILURE(Launch(ZYVO_DESKTOP, "desktop", 1));
    ASSERT_TRUE(members[0].WaitFor("Joined room: Pump room")) << Text(members[0].Output());
    ASSERT_NO_FATAL_FAILURE(Launch(ZYVO_VR, "vr", 2));
    ASSERT_NO_FATAL_FAILURE(Launch(ZYVO_MOBILE, "mobile", 3));
    for (Member& member : members) {
        ASSERT_TRUE(member.WaitFor("Joined room: Pump room")) << member.name << "\n" << Text(member.Output());
        ASSERT_TRUE(member.WaitFor("SUBSCRIBERD TO TOPIC workalert/step_completed/" + kDirective))
            << member.name << "\n"
            << Text(member.Output());
        ASSERT_NO_FATAL_FAILURE(WaitAsking(member, 0));
    }
    // The first member made the room and is its master; the job was started once for all three.
    EXPECT_TRUE(members[0].WaitFor("Created room"));
    for (std::size_t m = 1; m < members.size(); ++m)
        EXPECT_FALSE(members[m].lobby->WaitForLine("Created room", 0s));
    EXPECT_EQ(Count(work->Output(), "request PUT /quaylink-edm/bridge/rest/v1/joborder/" + kJob + "/run 200"),
              3u);

    auto stepDone = [&](int index, bool notices) {
        for (Member& member : members) {
            if (!notices && &member != &members.front()) continue;
            ASSERT_NO_FATAL_FAILURE(
                WaitAsking(member, LastReceipt(member, StepId(index)),
                           index + 1 == kSteps ? "3. flow is done" : "2. poll for next step"));
        }
    };
    for (int index : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(RunStep(index));
        ASSERT_NO_FATAL_FAILURE(stepDone(index, true));
    }

    // The broker goes down: every member sees the loss and tries again; the job goes on without notices.
    std::vector<std::size_t> from;
    for (Member& member : members) from.push_back(member.lobby->LineCount());
    broker.reset();
    for (std::size_t m = 0; m < members.size(); ++m)
        ASSERT_TRUE(members[m].WaitFor("MQTT connection lost", from[m])) << members[m].name << "\n"
                                                                         << Text(members[m].Output());
    ASSERT_NO_FATAL_FAILURE(RunStep(2));
    ASSERT_NO_FATAL_FAILURE(stepDone(2, false));
    EXPECT_TRUE(work->WaitForLine("notice failed workalert/step_completed/" + kDirective, 0s))
        << Text(work->Output());

    // Back on its port: every member connects again, subscribes again and catches up over REST.
    for (Member& member : members) from[&member - members.data()] = member.lobby->LineCount();
    ASSERT_NO_FATAL_FAILURE(StartBroker());
    for (std::size_t m = 0; m < members.size(); ++m) {
        auto back = members[m].WaitFor("MQTT connection back: subscribed again", from[m]);
        ASSERT_TRUE(back) << members[m].name << "\n" << Text(members[m].Output());
        ASSERT_NO_FATAL_FAILURE(WaitAsking(members[m], *back));
    }
    for (int index : {3, 4}) {
        ASSERT_NO_FATAL_FAILURE(RunStep(index));
        ASSERT_NO_FATAL_FAILURE(stepDone(index, true));
    }

    // One alert per step, each taken, in order; a notice of each, the one while the broker was down failed.
    RoadProcess::Lines backEnd = work->Output();
    EXPECT_EQ(Count(backEnd, kAlerts), static_cast<std::size_t>(kSteps)) << Text(backEnd);
    EXPECT_EQ(Count(backEnd, kAlerts + "200"), static_cast<std::size_t>(kSteps)) << Text(backEnd);
    std::vector<std::string> completed;
    for (const std::string& line : backEnd)
        if (line.starts_with("step completed " + kJob + " "))
            completed.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(completed, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(Count(backEnd, "notice published "), 4u);
    EXPECT_EQ(Count(backEnd, "notice failed "), 1u);

    // Every member ran every step once, in order, and ended with the flow; no notice was for another step.
    for (Member& member : members) {
        RoadProcess::Lines lines = member.Output();
        EXPECT_EQ(StepsReceived(lines), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}))
            << member.name;
        EXPECT_EQ(Count(lines, "Sceduling job"), static_cast<std::size_t>(kSteps)) << member.name << "\n"
                                                                                   << Text(lines);
        EXPECT_EQ(Count(lines, "Ignored a notice"), 0u) << member.name;
        EXPECT_EQ(Count(lines, "Failed to send Complete Step"), 0u) << member.name;
        EXPECT_GE(Count(lines, "3. flow is done"), 1u) << member.name;
    }
    // The master sent every alert; the others followed the notices of the steps it reported.
    EXPECT_GE(Count(members[1].Output(), "RECEIVED MQTT MESSAGE"), 4u);
    EXPECT_GE(Count(members[2].Output(), "RECEIVED MQTT MESSAGE"), 4u);

    // Each quits as a window's close would.
    for (Member& member : members) {
        ::kill(member.pid, SIGTERM);
        EXPECT_EQ(RoadProcess::WaitForChild(member.pid, kWithin), 0) << member.name << "\n"
                                                                     << Text(member.Output());
        member.pid = -1;
    }
}

}  // namespace
}  // namespace Zyvo::Testing
