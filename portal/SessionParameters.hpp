#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "portal/PortalHost.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal {

// A session's parameters: key text -> value text.
using ParameterMap = std::map<std::string, std::string, std::less<>>;

// Makes an enumeration readable from a parameter, by member name (letter case ignored) or number:
//     template <> struct ParameterEnum<LaunchMode> {
//         static constexpr std::string_view Name = "LaunchMode";
//         static constexpr std::array<std::pair<std::string_view, LaunchMode>, 3> Members{{{"Train", ...}}};
//     };
template <class T>
struct ParameterEnum;

namespace detail {

template <class T>
std::string ParameterTypeName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, int>)
        return "Int32";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_enum_v<T>)
        return std::string(ParameterEnum<T>::Name);
    else
        return typeid(T).name();
}

// The value, or FormatException.
template <class T>
T ParseParameter(const std::string& text) {
    auto must = [&](auto parsed) {
        if (!parsed) throw FormatException("The text '" + text + "' is not of the expected form.");
        return *parsed;
    };
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, int>) {
        return must(ParseInt32(text));
    } else if constexpr (std::is_same_v<T, float>) {
        return must(ParseFloat(text));
    } else if constexpr (std::is_same_v<T, bool>) {
        return must(ParseBool(text));
    } else if constexpr (std::is_enum_v<T>) {
        std::string_view trimmed = Trim(text);
        auto number = ParseInt64(trimmed);
        for (const auto& [name, value] : ParameterEnum<T>::Members)
            if (EqualsIgnoreCase(name, trimmed) || (number && *number == static_cast<long long>(value)))
                return value;
        throw FormatException("'" + text + "' names no member of " + std::string(ParameterEnum<T>::Name) +
                              ".");
    } else {
        // Any other type is read from a JSON object with its from_json.
        return Xapi::Json::parse(text).template get<T>();
    }
}

}  // namespace detail

// The parameter as T; none, with a log line, when it is missing or unreadable.
template <class T>
std::optional<T> GetParameter(const ParameterMap& map, std::string_view key) {
    auto found = map.find(key);
    if (found == map.end()) {
        LogException(
            KeyNotFoundException("Parameter '" + std::string(key) + "' was not found in dictionary!"));
        return std::nullopt;
    }
    try {
        return detail::ParseParameter<T>(found->second);
    } catch (const std::exception& error) {
        LogError("Could not parse value of '" + std::string(key) + "' to type '" +
                 detail::ParameterTypeName<T>() + "'. See exception: ");
        LogException(error);
        return std::nullopt;
    }
}

}  // namespace Zyvo::Portal
