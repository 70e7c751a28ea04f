/*
 * Gives the portal tests a fresh engine, clean process-wide state and a private folder, and offers
 * helpers for child processes, sample statements and unused ports. SetUp and TearDown bracket each
 * test with ResetPortalState, because the portal client's caches and clocks outlive a single
 * engine. The Restart variants swap the engine in the middle of a test and leave that state and
 * the folder alone.
 */
#include "PortalTestSupport.hpp"

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "portal/AndroidDevice.hpp"
#include "portal/Device.hpp"
#include "portal/JWT_Helper.hpp"
#include "portal/KeysPlugin.hpp"
#include "portal/ScreenSharingPlugin.hpp"
#include "portal/WebRequest.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "portal/ZyvoAppLauncher.hpp"

// Handed to posix_spawn so that a child sees the variables a test has set with setenv.
extern char** environ;

namespace Zyvo::Portal::Testing {

void ResetPortalState() {
    KeysPlugin::ResetCache();
    AppManagement::AndroidDevice::ResetCache();
    ScreenSharingPlugin::ResetCache();
    AppManagement::Device::SetDeviceManager(nullptr);
    JWT_Helper::SetClock(nullptr);
    XapiStatementFactory::SetClock(nullptr);
    ZyvoAppLauncher::SetApplicationsFolder({});
    Platform::Android::AndroidSystem::Reset();
}

void PortalTest::SetUp() {
    ResetPortalState();
    // Process id and test name keep apart test programs running at the same time.
    folder = std::filesystem::temp_directory_path() /
             ("zyvo-portal-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early may have left a folder of the same name behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Restart({});
    Platform::Android::AndroidSystem::Install();
    Platform::Android::AndroidSystem::Reset();
    Platform::Android::AndroidSystem::SetDataFolder(folder / "android");
    EnginePortalHost::BindAndroidSystem();
}

void PortalTest::TearDown() {
    // The engine goes first, so it is not still running while the state it uses is reset and its
    // folder removed.
    _world.reset();
    ResetPortalState();
    std::filesystem::remove_all(folder);
}

void PortalTest::Restart(Engine::RuntimeOptions options) {
    // Without this line the new engine would be built while the old one still exists, since the
    // assignment destroys the old one last.
    _world.reset();
    _world = std::make_unique<Engine::Testing::World>(std::move(options));
}

void PortalTest::RestartAndroid() {
    Engine::RuntimeOptions options;
    options.platform = Engine::RuntimePlatform::Android;
    Restart(std::move(options));
}

void PortalTest::RestartWithCommandLine(std::vector<std::string> commandLine) {
    Engine::RuntimeOptions options;
    options.commandLine = std::move(commandLine);
    Restart(std::move(options));
}

void PortalTest::RestartAs(std::string identifier) {
    Engine::RuntimeOptions options;
    options.identifier = std::move(identifier);
    Restart(std::move(options));
}

// Counts entries, not occurrences: a line that holds the fragment twice adds one. Many tests use
// the result as a truth value.
std::size_t PortalTest::Logged(std::string_view fragment) const {
    std::size_t n = 0;
    for (const Engine::LogEntry& entry : _world->Console().Entries())
        if (entry.message.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string PortalTest::LogText() const {
    std::string all;
    for (const Engine::LogEntry& entry : _world->Console().Entries()) all += entry.message + "\n";
    return all;
}

// The condition is tested after a frame, so work that finishes within that frame is seen at once.
// Control returns here between frames, which is why conditions may read variables that callbacks
// write.
bool PortalTest::RunFramesUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        _world->Step();
        if (condition()) return true;
        WebRequest::WaitForActivity(std::chrono::milliseconds(20));
    }
    // The last wait may have used up the time, so the condition gets one more test without a
    // frame.
    return condition();
}

void PortalTest::Frames(int count) { _world->Step(count); }

ProcessResult RunProcess(const std::vector<std::string>& argv) {
    ProcessResult result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe; standard error is not
    // redirected.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The pointers refer to the strings in argv, which outlive the call; the list must end in a
    // null pointer.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a path to the program.
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n;
    // Reading to the end comes before waitpid, because a child that fills the pipe would otherwise
    // block while the parent waits for it to exit.
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1, like one that did not
    // start.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Xapi::Json LaunchStatementJson(const std::string& activityIri, const std::string& lrsUrl) {
    Xapi::Json statement = Xapi::Json::parse(R"({
      "id": "6690e6c9-3ef0-4ed3-8b37-7f3964730bee",
      "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
      "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
      "object": {"objectType": "Activity", "id": "",
                 "definition": {"name": {"en-US": "Pump service", "nl-BE": "Pomponderhoud"},
                                "type": "http://adlnet.gov/expapi/activities/lesson"}},
      "context": {"registration": "ec531277-b57b-4c15-8d91-d292c5b2b8f7",
                  "instructor": {"name": "Bo Trainer", "mbox": "mailto:bo@example.com"},
                  "contextActivities": {"other": [
                      {"id": "https://portal.zyvo.example/apps/com.zyvo.trainer",
                       "definition": {"name": {"en-US": "Trainer"},
                                      "type": "http://activitystrea.ms/schema/1.0/application"}}]},
                  "extensions": {"https://vocab.zyvo.example/xapi/extensions/lrs-url": "",
                                 "https://vocab.zyvo.example/xapi/extensions/business-role": ["operator"]}},
      "timestamp": "2024-03-05T14:07:09.120+01:00"
    })");
    // The template leaves these two values empty; they are filled in as JSON values, so the
    // arguments need no escaping.
    statement["object"]["id"] = activityIri;
    statement["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/lrs-url"] = lrsUrl;
    return statement;
}

Xapi::Statement LaunchStatement(const std::string& activityIri, const std::string& lrsUrl) {
    return Xapi::Statement::FromJson(LaunchStatementJson(activityIri, lrsUrl));
}

int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which makes the system choose a free one; getsockname then
    // tells which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket was bound but never listened, so connections to the port are refused.
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace Zyvo::Portal::Testing
