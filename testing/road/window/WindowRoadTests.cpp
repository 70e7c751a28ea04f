// The desktop front end's window as a user meets it, on an X server of the test's own (xvfb-run): scripted
// keys move the camera and the window shows what a snapshot of that frame holds; closing the window or Ctrl-C
// ends the run with its status. Without xvfb-run the whole program is skipped (exit code 77).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodec.hpp"
#include "testing/road/RoadProcess.hpp"
#include "testing/road/window/XWindows.hpp"

namespace Zyvo::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kWithin = 180s;

std::string Text(const RoadProcess::Lines& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program's file on the search path; empty when there is none.
std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path file = fs::path(folder) / program;
        if (!folder.empty() && ::access(file.c_str(), X_OK) == 0) return file.string();
    }
    return {};
}

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ::signal(SIGPIPE, SIG_IGN);
        folder = fs::temp_directory_path() / ("zyvo-window-road-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "tmp");
        environment = {{"XDG_CONFIG_HOME", (folder / "config").string()},
                       {"XDG_DATA_HOME", (folder / "data").string()},
                       {"TMPDIR", (folder / "tmp").string()}};
    }
    void TearDown() override { fs::remove_all(folder); }

    // The desktop front end on an X server of its own, 24 bits deep and larger than the window. The shell
    // between says which process, display and cookie the front end has before it becomes the front end.
    std::unique_ptr<RoadProcess> StartWindowed(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{OnPath("xvfb-run"),
                                      "-a",
                                      "-s",
                                      "-screen 0 1600x1000x24",
                                      "sh",
                                      "-c",
                                      "echo \"window run $$ $DISPLAY $XAUTHORITY\"; exec \"$0\" \"$@\"",
                                      ZYVO_DESKTOP};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        auto run = std::make_unique<RoadProcess>(argv, environment);
        const auto said = run->WaitForLine("window run ", kWithin);
        if (!said) {
            ADD_FAILURE() << "xvfb-run did not start the front end: " << Text(run->Output());
            return run;
        }
        std::istringstream words(run->Output()[*said]);
        std::string window, word;
        words >> window >> word >> pid >> display >> xauthority;
        return run;
    }

    fs::path folder;
    std::map<std::string, std::string> environment;
    long pid = -1;
    std::string display, xauthority;
};

// An up-arrow held for half a second walks the player toward the model: the status says it stands nearer, the
// picture of that frame differs from the one before the key, and what the X server holds of the window at
// that frame is the snapshot, pixel for pixel. Without a frame, both are the last frame's.
TEST_F(DesktopWindow, AKeyMovesTheCameraAndTheWindowShowsTheSnapshot) {
    const fs::path script = folder / "walk.script";
    std::ofstream(script)
        << "# the loading screen is gone by frame 300\n300 key uparrow down\n330 key uparrow up\n";
    const auto at = [&](const char* name) { return (folder / name).string(); };
    auto run = StartWindowed({"--offline",
                              "--frames",
                              "360",
                              "--script",
                              script.string(),
                              "--snapshot",
                              at("before.png"),
                              "--at",
                              "299",
                              "--snapshot",
                              at("walked.png"),
                              "--at",
                              "340",
                              "--window-snapshot",
                              at("window.png"),
                              "--at",
                              "340",
                              "--snapshot",
                              at("end.png"),
                              "--window-snapshot",
                              at("window-end.png")});
    ASSERT_EQ(run->WaitForExit(kWithin), 0) << Text(run->Output());
    const std::string output = Text(run->Output());
    EXPECT_NE(output.find("zyvo-desktop: 360 frames; in room \"Local Room\""), std::string::npos) << output;
    const auto position = output.find("zyvo-desktop: position (");
    ASSERT_NE(position, std::string::npos) << output;
    const float x = std::stof(output.substr(position + std::string("zyvo-desktop: position (").size()));
    EXPECT_LT(x, 3.0f) << "from 4 m out, walking toward the model for half a second: " << output;

    auto decode = [](const std::string& file) { return Engine::detail::DecodeImage(ReadFile(file)); };
    const auto before = decode(at("before.png")), walked = decode(at("walked.png")),
               window = decode(at("window.png"));
    const auto end = decode(at("end.png")), windowEnd = decode(at("window-end.png"));
    ASSERT_TRUE(before && walked && window && end && windowEnd) << output;
    EXPECT_EQ(window->width, 1280);
    EXPECT_EQ(window->height, 720);
    auto differing = [](const auto& a, const auto& b) {
        if (a.width != b.width || a.height != b.height) return a.pixels.size() + b.pixels.size();
        std::size_t off = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            off += a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g ||
                   a.pixels[i].b != b.pixels[i].b;
        }
        return off;
    };
    EXPECT_EQ(differing(*window, *walked), 0u) << "the window at frame 340 against its snapshot";
    EXPECT_EQ(differing(*windowEnd, *end), 0u) << "the window at the end against the last snapshot";
    EXPECT_GT(differing(*before, *walked), before->pixels.size() / 10) << "the view moved";
}

// Closing the window (a window manager's close button) and Ctrl-C each end the run at once with exit code 0:
// the status is printed and the room left.
TEST_F(DesktopWindow, ClosingTheWindowOrCtrlCEndsTheRunWithItsStatus) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "Ctrl-C");
        auto run = StartWindowed({"--offline"});
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(run->WaitForLine("joined room \"Local Room\"", kWithin)) << Text(run->Output());
        if (close) {
            std::string error;
            ASSERT_TRUE(CloseWindowOf(display, xauthority, pid, kWithin, error)) << error;
        } else {
            ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGINT), 0);
        }
        ASSERT_EQ(run->WaitForExit(kWithin), 0) << Text(run->Output());
        const std::string output = Text(run->Output());
        EXPECT_NE(output.find(" frames; in room \"Local Room\" as actor 1"), std::string::npos) << output;
        EXPECT_NE(output.find("zyvo-desktop: menu \"Desktop menu\" shown"), std::string::npos) << output;
        EXPECT_NE(output.find("Room: disconnected"), std::string::npos) << "the room is left: " << output;
        EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    }
}

// Without a display the run is headless and says so; a display that cannot be reached is an error before the
// first frame; a read-back of the window needs the window.
TEST_F(DesktopWindow, WithoutADisplayTheRunIsHeadlessOrRefused) {
    struct Case {
        const char* display;
        std::vector<std::string> arguments;
        int code;
        const char* line;
    };
    const Case cases[] = {
        {"",
         {"--offline", "--frames", "5"},
         0,
         "zyvo-desktop: no display is named (DISPLAY, WAYLAND_DISPLAY), so the run is headless"},
        {"", {"--offline", "--frames", "5", "--headless"}, 0, "zyvo-desktop: 5 frames; in room"},
        {":65000", {"--offline", "--frames", "5"}, 1, "zyvo-desktop: cannot open a window: "},
        {":65000",
         {"--headless", "--window-snapshot", "w.png"},
         2,
         "--window-snapshot reads the window back, which --headless does not open"},
        {"",
         {"--window-snapshot", "w.png"},
         2,
         "--window-snapshot reads the window back, and no display is named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto env = environment;
        env["DISPLAY"] = c.display;
        env["WAYLAND_DISPLAY"] = "";
        std::vector<std::string> argv{ZYVO_DESKTOP};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        RoadProcess run(argv, env);
        EXPECT_EQ(run.WaitForExit(kWithin), c.code) << Text(run.Output());
        EXPECT_TRUE(run.WaitForLine(c.line, 0s)) << Text(run.Output());
        if (c.code != 0) {
            EXPECT_FALSE(run.WaitForLine("frames;", 0s)) << "nothing ran: " << Text(run.Output());
        }
    }
}

}  // namespace
}  // namespace Zyvo::Testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (Zyvo::Testing::OnPath("xvfb-run").empty()) {
        std::printf("xvfb-run is not installed (Debian package xvfb): the window tests are skipped\n");
        return 77;
    }
    return RUN_ALL_TESTS();
}
