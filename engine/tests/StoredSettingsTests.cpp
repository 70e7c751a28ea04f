/*
 * Follows stored settings from memory to disk and into a later run. Each Testing::World reads its
 * settings folder on use and writes changes when a frame ends or when it shuts down, so the tests
 * use nested blocks to end one run before the next begins. The last test goes further and starts
 * this same executable again, with SettingsProbe doing the child's part before any test runs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.hpp"
#include "engine/detail/SettingsStore.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// A file that can't be opened gives an empty string, so the comparison fails instead of throwing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points a world at a given folder, so that two runs can share one.
RuntimeOptions InFolder(const std::filesystem::path& folder) {
    RuntimeOptions options;
    options.settingsFolder = folder.string();
    return options;
}

}  // namespace

TEST(StoredSettings, ValuesKeepTheirKind) {
    Testing::World world;
    StoredSettings::SetString("PortalTenant", "acme");
    StoredSettings::SetInt("Count", 7);
    StoredSettings::SetFloat("Volume", 0.25f);
    EXPECT_EQ(StoredSettings::GetString("PortalTenant"), "acme");
    EXPECT_EQ(StoredSettings::GetInt("Count"), 7);
    EXPECT_EQ(StoredSettings::GetFloat("Volume"), 0.25f);
    // Another kind or a missing key gives the default.
    EXPECT_EQ(StoredSettings::GetInt("PortalTenant", -1), -1);
    // Kinds are not converted: the integer 7 is not read as the text "7".
    EXPECT_EQ(StoredSettings::GetString("Count", "none"), "none");
    EXPECT_EQ(StoredSettings::GetString("PortalEnvironment"), "");
    EXPECT_TRUE(StoredSettings::HasKey("Count"));
    StoredSettings::DeleteKey("Count");
    EXPECT_FALSE(StoredSettings::HasKey("Count"));
    // NaN has no form in JSON, so it is refused when set rather than when the file is written.
    EXPECT_THROW(StoredSettings::SetFloat("Bad", std::nanf("")), Zyvo::ArgumentException);
}

TEST(StoredSettings, WrittenAtFrameEndAndReadByTheNextRun) {
    std::filesystem::path folder;
    {
        Testing::World world;
        // The second world needs the folder after this one is gone; the test deletes it itself at
        // the end.
        world.KeepFolder();
        folder = world.Folder();
        StoredSettings::SetString("PortalEnvironment", "staging");
        // Setting a value changes only memory; the file appears with the Step below.
        EXPECT_FALSE(std::filesystem::exists(StoredSettings::FilePath()));
        world.Step();
        EXPECT_TRUE(std::filesystem::exists(StoredSettings::FilePath()));
        // Set after the last Step, so only shutdown can save it.
        StoredSettings::SetInt("Runs", 1);
    }  // shutdown writes the rest
    {
        Testing::World world(InFolder(folder / "config"));
        EXPECT_EQ(StoredSettings::GetString("PortalEnvironment"), "staging");
        EXPECT_EQ(StoredSettings::GetInt("Runs"), 1);
        for (auto& entry : std::filesystem::directory_iterator(folder / "config")) {
            EXPECT_EQ(entry.path().filename(), "storedsettings.json") << "no temporary file is left behind";
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(StoredSettings, UnreadableFileIsKeptAndReported) {
    std::filesystem::path folder;
    {
        Testing::World scratch;
        scratch.KeepFolder();
        folder = scratch.Folder();
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // world opens.
    std::ofstream(folder / "storedsettings.json") << "{ not json";
    {
        Testing::World world(InFolder(folder));
        EXPECT_EQ(StoredSettings::GetString("anything", "default"), "default");
        EXPECT_TRUE(world.Console().Contains(LogType::Error, "could not be read"));
        StoredSettings::SetInt("fresh", 1);
    }
    // The bad file is kept under a new name, so its text is not lost when shutdown writes a new
    // one with "fresh".
    EXPECT_EQ(ReadFile(folder / "storedsettings.json.unreadable"), "{ not json");
    EXPECT_NE(ReadFile(folder / "storedsettings.json").find("fresh"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(StoredSettings, FileValuesOfTheWrongShapeAreRefused) {
    // Among the rows: 1.5 is no integer, 3000000000 is above the int limit of 2147483647, 1e300 is
    // beyond float, and "colour" is no known type.
    const char* bad[] = {
        "",
        "[]",
        "{\"values\":[]}",
        "{\"values\":{\"a\":{\"type\":\"int\",\"value\":1.5}}}",
        "{\"values\":{\"a\":{\"type\":\"int\",\"value\":3000000000}}}",
        "{\"values\":{\"a\":{\"type\":\"float\",\"value\":1e300}}}",
        "{\"values\":{\"a\":{\"type\":\"string\",\"value\":7}}}",
        "{\"values\":{\"a\":{\"type\":\"colour\",\"value\":7}}}",
        "{\"values\":{\"a\":{\"value\":7}}}",
    };
    for (const char* text : bad) EXPECT_ANY_THROW(detail::SettingsStore::Parse(text)) << text;
    // The lowest int must still be accepted, so the range check may not cut off its own limit.
    auto values =
        detail::SettingsStore::Parse("{\"values\":{\"n\":{\"type\":\"int\",\"value\":-2147483648}}}");
    EXPECT_EQ(std::get<int>(values.at("n")), INT32_MIN);
}

// Two runs of a program: the first stores, the second reads back.
TEST(StoredSettings, SurviveARestartOfTheProcess) {
    Testing::World world;
    std::string folder = (world.Folder() / "shared").string();
    auto run = [&](const char* which) {
        // The path /proc/<pid>/exe leads to the running test program. The number is needed because
        // /proc/self would mean the shell that starts the command.
        std::string command = "ZYVO_SETTINGS_PROBE=" + std::string(which) + " ZYVO_SETTINGS_FOLDER='" +
                              folder + "' /proc/" + std::to_string(::getpid()) + "/exe > /dev/null 2>&1";
        int status = std::system(command.c_str());
        // A child ended by a signal has no exit code, so -1 stands for it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Reading back means nothing if the first run failed, so the test stops here.
    ASSERT_EQ(run("write"), 0);
    EXPECT_EQ(run("read"), 0);
}

// The child run: started by the test above with the role in the environment, it does its part and exits
// before any test runs.
class SettingsProbe : public ::testing::Environment {
public:
    void SetUp() override {
        const char* role = std::getenv("ZYVO_SETTINGS_PROBE");
        const char* folder = std::getenv("ZYVO_SETTINGS_FOLDER");
        // In a normal run the variables are not set and the tests go ahead.
        if (!role || !folder) return;
        bool ok;
        {
            // The inner block ends the world before the exit below, which runs no destructors and
            // would skip its shutdown.
            Testing::World world(InFolder(folder));
            if (std::string(role) == "write") {
                StoredSettings::SetString("PortalTenant", "tenant-from-first-run");
                StoredSettings::SetFloat("Scale", 1.5f);
                world.Step();
                ok = true;
            } else {
                ok = StoredSettings::GetString("PortalTenant") == "tenant-from-first-run" &&
                     StoredSettings::GetFloat("Scale") == 1.5f;
            }
        }
        // Leaves at once with the result as exit code. Otherwise the child would run the whole
        // suite and start children of its own.
        std::_Exit(ok ? 0 : 1);
    }
};
// Registers the probe during static initialisation, before the tests start. GoogleTest takes
// ownership of the object; the variable exists only to make the call happen.
const auto* const settingsProbe = ::testing::AddGlobalTestEnvironment(new SettingsProbe);
