#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Engine {

// Key-value settings that last across runs of the application, kept in "storedsettings.json" in the
// running engine's settings folder (by default the application identifier's folder under $XDG_CONFIG_HOME or
// ~/.config). Each key holds one text, integer or float. Changes are written at the end of the frame in which
// they were made, on Save, and at shutdown; the file is replaced atomically, so a crash leaves the old or the
// new content, never a mix.
class StoredSettings {
public:
    static void SetString(std::string_view key, std::string_view value);
    // The stored text, or `defaultValue` when the key is missing or holds another kind of value.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Throws ArgumentException for a value that is not finite.
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes now.
    static void Save();
    // The settings file.
    static std::string FilePath();
};

}  // namespace Zyvo::Engine
