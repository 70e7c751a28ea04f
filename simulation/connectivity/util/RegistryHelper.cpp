/*
 * Keeps named texts in one JSON file in the user's configuration folder. Both SaveSetting and
 * GetSetting take the same lock, find the path with SettingsFile and read the whole file through
 * Load; nothing is cached, so each call sees the file as it is at that moment. Saving writes a
 * temporary file and renames it over the old one.
 */
#include "simulation/connectivity/util/RegistryHelper.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Zyvo::Utils {
namespace {
// The lock is held over the whole read, change and replace, so two threads saving different keys
// don't lose each other's value.
std::mutex& StoreLock() {
    static std::mutex lock;
    return lock;
}

// The settings object of the file; none when the file exists but is not one.
std::optional<nlohmann::json> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened, as before the first save, counts as empty settings.
    if (!in) return nlohmann::json::object();
    std::ostringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) return std::nullopt;
    return settings;
}
}  // namespace

std::filesystem::path RegistryHelper::SettingsFile() {
    std::filesystem::path root;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored in favour of HOME.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        root = xdg;
    } else if (home != nullptr && *home != '\0') {
        root = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return root / "Software" / "Zyvo." / "Zyvo.Simulator.json";
}

void RegistryHelper::SaveSetting(const std::string& key, const std::string& setting) {
    std::lock_guard guard(StoreLock());
    try {
        std::filesystem::path file = SettingsFile();
        if (file.empty()) return;
        std::optional<nlohmann::json> settings = Load(file);
        if (!settings) return;
        (*settings)[key] = setting;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::path temporary = file;
        // The process id keeps processes that save at the same time from writing to one temporary
        // file.
        temporary += ".tmp" + std::to_string(::getpid());
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << settings->dump(2) << '\n';
            // Closing flushes the buffer, so a late write error shows in the stream state before
            // the old file is replaced.
            out.close();
            if (!out) {
                std::filesystem::remove(temporary);
                return;
            }
        }
        std::filesystem::rename(temporary, file);
    } catch (const std::exception&) {
    }
}

std::optional<std::string> RegistryHelper::GetSetting(const std::string& key,
                                                      const std::optional<std::string>& defaultValue) {
    std::string fallback = defaultValue.value_or(std::string());
    std::lock_guard guard(StoreLock());
    try {
        std::filesystem::path file = SettingsFile();
        if (file.empty()) return fallback;
        std::optional<nlohmann::json> settings = Load(file);
        if (!settings) return fallback;
        auto found = settings->find(key);
        if (found == settings->end()) return fallback;
        if (!found->is_string()) return std::nullopt;
        return found->get<std::string>();
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace Zyvo::Utils
