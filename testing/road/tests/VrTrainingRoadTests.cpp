// The guided-training road of the VR front end in real processes: a lobby's launch token for the shipped
// training, the portal session at the reference portal, the part's flow played with the simulated hands and
// head on the VR script, the statements at the reference learning record store, the saved workbench and the
// portal scene at the end; a second process restores the workbench.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "portal/JsonWebToken.hpp"
#include "portal/UrlText.hpp"
#include "testing/backends/XapiValidator.hpp"
#include "testing/road/RoadProcess.hpp"
#include "testing/road/tests/TrainingLaunch.hpp"

namespace Zyvo::Testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr auto kWithin = 240s;
const std::string kSecret = "road-secret-of-the-vr-training-test";

class VrTrainingRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ::signal(SIGPIPE, SIG_IGN);
        folder =
            std::filesystem::temp_directory_path() / ("zyvo-vr-training-road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "tmp");
        environment = {{"ZYVO_JWT_SECRET", kSecret},
                       {"XDG_CONFIG_HOME", (folder / "config").string()},
                       {"XDG_DATA_HOME", (folder / "data").string()},
                       {"TMPDIR", (folder / "tmp").string()}};
    }
    void TearDown() override {
        store.reset();
        portal.reset();
        std::filesystem::remove_all(folder);
    }

    // Two exercise sessions, in English.
    void StartBackEnds() {
        Json config = {{"launchParameters", Json::array()}};
        for (const char* session : {"s1", "s2"})
            config["launchParameters"].push_back(
                {{"activity", "a1"},
                 {"session", session},
                 {"parameters",
                  {{"zyvo.launchMode", "Exercise"}, {"Language", "en"}, {"activity_part", "pump-service"}}}});
        std::ofstream(folder / "portal.json") << config.dump();
        portal = std::make_unique<RoadProcess>(std::vector<std::string>{
            ZYVO_REFERENCE_BACKEND, "portal", "--config", (folder / "portal.json").string()});
        auto listening = portal->WaitForLine("listening ", kWithin);
        ASSERT_TRUE(listening);
        portalPort = std::stoi(portal->Output()[*listening].substr(10));
        environment["ZYVO_PORTAL_URL"] = "http://127.0.0.1:" + std::to_string(portalPort) + "/trekora/";
        store = std::make_unique<RoadProcess>(
            std::vector<std::string>{ZYVO_REFERENCE_BACKEND, "lrs", "--port", std::to_string(storePort),
                                     "--data", (folder / "store.json").string()});
        ASSERT_TRUE(store->WaitForLine("listening " + std::to_string(storePort), kWithin));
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

    std::vector<Json> Stored() const {
        std::ifstream in(folder / "store.json");
        if (!in) return {};
        Json all = Json::parse(in, nullptr, false);
        return all.is_array() ? std::vector<Json>(all.begin(), all.end()) : std::vector<Json>{};
    }
    static bool Has(const RoadProcess::Lines& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string Text(const RoadProcess::Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    std::filesystem::path folder;
    std::map<std::string, std::string> environment;
    std::unique_ptr<RoadProcess> portal;
    std::unique_ptr<RoadProcess> store;
    int portalPort = 0;
    int storePort = RoadProcess::FreeFixedPort();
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
        const std::string verb = statement["verb"]["id"];
        verbs.push_back(verb.substr(verb.rfind('/') + 1));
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
    const std::filesystem::path quit = folder / "quit.script";
    std::ofstream(quit) << "30 quit\n";
    RoadProcess::Lines second;
    ASSERT_EQ(Run(quit, "s2", second), 0) << Text(second);
    EXPECT_TRUE(Has(second, "Restoring the workbench from " + save.string())) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-vr: wrench at (0.20, 1.00, 0.50), in its holder; lever at "))
        << Text(second);
    EXPECT_TRUE(Has(second, "° UP")) << Text(second);
    EXPECT_TRUE(Has(second, "zyvo-vr: step 0 of 7")) << Text(second);
}

}  // namespace
}  // namespace Zyvo::Testing
