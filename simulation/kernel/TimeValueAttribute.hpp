#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/TextForm.hpp"

namespace Zyvo::Simulator::Model {
class SimEntity;
}

namespace Zyvo::Simulator::TimeValues {

// Marks one property of an entity class as a time value: its description, the type name of its values and
// how to read the current value as text (none when the value is none).
struct TimeValueAttribute {
    std::string Description;
    std::string ValueType;
    std::function<std::optional<std::string>(const Model::SimEntity&)> Read;
};

// Implemented by entity classes that publish time values. A class lists its marked properties in
// declaration order, after those of its base class.
class ITimeValueProperties {
public:
    virtual ~ITimeValueProperties() = default;
    virtual std::vector<TimeValueAttribute> TimeValueProperties() const = 0;
};

// The default text form of a time value.
inline std::optional<std::string> TimeValueText(const std::string& value) { return value; }
inline std::optional<std::string> TimeValueText(const char* value) {
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}
inline std::optional<std::string> TimeValueText(bool value) { return ToText(value); }
template <class T>
std::optional<std::string> TimeValueText(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return ToText(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return ToText(static_cast<std::int64_t>(value));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? TimeValueText(*value) : std::nullopt;
    } else if constexpr (requires {
                             value == nullptr;
                             value->ToString();
                         }) {
        return value == nullptr ? std::nullopt : std::optional<std::string>(value->ToString());
    } else {
        return value.ToString();
    }
}

// A marked property read through a getter of the entity class E.
template <class E, class Getter>
TimeValueAttribute TimeValueProperty(std::string description, std::string valueType, Getter getter) {
    return {std::move(description), std::move(valueType),
            [getter](const Model::SimEntity& entity) -> std::optional<std::string> {
                return TimeValueText(std::invoke(getter, dynamic_cast<const E&>(entity)));
            }};
}

}  // namespace Zyvo::Simulator::TimeValues
