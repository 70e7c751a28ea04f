#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"

namespace Zyvo::Portal::Testing {

// Installs a fresh local host, the Android stand-ins and a temporary folder for each test.
class PortalTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPortalHost(&host);
        Platform::Android::AndroidSystem::Install();
        Platform::Android::AndroidSystem::Reset();
        folder = std::filesystem::temp_directory_path() /
                 ("zyvo-portal-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        host.SetPersistentDataPath(folder / "persistent");
        Platform::Android::AndroidSystem::SetDataFolder(folder / "android");
        Platform::Android::AndroidSystem::SetSettingLookup([this](std::string_view key) -> std::optional<std::string> {
            std::string value = host.GetStoredString(key);
            if (value.empty()) return std::nullopt;
            return value;
        });
    }
    void TearDown() override {
        Platform::Android::AndroidSystem::SetSettingLookup({});
        SetPortalHost(nullptr);
        std::filesystem::remove_all(folder);
    }

    LocalPortalHost host;
    std::filesystem::path folder;
};

// Runs a program with arguments and returns what it wrote to standard output; -1 exit code when it
// could not be started.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace Zyvo::Portal::Testing

#include <chrono>
#include <functional>

namespace Zyvo::Portal::Testing {

// Runs frames of the local host until the condition holds or the real-time limit passes; between frames it
// waits for network activity rather than sleeping.
bool RunFramesUntil(LocalPortalHost& host, const std::function<bool()>& condition,
                    std::chrono::seconds limit = std::chrono::seconds(20));
// A loopback port on which nothing listens.
int ClosedPort();

}  // namespace Zyvo::Portal::Testing
