// A stand-in for another desktop application of the launch road, in one of two parts:
//   zyvo_portal_launch_stub --launch <application ID> --payload <file> [--apps <folder>]
//     the lobby: signs the payload (a JSON object) as a launch token and starts the application through the
//     launcher, from the applications folder (the working directory's "Apps" unless given); exits 0 once it
//     is started, 1 when it cannot be.
//   zyvo_portal_launch_stub [ZyvoArgs<token>]
//     a launched application: reads its launch argument as the real ones do and writes what it received to
//     the file named by ZYVO_STUB_OUTPUT (raw argument on the first line, payload on the second).
// The secret comes from ZYVO_JWT_SECRET (or the stored setting ZyvoJwtSecret).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"
#include "portal/ZyvoAppLauncher.hpp"

namespace {

void Bind() {
    Zyvo::Platform::Android::AndroidSystem::Install();
    Zyvo::Portal::EnginePortalHost::BindAndroidSystem();
}

int Lobby(const std::vector<std::string>& commandLine, const std::string& application,
          const std::string& payloadFile, const std::string& apps) {
    std::ifstream in(payloadFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto payload = Zyvo::Portal::Xapi::Json::parse(text.str(), nullptr, false);
    if (!in || payload.is_discarded() || !payload.is_object()) {
        std::fprintf(stderr, "zyvo_portal_launch_stub: %s holds no JSON object\n", payloadFile.c_str());
        return 2;
    }
    Zyvo::Engine::RuntimeOptions options;
    options.identifier = "com.zyvo.lobby";
    options.commandLine = commandLine;
    Zyvo::Engine::Runtime engine(options);
    Bind();
    if (!apps.empty()) Zyvo::Portal::ZyvoAppLauncher::SetApplicationsFolder(apps);
    bool launched = Zyvo::Portal::ZyvoAppLauncher::LaunchAppEncoded(application, payload);
    std::printf("%s %s\n", launched ? "launched" : "could not launch", application.c_str());
    std::fflush(stdout);
    return launched ? 0 : 1;
}

int Launched(const std::vector<std::string>& commandLine) {
    const char* output = std::getenv("ZYVO_STUB_OUTPUT");
    if (!output) {
        std::fprintf(
            stderr,
            "zyvo_portal_launch_stub: without --launch it is a launched application, which writes what "
            "it received to the file ZYVO_STUB_OUTPUT names, and none is named\n"
            "usage: zyvo_portal_launch_stub --launch <application ID> --payload <file> [--apps <folder>]\n");
        return 2;
    }
    std::string folder = std::string(output) + ".stub";
    Zyvo::Engine::RuntimeOptions options;
    options.commandLine = commandLine;
    options.persistentDataPath = folder + "/persistent";
    options.temporaryCachePath = folder + "/temp";
    options.dataPath = folder + "/data";
    options.settingsFolder = folder + "/config";
    std::string raw, payload;
    {
        Zyvo::Engine::Runtime engine(options);
        Bind();
        raw = Zyvo::Portal::ZyvoAppLauncher::GetWindowsStartupArguments().value_or("<none>");
        payload = Zyvo::Portal::ZyvoAppLauncher::GetStartupArguments().value_or("<none>");
    }
    std::filesystem::remove_all(folder);
    std::string temporary = std::string(output) + ".tmp";
    {
        std::ofstream out(temporary);
        out << raw << "\n" << payload << "\n";
    }
    std::rename(temporary.c_str(), output);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> commandLine(argv, argv + argc);
    std::string application, payload, apps;
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        const std::string& arg = commandLine[i];
        bool hasValue = i + 1 < commandLine.size();
        if (arg == "--launch" && hasValue) {
            application = commandLine[++i];
        } else if (arg == "--payload" && hasValue) {
            payload = commandLine[++i];
        } else if (arg == "--apps" && hasValue) {
            apps = commandLine[++i];
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr,
                         "usage: zyvo_portal_launch_stub --launch <application ID> --payload <file> "
                         "[--apps <folder>] | [ZyvoArgs<token>]\n");
            return 2;
        }
    }
    if (application.empty() != payload.empty()) {
        std::fprintf(stderr, "zyvo_portal_launch_stub: --launch and --payload go together\n");
        return 2;
    }
    return application.empty() ? Launched(commandLine) : Lobby(commandLine, application, payload, apps);
}
