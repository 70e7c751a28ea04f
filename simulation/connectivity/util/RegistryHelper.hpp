#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Zyvo::Utils {

// The per-user settings of the simulation library, all texts, under the key "Software", "Zyvo.",
// "Zyvo.Simulator" of the user's settings. Here the key is a file: Software/Zyvo./Zyvo.Simulator.json in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), holding a JSON object of named texts. It is
// created on the first save and replaced whole on every save, so a crash never leaves half a file.
class RegistryHelper {
public:
    // Sets the value named key. Failures are swallowed; a file that does not hold settings is left alone.
    static void SaveSetting(const std::string& key, const std::string& setting);
    // The value named key; the default (empty text when none) when the file or the value is absent; none
    // for a value that is not text.
    static std::optional<std::string> GetSetting(
        const std::string& key, const std::optional<std::string>& defaultValue = std::nullopt);

    // The file that holds the settings, or empty when the user has no configuration folder.
    static std::filesystem::path SettingsFile();
};

}  // namespace Zyvo::Utils
