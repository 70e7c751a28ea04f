/*
 * Runs the portal client on a live test engine and checks plug-in message delivery, setting lookup
 * and per-frame polls. The tests act between frames, then call Frames so the engine can deliver or
 * poll. Results are read from a component, a counter or the console.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PortalTestSupport.hpp"
#include "engine/SceneBehaviour.hpp"
#include "portal/PluginMessageTarget.hpp"

namespace Zyvo::Portal {
namespace {

using Platform::Android::AndroidSystem;

class MessageLog : public Engine::SceneBehaviour, public IPluginMessageTarget {
    ZYVO_COMPONENT(MessageLog, Engine::SceneBehaviour)
public:
    bool ReceivePluginMessage(std::string_view method, std::string_view text) override {
        // Refusing other names lets the test provoke the no-receiver warning on an object that
        // exists.
        if (method != "ReceiveEvent") return false;
        received.emplace_back(text);
        return true;
    }
    std::vector<std::string> received;
};

class EngineBinding : public Testing::PortalTest {};

TEST_F(EngineBinding, PluginMessagesReachTheNamedObjectAtTheNextFrame) {
    MessageLog* log = nullptr;
    World().Build([&] { log = &World().Create("LaserPointer").AddComponent<MessageLog>(); });
    std::thread plugin([] { EXPECT_TRUE(AndroidSystem::SendPointerEvent("PointerClick")); });
    // With the sender finished, an empty log shows that delivery waits for a frame, not for the
    // thread.
    plugin.join();
    EXPECT_TRUE(log->received.empty());
    Frames(1);
    EXPECT_EQ(log->received, std::vector<std::string>{"PointerClick"});

    AndroidSystem::SendMessage("LaserPointer", "ReceivePointerData", "{}");
    AndroidSystem::SendMessage("Nobody", "ReceiveEvent", "x");
    Frames(1);
    EXPECT_EQ(
        Console().Count(LogType::Warning, "SendMessage ReceivePointerData has no receiver on LaserPointer"),
        1u);
    EXPECT_EQ(Console().Count(LogType::Warning, "No scene object named Nobody receives ReceiveEvent"), 1u);
}

TEST_F(EngineBinding, StandInsReadStoredSettingsThenTheEnvironment) {
    EXPECT_FALSE(AndroidSystem::Setting("AppManager.DeviceKind"));
    Engine::StoredSettings::SetString("AppManager.DeviceKind", "pico");
    EXPECT_EQ(AndroidSystem::Setting("AppManager.DeviceKind"), "pico");
    ::setenv("ZYVO_TEST_KIND", "quest", 1);
    // An empty stored value counts as unset, so the lookup goes on to the environment variable.
    Engine::StoredSettings::SetString("AppManager.DeviceKind", "");
    EXPECT_EQ(AndroidSystem::Setting("AppManager.DeviceKind", "ZYVO_TEST_KIND"), "quest");
    ::unsetenv("ZYVO_TEST_KIND");
}

TEST_F(EngineBinding, PollsRunEachFrameUntilDoneAndEndWithTheirEngine) {
    int first = 0, second = 0;
    PortalHost().EveryFrame([&] { return ++first < 3; });
    Frames(5);
    EXPECT_EQ(first, 3);

    PortalHost().EveryFrame([&] { return ++second > 0; });
    Frames(2);
    // This poll keeps returning true, so replacing the engine is what ends it: the count stays at
    // 2.
    RestartAs("com.zyvo.other");
    Frames(2);
    EXPECT_EQ(second, 2);
    // first goes from 3 to 4, and 4 < 0 is false, so the new engine runs this poll once.
    PortalHost().EveryFrame([&] { return ++first < 0; });
    Frames(1);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(PortalHost().ApplicationIdentifier(), "com.zyvo.other");
}

}  // namespace
}  // namespace Zyvo::Portal
