// A stand-in for another desktop application: reads its launch argument as the real ones do and writes what
// it received to the file named by ZYVO_STUB_OUTPUT (raw argument on the first line, payload on the second).
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/AndroidSystem.hpp"
#include "portal/PortalHost.hpp"
#include "portal/ZyvoAppLauncher.hpp"

int main(int argc, char** argv) {
    const char* output = std::getenv("ZYVO_STUB_OUTPUT");
    if (!output) return 2;
    Zyvo::Portal::LocalPortalHost host;
    host.SetCommandLineArgs(std::vector<std::string>(argv, argv + argc));
    Zyvo::Portal::SetPortalHost(&host);
    Zyvo::Platform::Android::AndroidSystem::Install();
    auto raw = Zyvo::Portal::ZyvoAppLauncher::GetWindowsStartupArguments();
    auto payload = Zyvo::Portal::ZyvoAppLauncher::GetStartupArguments();
    std::string temporary = std::string(output) + ".tmp";
    {
        std::ofstream out(temporary);
        out << raw.value_or("<none>") << "\n" << payload.value_or("<none>") << "\n";
    }
    std::rename(temporary.c_str(), output);
    Zyvo::Portal::SetPortalHost(nullptr);
    return 0;
}
