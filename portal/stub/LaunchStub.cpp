// A stand-in for another desktop application: reads its launch argument as the real ones do and writes what
// it received to the file named by ZYVO_STUB_OUTPUT (raw argument on the first line, payload on the second).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"
#include "portal/ZyvoAppLauncher.hpp"

int main(int argc, char** argv) {
    const char* output = std::getenv("ZYVO_STUB_OUTPUT");
    if (!output) return 2;
    std::string folder = std::string(output) + ".stub";
    Zyvo::Engine::RuntimeOptions options;
    options.commandLine.assign(argv, argv + argc);
    options.persistentDataPath = folder + "/persistent";
    options.temporaryCachePath = folder + "/temp";
    options.dataPath = folder + "/data";
    options.settingsFolder = folder + "/config";
    std::string raw, payload;
    {
        Zyvo::Engine::Runtime engine(options);
        Zyvo::Platform::Android::AndroidSystem::Install();
        Zyvo::Portal::EnginePortalHost::BindAndroidSystem();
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
