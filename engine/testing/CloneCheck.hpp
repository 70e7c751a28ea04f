#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TextForm.hpp"
#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace Zyvo::Engine::Testing {

// How a clone check reaches one component type's settings: `set` gives every setting a value other than its
// default, `read` writes the settings as text. A type without settings of its own leaves both empty.
struct SettingsProbe {
    std::string type;  // the full name ("Zyvo.Engine.AudioSource")
    std::function<void(Component&)> set;
    std::function<std::string(const Component&)> read;
    // Puts on the blueprint what the type needs beside it (a networked behaviour's view); may be empty.
    std::function<void(SceneObject&)> prepare = {};
};

// Walks the component registry and, for every concrete type that can be copied and whose full name starts
// with `namespacePrefix`, puts one on a blueprint, changes its settings (and switches a behaviour off),
// instantiates the blueprint and expects the clone's settings to read as the original's. A type without a
// probe fails, so a new component is checked from the day it is registered. Types whose full name starts
// with one of `leftOut` (a test binary's own doubles) are not walked. Needs a running World.
void ExpectSettingsSurviveInstantiate(std::string_view namespacePrefix,
                                      const std::vector<SettingsProbe>& probes,
                                      const std::vector<std::string_view>& leftOut = {});

// The probes of the engine's own types (Transform, RectTransform), which every test binary registers.
std::vector<SettingsProbe> CoreEngineProbes();

// The component a probe's set or read is handed, as the type it probes.
template <class T>
T& As(Component& c) {
    return static_cast<T&>(c);
}
template <class T>
const T& As(const Component& c) {
    return static_cast<const T&>(c);
}

namespace detail {
inline void AppendNumbers(std::string& text, std::initializer_list<double> numbers) {
    for (double number : numbers) {
        text += Zyvo::ToText(number);
        text += ',';
    }
}

template <class T>
void AppendSetting(std::string& text, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        text += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        text += Zyvo::ToText(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        text += '"';
        text += std::string_view(value);
        text += '"';
    } else if constexpr (std::is_same_v<T, Color>) {
        AppendNumbers(text, {value.r, value.g, value.b, value.a});
    } else if constexpr (requires { value.x + value.y + value.z + value.w; }) {
        AppendNumbers(text, {value.x, value.y, value.z, value.w});
    } else if constexpr (requires { value.x + value.y + value.z; }) {
        AppendNumbers(text, {value.x, value.y, value.z});
    } else if constexpr (requires { value.x + value.y; }) {
        AppendNumbers(text, {value.x, value.y});
    } else if constexpr (requires { value.ToString(); }) {
        text += value.ToString();
    } else if constexpr (requires { value.Get(); }) {
        // A reference: which object it names.
        const void* target = value.Get();
        text += target ? std::to_string(reinterpret_cast<std::uintptr_t>(target)) : "null";
    } else if constexpr (std::is_pointer_v<T>) {
        text += value ? std::to_string(reinterpret_cast<std::uintptr_t>(value)) : "null";
    } else {
        text += '[';
        for (const auto& item : value) {
            AppendSetting(text, item);
            text += ';';
        }
        text += ']';
    }
}
}  // namespace detail

// A settings text from values with a text form: numbers, bools, enums, strings, colours, vectors and
// quaternions, references and pointers (by target), and containers of these.
template <class... Values>
std::string SettingsText(const Values&... values) {
    std::string text;
    ((detail::AppendSetting(text, values), text += '|'), ...);
    return text;
}

}  // namespace Zyvo::Engine::Testing
