#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/testing/World.hpp"
#include "portal/StandaloneDevice.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Work::TestSupport {

// A launch statement of a collaborative session with a media activity, a job order and a collaboration
// activity; tests remove or change pieces of it.
Portal::Xapi::Json LaunchStatementJson(
    const std::string& lrsUrl = "https://lrs.zyvo.example/trekora/api/v1/statements");

// A device whose status names "device-7".
class TestDevice : public AppManagement::DefaultDevice {
public:
    std::optional<std::string> GetDeviceStatus() override { return R"({"deviceUUID":"device-7"})"; }
};

// An engine world for each test, the portal's activity data reset and the test device installed.
class WorkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames until the condition holds or the real-time limit passes; between frames it waits for network
    // activity rather than sleeping.
    bool RunFramesUntil(const std::function<bool()>& condition,
                        std::chrono::seconds limit = std::chrono::seconds(20), double frameSeconds = 0);
    // Lines of any type that contain the fragment.
    std::size_t Logged(std::string_view fragment) const;
    std::size_t Logged(Engine::LogType type, std::string_view fragment) const;

    std::unique_ptr<Engine::Testing::World> world;
};

}  // namespace Zyvo::Work::TestSupport
