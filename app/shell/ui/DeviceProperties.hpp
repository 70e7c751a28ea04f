#pragma once

#include <string>

namespace Zyvo::Shell {

// Facts about the device for the UI controller's diagnostics text. Filled from the machine on first use; a
// front end may overwrite any of them.
struct DeviceProperties {
    std::string deviceModel;
    std::string graphicsDeviceType;
    int graphicsShaderLevel = 0;
    int graphicsMemorySize = 0;  // megabytes
    int systemMemorySize = 0;    // megabytes
    bool graphicsMultiThreaded = false;
    bool supportsGyroscope = false;
    bool supportsAccelerometer = false;
    bool supportsInstancing = false;
    bool supportsVR = false;

    static DeviceProperties& Current();
};

// "LinuxPlayer", "Android", ... for the running platform.
std::string RunningPlatformName();

}  // namespace Zyvo::Shell
