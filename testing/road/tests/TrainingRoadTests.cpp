// The guided-training road in real processes: the desktop front end takes a lobby's launch token for the
// shipped training, opens the portal session at the reference portal, runs the launch scene and the part's
// flow on the shipped input script, sends its statements to the reference learning record store, saves the
// workbench and ends on the portal scene; a second process restores the workbench. A certification asks for
// its start first; a store or portal that is down, or a start without the lobby, ends with a clear line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "testing/backends/XapiValidator.hpp"
#include "testing/road/RoadProcess.hpp"
#include "testing/road/tests/BackEndRoad.hpp"
#include "testing/road/tests/TrainingLaunch.hpp"

namespace Zyvo::Testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr auto kWithin = 240s;
const std::string kSecret = "road-secret-of-the-training-test";

// The instructions of the pump service as the German learner reads them, in their order.
const std::vector<std::string> kGermanSteps = {
    "Das Training hat begonnen!",
    "Nimm den Schraubenschlüssel",
    "Lege den Schraubenschlüssel in seine Halterung",
    "Zieh den Ventilhebel nach oben",
    "Sieh auf das Manometer",
    "Drück zur Bestätigung den grünen Knopf",
    "Training abgeschlossen!",
};

class TrainingRoad : public BackEndRoad {
protected:
    void SetUp() override { MakeFolder("zyvo-training-road", kSecret); }

    // The portal with its sessions: exercises in German, certifications with 90 s allowed.
    void StartPortal() {
        Json exercise = {
            {"zyvo.launchMode", "Exercise"}, {"Language", "de"}, {"activity_part", "pump-service"}};
        Json certify = {{"zyvo.launchMode", "Certify"},
                        {"zyvo.launchStrategy", "AssessedPerformance"},
                        {"Language", "en"}};
        Json config = {{"launchParameters", Json::array()}, {"certification", Json::array()}};
        for (const char* session : {"s1", "s2"})
            config["launchParameters"].push_back(
                {{"activity", "a1"}, {"session", session}, {"parameters", exercise}});
        for (const char* session : {"c1", "c2"}) {
            config["launchParameters"].push_back(
                {{"activity", "a1"}, {"session", session}, {"parameters", certify}});
            config["certification"].push_back({{"session", session}, {"parameters", {{"allowedTime", 90}}}});
        }
        ASSERT_NO_FATAL_FAILURE(BackEndRoad::StartPortal(config));
        // Certification parameters are asked of the portal the device reports.
        environment["ZYVO_PORTAL_URL"] = "http://127.0.0.1:" + std::to_string(portalPort) + "/trekora/";
    }

    // The launch argument a lobby passes for the session.
    std::string LaunchArgument(const std::string& session) const {
        return TrainingLaunchArgument(portalPort, storePort, session, "device-x", kSecret);
    }
    // One run of the training to its end; its exit code.
    int Run(const std::filesystem::path& script, const std::string& launchArgument,
            RoadProcess::Lines& output) {
        std::vector<std::string> argv{ZYVO_DESKTOP, "--headless", "--training",   "--frames",
                                      "5000000",    "--script",   script.string()};
        if (!launchArgument.empty()) argv.push_back(launchArgument);
        RoadProcess run(argv, environment);
        std::optional<int> code = run.WaitForExit(kWithin);
        output = run.Output();
        return code.value_or(-2);
    }
};

TEST_F(TrainingRoad, AnExerciseRunsToThePortalSceneAndItsSaveRestoresInANewProcess) {
    ASSERT_NO_FATAL_FAILURE(StartPortal());
    ASSERT_NO_FATAL_FAILURE(StartStore());

    RoadProcess::Lines first;
    ASSERT_EQ(Run(ZYVO_TRAINING_SCRIPT, LaunchArgument("s1"), first), 0) << Text(first);
    EXPECT_TRUE(
        Has(first,
            "zyvo-desktop: training scene \"Training portal\", mode Exercise, strategy CompletedPerformance"))
        << Text(first);
    EXPECT_TRUE(Has(first, "zyvo-desktop: portal \"Activity ended.\" [Restart] [Quit]")) << Text(first);

    // The session's statements in order: opened, one per step with its German text, completed, closed.
    std::vector<Json> stored = Stored();
    std::vector<std::string> verbs, steps;
    for (const Json& statement : stored) {
        verbs.push_back(Verb(statement));
        if (Verb(statement) == "experienced")
            steps.push_back(statement["object"]["definition"]["name"]["de"]);
    }
    std::vector<std::string> expected{"initialized"};
    expected.insert(expected.end(), kGermanSteps.size(), "experienced");
    expected.insert(expected.end(), {"completed", "terminated"});
    EXPECT_EQ(verbs, expected) << Text(first);
    EXPECT_EQ(steps, kGermanSteps);
    auto problems = ValidateXapiStatements(stored);
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The workbench as the learner left it comes back in another process, before its flow starts.
    const std::filesystem::path save = folder / "data" / "com.zyvo.app" / "training" / "pump-service.json";
    ASSERT_TRUE(std::filesystem::exists(save)) << Text(first);
    RoadProcess::Lines second;
    ASSERT_EQ(Run(Script("quit.script", "30 quit\n"), LaunchArgument("s2"), second), 0) << Text(second);
    EXPECT_TRUE(Has(second, "Restoring the workbench from " + save.string())) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-desktop: wrench at (0.20, 1.00, 0.50), in its holder; lever at "))
        << Text(second);
    EXPECT_TRUE(Has(second, "° UP")) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-desktop: step 0 of 7")) << Text(second);
}

TEST_F(TrainingRoad, ACertificationAsksForItsStartWithTheAllowedTimeAndRunsTheAssessedScene) {
    ASSERT_NO_FATAL_FAILURE(StartPortal());
    ASSERT_NO_FATAL_FAILURE(StartStore());
    RoadProcess::Lines asked;
    ASSERT_EQ(Run(Script("wait.script", "3 quit\n"), LaunchArgument("c1"), asked), 0) << Text(asked);
    EXPECT_TRUE(
        Has(asked,
            "zyvo-desktop: launch panel start confirmation: \"You are about to start a Certification "
            "Activity for <b>Pump service</b> of type <i>AssessedPerformance</i>. You have <u>1min "
            "30sec</u> to finish this activity.\\n\\nPress <b>Start</b> when you are ready to begin.\""))
        << Text(asked);
    EXPECT_TRUE(
        portal->WaitForLine("request GET /trekora/api/v1/competency/certification/strategy 200", kWithin));

    RoadProcess::Lines started;
    ASSERT_EQ(Run(Script("start.script", "0 key Return down\n1 key Return up\n30 quit\n"),
                  LaunchArgument("c2"), started),
              0)
        << Text(started);
    EXPECT_TRUE(Has(started,
                    "zyvo-desktop: training scene \"Pump service assessed\", mode Certify, strategy "
                    "AssessedPerformance"))
        << Text(started);
}

TEST_F(TrainingRoad, AStoreThatIsDownEndsTheRunWithAnErrorAndKeepsTheStatements) {
    ASSERT_NO_FATAL_FAILURE(StartPortal());
    RoadProcess::Lines output;
    EXPECT_EQ(Run(Script("quit.script", "30 quit\n"), LaunchArgument("s1"), output), 1) << Text(output);
    EXPECT_TRUE(Has(output, "zyvo-desktop: the learning record store has not taken ")) << Text(output);
    EXPECT_TRUE(Has(output, "statement(s) of the training; they are kept for the next start"))
        << Text(output);
    EXPECT_TRUE(std::filesystem::exists(folder / "config" / "com.zyvo.app" / "statement-outbox.json"));
}

TEST_F(TrainingRoad, ARunThatCannotStartSaysWhyOnTheLaunchScene) {
    ASSERT_NO_FATAL_FAILURE(StartStore());
    struct Case {
        const char* name;
        bool token;
        const char* line;
    } cases[] = {
        {"the portal is down", true,
         "zyvo-desktop: launch panel fatal error: \"Failed to retrieve launch parameters. Error in "
         "request.\""},
        {"no lobby started it", false,
         "zyvo-desktop: launch panel security: \"This training starts from the lobby."},
    };
    portalPort = RoadProcess::FreeFixedPort();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoadProcess::Lines output;
        EXPECT_EQ(Run(Script("quit.script", "30 quit\n"), c.token ? LaunchArgument("s1") : "", output), 1)
            << Text(output);
        EXPECT_TRUE(Has(output, c.line)) << Text(output);
    }
    EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace Zyvo::Testing
