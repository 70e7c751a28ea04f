// One room across devices in real processes: the room server on a loopback port of its own choosing, then the
// desktop, VR and mobile front ends joining it one after the other, each driven by an input script and read
// through its status lines. Every front end sees the others' players with the colours the room gave them,
// where their owners stand; the desktop user goes to the VR player through the participants list, the phone
// user spectates the VR player from it, and the VR player sees both arrive.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/road/RoadProcess.hpp"
#include "testing/road/tests/BackEndRoad.hpp"

namespace Zyvo::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Every wait is for a state, with a deadline long enough for a loaded machine.
constexpr auto kWithin = 240s;

struct Place {
    float x = 0, y = 0, z = 0;
    float DistanceTo(const Place& o) const { return std::hypot(x - o.x, y - o.y, z - o.z); }
};

// "... (x, y, z)" at the end of a status line.
std::optional<Place> PlaceIn(const std::string& line, const std::string& after) {
    const auto at = line.find(after);
    if (at == std::string::npos) return std::nullopt;
    Place p;
    if (std::sscanf(line.c_str() + at + after.size(), " (%f, %f, %f)", &p.x, &p.y, &p.z) != 3)
        return std::nullopt;
    return p;
}

// One status report of a front end: its lines after the "<n> frames; ..." line, without the program's prefix.
struct Report {
    std::vector<std::string> lines;
    bool Has(const std::string& start) const { return Line(start) != nullptr; }
    const std::string* Line(const std::string& start) const {
        for (const std::string& line : lines) {
            if (line.starts_with(start)) return &line;
        }
        return nullptr;
    }
    std::optional<Place> Own() const {
        const std::string* line = Line("position");
        return line ? PlaceIn(*line, "position") : std::nullopt;
    }
    // Where the report sees the player of that actor, of that kind and colour; none when it is not listed so.
    std::optional<Place> Player(int actor, const std::string& kindAndColour) const {
        const std::string start =
            "player " + std::to_string(actor) + " \"Anonymous user\" " + kindAndColour + " at";
        const std::string* line = Line(start);
        return line ? PlaceIn(*line, " at") : std::nullopt;
    }
};

std::vector<Report> Reports(const RoadProcess::Lines& output, const std::string& program) {
    const std::string prefix = program + ": ";
    std::vector<Report> reports;
    for (const std::string& line : output) {
        if (!line.starts_with(prefix)) continue;
        const std::string text = line.substr(prefix.size());
        if (text.find(" frames; ") != std::string::npos) reports.emplace_back();
        if (!reports.empty()) reports.back().lines.push_back(text);
    }
    return reports;
}

const std::string Desktop = "DesktopPlayer colour 0.90 0.30 0.24";
const std::string Vr = "VRPlayer colour 0.20 0.60 0.86";
const std::string Mobile = "MobilePlayer colour 0.18 0.80 0.44";

// The three players, each in the colour of its place in the room, as this report sees them.
struct Three {
    Place desktop, vr, mobile;
};
std::optional<Three> AllThree(const Report& report) {
    auto d = report.Player(1, Desktop);
    auto v = report.Player(2, Vr);
    auto m = report.Player(3, Mobile);
    if (!d || !v || !m) return std::nullopt;
    return Three{*d, *v, *m};
}

// A status report every half second from `from` on, for as long as a test may wait.
std::string Reporting(int from) {
    std::string steps;
    for (int frame = from; frame < from + 60 * 600; frame += 30) steps += std::to_string(frame) + " status\n";
    return steps;
}

class RoomRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ::signal(SIGPIPE, SIG_IGN);
        folder = fs::temp_directory_path() / ("zyvo-room-road-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        server = std::make_unique<RoadProcess>(std::vector<std::string>{ZYVO_ROOM_SERVER, "--port", "0"});
        const auto listening = server->WaitForLine("room server listening on 127.0.0.1:", kWithin);
        ASSERT_TRUE(listening) << Text(server->Output());
        const std::string line = server->Output()[*listening];
        address = line.substr(line.rfind(' ') + 1);
    }
    void TearDown() override {
        frontEnds.clear();
        server.reset();
        fs::remove_all(folder);
    }

    // Starts a front end on the room server, headless, with its own settings folders, paced on the clock, and
    // waits for its first report in the room as that actor.
    RoadProcess& Start(const std::string& program, const std::string& script, int actor) {
        const fs::path home = folder / program;
        fs::create_directories(home / "tmp");
        std::ofstream(home / "run.script") << script;
        frontEnds.push_back(std::make_unique<RoadProcess>(
            std::vector<std::string>{program == "zyvo-desktop" ? ZYVO_DESKTOP
                                     : program == "zyvo-vr"    ? ZYVO_VR
                                                               : ZYVO_MOBILE,
                                     "--headless", "--room", address, "--realtime", "--frames", "100000",
                                     "--script", (home / "run.script").string()},
            std::map<std::string, std::string>{{"XDG_CONFIG_HOME", (home / "config").string()},
                                               {"XDG_DATA_HOME", (home / "data").string()},
                                               {"TMPDIR", (home / "tmp").string()}}));
        RoadProcess& started = *frontEnds.back();
        EXPECT_TRUE(started.WaitForLine(program + ": ", kWithin).has_value()) << Text(started.Output());
        const std::string joined = "in room \"Default Room\" as actor " + std::to_string(actor);
        EXPECT_TRUE(started.WaitForLine(joined, kWithin)) << Text(started.Output());
        return started;
    }

    // Waits for a report of the program that `holds`; the last report when none did.
    static Report WaitForReport(RoadProcess& process, const std::string& program,
                                const std::function<bool(const Report&)>& holds) {
        Report found;
        process.WaitForOutput(
            [&](const RoadProcess::Lines& lines) {
                const std::vector<Report> reports = Reports(lines, program);
                for (const Report& report : reports) {
                    if (holds(report)) return found = report, true;
                }
                if (!reports.empty()) found = reports.back();
                return false;
            },
            kWithin);
        return found;
    }

    fs::path folder;
    std::string address;
    std::unique_ptr<RoadProcess> server;
    std::vector<std::unique_ptr<RoadProcess>> frontEnds;
};

TEST_F(RoomRoad, DesktopVRAndMobileSeeEachOtherGoToAndSpectateInOneRoom) {
    // The rows of the participants list stand in the order of the actors: the VR player's is the second. The
    // desktop clicks "To people", "To participants" and that row's "Go to"; the phone taps "To people" (its
    // row holds the AR button too), "To participants" and the row's "Spectate".
    RoadProcess& desktop = Start("zyvo-desktop",
                                 "0 wait players 1\n0 status\n1 wait players 3\n"
                                 "10 move 406 30\n11 mouse 0 down\n12 mouse 0 up\n"
                                 "20 move 1070 557\n21 mouse 0 down\n22 mouse 0 up\n"
                                 "30 move 708 551\n31 mouse 0 down\n32 mouse 0 up\n" +
                                     Reporting(40),
                                 1);
    RoadProcess& vr = Start("zyvo-vr", "0 wait players 2\n0 status\n1 wait players 3\n" + Reporting(10), 2);
    RoadProcess& mobile = Start("zyvo-mobile",
                                "0 wait players 3\n"
                                "10 touch 0 begin 359 30\n12 touch 0 end 359 30\n"
                                "20 touch 0 begin 1070 557\n22 touch 0 end 1070 557\n"
                                "30 touch 0 begin 804 551\n32 touch 0 end 804 551\n" +
                                    Reporting(40),
                                3);

    // The desktop user stands beside the VR player, as the desktop sees it.
    const Report went = WaitForReport(desktop, "zyvo-desktop", [](const Report& r) {
        const auto all = AllThree(r);
        return all && r.Own() && r.Own()->DistanceTo(all->vr) < 1.5f && r.Own()->DistanceTo(all->vr) > 0.1f &&
               r.Has("menu \"Desktop menu\" shown, panel \"Participants\"");
    });
    EXPECT_TRUE(AllThree(went) && went.Own() && went.Own()->DistanceTo(AllThree(went)->vr) < 1.5f)
        << "the desktop went to the VR player:\n"
        << Text(desktop.Output());

    // The phone rides along in the VR player's head.
    const Report spectating = WaitForReport(mobile, "zyvo-mobile", [](const Report& r) {
        const auto all = AllThree(r);
        return all && r.Has("spectating player 2 \"Anonymous user\" (first person)") && r.Own() &&
               r.Own()->DistanceTo(all->vr) < 0.05f;
    });
    EXPECT_TRUE(spectating.Has("spectating player 2 \"Anonymous user\" (first person)"))
        << "the phone spectates the VR player:\n"
        << Text(mobile.Output());

    // The VR player sees both of them arrive: the desktop player beside it, the phone's player in its head.
    const Report seen = WaitForReport(vr, "zyvo-vr", [](const Report& r) {
        const auto all = AllThree(r);
        const auto own = r.Own();
        return all && own && all->desktop.DistanceTo(*own) < 1.5f && all->mobile.DistanceTo(*own) < 0.05f &&
               all->vr.DistanceTo(*own) < 0.05f;
    });
    const auto all = AllThree(seen);
    ASSERT_TRUE(all) << "the VR player sees the three players in their colours:\n" << Text(vr.Output());
    ASSERT_TRUE(seen.Own());
    EXPECT_LT(all->desktop.DistanceTo(*seen.Own()), 1.5f) << Text(vr.Output());
    EXPECT_LT(all->mobile.DistanceTo(*seen.Own()), 0.05f) << Text(vr.Output());

    // Ended as a person ends them, each leaves with its status and code 0; nobody printed an error.
    for (auto& process : frontEnds) process->Signal(SIGINT);
    for (auto& process : frontEnds) EXPECT_EQ(process->WaitForExit(kWithin), 0) << Text(process->Output());
    for (auto& process : frontEnds) {
        for (const std::string& line : process->Output()) {
            EXPECT_FALSE(line.starts_with("[error]") || line.starts_with("[exception]")) << line;
        }
    }
    server->Signal(SIGINT);
    EXPECT_EQ(server->WaitForExit(kWithin), 0) << Text(server->Output());
}

}  // namespace
}  // namespace Zyvo::Testing
