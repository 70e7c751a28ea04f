#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zyvo::Engine::detail {

// The stored settings of one engine: loaded from the file on first use, written back when dirty.
class SettingsStore {
public:
    using Value = std::variant<std::string, int, float>;

    explicit SettingsStore(std::filesystem::path folder);

    void Set(std::string_view key, Value value);
    std::optional<Value> Get(std::string_view key);
    bool Has(std::string_view key);
    void Delete(std::string_view key);
    void DeleteAll();
    // Writes the file when something changed since the last write.
    void Flush();
    std::filesystem::path File() const { return _folder / "storedsettings.json"; }

    using Values = std::map<std::string, Value, std::less<>>;
    // Reads the file's text; throws std::exception with the reason when it is not a settings file.
    static Values Parse(std::string_view text);

private:
    void Load();

    std::mutex _mutex;
    std::filesystem::path _folder;
    Values _values;
    bool _loaded = false;
    bool _dirty = false;
};

}  // namespace Zyvo::Engine::detail
