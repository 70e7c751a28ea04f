#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Runtime.hpp"
#include "engine/StoredSettings.hpp"
#include "engine/testing/World.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {
using Engine::LogType;
}

namespace Zyvo::Portal::Testing {

// Forgets what the portal client keeps for the whole process: the plug-ins' cached instances, the device
// manager, the clocks, the applications folder and the Android stand-ins' state.
void ResetPortalState();

// A running engine bound to the portal client, the Android stand-ins reset, and a temporary folder, for each
// test; the process-wide state is reset before and after.
class PortalTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the engine by one with these options.
    void Restart(Engine::RuntimeOptions options);
    void RestartAndroid();
    void RestartWithCommandLine(std::vector<std::string> commandLine);
    void RestartAs(std::string identifier);
    Engine::Testing::World& World() { return *_world; }
    Engine::ConsoleCapture& Console() const { return _world->Console(); }
    // Log lines of any type that contain the fragment.
    std::size_t Logged(std::string_view fragment) const;
    // Every log line, one per line.
    std::string LogText() const;
    bool QuitRequested() const { return _world->GetRuntime().QuitRequested(); }
    // Runs frames until the condition holds or the real-time limit passes; between frames it waits for
    // network activity rather than sleeping.
    bool RunFramesUntil(const std::function<bool()>& condition,
                        std::chrono::seconds limit = std::chrono::seconds(20));
    void Frames(int count);

    std::filesystem::path folder;

private:
    std::unique_ptr<Engine::Testing::World> _world;
};

// Runs a program with arguments and returns what it wrote to standard output; -1 exit code when it
// could not be started.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};
ProcessResult RunProcess(const std::vector<std::string>& argv);

// A launch statement as the portal issues it: learner, activity, registration, instructor, the application
// activity (".../apps/com.zyvo.trainer") and the LRS address.
Xapi::Json LaunchStatementJson(
    const std::string& activityIri = "https://portal.zyvo.example/trekora/api/v1/activities/a1",
    const std::string& lrsUrl = "https://lrs.zyvo.example/trekora/api/v1/statements");
Xapi::Statement LaunchStatement(
    const std::string& activityIri = "https://portal.zyvo.example/trekora/api/v1/activities/a1",
    const std::string& lrsUrl = "https://lrs.zyvo.example/trekora/api/v1/statements");

// A device with the status {"deviceUUID": "device-7"} that reports the given portal root.
class TestDevice : public AppManagement::DefaultDevice {
public:
    explicit TestDevice(std::optional<std::string> portal) : _portal(std::move(portal)) {}
    std::optional<std::string> GetTrekoraPortalUrl() override { return _portal; }
    std::optional<std::string> GetDeviceStatus() override { return R"({"deviceUUID":"device-7"})"; }

private:
    std::optional<std::string> _portal;
};

// A loopback port on which nothing listens.
int ClosedPort();

}  // namespace Zyvo::Portal::Testing
