/*
 * Collects device facts once and names the running platform. Current builds its single instance
 * through FromMachine on the first call and hands out a reference, so a value overwritten by one
 * caller is what later callers read.
 */
#include "app/shell/ui/DeviceProperties.hpp"

#include <unistd.h>

#include <fstream>

#include "core/Text.hpp"
#include "engine/Application.hpp"

namespace Zyvo::Shell {
namespace {
DeviceProperties FromMachine() {
    DeviceProperties properties;
    std::ifstream model("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (model && std::getline(model, line)) properties.deviceModel = std::string(Trim(line));
    // A missing file, a failed read and a blank name all end here, because Trim turns a blank line
    // into an empty string.
    if (properties.deviceModel.empty()) properties.deviceModel = "Unknown";
    properties.graphicsDeviceType = "Software";
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure; the size then stays 0.
    if (pages > 0 && pageSize > 0) {
        // Widening before the multiplication avoids overflow where long has 32 bits: 4194304 pages
        // of 4096 bytes are 17179869184 bytes, stored as 16384.
        properties.systemMemorySize =
            static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    properties.graphicsMultiThreaded = true;
    return properties;
}
}  // namespace

DeviceProperties& DeviceProperties::Current() {
    static DeviceProperties properties = FromMachine();
    return properties;
}

std::string RunningPlatformName() {
    using Engine::RuntimePlatform;
    switch (Engine::Application::Platform()) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WSAPlayerARM:
            return "WSAPlayerARM";
        case RuntimePlatform::WSAPlayerX64:
            return "WSAPlayerX64";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
    }
    // Reached by any platform value without a case above.
    return "Unknown";
}

}  // namespace Zyvo::Shell
