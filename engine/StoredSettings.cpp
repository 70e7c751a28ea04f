#include "engine/StoredSettings.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {
detail::SettingsStore& Store() { return *detail::Core::Get().settings; }
}  // namespace

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Store().Get(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int value) { Store().Set(key, value); }

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    auto value = Store().Get(key);
    const auto* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value))
        throw ArgumentException::For("value", "A stored setting cannot hold a float that is not finite.");
    Store().Set(key, value);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    auto value = Store().Get(key);
    const auto* number = value ? std::get_if<float>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

bool StoredSettings::HasKey(std::string_view key) { return Store().Has(key); }
void StoredSettings::DeleteKey(std::string_view key) { Store().Delete(key); }
void StoredSettings::DeleteAll() { Store().DeleteAll(); }
void StoredSettings::Save() { Store().Flush(); }
std::string StoredSettings::FilePath() { return Store().File().string(); }

}  // namespace Zyvo::Engine
