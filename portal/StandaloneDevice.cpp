#include "portal/StandaloneDevice.hpp"

#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "portal/PortalHost.hpp"
#include "portal/UrlText.hpp"

namespace Zyvo::AppManagement {

using namespace Zyvo::Portal;

std::filesystem::path StandaloneDevice::DeviceStatusPath() {
    return PortalHost().PersistentDataPath() / "Corvanta" / "deviceStatus.txt";
}

std::optional<std::string> StandaloneDevice::GetTrekoraPortalUrl() {
    std::string host = PortalHost().GetStoredString(PortalHostKey);
    if (host.empty()) host = DefaultPortalHost;
    bool valid = !host.empty();
    for (const std::string& label : Split(host, '.')) valid = valid && IsDnsLabel(label);
    if (!valid) {
        LogError("The stored setting " + PortalHostKey + " is not a host name.");
        return std::nullopt;
    }
    return "https://" + host + "/trekora/";
}

std::optional<std::string> StandaloneDevice::GetDeviceStatus() {
    std::filesystem::path path = DeviceStatusPath();
    LogInfo("Attempting to read device status from path: " + path.string());
    try {
        if (!std::filesystem::exists(path)) return DefaultDeviceStatus;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            LogException(Error(ErrorKind::IO, "Cannot open " + path.string()));
            return DefaultDeviceStatus;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    } catch (const std::exception& error) {
        LogException(error);
        return DefaultDeviceStatus;
    }
}

void StandaloneDevice::SetDeviceStatus(const std::string& info) {
    std::filesystem::path path = DeviceStatusPath();
    LogInfo("Attempting to write device status to path: " + path.string());
    try {
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::path temporary = path;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << info;
            out.close();
            if (!out) return LogException(Error(ErrorKind::IO, "Cannot write " + temporary.string()));
        }
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace Zyvo::AppManagement
