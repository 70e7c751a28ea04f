// The guided-training road of the VR front end in real processes: a lobby's launch token for the shipped
// training, the portal session at the reference portal, the part's flow played with the simulated hands and
// head on the VR script, the statements at the reference learning record store, the saved workbench and the
// portal scene at the end; a second process restores the workbench.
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
const std::string kSecret = "road-secret-of-the-vr-training-test";

class VrTrainingRoad : public BackEndRoad {
protected:
    void SetUp() override { MakeFolder("zyvo-vr-training-road", kSecret); }

    // Two exercise sessions, in English.
    void StartBackEnds() {
        Json config = {{"launchParameters", Json::array()}};
        for (const char* session : {"s1", "s2"})
            config["launchParameters"].push_back(
                {{"activity", "a1"},
                 {"session", session},
                 {"parameters",
                  {{"zyvo.launchMode", "Exercise"}, {"Language", "en"}, {"activity_part", "pump-service"}}}});
        ASSERT_NO_FATAL_FAILURE(StartPortal(config));
        environment["ZYVO_PORTAL_URL"] = "http://127.0.0.1:" + std::to_string(portalPort) + "/trekora/";
        ASSERT_NO_FATAL_FAILURE(StartStore());
    }

    // The launch argument a lobby passes for the session.
    std::string LaunchArgument(const std::string& session) const {
        return TrainingLaunchArgument(portalPort, storePort, session, "headset-x", kSecret);
    }
    // One run of the VR front end's training to its end; its exit code.
    int Run(const std::filesystem::path& script, const std::string& session, RoadProcess::Lines& output) {
        RoadProcess run({ZYVO_VR, "--training", "--frames", "5000000", "--script", script.string(),
                         LaunchArgument(session)},
                        environment);
        std::optional<int> code = run.WaitForExit(kWithin);
        output = run.Output();
        return code.value_or(-2);
    }
};

// The hands take the wrench into its holder and pull the lever up, the head turns to the gauge and a hand
// presses the green button: the store hears the session open, each step with its English text, the
// completion and the close; a second process finds the workbench as the first left it.
TEST_F(VrTrainingRoad, HandsAndHeadPlayTheTrainingToThePortalSceneAndItsSaveRestoresInANewProcess) {
    ASSERT_NO_FATAL_FAILURE(StartBackEnds());
    RoadProcess::Lines first;
    ASSERT_EQ(Run(ZYVO_VR_TRAINING_SCRIPT, "s1", first), 0) << Text(first);
    EXPECT_TRUE(Has(
        first, "zyvo-vr: training scene \"Training portal\", mode Exercise, strategy CompletedPerformance"))
        << Text(first);
    EXPECT_TRUE(Has(first, "zyvo-vr: portal \"Activity ended.\" [Restart] [Quit]")) << Text(first);

    std::vector<std::string> verbs, steps;
    const std::vector<Json> stored = Stored();
    for (const Json& statement : stored) {
        verbs.push_back(Verb(statement));
        if (verbs.back() == "experienced")
            steps.push_back(statement["object"]["definition"]["name"].value("en", ""));
    }
    const std::vector<std::string> english = {
        "We have started the training!", "Grab the wrench",
        "Put the wrench in its holder",  "Pull the valve lever up",
        "Look at the pressure gauge",    "Press the green button to confirm",
        "Finished the training!"};
    std::vector<std::string> expected{"initialized"};
    expected.insert(expected.end(), english.size(), "experienced");
    expected.insert(expected.end(), {"completed", "terminated"});
    EXPECT_EQ(verbs, expected) << Text(first);
    EXPECT_EQ(steps, english);
    const auto problems = ValidateXapiStatements(stored);
    EXPECT_TRUE(problems.empty()) << problems.front();

    const std::filesystem::path save = folder / "data" / "com.zyvo.app" / "training" / "pump-service.json";
    ASSERT_TRUE(std::filesystem::exists(save)) << Text(first);
    RoadProcess::Lines second;
    ASSERT_EQ(Run(Script("quit.script", "30 quit\n"), "s2", second), 0) << Text(second);
    EXPECT_TRUE(Has(second, "Restoring the workbench from " + save.string())) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-vr: wrench at (0.20, 1.00, 0.50), in its holder; lever at "))
        << Text(second);
    EXPECT_TRUE(Has(second, "° UP")) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-vr: step 0 of 7")) << Text(second);
}

}  // namespace
}  // namespace Zyvo::Testing
