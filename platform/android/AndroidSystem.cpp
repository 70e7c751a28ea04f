#include "platform/android/AndroidSystem.hpp"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/Guid.hpp"
#include "core/Text.hpp"
#include "platform/android/JavaClass.hpp"

namespace Zyvo::Platform::Android {
namespace {

using Extras = std::vector<std::pair<std::string, std::string>>;

struct SystemState {
    std::mutex mutex;
    std::vector<std::string> packages;
    Extras startExtras;
    std::vector<LaunchRecord> launches;
    AndroidSystem::MessageReceiver receiver;
    AndroidSystem::SettingLookup lookup;
    std::filesystem::path dataFolder;
    ScreenSharingState screenSharing;
};

SystemState& State() {
    static SystemState state;
    return state;
}

// A java.lang.String made through the bridge.
class StringObject : public JavaObject {
public:
    explicit StringObject(std::string text) : JavaObject("java.lang.String"), text(std::move(text)) {
        DefineMethod("toString", [](JavaObject& self, std::span<const JavaValue>) -> JavaValue {
            return static_cast<StringObject&>(self).text;
        });
        DefineMethod("length", [](JavaObject& self, std::span<const JavaValue>) -> JavaValue {
            return static_cast<std::int32_t>(static_cast<StringObject&>(self).text.size());
        });
    }
    std::string text;
};

std::optional<std::string> TextOf(const JavaValue& value) {
    if (auto text = std::get_if<std::string>(&value)) return *text;
    if (auto object = std::get_if<JavaObjectPtr>(&value))
        if (auto string = dynamic_cast<StringObject*>(object->get())) return string->text;
    return std::nullopt;
}

std::string RequireText(std::span<const JavaValue> args, std::size_t index, const char* method) {
    if (index >= args.size())
        throw JavaException(std::string("java.lang.IllegalArgumentException: ") + method +
                            " needs more arguments");
    auto text = TextOf(args[index]);
    if (!text)
        throw JavaException(std::string("java.lang.IllegalArgumentException: ") + method + " takes a string");
    return *text;
}

class HashMapObject : public JavaObject {
public:
    HashMapObject() : JavaObject("java.util.HashMap") {
        DefineMethod("put", [](JavaObject& self, std::span<const JavaValue> args) -> JavaValue {
            auto& map = static_cast<HashMapObject&>(self).entries;
            std::string key = RequireText(args, 0, "put");
            std::string value = RequireText(args, 1, "put");
            auto found = map.find(key);
            JavaValue previous = found == map.end() ? JavaValue{} : JavaValue{found->second};
            map[key] = value;
            return previous;
        });
        DefineMethod("get", [](JavaObject& self, std::span<const JavaValue> args) -> JavaValue {
            auto& map = static_cast<HashMapObject&>(self).entries;
            auto found = map.find(RequireText(args, 0, "get"));
            return found == map.end() ? JavaValue{} : JavaValue{found->second};
        });
        DefineMethod("size", [](JavaObject& self, std::span<const JavaValue>) -> JavaValue {
            return static_cast<std::int32_t>(static_cast<HashMapObject&>(self).entries.size());
        });
    }
    std::map<std::string, std::string> entries;
};

JavaObjectPtr MakeBundle(const Extras& extras) {
    auto bundle = std::make_shared<JavaObject>("android.os.Bundle");
    bundle->DefineMethod("getString", [extras](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        std::string key = RequireText(args, 0, "getString");
        for (const auto& [k, v] : extras)
            if (k == key) return v;
        return {};
    });
    return bundle;
}

class IntentObject : public JavaObject {
public:
    explicit IntentObject(std::string packageId, Extras extras = {})
        : JavaObject("android.content.Intent"), packageId(std::move(packageId)), extras(std::move(extras)) {
        DefineMethod("putExtra", [](JavaObject& self, std::span<const JavaValue> args) -> JavaValue {
            auto& intent = static_cast<IntentObject&>(self);
            std::string key = RequireText(args, 0, "putExtra");
            std::string value = RequireText(args, 1, "putExtra");
            for (auto& [k, v] : intent.extras) {
                if (k == key) {
                    v = value;
                    return intent.shared_from_this();
                }
            }
            intent.extras.emplace_back(key, value);
            return intent.shared_from_this();
        });
        DefineMethod("hasExtra", [](JavaObject& self, std::span<const JavaValue> args) -> JavaValue {
            std::string key = RequireText(args, 0, "hasExtra");
            for (const auto& [k, v] : static_cast<IntentObject&>(self).extras)
                if (k == key) return true;
            return false;
        });
        DefineMethod("getStringExtra", [](JavaObject& self, std::span<const JavaValue> args) -> JavaValue {
            std::string key = RequireText(args, 0, "getStringExtra");
            for (const auto& [k, v] : static_cast<IntentObject&>(self).extras)
                if (k == key) return v;
            return {};
        });
        DefineMethod("getExtras", [](JavaObject& self, std::span<const JavaValue>) -> JavaValue {
            auto& intent = static_cast<IntentObject&>(self);
            if (intent.extras.empty()) return {};
            return MakeBundle(intent.extras);
        });
    }
    std::string packageId;
    Extras extras;
};

JavaObjectPtr MakePackageManager() {
    auto manager = std::make_shared<JavaObject>("android.content.pm.PackageManager");
    manager->DefineMethod("getLaunchIntentForPackage",
                          [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
                              std::string packageId = RequireText(args, 0, "getLaunchIntentForPackage");
                              if (!AndroidSystem::IsPackageInstalled(packageId)) return {};
                              return std::make_shared<IntentObject>(packageId);
                          });
    return manager;
}

JavaObjectPtr MakeCurrentActivity() {
    auto activity = std::make_shared<JavaObject>("android.app.Activity");
    activity->DefineMethod("getPackageManager", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        return MakePackageManager();
    });
    activity->DefineMethod("getIntent", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        std::lock_guard guard(State().mutex);
        return std::make_shared<IntentObject>("", State().startExtras);
    });
    activity->DefineMethod("startActivity", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        const JavaObjectPtr* object = args.empty() ? nullptr : std::get_if<JavaObjectPtr>(&args[0]);
        auto intent = object ? dynamic_cast<IntentObject*>(object->get()) : nullptr;
        if (!intent) throw JavaException("java.lang.IllegalArgumentException: startActivity takes an intent");
        std::lock_guard guard(State().mutex);
        State().launches.push_back(LaunchRecord{intent->packageId, intent->extras});
        return {};
    });
    return activity;
}

std::vector<std::string> SettingList(std::string_view key) {
    std::vector<std::string> items;
    if (auto text = AndroidSystem::Setting(key))
        for (const std::string& item : Split(*text, ','))
            if (auto trimmed = Trim(item); !trimmed.empty()) items.emplace_back(trimmed);
    return items;
}

bool ListHas(std::string_view key, const std::string& id) {
    for (const std::string& item : SettingList(key))
        if (item == id) return true;
    return false;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteDeviceStatus(const std::string& info) {
    std::filesystem::path folder = AndroidSystem::DataFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::path temporary = folder / "deviceStatus.json.tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << info;
        if (!out) throw JavaException("java.io.IOException: cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, folder / "deviceStatus.json");
}

// Plug-in classes hand out one instance from their static getInstance.
JavaObjectPtr RegisterPlugin(const std::string& className, JavaObjectPtr instance) {
    JavaObjectPtr statics = JavaClass::Register(className);
    statics->DefineMethod(
        "getInstance", [instance](JavaObject&, std::span<const JavaValue>) -> JavaValue { return instance; });
    return instance;
}

void InstallKeysPlugin() {
    auto plugin = std::make_shared<JavaObject>(KeysPluginClassName);
    plugin->DefineMethod("getJwtSecret", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        auto secret = AndroidSystem::Setting(StandInKeys::JwtSecret, "ZYVO_JWT_SECRET");
        if (!secret)
            throw JavaException(
                "java.lang.IllegalStateException: no launch-token secret is configured (setting " +
                std::string(StandInKeys::JwtSecret) + " or ZYVO_JWT_SECRET)");
        return *secret;
    });
    RegisterPlugin(KeysPluginClassName, plugin);
}

void InstallAppManagerPlugin() {
    auto plugin = std::make_shared<JavaObject>(AppManagerPluginClassName);
    auto optionalText = [](std::optional<std::string> text) -> JavaValue {
        if (!text) return {};
        return *text;
    };
    plugin->DefineMethod("getTrekoraPortalUrl", [optionalText](JavaObject&, std::span<const JavaValue>) {
        return optionalText(AndroidSystem::Setting(StandInKeys::PortalUrl, "ZYVO_PORTAL_URL"));
    });
    plugin->DefineMethod("getFdroidRepoUrl", [optionalText](JavaObject&, std::span<const JavaValue>) {
        return optionalText(AndroidSystem::Setting(StandInKeys::FdroidRepoUrl));
    });
    // A device always knows its status: the first question gives it one with a new UUID.
    plugin->DefineMethod("getDeviceStatus", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        std::filesystem::path path = AndroidSystem::DataFolder() / "deviceStatus.json";
        if (auto status = ReadFile(path)) return *status;
        std::string status = R"({"deviceUUID":")" + NewGuidText() + "\"}";
        WriteDeviceStatus(status);
        return status;
    });
    plugin->DefineMethod("setDeviceStatus", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        WriteDeviceStatus(RequireText(args, 0, "setDeviceStatus"));
        return {};
    });
    plugin->DefineMethod("getDeviceInfo", [optionalText](JavaObject&, std::span<const JavaValue>) {
        return optionalText(ReadFile(AndroidSystem::DataFolder() / "deviceInfo.json"));
    });
    plugin->DefineMethod("isApkInstalled", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        return AndroidSystem::IsPackageInstalled(RequireText(args, 0, "isApkInstalled"));
    });
    plugin->DefineMethod("isApkAvailable", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        return ListHas(StandInKeys::AvailableApps, RequireText(args, 0, "isApkAvailable"));
    });
    plugin->DefineMethod("installApk", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        std::string id = RequireText(args, 0, "installApk");
        RequireText(args, 1, "installApk");
        if (!ListHas(StandInKeys::AvailableApps, id)) return std::int32_t{-1};
        AndroidSystem::InstallPackage(id);
        return std::int32_t{0};
    });
    plugin->DefineMethod(
        "isApkUpdateAvailableUri", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
            return ListHas(StandInKeys::UpdatableApps, RequireText(args, 0, "isApkUpdateAvailableUri"));
        });
    plugin->DefineMethod(
        "isApkUpdateAvailable", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
            return ListHas(StandInKeys::UpdatableApps, RequireText(args, 0, "isApkUpdateAvailable"));
        });
    plugin->DefineMethod("updateApk", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        return ListHas(StandInKeys::UpdatableApps, RequireText(args, 0, "updateApk")) ? std::int32_t{0}
                                                                                      : std::int32_t{-1};
    });
    plugin->DefineMethod(
        "getApkDownloadProgress", [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
            return AndroidSystem::IsPackageInstalled(RequireText(args, 0, "getApkDownloadProgress")) ? 100
                                                                                                     : 0;
        });
    auto noSize = [](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        RequireText(args, 0, "size");
        return std::int64_t{0};
    };
    plugin->DefineMethod("getApkDownloadSize", noSize);
    plugin->DefineMethod("getApkTotalSize", noSize);
    plugin->DefineMethod("getInstalledVrApplications",
                         [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
                             std::lock_guard guard(State().mutex);
                             std::string list = "[";
                             for (std::size_t i = 0; i < State().packages.size(); ++i)
                                 list += (i ? ",\"" : "\"") + State().packages[i] + "\"";
                             return list + "]";
                         });
    plugin->DefineMethod("getScreenshot",
                         [](JavaObject&, std::span<const JavaValue>) -> JavaValue { return {}; });
    plugin->DefineMethod("isQuest", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        return AndroidSystem::Setting(StandInKeys::DeviceKind).value_or("") == "quest";
    });
    plugin->DefineMethod("isPico", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        return AndroidSystem::Setting(StandInKeys::DeviceKind).value_or("") == "pico";
    });
    RegisterPlugin(AppManagerPluginClassName, plugin);
}

void InstallScreenSharingPlugin() {
    auto plugin = std::make_shared<JavaObject>(ScreenSharingPluginClassName);
    auto with = [](auto change) {
        std::lock_guard guard(State().mutex);
        change(State().screenSharing);
    };
    plugin->DefineMethod("isStreaming", [](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        std::lock_guard guard(State().mutex);
        return State().screenSharing.streaming;
    });
    plugin->DefineMethod("startStreaming", [with](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        std::vector<std::int32_t> numbers;
        for (const JavaValue& arg : args) numbers.push_back(FromJava<std::int32_t>(arg));
        with([&](ScreenSharingState& s) {
            s.streaming = true;
            ++s.startCount;
            s.startArguments = numbers;
        });
        return {};
    });
    plugin->DefineMethod("stopStreaming", [with](JavaObject&, std::span<const JavaValue>) -> JavaValue {
        with([](ScreenSharingState& s) {
            s.streaming = false;
            ++s.stopCount;
        });
        return {};
    });
    plugin->DefineMethod(
        "setRTCParameters", [with](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
            const JavaObjectPtr* object = args.empty() ? nullptr : std::get_if<JavaObjectPtr>(&args[0]);
            auto map = object ? dynamic_cast<HashMapObject*>(object->get()) : nullptr;
            if (!map)
                throw JavaException(
                    "java.lang.IllegalArgumentException: setRTCParameters takes a java.util.HashMap");
            with([&](ScreenSharingState& s) { s.rtcParameters = map->entries; });
            return {};
        });
    plugin->DefineMethod("setStreamInfo", [with](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        std::pair info{RequireText(args, 0, "setStreamInfo"), RequireText(args, 1, "setStreamInfo")};
        with([&](ScreenSharingState& s) { s.streamInfo = info; });
        return {};
    });
    plugin->DefineMethod("pushFrame", [with](JavaObject&, std::span<const JavaValue> args) -> JavaValue {
        auto frame = args.empty() ? nullptr : std::get_if<std::vector<std::int8_t>>(&args[0]);
        if (!frame) throw JavaException("java.lang.IllegalArgumentException: pushFrame takes a byte[]");
        with([&](ScreenSharingState& s) {
            ++s.framesPushed;
            s.lastFrameSize = frame->size();
            s.lastFrame.assign(reinterpret_cast<const std::uint8_t*>(frame->data()),
                               reinterpret_cast<const std::uint8_t*>(frame->data()) + frame->size());
        });
        return {};
    });
    RegisterPlugin(ScreenSharingPluginClassName, plugin);
}

}  // namespace

void AndroidSystem::Install() {
    JavaClass::Register("java.lang.String", [](std::span<const JavaValue> args) -> JavaObjectPtr {
        return std::make_shared<StringObject>(args.empty() ? std::string() : RequireText(args, 0, "String"));
    });
    JavaClass::Register("java.util.HashMap", [](std::span<const JavaValue>) -> JavaObjectPtr {
        return std::make_shared<HashMapObject>();
    });
    JavaClass::Register(PlayerClassName)->SetField("currentActivity", MakeCurrentActivity());
    InstallKeysPlugin();
    InstallAppManagerPlugin();
    InstallScreenSharingPlugin();
}

void AndroidSystem::Reset() {
    std::lock_guard guard(State().mutex);
    State().packages.clear();
    State().startExtras.clear();
    State().launches.clear();
    State().screenSharing = {};
}

void AndroidSystem::InstallPackage(std::string packageId) {
    std::lock_guard guard(State().mutex);
    for (const std::string& id : State().packages)
        if (id == packageId) return;
    State().packages.push_back(std::move(packageId));
}

void AndroidSystem::RemovePackage(std::string_view packageId) {
    std::lock_guard guard(State().mutex);
    std::erase(State().packages, std::string(packageId));
}

bool AndroidSystem::IsPackageInstalled(std::string_view packageId) {
    std::lock_guard guard(State().mutex);
    for (const std::string& id : State().packages)
        if (id == packageId) return true;
    return false;
}

void AndroidSystem::SetStartIntentExtras(std::vector<std::pair<std::string, std::string>> extras) {
    std::lock_guard guard(State().mutex);
    State().startExtras = std::move(extras);
}

std::vector<LaunchRecord> AndroidSystem::Launches() {
    std::lock_guard guard(State().mutex);
    return State().launches;
}

void AndroidSystem::SetMessageReceiver(MessageReceiver receiver) {
    std::lock_guard guard(State().mutex);
    State().receiver = std::move(receiver);
}

bool AndroidSystem::SendMessage(std::string_view objectName, std::string_view method, std::string_view text) {
    MessageReceiver receiver;
    {
        std::lock_guard guard(State().mutex);
        receiver = State().receiver;
    }
    if (!receiver) return false;
    receiver(objectName, method, text);
    return true;
}

void AndroidSystem::SetSettingLookup(SettingLookup lookup) {
    std::lock_guard guard(State().mutex);
    State().lookup = std::move(lookup);
}

std::optional<std::string> AndroidSystem::Setting(std::string_view key, const char* environmentVariable) {
    SettingLookup lookup;
    {
        std::lock_guard guard(State().mutex);
        lookup = State().lookup;
    }
    if (lookup)
        if (auto value = lookup(key); value && !value->empty()) return value;
    if (environmentVariable)
        if (const char* value = std::getenv(environmentVariable); value && *value) return std::string(value);
    return std::nullopt;
}

void AndroidSystem::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard guard(State().mutex);
    State().dataFolder = std::move(folder);
}

std::filesystem::path AndroidSystem::DataFolder() {
    std::lock_guard guard(State().mutex);
    if (!State().dataFolder.empty()) return State().dataFolder;
    return std::filesystem::temp_directory_path() / "zyvo-android";
}

ScreenSharingState AndroidSystem::ScreenSharing() {
    std::lock_guard guard(State().mutex);
    return State().screenSharing;
}

bool AndroidSystem::SendPointerData(std::string_view json) {
    return SendMessage(Setting(StandInKeys::PointerReceiver).value_or("LaserPointer"), "ReceivePointerData",
                       json);
}

bool AndroidSystem::SendPointerEvent(std::string_view eventName) {
    return SendMessage(Setting(StandInKeys::PointerReceiver).value_or("LaserPointer"), "ReceiveEvent",
                       eventName);
}

}  // namespace Zyvo::Platform::Android
