#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "apps/tests/RunProgram.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/ImageCodec.hpp"

namespace Zyvo::FrontEnd::Testing {
namespace {

namespace fs = std::filesystem;

std::string Program(const std::string& name) { return std::string(ZYVO_FRONT_END_DIR) + "/zyvo-" + name; }
std::string Script(const std::string& name) { return std::string(ZYVO_SCRIPTS) + "/" + name + ".script"; }

// A folder of the test's own for the pictures it writes.
fs::path Folder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    fs::path folder = fs::temp_directory_path() / ("zyvo-front-end-" + std::to_string(::getpid())) / name;
    fs::create_directories(folder);
    return folder;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines a console error or exception prints.
std::vector<std::string> ErrorLines(const Finished& run) {
    std::vector<std::string> found = run.Starting("[error]");
    for (const std::string& line : run.Starting("[exception]")) found.push_back(line);
    return found;
}

struct FrontEndCase {
    const char* program;
    const char* menu;
    const char* player;
    // A documented error line the run prints (the HoloLens rig the environments cannot place).
    const char* knownError = nullptr;
};

class EveryFrontEnd : public ::testing::TestWithParam<FrontEndCase> {};

// Finished on its own, each front end joins the room on this device, shows its root menu, stands in the
// showroom and says so, line by line; it prints no error on the way.
TEST_P(EveryFrontEnd, JoinsTheRoomOnThisDeviceAndReportsWhereItStands) {
    const FrontEndCase& kind = GetParam();
    const std::string p = std::string("zyvo-") + kind.program + ": ";
    const Finished run = RunToEnd({Program(kind.program), "--headless", "--offline", "--frames", "120"});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_NE(run.Out(p + "120 frames; in room \"Local Room\" as actor 1 (on this device)"), "") << run.All();
    EXPECT_NE(run.Out(p + "position ("), "") << run.All();
    EXPECT_NE(run.Out(p + "selected nothing"), "") << run.All();
    EXPECT_NE(run.Out(p + "menu \"" + kind.menu + "\" shown"), "") << run.All();
    EXPECT_NE(run.Out(p + "player 1 \"Anonymous user\" " + kind.player + " colour 0.90 0.30 0.24"), "")
        << run.All();
    std::vector<std::string> errors = ErrorLines(run);
    if (kind.knownError)
        std::erase_if(errors, [&](const std::string& l) { return l.find(kind.knownError) != l.npos; });
    EXPECT_TRUE(errors.empty()) << run.All();
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, EveryFrontEnd,
                         ::testing::Values(FrontEndCase{"desktop", "Desktop menu", "DesktopPlayer"},
                                           FrontEndCase{"vr", "Wrist menu", "VRPlayer"},
                                           FrontEndCase{"mobile", "Mobile menu", "MobilePlayer"},
                                           FrontEndCase{"hololens", "Hololens menu", "HololensPlayer",
                                                        "No instance of VR player"}),
                         [](const auto& info) { return std::string(info.param.program); });

// The command line: a word it does not know is refused with the usage before anything runs, and so is a value
// it cannot take.
TEST(FrontEndCommandLine, RefusesWhatItDoesNotKnowWithTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--ofline"}, "zyvo-desktop: unknown option --ofline"},
        {{"offline"}, "zyvo-desktop: unknown option offline"},
        {{"--frames", "0"}, "--frames takes a whole number of at least 1"},
        {{"--frames"}, "--frames takes a whole number of at least 1"},
        {{"--room", "7070"}, "--room takes HOST:PORT"},
        {{"--at", "3"}, "--at follows the --snapshot it gives the frame of"},
        {{"--snapshot", "a.png", "--at", "-1"}, "--at takes a frame number of at least 0"},
        {{"--script", "/nonexistent/run.script"}, "cannot read the input script /nonexistent/run.script"},
        {{"--language", "de"}, "--language takes nl, fr or en"},
        {{"--language"}, "--language takes nl, fr or en"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{Program("desktop"), "--headless"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.message);
        const Finished run = RunToEnd(argv);
        EXPECT_EQ(run.code, 2) << run.All();
        EXPECT_NE(run.Err(c.message), "") << run.All();
        EXPECT_EQ(run.Out("frames;"), "") << "nothing ran";
    }
    const Finished unknown = RunToEnd({Program("vr"), "--ofline"});
    EXPECT_NE(unknown.Err("  --frames N"), "") << "the usage follows: " << unknown.All();
    const Finished help = RunToEnd({Program("mobile"), "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.Out("--snapshot FILE"), "");
}

// A script that cannot be run is refused before the first frame, naming its line.
TEST(FrontEndScripts, AScriptThatCannotRunIsRefusedNamingItsLine) {
    struct Case {
        const char* program;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"desktop", "bad", "input script line 1 (\"3 key nosuchkey down\"): no key is named \"nosuchkey\""},
        {"mobile", "finger", "input script line 2: finger 2 is not down"},
        {"vr", "bad-wait",
         "input script line 2 (\"3 wait players 0\"): a wait waits for players <n>, n at least 1"},
        {"desktop", "controllers", "this front end has no controllers"},
        {"hololens", "controllers",
         "input script line 2: this front end's hands have no controls to press; a script only poses them"},
        {"desktop", "teleport", "input script line 2: this front end has no controllers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Finished run =
            RunToEnd({Program(c.program), "--headless", "--offline", "--script", Script(c.script)});
        EXPECT_EQ(run.code, 2) << run.All();
        EXPECT_NE(run.Err(c.message), "") << run.All();
        EXPECT_EQ(run.Out("frames;"), "");
    }
}

// A quit step ends the run at its frame, which the status counts.
TEST(FrontEndScripts, AQuitStepEndsTheRun) {
    const Finished run = RunToEnd(
        {Program("desktop"), "--headless", "--offline", "--frames", "600", "--script", Script("quit")});
    EXPECT_EQ(run.code, 0) << run.All();
    EXPECT_NE(run.Out("zyvo-desktop: 10 frames;"), "") << run.All();
}

// A click on the pump housing in front of the player selects it and opens the object menu; a click on the
// empty floor clears the selection and closes the menu again.
TEST(DesktopFrontEnd, AClickSelectsAnObjectAndOpensItsMenu) {
    const Finished run =
        RunToEnd({Program("desktop"), "--headless", "--offline", "--script", Script("click")});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_NE(run.Out("zyvo-desktop: selected \"Pump housing\""), "") << run.All();
    EXPECT_NE(run.Out("zyvo-desktop: menu \"Desktop menu\" shown, panel \"Object menu\""), "") << run.All();
    EXPECT_NE(run.Out("zyvo-desktop: position (4.00, 1.60, 0.00), facing 270"), "") << run.All();

    const Finished again =
        RunToEnd({Program("desktop"), "--headless", "--offline", "--script", Script("click-away")});
    ASSERT_EQ(again.code, 0) << again.All();
    EXPECT_NE(again.Out("zyvo-desktop: selected nothing"), "") << again.All();
    EXPECT_EQ(again.Out("panel \"Object menu\""), "") << again.All();
}

// Scripted input reaches the menus through each front end's event system: a click or a tap on "To settings"
// in the row opens the settings panel.
TEST(FrontEndMenus, AScriptedClickOrTapOpensAPanelFromTheRow) {
    const std::pair<const char*, const char*> runs[] = {{"desktop", "menu"}, {"mobile", "menu-touch"}};
    for (const auto& [program, script] : runs) {
        SCOPED_TRACE(program);
        const Finished run =
            RunToEnd({Program(program), "--headless", "--offline", "--script", Script(script)});
        ASSERT_EQ(run.code, 0) << run.All();
        EXPECT_NE(run.Out("menu \"" + std::string(program == std::string("desktop") ? "Desktop" : "Mobile") +
                          " menu\" shown, panel \"Settings\""),
                  "")
            << run.All();
    }
}

// A finger that pushes the mobile movement stick forward moves the player toward the model; an air tap on the
// pump housing selects it on the HoloLens.
TEST(FrontEndTouches, TheStickMovesTheMobilePlayerAndAnAirTapSelects) {
    const Finished moved = RunToEnd({Program("mobile"), "--offline", "--script", Script("joystick")});
    ASSERT_EQ(moved.code, 0) << moved.All();
    const std::string position = moved.Out("zyvo-mobile: position (");
    ASSERT_NE(position, "") << moved.All();
    const float x = std::stof(position.substr(position.find('(') + 1));
    EXPECT_LT(x, 3.5f) << position << " (from 4 m out, 3 m/s at full push)";
    EXPECT_GT(x, 1.0f) << position;

    const Finished tapped = RunToEnd({Program("hololens"), "--offline", "--script", Script("airtap")});
    ASSERT_EQ(tapped.code, 0) << tapped.All();
    EXPECT_NE(tapped.Out("zyvo-hololens: selected \"Pump housing\""), "") << tapped.All();
}

// Chosen on the command line, the menus' language shows in every front end's row, and in the picture: the
// row's strip of the Dutch picture differs from the English one, the scene above it does not. No label
// lacks its text in the language.
TEST(FrontEndLanguages, TheMenusReadInTheLanguageTheCommandLineChooses) {
    struct Case {
        const char* program;
        const char* code;
        const char* row;
    };
    const Case cases[] = {
        {"desktop", "nl",
         "\"Naar objectmenu\" \"Naar notities\" \"Naar personen\" \"Naar instellingen\" \"Naar "
         "sessie\" \"Naar camera\" \"Naar weergaven\" \"Naar doorsneden\""},
        {"mobile", "fr", "\"Vers le menu objet\" \"Vers les notes\""},
        {"vr", "fr", "\"Vers les r\u00e9glages\""},
        {"hololens", "nl", "\"Naar instellingen\""},
        {"hololens", "en", "\"To settings\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.code);
        const Finished run = RunToEnd({Program(c.program), "--headless", "--offline", "--script",
                                       Script("joined"), "--language", c.code});
        EXPECT_EQ(run.code, 0) << run.All();
        const std::string row = run.Out(std::string("zyvo-") + c.program + ": menu row ");
        EXPECT_NE(row.find(c.row), std::string::npos) << run.All();
        EXPECT_EQ(run.Out("No Language variation"), "") << run.All();
    }

    const fs::path folder = Folder();
    for (const char* code : {"en", "nl"}) {
        const Finished run =
            RunToEnd({Program("desktop"), "--headless", "--offline", "--script", Script("joined"),
                      "--language", code, "--snapshot", (folder / (std::string(code) + ".png")).string()});
        ASSERT_EQ(run.code, 0) << run.All();
    }
    const auto english = Engine::detail::DecodeImage(ReadFile(folder / "en.png"));
    const auto dutch = Engine::detail::DecodeImage(ReadFile(folder / "nl.png"));
    ASSERT_TRUE(english && dutch);
    ASSERT_EQ(english->pixels.size(), dutch->pixels.size());
    // Rows count from the bottom; the menu's row stands in the bottom 60.
    auto differing = [&](int from, int to) {
        int count = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < english->width; ++x) {
                const auto i = static_cast<std::size_t>(y * english->width + x);
                const auto a = english->pixels[i], b = dutch->pixels[i];
                count += std::tuple(a.r, a.g, a.b) != std::tuple(b.r, b.g, b.b);
            }
        }
        return count;
    };
    EXPECT_GT(differing(0, 60), 100) << "the row's labels";
    EXPECT_EQ(differing(100, english->height), 0) << "the scene over the row";
}

// A HoloLens hand's index fingertip brought to the menu panel, pushed through it and drawn back presses the
// row's button under it: "To settings" left of the middle, "To session" right of it. A fingertip that only
// comes near, and one that pushes beside the panel, presses nothing. Once the hand is gone again the cursor's
// air tap works the panel as before.
TEST(HololensFrontEnd, AFingertipPushedThroughTheMenuPanelPressesTheButtonThere) {
    struct Case {
        const char* name;
        float x, y;
        float pushedTo;  // how far into the room the finger goes; the panel is at 1.4
        const char* panel;
        bool thenAirTap = false;  // on "To session", the hand lowered
    };
    const Case cases[] = {
        {"settings", -0.05f, 1.494f, 1.43f, "Settings"},
        {"session", 0.05f, 1.494f, 1.43f, "Session"},
        {"near", -0.05f, 1.494f, 1.37f, nullptr},
        {"beside", 0.6f, 1.494f, 1.43f, nullptr},
        {"then-air-tap", -0.05f, 1.494f, 1.43f, "Session", true},
    };
    const fs::path folder = Folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path script = folder / (std::string(c.name) + ".script");
        {
            std::ofstream out(script);
            out << "1 wait players 1\n"
                << "5 pose right " << c.x << " " << c.y << " 1.34 over 10\n"
                << "17 pose right " << c.x << " " << c.y << " " << c.pushedTo << " over 6\n"
                << "25 pose right " << c.x << " " << c.y << " 1.34 over 6\n";
            // The cursor where the headset sees "To session".
            if (c.thenAirTap)
                out << "31 pose right 0.2 1.1 0.3\n35 move 662 313\n37 mouse 0 down\n39 mouse 0 up\n";
            out << "45 quit\n";
        }
        const Finished run = RunToEnd({Program("hololens"), "--offline", "--script", script.string()});
        ASSERT_EQ(run.code, 0) << run.All();
        const std::string menu = run.Out("zyvo-hololens: menu \"Hololens menu\" shown");
        ASSERT_NE(menu, "") << run.All();
        if (c.panel) {
            EXPECT_NE(menu.find(std::string(", panel \"") + c.panel + "\""), std::string::npos) << menu;
        } else {
            EXPECT_EQ(menu.find(", panel"), std::string::npos) << menu;
        }
    }
}

// The player's view "position (x, y, z)" of a run's status.
Engine::Vector3 ViewOf(const Finished& run) {
    const std::string line = run.Out("position (");
    Engine::Vector3 p;
    if (std::sscanf(line.c_str() + line.find('('), "(%f, %f, %f)", &p.x, &p.y, &p.z) != 3)
        ADD_FAILURE() << run.All();
    return p;
}

// Held on the left thumbstick's click in the showroom and let go, the teleport arc takes the VR player a
// couple of metres ahead across the floor, its eyes as high above the floor's top as before.
TEST(VrFrontEnd, TheLeftThumbstickTeleportsThePlayerAhead) {
    const Finished still = RunToEnd({Program("vr"), "--offline", "--frames", "230"});
    const Finished moved = RunToEnd({Program("vr"), "--offline", "--script", Script("teleport")});
    ASSERT_EQ(still.code, 0) << still.All();
    ASSERT_EQ(moved.code, 0) << moved.All();
    const Engine::Vector3 from = ViewOf(still), to = ViewOf(moved);
    EXPECT_GT(Engine::Vector3::Distance(from, to), 1.0f) << still.All() << moved.All();
    EXPECT_NEAR(from.y, to.y, 0.1f);
    EXPECT_TRUE(ErrorLines(moved).empty()) << moved.All();
}

// The VR trigger selects what the right hand's pointer hits (the hand rests pointing at the pump housing),
// and the player's view tints the selection: the housing's face lighter toward the highlight's blue, the sky
// as it was.
TEST(VrFrontEnd, ATriggerSelectsWhatThePointerHitsAndTheViewHighlightsIt) {
    const fs::path folder = Folder();
    const Finished run = RunToEnd({Program("vr"), "--headless", "--offline", "--script", Script("trigger"),
                                   "--snapshot", (folder / "selected.png").string()});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_NE(run.Out("zyvo-vr: selected \"Pump housing\""), "") << run.All();
    EXPECT_TRUE(ErrorLines(run).empty()) << run.All();
    const Finished still = RunToEnd({Program("vr"), "--headless", "--offline", "--frames", "310",
                                     "--snapshot", (folder / "still.png").string()});
    ASSERT_EQ(still.code, 0) << still.All();
    EXPECT_NE(still.Out("zyvo-vr: selected nothing"), "") << still.All();

    const auto selected = Engine::detail::DecodeImage(ReadFile(folder / "selected.png"));
    const auto plain = Engine::detail::DecodeImage(ReadFile(folder / "still.png"));
    ASSERT_TRUE(selected && plain);
    // Rows count from the bottom of the picture.
    auto at = [](const auto& image, int x, int y) {
        return image->pixels[static_cast<std::size_t>(y * image->width + x)];
    };
    const auto face = at(selected, 640, 100), faceBefore = at(plain, 640, 100);
    EXPECT_GT(face.g - faceBefore.g, 20) << "the housing's face is tinted";
    EXPECT_GT(face.r - faceBefore.r, 5);
    const auto sky = at(selected, 640, 560), skyBefore = at(plain, 640, 560);
    EXPECT_EQ(std::tuple(sky.r, sky.g, sky.b), std::tuple(skyBefore.r, skyBefore.g, skyBefore.b));
}

// The VR player's own hands show in its view in the colour the room gave it: the right hand held up before
// the eyes shows its palm, and the trigger points its finger, which was not there before.
TEST(VrFrontEnd, TheHandsShowInThePlayersColourAndTheTriggerPointsTheFinger) {
    const fs::path folder = Folder();
    const Finished run = RunToEnd({Program("vr"), "--headless", "--offline", "--script", Script("hand"),
                                   "--snapshot", (folder / "open.png").string(), "--at", "290", "--snapshot",
                                   (folder / "point.png").string()});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_NE(run.Out("zyvo-vr: player 1 \"Anonymous user\" VRPlayer colour 0.90 0.30 0.24"), "")
        << run.All();
    EXPECT_TRUE(ErrorLines(run).empty()) << run.All();
    const auto open = Engine::detail::DecodeImage(ReadFile(folder / "open.png"));
    const auto pointing = Engine::detail::DecodeImage(ReadFile(folder / "point.png"));
    ASSERT_TRUE(open && pointing);
    // Rows count from the bottom of the picture.
    auto at = [](const auto& image, int x, int y) {
        return image->pixels[static_cast<std::size_t>(y * image->width + x)];
    };
    auto playerRed = [](auto pixel) {
        return pixel.r > 150 && pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80;
    };
    for (const auto* image : {&open, &pointing}) {
        const auto palm = at(*image, 640, 100);
        EXPECT_TRUE(playerRed(palm)) << "the palm " << int(palm.r) << " " << int(palm.g) << " "
                                     << int(palm.b);
    }
    const auto finger = at(pointing, 640, 190), before = at(open, 640, 190);
    EXPECT_TRUE(playerRed(finger)) << "the finger " << int(finger.r) << " " << int(finger.g) << " "
                                   << int(finger.b);
    EXPECT_FALSE(playerRed(before)) << "no finger before the trigger";
}

// The laser on the wrist menu's "Place pedestal" places a pedestal three metres before the player, where the
// pump housing was seen.
TEST(VrFrontEnd, TheLaserOnTheWristMenuPlacesAPedestal) {
    const fs::path folder = Folder();
    const Finished run = RunToEnd({Program("vr"), "--headless", "--offline", "--script", Script("place"),
                                   "--snapshot", (folder / "before.png").string(), "--at", "300",
                                   "--snapshot", (folder / "placed.png").string()});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_TRUE(ErrorLines(run).empty()) << run.All();
    const auto before = Engine::detail::DecodeImage(ReadFile(folder / "before.png"));
    const auto placed = Engine::detail::DecodeImage(ReadFile(folder / "placed.png"));
    ASSERT_TRUE(before && placed);
    // Rows count from the bottom of the picture.
    const auto housing = before->pixels[150 * before->width + 640];
    const auto pedestal = placed->pixels[150 * placed->width + 640];
    EXPECT_GT(housing.b, housing.r + 40) << "the housing's blue";
    EXPECT_LT(std::max({pedestal.r, pedestal.g, pedestal.b}) - std::min({pedestal.r, pedestal.g, pedestal.b}),
              25)
        << "the pedestal's grey " << int(pedestal.r) << " " << int(pedestal.g) << " " << int(pedestal.b);
    EXPECT_GT(pedestal.r, 80);
}

// The places of the selected object in a run's status reports, in order.
std::vector<Engine::Vector3> SelectedPlaces(const Finished& run, const std::string& program) {
    std::vector<Engine::Vector3> places;
    for (const std::string& line : run.Starting(program + ": selected \"")) {
        Engine::Vector3 p;
        const auto at = line.find(" at (");
        if (at == std::string::npos ||
            std::sscanf(line.c_str() + at, " at (%f, %f, %f)", &p.x, &p.y, &p.z) != 3)
            ADD_FAILURE() << line;
        places.push_back(p);
    }
    return places;
}

// The grip with the trigger held on the selected pump housing pulls it on the pointer's beam: the hand turns
// to the left and the housing swings round with it at the same distance; the stick pulled back draws it
// closer; let go, it stays where the beam left it and its menu opens again.
TEST(VrFrontEnd, TheGripPullsThePointedObjectAlongThePointer) {
    const Finished run = RunToEnd({Program("vr"), "--headless", "--offline", "--script", Script("tractor")});
    ASSERT_EQ(run.code, 0) << run.All();
    EXPECT_TRUE(ErrorLines(run).empty()) << run.All();
    const std::vector<Engine::Vector3> places = SelectedPlaces(run, "zyvo-vr");
    ASSERT_EQ(places.size(), 4u) << run.All();
    const Engine::Vector3 start = places[0], swung = places[1], pulled = places[2], left = places[3];
    const Engine::Vector3 eye = ViewOf(run);
    EXPECT_LT(Engine::Vector3::Distance(start, {0, 0.45f, 0}), 0.01f) << run.All();
    // The player faces -x: its left is -z.
    EXPECT_LT(swung.z, start.z - 1) << run.All();
    EXPECT_NEAR(Engine::Vector3::Distance(swung, eye), Engine::Vector3::Distance(start, eye), 0.3f)
        << run.All();
    EXPECT_LT(Engine::Vector3::Distance(pulled, eye), Engine::Vector3::Distance(swung, eye) - 1) << run.All();
    EXPECT_LT(Engine::Vector3::Distance(left, pulled), 0.01f) << run.All();
    EXPECT_NE(run.Out("zyvo-vr: menu \"Wrist menu\" shown, panel \"Object menu\""), "") << run.All();
}

// The status says why the run is not in a room; paced on the clock, the run finds the server is down, falls
// back to the room on this device and says that too.
TEST(DesktopFrontEnd, AServerThatIsDownIsNamedInTheStatus) {
    const Finished early =
        RunToEnd({Program("desktop"), "--headless", "--room", "127.0.0.1:9", "--frames", "1"});
    EXPECT_EQ(early.code, 0) << early.All();
    EXPECT_NE(early.Out("zyvo-desktop: 1 frames; not in a room: the session has not asked for a room yet"),
              "")
        << early.All();
    EXPECT_NE(early.Out("zyvo-desktop: no menu"), "") << early.All();

    const Finished paced =
        RunToEnd({Program("desktop"), "--headless", "--room", "127.0.0.1:9", "--frames", "90", "--realtime"});
    EXPECT_EQ(paced.code, 0) << paced.All();
    EXPECT_NE(
        paced.Out("in room \"Local Room\" as actor 1 (on this device, the room server 127.0.0.1:9 was lost "
                  "(ConnectFailed: "),
        "")
        << paced.All();
    EXPECT_TRUE(ErrorLines(paced).empty()) << paced.All();
}

// The picture of the showroom at the join spot once the loading screen is gone: the floor's tiles, the three
// pieces on show, lit from above and by the lamp over the model, and the desktop menu's row; it matches the
// golden image up to a few edge pixels. A snapshot at a frame the run does not reach is an error.
TEST(FrontEndSnapshots, TheShowroomMatchesTheGoldenImage) {
    const fs::path folder = Folder();
    const fs::path picture = folder / "showroom.png";
    const Finished run =
        RunToEnd({Program("desktop"), "--headless", "--offline", "--frames", "300", "--snapshot",
                  picture.string(), "--snapshot", (folder / "late.png").string(), "--at", "500"});
    EXPECT_EQ(run.code, 1) << run.All();
    EXPECT_NE(
        run.Err("no snapshot " + (folder / "late.png").string() + " at frame 500: the run ended after 300"),
        "")
        << run.All();
    EXPECT_FALSE(fs::exists(folder / "late.png"));

    const fs::path golden = fs::path(ZYVO_SOURCE_DIR) / "apps/tests/data/desktop-showroom.png";
    if (std::getenv("ZYVO_UPDATE_GOLDEN"))
        fs::copy_file(picture, golden, fs::copy_options::overwrite_existing);
    const auto expected = Engine::detail::DecodeImage(ReadFile(golden));
    const auto written = Engine::detail::DecodeImage(ReadFile(picture));
    ASSERT_TRUE(expected) << golden;
    ASSERT_TRUE(written) << picture;
    ASSERT_EQ(written->width, expected->width);
    ASSERT_EQ(written->height, expected->height);
    std::size_t off = 0;
    for (std::size_t i = 0; i < written->pixels.size(); ++i) {
        const auto a = written->pixels[i], b = expected->pixels[i];
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8) ++off;
    }
    EXPECT_LE(off, written->pixels.size() / 1000) << "pixels that differ";
}

}  // namespace
}  // namespace Zyvo::FrontEnd::Testing
