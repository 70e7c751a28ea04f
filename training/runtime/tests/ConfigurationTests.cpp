/*
 * Checks how the app configuration is looked up, how an activity part is chosen by key and what a
 * fatal error does. The configuration is an asset registered under resources by name, and the
 * activity parts are separate assets that the tests link into it.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneManager.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;

class ConfigurationTest : public Testing::TrainingTest {
protected:
    // The default scene name is built from the part's name, so a part called "Part" gets the scene
    // "PartScene".
    DocentraActivityPart& Part(const std::string& name, const std::string& key) {
        auto& part = Engine::Assets::Create<DocentraActivityPart>(name);
        part._activityKey = key;
        part._defaultScene.sceneName = name + "Scene";
        return part;
    }
};

TEST_F(ConfigurationTest, ActivityPartsAreFoundByExactKeyFirstInListOrder) {
    auto& config = Engine::Resources::Create<DocentraAppConfiguration>("DocentraAppConfiguration");
    DocentraActivityPart& first = Part("First", "part");
    DocentraActivityPart& second = Part("Second", "part");
    config._activityParts = {Engine::Ref<DocentraActivityPart>(first),
                             Engine::Ref<DocentraActivityPart>(second)};
    EXPECT_EQ(&DocentraAppConfiguration::INSTANCE(), &config);
    EXPECT_EQ(config.GetActivityPart("part"), &first);
    // The lookup is case-sensitive. A miss returns null and logs an exception instead of throwing
    // it, so callers have to check the result.
    EXPECT_EQ(config.GetActivityPart("Part"), nullptr);
    EXPECT_EQ(world.Console().Count(LogType::Exception, "No activity part found with key: Part"), 1u);
}

TEST_F(ConfigurationTest, AssessedPerformanceSceneFallsBackToTheDefaultScene) {
    DocentraActivityPart& part = Part("Part", "p");
    EXPECT_EQ(part.AssessedPerformanceScene().SceneName(), "PartScene");
    part._assessedPerformanceScene.sceneName = "Assessed";
    EXPECT_EQ(part.AssessedPerformanceScene().SceneName(), "Assessed");
}

// Passes only while no configuration is registered under resources; one left behind by another
// test would lead to the FAIL line.
TEST_F(ConfigurationTest, MissingConfigurationAssetIsAnError) {
    try {
        DocentraAppConfiguration::INSTANCE();
        FAIL();
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "No DocentraAppConfiguration found under resources. Please add.");
    }
}

TEST_F(ConfigurationTest, FatalErrorIsKeptAndReloadsTheLaunchScene) {
    auto& config = Engine::Resources::Create<DocentraAppConfiguration>("DocentraAppConfiguration");
    config._launchScene.sceneName = "Launch";
    int loads = 0;
    world.AddScene("Launch", [&](Engine::Scene) { ++loads; });
    DocentraConfiguration::ShowFatalError("first");
    DocentraConfiguration::ShowFatalError("second");
    world.Step();
    EXPECT_EQ(DocentraConfiguration::ErrorMessage, "second");
    // Two errors were raised before a single step, so the launch scene may load once or twice. The
    // message is static, outlives the reload and holds the latest text.
    EXPECT_GE(loads, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Launch");
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "second"));
}

}  // namespace
}  // namespace Zyvo::Training
