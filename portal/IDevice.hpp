#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zyvo::AppManagement {

// An address handed to the device as its text.
struct Uri {
    explicit Uri(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

// What the device knows about itself and its applications.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::optional<std::string> GetTrekoraPortalUrl() = 0;
    virtual std::optional<std::string> GetFdroidRepoUrl() = 0;
    virtual std::optional<std::string> GetDeviceStatus() = 0;
    virtual void SetDeviceStatus(const std::string& info) = 0;
    virtual bool IsAppInstalled(std::string_view appId) = 0;
    virtual bool IsAppAvailable(std::string_view appId) = 0;
    virtual bool TryInstallApp(std::string_view appid, const Uri& applicationUri) = 0;
    virtual bool IsAppUpdateAvailable(const Uri& appUri) = 0;
    virtual bool IsAppUpdateAvailable(std::string_view appid) = 0;
    virtual bool TryUpdateApp(std::string_view appid) = 0;
};

// The member of a JSON object text as text (a string as itself, other values as JSON); none when absent.
// Throws FormatException, naming `what`, when the text is no JSON object.
std::optional<std::string> ReadTextMember(std::string_view json, const char* member, const char* what);

}  // namespace Zyvo::AppManagement
