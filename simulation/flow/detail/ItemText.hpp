/*
 * Picks at compile time, by the type of the element, how it becomes text; the first matching
 * branch wins.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "core/TextForm.hpp"

namespace Zyvo::Util::Collections {

// The text form of an element in the messages and dumps of the sorted collections.
template <class T>
std::string ItemText(const T& item) {
    // Must precede the integral branch, since bool is an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        return Zyvo::ToText(item);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Zyvo::ToText(static_cast<double>(item));
    } else if constexpr (std::is_integral_v<T>) {
        // Character types are integral as well, so 'A' is passed on as the number 65.
        return Zyvo::ToText(static_cast<std::int64_t>(item));
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(item);
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else if constexpr (requires { item->ToString(); }) {
        // A null pointer gives an empty text.
        return item ? std::string(item->ToString()) : std::string();
    } else {
        return std::string();
    }
}

}  // namespace Zyvo::Util::Collections
