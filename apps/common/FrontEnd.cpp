/*
 * Turns a command line into one run of a front end: options are checked first, then the window,
 * launch session, engine, devices and scenes are set up in that order. The loop then feeds the
 * script, steps the engine by a fixed time and takes the snapshots due. Problems with pictures do
 * not stop the run; they gather in one list that is printed at the end and enters the exit code.
 * Once the engine exists, each way out of Run shuts it down before returning.
 */
#include "apps/common/FrontEnd.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/common/LaunchSession.hpp"
#include "apps/common/MenuTexts.hpp"
#include "apps/common/Snapshot.hpp"
#include "apps/common/StartupScene.hpp"
#include "apps/common/Status.hpp"
#include "apps/common/TrainingActivity.hpp"
#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Screen.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace Zyvo::FrontEnd {
namespace {

// Goes to stdout when help is asked for and to stderr after an unknown option. The text is a
// printf format with one %s for the program name, so a percent sign added to it has to be doubled.
void Usage(const std::string& program, std::FILE* out = stdout) {
    std::fprintf(
        out,
        "%s [--headless] [--frames N] [--fps F] [--realtime] [--script FILE] [--room HOST:PORT] [--offline]\n"
        "    [--mqtt HOST:PORT] [--mqtt-ca FILE] [--mqtt-crl FILE] [--snapshot FILE.png [--at FRAME]]...\n"
        "    [--window-snapshot FILE.png [--at FRAME]]... [--language CODE] [--training] [ZyvoArgs<token>]\n"
        "  --headless        no window: the frames are drawn only for snapshots. The desktop front end opens "
        "a\n"
        "                    window on the display DISPLAY or WAYLAND_DISPLAY names (and runs headless when "
        "none\n"
        "                    is named); the window shows the player's camera at the frame rate, takes the "
        "keyboard,\n"
        "                    mouse and its size, and closing it ends the run. The other front ends run "
        "headless\n"
        "  --frames N        frames to run (600; with a window, until it is closed); a script's quit step "
        "ends sooner\n"
        "  --fps F           frame rate of the run (60)\n"
        "  --realtime        pace the frames on the wall clock (headless runs go as fast as they can, which "
        "leaves\n"
        "                    a room server too little time to answer)\n"
        "  --script FILE     scripted input, one step a line: <frame> key <name> down|up, <frame> mouse "
        "<0-2> down|up,\n"
        "                    <frame> move <x> <y>, <frame> scroll <notches>, <frame> trigger|grip left|right "
        "down|up,\n"
        "                    <frame> button a|b|x|y down|up, <frame> touch <finger> begin|move|end <x> <y>,\n"
        "                    <frame> wait players <n> (the script holds until the room shows n players and "
        "the\n"
        "                    loading screen is gone), <frame> status (prints the status lines), <frame> "
        "quit\n"
        "                    VR also: <frame> thumbstick left|right down|up (click), <frame> thumbstick "
        "left|right\n"
        "                    <x> <y> (push, -1 to 1), <frame> pose head|left|right <x> <y> <z> [turn <rx> "
        "<ry> <rz>]\n"
        "                    [over <frames>] (metres in the play area, degrees; over N moves there in N "
        "frames)\n"
        "  --room HOST:PORT  the room server (127.0.0.1:7070); without one the session runs in a room on "
        "this device\n"
        "  --offline         the room on this device straight away\n"
        "  --mqtt HOST:PORT  the broker of a work session's step notices (MQTT over TLS; the stored "
        "settings\n"
        "                    MqttBrokerHost and MqttBrokerPort otherwise)\n"
        "  --mqtt-ca FILE    the authorities that may sign the broker's certificate (MqttCaFile; the "
        "system's)\n"
        "  --mqtt-crl FILE   a revocation list the broker's certificate is checked against (MqttCrlFile)\n"
        "  --snapshot FILE   writes what the player's camera shows, menus included, as PNG at the end of the "
        "run,\n"
        "                    or at the end of frame FRAME (counted from 0, as the script counts) with --at "
        "FRAME;\n"
        "                    may be given several times\n"
        "  --window-snapshot FILE  writes what the window shows, read back from the X11 display, as "
        "--snapshot does\n"
        "  --language CODE   the menus' language: nl (Dutch), fr (French) or en (English, the default)\n"
        "  --training        run the training that ships with the front end (\"Pump service\") instead of a\n"
        "                    collaborative session: the launch scene opens the portal session of the launch\n"
        "                    token, which picks the mode (exercise, training, or certification: Return "
        "starts it);\n"
        "                    the part's flow runs on the script (counted from the frames the learner may "
        "act);\n"
        "                    its statements go to the session's store; the workbench is saved when the "
        "training\n"
        "                    is complete and restored by a later run; the run ends at the portal scene (exit "
        "0),\n"
        "                    or on the launch scene's security or fatal-error panel (exit 1); exit 1 as well "
        "when\n"
        "                    the store has not taken every statement by the end (they are kept for the next "
        "start)\n"
        "  ZyvoArgs<token>   the launch token a lobby passes (URL-encoded): the run is that portal session, "
        "which\n"
        "                    lasts until the application quits (SIGINT, SIGTERM, the session's own end, or "
        "the\n"
        "                    end of --frames N) and is paced in real time; the token is verified with the\n"
        "                    secret in ZYVO_JWT_SECRET (or the stored setting ZyvoJwtSecret)\n"
        "At the end of the run the portal session ends and its statements are given up to 15 s to reach the\n"
        "learning record store; what it has not taken is kept for the next start.\n",
        program.c_str());
}

// "HOST:PORT" with a port from 1 to 65535.
std::optional<std::pair<std::string, int>> HostAndPort(const std::string& text) {
    // Splits at the last colon, so a host may contain colons itself: "::1:7070" gives "::1" and
    // 7070. Text without a colon, with nothing before it (":7070") or with port 0 is refused.
    const auto colon = text.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : ParseInt32(text.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535 || colon == 0) return std::nullopt;
    return std::pair(text.substr(0, colon), *port);
}

// What the window shows, read back for the window snapshots of that frame; null (with an error) when it
// cannot be.
std::unique_ptr<Engine::RenderTexture> ReadBack(FrameWindow& window, std::vector<std::string>& errors) {
    // A failed read only adds to the errors, so the callers have to cope with null and the run
    // goes on.
    std::string error;
    std::unique_ptr<Engine::RenderTexture> shown = window.ReadBack(error);
    if (!shown) errors.push_back("cannot read the window back: " + error);
    return shown;
}

}  // namespace

int Run(int argc, char** argv, const FrontEndKind& kind) {
    // Prints the message and yields exit code 2, so that a refusal is a single return statement.
    // It does not touch the engine; callers after the runtime is created shut that down first.
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "%s: %s\n", kind.program.c_str(), message.c_str());
        return 2;
    };
    RoomOptions options;
    int frames = 600;
    bool framesGiven = false;
    double fps = 60;
    bool realtime = false;
    bool training = false;
    InputScript script;
    Snapshots snapshots;
    Snapshots windowShots;
    Snapshots* lastShots = nullptr;  // the one --at gives the frame of
    bool headless = false;
    LanguageSwitcher::TextLanguageEnum language = LanguageSwitcher::TextLanguageEnum::english;
    // Only the program name and launch tokens go in here. The front end's own options are used up
    // by the loop below and do not reach the launch session or the engine.
    std::vector<std::string> commandLine{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on, so that the loop does not read the value as an option of its own. After the
        // last argument it gives an empty string, which leaves the refusal to the check of each
        // option.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--help" || arg == "-h") {
            Usage(kind.program);
            return 0;
        } else if (arg == "--frames") {
            const auto n = ParseInt32(value());
            if (!n || *n < 1) return fail("--frames takes a whole number of at least 1");
            frames = *n;
            framesGiven = true;
        } else if (arg == "--fps") {
            const auto f = ParseDouble(value());
            if (!f || *f < 1 || *f > 1000) return fail("--fps takes a rate from 1 to 1000");
            fps = *f;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--realtime") {
            realtime = true;
        } else if (arg == "--script") {
            const std::string path = value();
            // A file that cannot be opened and a step that cannot be parsed both end the run here,
            // before a window or the engine exists.
            std::ifstream in(path);
            if (!in) return fail("cannot read the input script " + path);
            try {
                script = InputScript::Parse(in);
            } catch (const FormatException& e) {
                return fail(e.what());
            }
        } else if (arg == "--room") {
            const auto address = HostAndPort(value());
            if (!address) return fail("--room takes HOST:PORT");
            options.roomHost = address->first;
            // The cast loses nothing, because HostAndPort lets through only ports up to 65535.
            options.roomPort = static_cast<std::uint16_t>(address->second);
        } else if (arg == "--language") {
            const auto chosen = LanguageOfCode(value());
            if (!chosen) return fail("--language takes nl, fr or en");
            language = *chosen;
        } else if (arg == "--training") {
            if (!kind.trainingRig) return fail("this front end has no training");
            training = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--mqtt") {
            const auto address = HostAndPort(value());
            if (!address) return fail("--mqtt takes HOST:PORT");
            options.mqttHost = address->first;
            options.mqttPort = address->second;
        } else if (arg == "--mqtt-ca" || arg == "--mqtt-crl") {
            const std::string path = value();
            // The temporary stream only tests that the file opens; what is stored is the path.
            if (path.empty() || !std::ifstream(path)) return fail(arg + " takes a file that can be read");
            (arg == "--mqtt-ca" ? options.mqttCaFile : options.mqttCrlFile) = path;
        } else if (arg == "--snapshot") {
            const std::string file = value();
            if (file.empty()) return fail("--snapshot takes the file to write");
            snapshots.Add(file);
            // Remembers which list grew last, because --at belongs to the picture just before it.
            // With "--snapshot a.png --at 10 --window-snapshot b.png --at 20", frame 10 goes to
            // a.png and frame 20 to b.png.
            lastShots = &snapshots;
        } else if (arg == "--window-snapshot") {
            const std::string file = value();
            if (file.empty()) return fail("--window-snapshot takes the file to write");
            windowShots.Add(file);
            lastShots = &windowShots;
        } else if (arg == "--at") {
            const auto n = ParseInt32(value());
            if (!n || *n < 0) return fail("--at takes a frame number of at least 0");
            // The pointer is null when no snapshot option came earlier, so it has to be tested
            // before the call.
            if (!lastShots || !lastShots->SetFrameOfLast(*n)) {
                return fail("--at follows the --snapshot it gives the frame of");
            }
        } else if (arg.starts_with(Portal::ZyvoAppLauncher::CmdArgumentPrefix)) {
            commandLine.push_back(arg);
        } else {
            std::fprintf(stderr, "%s: unknown option %s\n", kind.program.c_str(), arg.c_str());
            Usage(kind.program, stderr);
            return 2;
        }
    }

    // A window when there is a display to open it on; the user is told when there is none.
    const bool display = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            // A variable that is set but empty counts as naming no display.
            if (const char* value = std::getenv(name); value && *value) return true;
        }
        return false;
    }();
    // Checked before a window is opened, so that an impossible combination of options is refused
    // with 2 and nothing flashes up on the screen.
    if (!windowShots.Empty()) {
        if (!kind.openWindow) return fail("--window-snapshot: this front end has no window");
        if (headless) return fail("--window-snapshot reads the window back, which --headless does not open");
        if (!display)
            return fail("--window-snapshot reads the window back, and no display is named (DISPLAY)");
    }
    std::unique_ptr<FrameWindow> window;
    if (kind.openWindow && !headless) {
        // Having no display only costs the window, and the run goes on without it. A display that
        // is named but does not give a window ends the run with 1 instead.
        if (!display) {
            std::fprintf(stderr,
                         "%s: no display is named (DISPLAY, WAYLAND_DISPLAY), so the run is headless\n",
                         kind.program.c_str());
        } else {
            std::string error;
            window = kind.openWindow(kind.program, error);
            if (!window) {
                std::fprintf(stderr, "%s: cannot open a window: %s (--headless runs without one)\n",
                             kind.program.c_str(), error.c_str());
                return 1;
            }
        }
    }

    const LaunchSession launch(commandLine);
    // The largest int stands for "until something ends it": at 60 frames a second that is over 400
    // days. A --frames on the command line still holds, also with a window or a launch token.
    if ((launch.Launched() || window) && !framesGiven) frames = std::numeric_limits<int>::max();
    // Both kinds of run are paced on the clock even without --realtime.
    if (launch.Launched() || window) realtime = true;

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.commandLine = commandLine;
    runtimeOptions.platform = kind.platform;
    Engine::Runtime runtime(runtimeOptions);
    launch.InstallPlatform(kind.platform);
    LaunchSession::HandleQuitSignals();
    // Devices belong to the running engine, so they connect once it exists.
    if (kind.connectDevices) kind.connectDevices();
    // Stays empty for a front end without controllers; the script is then applied with a null
    // pointer.
    const std::optional<Controllers> controllers =
        kind.connectControllers ? std::optional(kind.connectControllers()) : std::nullopt;
    // The script can be checked against the controllers only now, because they are known once
    // connected. A step that could not work is reported with its line in the script instead of
    // being passed over during the run.
    if (const InputStep* step = script.FirstControllerStep(); step && !controllers) {
        runtime.Shutdown();
        return fail("input script line " + std::to_string(step->line) +
                    ": this front end has no controllers");
    }
    if (const InputStep* step = script.FirstPressStep(); step && controllers && controllers->handsOnly) {
        runtime.Shutdown();
        return fail("input script line " + std::to_string(step->line) +
                    ": this front end's hands have no controls to press; a script only poses them");
    }
    // Looks for the first step that poses the head. One is enough: with a valid headset the later
    // ones are fine too, and without one the run is refused at this step.
    for (const auto& [at, step] : script.Steps()) {
        if (!controllers || step.kind != InputStep::Kind::Pose || step.tracked != InputStep::Tracked::Head)
            continue;
        if (controllers->head.IsValid()) break;
        runtime.Shutdown();
        return fail("input script line " + std::to_string(step.line) +
                    ": this front end has no headset to pose");
    }
    // Before the scenes, so that every label starts in it.
    LanguageSwitcher::TextLanguage::UpdateLanguage(language);
    // The scenes have to be registered before scene 0 is loaded below, since the chosen set
    // decides what that scene is.
    if (training) {
        RegisterTrainingScenes(kind.trainingRig);
    } else {
        RegisterScenes(options, kind.buildPlayer);
    }
    Engine::SceneManager::LoadScene(0);
    // The window is drawn every frame.
    if (window) Engine::Screen::SetRenderingEnabled(true);

    // The engine is told this same length for each frame, however long the frame took: 60 frames a
    // second give about 0.0167 s. The wall clock only decides how long the loop sleeps.
    const double delta = 1.0 / fps;
    auto next = std::chrono::steady_clock::now();
    // Counts the engine's frames, which snapshots and --frames go by. The script has its own
    // count, which stands still while it is held.
    int frame = 0;
    // A training's script counts only the frames in which the learner may act, so that waits for the portal
    // do not move its steps.
    int scriptFrame = 0;
    std::optional<int> trainingEnd;
    std::vector<std::string> errors;
    const RoomWatch watch(Platform::Room::RoomClient::Default());
    for (; frame < frames && !runtime.QuitRequested(); ++frame) {
        // A signal or a closed window only asks for the end. The rest of this pass still runs, and
        // the loop's condition stops the next one.
        if (LaunchSession::QuitSignalled()) Engine::Application::Quit();
        if (window && !window->Poll()) Engine::Application::Quit();
        // Zero means that no wait step applies. The engine keeps running while the script is held,
        // or the awaited players could not arrive. If a wait at script frame 30 is met in frame
        // 200, a step written for frame 40 runs in frame 210.
        const int awaited = script.PlayersAwaitedAt(scriptFrame);
        // A training holds the script until it awaits the learner, a wait step until the room shows its
        // players.
        if ((!training || TrainingAwaitsLearner()) &&
            (awaited == 0 || (PlayersInRoom() >= awaited && !LoadingScreenShown()))) {
            // A quit step leaves before the engine's frame: a quit at 120 in a script that was not
            // held ends the run after frames 0 to 119, with frame at 120.
            if (script.Apply(scriptFrame, controllers ? &*controllers : nullptr)) break;
            if (script.StatusAt(scriptFrame)) {
                for (const std::string& line : StatusLines(kind.program, frame, watch))
                    std::printf("%s\n", line.c_str());
                // Flushed at once, so that a program reading the output through a pipe sees the
                // status while the run goes on.
                std::fflush(stdout);
            }
            ++scriptFrame;
        }
        // Asked before the frame, because without a window the drawing has to be switched on for
        // this one frame and off again after the picture is taken. With a window it stays on
        // throughout.
        const bool snapshot = snapshots.DueAt(frame);
        if (snapshot && !window) Engine::Screen::SetRenderingEnabled(true);
        runtime.Frame(delta);
        if (snapshot) snapshots.TakeAt(frame, *Engine::Screen::Framebuffer(), errors);
        if (snapshot && !window) Engine::Screen::SetRenderingEnabled(false);
        if (window) {
            window->Show(*Engine::Screen::Framebuffer());
            // Comes after Show, so that the window is read with this frame's picture in it.
            if (windowShots.DueAt(frame)) {
                if (const auto shown = ReadBack(*window, errors)) windowShots.TakeAt(frame, *shown, errors);
            }
        }
        // The test is whether there is a value, not what it is, so an end with exit code 0 also
        // stops the loop. The break skips the loop's own increment, which is why the frame is
        // counted by hand.
        if (training && (trainingEnd = TrainingEnded())) {
            ++frame;
            break;
        }
        if (realtime) {
            // The target moves on from the previous target and not from the present, so small
            // delays do not add up. A run without a window makes up lost time, while with a window
            // the lag is cut to 100 ms, about six frames at 60 a second.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(delta));
            // A window that falls behind shows the frames as they come rather than hurrying to catch up.
            if (window)
                next = std::max(next, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
            // Returns at once when the target has already passed.
            std::this_thread::sleep_until(next);
        }
    }

    // Pictures without --at show the end of the run. Drawing may be off at that point, so the
    // screen is drawn once more before Finish takes the framebuffer.
    if (snapshots.AnyWithoutFrame()) DrawScreen();
    snapshots.Finish(frame, Engine::Screen::Framebuffer(), errors);
    // The window is read back only when a picture still needs it. Without a window, or when the
    // read fails, Finish gets null.
    const auto shownLast = window && windowShots.AnyWithoutFrame() ? ReadBack(*window, errors) : nullptr;
    windowShots.Finish(frame, shownLast.get(), errors);
    // Needs the engine still running, so it comes before the shutdown. The statements left over
    // count as an error only for a training; for other runs the number is not used.
    const std::size_t kept = LaunchSession::Finish(runtime, delta);
    if (training && kept > 0)
        errors.push_back("the learning record store has not taken " + std::to_string(kept) +
                         " statement(s) of the training; they are kept for the next start");
    for (const std::string& error : errors)
        std::fprintf(stderr, "%s: %s\n", kind.program.c_str(), error.c_str());

    if (training) {
        std::printf("%s: %d frames\n", kind.program.c_str(), frame);
        for (const std::string& line : TrainingStatusLines(kind.program)) std::printf("%s\n", line.c_str());
    } else {
        for (const std::string& line : StatusLines(kind.program, frame, watch))
            std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
    // Out of the room for good, so that the others see the player leave now.
    Platform::Room::RoomClient::Default().Disconnect();
    window.reset();
    // Read before the shutdown below. After a requested quit the engine's own code counts;
    // otherwise any gathered error gives 1.
    int code = runtime.QuitRequested() ? runtime.ExitCode() : errors.empty() ? 0 : 1;
    // The training's code replaces only a 0, so a training that ended well does not hide the 1 of
    // a picture that could not be written.
    if (trainingEnd && code == 0) code = *trainingEnd;
    runtime.Shutdown();
    return code;
}

}  // namespace Zyvo::FrontEnd
