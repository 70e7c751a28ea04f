#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "PortalTestSupport.hpp"
#include "portal/AndroidBuildTargetManager.hpp"
#include "portal/JWT_Helper.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace Zyvo::Portal {
namespace {

using Platform::Android::AndroidSystem;
using Xapi::Json;

// The launched stub is a real process: wait for the file it writes (by rename, so it is whole once there).
bool WaitForFile(const std::filesystem::path& path) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A last look after the loop, so a file that appears just as the deadline passes still counts.
    return std::filesystem::exists(path);
}

class Launcher : public Testing::PortalTest {
protected:
    void SetUp() override {
        // The base set-up must come first: it creates the folder and clears the applications
        // folder that is set below.
        PortalTest::SetUp();
        ::setenv("ZYVO_JWT_SECRET", "launch-secret", 1);
        ZyvoAppLauncher::SetApplicationsFolder(folder / "Apps");
        std::filesystem::create_directories(folder / "Apps");
    }
    void TearDown() override {
        ::unsetenv("ZYVO_JWT_SECRET");
        ::unsetenv("ZYVO_STUB_OUTPUT");
        // Comes last because it deletes the folder and resets the applications folder to empty.
        PortalTest::TearDown();
    }
};

TEST_F(Launcher, DesktopLaunchStartsTheOtherApplicationWithTheToken) {
    std::filesystem::path app = folder / "Apps" / "com.zyvo.trainer";
    // The launcher looks for an executable named exactly like the application identifier.
    std::filesystem::copy_file(ZYVO_LAUNCH_STUB, app);
    std::filesystem::path output = folder / "received.txt";
    ::setenv("ZYVO_STUB_OUTPUT", output.c_str(), 1);
    // The space, the slash and the nested array check that the payload survives signing, the
    // command line and decoding unchanged.
    Json payload = Json::parse(R"({"PlayerLoginToken":"1234","SessionID":"s 1/2","Args":{"x":[1,2]}})");

    ASSERT_TRUE(ZyvoAppLauncher::LaunchAppEncoded("com.zyvo.trainer", payload));
    EXPECT_TRUE(QuitRequested());
    EXPECT_TRUE(Logged("Attempting to launch app com.zyvo.trainer at path: " + app.string()));

    ASSERT_TRUE(WaitForFile(output));
    std::ifstream in(output);
    std::string token, decoded;
    // The stub's first line is the token as it arrived, the second the payload it decoded from it.
    std::getline(in, token);
    std::getline(in, decoded);
    EXPECT_EQ(JWT_Helper::DecodeToken(token), payload);
    EXPECT_EQ(decoded, payload.dump());
}

TEST_F(Launcher, DesktopLaunchRefusesNamesOutsideTheApplicationsFolder) {
    std::filesystem::create_directories(folder / "outside");
    std::filesystem::copy_file(ZYVO_LAUNCH_STUB, folder / "outside" / "tool");
    std::filesystem::create_symlink(folder / "outside" / "tool", folder / "Apps" / "linked");
    std::filesystem::create_directories(folder / "Apps" / "adir");
    struct Case {
        const char* id;
        const char* message;
    };
    const char* refused = "may hold only letters, digits";
    const char* notFound = "Executable not found on path ";
    // Two stages refuse. Names with a slash, a space or a semicolon, and the empty name, fail the
    // character rule. The dots pass that rule but name directories, as adir does; linked resolves
    // to a file outside the folder, and missing does not exist.
    for (Case c : {Case{"../outside/tool", refused}, Case{"a/b", refused}, Case{"", refused},
                   Case{"a b", refused}, Case{"x;rm", refused}, Case{"..", notFound}, Case{".", notFound},
                   Case{"linked", notFound}, Case{"adir", notFound}, Case{"missing", notFound}}) {
        // Cleared for each case so that the counts below belong to this name alone.
        Console().Clear();
        EXPECT_FALSE(ZyvoAppLauncher::LaunchAppWindows(c.id, "token")) << c.id;
        // Together the two counts say that one exception was logged and that it was the expected
        // one.
        EXPECT_EQ(Console().Count(LogType::Exception), 1u) << c.id;
        EXPECT_EQ(Console().Count(LogType::Exception, c.message), 1u) << c.id;
    }
    EXPECT_FALSE(QuitRequested());
    // A folder written with a trailing separator holds the same applications.
    std::filesystem::copy_file(ZYVO_LAUNCH_STUB, folder / "Apps" / "com.zyvo.trainer");
    ::setenv("ZYVO_STUB_OUTPUT", (folder / "started.txt").c_str(), 1);
    // Appending an empty component gives the path a trailing separator.
    ZyvoAppLauncher::SetApplicationsFolder(folder / "Apps" / "");
    EXPECT_TRUE(ZyvoAppLauncher::LaunchAppWindows("com.zyvo.trainer", "token"));
    // Let the stub finish before the folder is removed.
    EXPECT_TRUE(WaitForFile(folder / "started.txt"));
}

TEST_F(Launcher, UnsignablePayloadLaunchesNothing) {
    ::unsetenv("ZYVO_JWT_SECRET");
    AndroidSystem::InstallPackage("com.zyvo.trainer");
    RestartAndroid();
    EXPECT_FALSE(ZyvoAppLauncher::LaunchAppEncoded("com.zyvo.trainer", Json::object()));
    EXPECT_TRUE(AndroidSystem::Launches().empty());
    EXPECT_FALSE(QuitRequested());
    EXPECT_EQ(Console().Count(LogType::Error, "Failed to sign the launch arguments for com.zyvo.trainer"),
              1u);
}

TEST_F(Launcher, AndroidLaunchPutsTheTokenIntoTheIntent) {
    RestartAndroid();
    AndroidSystem::InstallPackage("com.zyvo.trainer.oculus");
    Json payload = {{"PlayerLoginToken", "1234"}};
    ASSERT_TRUE(ZyvoAppLauncher::LaunchAppEncoded("com.zyvo.trainer.oculus", payload));
    EXPECT_TRUE(QuitRequested());
    auto launches = AndroidSystem::Launches();
    // Asserted rather than expected, because the lines below index the first launch.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].packageId, "com.zyvo.trainer.oculus");
    ASSERT_EQ(launches[0].extras.size(), 1u);
    EXPECT_EQ(launches[0].extras[0].first, "arguments");
    EXPECT_EQ(JWT_Helper::DecodeToken(launches[0].extras[0].second), payload);
    EXPECT_TRUE(Logged("Attempting to launch android app com.zyvo.trainer.oculus"));
}

TEST_F(Launcher, AndroidLaunchOfAMissingPackageKeepsRunning) {
    RestartAndroid();
    // LaunchApp takes a finished token, so this failure comes from the package lookup and not from
    // signing.
    EXPECT_FALSE(ZyvoAppLauncher::LaunchApp("com.zyvo.missing", "token"));
    EXPECT_FALSE(QuitRequested());
    EXPECT_EQ(Console().Count(LogType::Error, "Failed to launch app com.zyvo.missing, exception below: "),
              1u);
    // The failure is logged twice, as an error naming the application and as the exception itself.
    EXPECT_EQ(Console().Count(LogType::Exception, "no launch intent"), 1u);
}

TEST_F(Launcher, ReadsTheAndroidStartIntent) {
    RestartAndroid();
    EXPECT_FALSE(ZyvoAppLauncher::GetStartupArguments());
    EXPECT_TRUE(Logged("No android startup arguments recieved"));

    Json payload = {{"SessionID", "s-1"}, {"PlayerLoginToken", "1234"}};
    // Dereferencing the result relies on the secret set in SetUp; without it no token is made.
    AndroidSystem::SetStartIntentExtras({{"arguments", *JWT_Helper::EncodeToken(payload)}});
    EXPECT_EQ(ZyvoAppLauncher::GetStartupArguments(), payload.dump());

    // A token that does not verify gives no arguments at all, rather than its raw text.
    AndroidSystem::SetStartIntentExtras({{"arguments", "forged.token.text"}});
    EXPECT_FALSE(ZyvoAppLauncher::GetStartupArguments());
}

TEST_F(Launcher, DesktopReaderTakesTheFirstPrefixedArgument) {
    std::string token = *JWT_Helper::EncodeToken({{"n", 1}});
    // The flag lacks the prefix and is passed over; of the two prefixed arguments the first wins.
    RestartWithCommandLine({"app", "--flag", "ZyvoArgs" + token, "ZyvoArgsother"});
    // The windows reader strips the prefix and returns the token still encoded;
    // GetStartupArguments goes on to decode it.
    EXPECT_EQ(ZyvoAppLauncher::GetWindowsStartupArguments(), token);
    EXPECT_EQ(ZyvoAppLauncher::GetStartupArguments(), R"({"n":1})");
    // Percent escapes are undone after the prefix is removed: %2E becomes a dot and %20 a space.
    RestartWithCommandLine({"app", "ZyvoArgsa%2Eb%20c"});
    EXPECT_EQ(ZyvoAppLauncher::GetWindowsStartupArguments(), "a.b c");
    RestartWithCommandLine({"app"});
    EXPECT_FALSE(ZyvoAppLauncher::GetWindowsStartupArguments());
    EXPECT_EQ(ZyvoAppLauncher::DevelopTestStartupArgumentsPath(),
              std::filesystem::path(Engine::Application::PersistentDataPath()) / "testing" /
                  "startupArguments.json");
}

TEST(BuildTargets, SuffixesAreStrippedCaseSensitively) {
    EXPECT_EQ(AndroidBuildTargetManager::GetBuildSuffix(), ".oculus");
    struct Case {
        const char* in;
        const char* out;
    };
    // Suffixes are removed wherever they occur, not just at the end: com.lynx.trainer loses its
    // middle part, and a.lynxb.lynx loses both occurrences and leaves ab. The capital in .Oculus
    // prevents a match.
    for (Case c : {Case{"com.example.trainer.pico", "com.example.trainer"},
                   Case{"com.example.trainer.Oculus", "com.example.trainer.Oculus"},
                   Case{"com.example.trainer.oculus.vive", "com.example.trainer"},
                   Case{"com.lynx.trainer", "com.trainer"}, Case{"a.lynxb.lynx", "ab"}})
        EXPECT_EQ(AndroidBuildTargetManager::GetPlatformIndependentApplicationID(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace Zyvo::Portal
