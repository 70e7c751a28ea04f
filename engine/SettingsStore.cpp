#include "engine/detail/SettingsStore.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "engine/Console.hpp"

namespace Zyvo::Engine::detail {

SettingsStore::SettingsStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

void SettingsStore::Load() {
    _loaded = true;
    std::filesystem::path file = File();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json document = nlohmann::json::parse(text.str());
        const nlohmann::json& values = document.at("values");
        for (auto it = values.begin(); it != values.end(); ++it) {
            const std::string& kind = it.value().at("type").get_ref<const std::string&>();
            const nlohmann::json& value = it.value().at("value");
            if (kind == "string") {
                _values[it.key()] = value.get<std::string>();
            } else if (kind == "int") {
                _values[it.key()] = value.get<int>();
            } else if (kind == "float") {
                _values[it.key()] = value.get<float>();
            } else {
                throw std::invalid_argument("unknown value type '" + kind + "' of key '" + it.key() + "'");
            }
        }
    } catch (const std::exception& problem) {
        // Keep the unreadable file for inspection instead of overwriting it with an empty set.
        _values.clear();
        std::filesystem::path kept = file;
        kept += ".unreadable";
        std::filesystem::rename(file, kept, error);
        Console::LogError("The stored settings in '" + file.string() + "' could not be read (" + problem.what() +
                          "); starting with none. The file was kept as '" + kept.string() + "'.");
    }
}

void SettingsStore::Set(std::string_view key, Value value) {
    std::lock_guard guard(_mutex);
    if (!_loaded) Load();
    auto it = _values.find(key);
    if (it != _values.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _dirty = true;
}

std::optional<SettingsStore::Value> SettingsStore::Get(std::string_view key) {
    std::lock_guard guard(_mutex);
    if (!_loaded) Load();
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::Has(std::string_view key) { return Get(key).has_value(); }

void SettingsStore::Delete(std::string_view key) {
    std::lock_guard guard(_mutex);
    if (!_loaded) Load();
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void SettingsStore::DeleteAll() {
    std::lock_guard guard(_mutex);
    if (!_loaded) Load();
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

void SettingsStore::Flush() {
    std::lock_guard guard(_mutex);
    if (!_dirty) return;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            values[key] = {{"type", "string"}, {"value", *text}};
        } else if (const auto* number = std::get_if<int>(&value)) {
            values[key] = {{"type", "int"}, {"value", *number}};
        } else {
            values[key] = {{"type", "float"}, {"value", std::get<float>(value)}};
        }
    }
    nlohmann::json document = {{"version", 1}, {"values", values}};
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    std::filesystem::path file = File();
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        out.flush();
        if (!out) {
            Console::LogError("The stored settings could not be written to '" + temporary.string() + "'.");
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Console::LogError("The stored settings could not be saved as '" + file.string() + "': " + error.message());
        std::filesystem::remove(temporary, error);
        return;
    }
    _dirty = false;
}

}  // namespace Zyvo::Engine::detail
