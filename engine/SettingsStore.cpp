#include "engine/detail/SettingsStore.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/Console.hpp"

namespace Zyvo::Engine::detail {

SettingsStore::SettingsStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

SettingsStore::Values SettingsStore::Parse(std::string_view text) {
    Values values;
    nlohmann::json document = nlohmann::json::parse(text);
    const nlohmann::json& entries = document.at("values");
    if (!entries.is_object()) throw std::invalid_argument("\"values\" is not an object");
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const std::string& kind = it.value().at("type").get_ref<const std::string&>();
        const nlohmann::json& value = it.value().at("value");
        if (kind == "string") {
            values[it.key()] = value.get<std::string>();
        } else if (kind == "int") {
            if (!value.is_number_integer())
                throw std::invalid_argument("the value of '" + it.key() + "' is not an integer");
            std::int64_t number = value.get<std::int64_t>();
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) {
                number = INT64_MAX;
            }
            if (number < INT32_MIN || number > INT32_MAX) {
                throw std::invalid_argument("the value of '" + it.key() + "' is out of range");
            }
            values[it.key()] = static_cast<int>(number);
        } else if (kind == "float") {
            if (!value.is_number())
                throw std::invalid_argument("the value of '" + it.key() + "' is not a number");
            double number = value.get<double>();
            if (!std::isfinite(static_cast<float>(number))) {
                throw std::invalid_argument("the value of '" + it.key() + "' is out of range");
            }
            values[it.key()] = static_cast<float>(number);
        } else {
            throw std::invalid_argument("unknown value type '" + kind + "' of key '" + it.key() + "'");
        }
    }
    return values;
}

void SettingsStore::Load() {
    _loaded = true;
    std::filesystem::path file = File();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        _values = Parse(text.str());
    } catch (const std::exception& problem) {
        // Keep the unreadable file for inspection instead of overwriting it with an empty set.
        _values.clear();
        std::filesystem::path kept = file;
        kept += ".unreadable";
        std::filesystem::rename(file, kept, error);
        Console::LogError("The stored settings in '" + file.string() + "' could not be read (" +
                          problem.what() + "); starting with none. The file was kept as '" + kept.string() +
                          "'.");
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
        Console::LogError("The stored settings could not be saved as '" + file.string() +
                          "': " + error.message());
        std::filesystem::remove(temporary, error);
        return;
    }
    _dirty = false;
}

}  // namespace Zyvo::Engine::detail
