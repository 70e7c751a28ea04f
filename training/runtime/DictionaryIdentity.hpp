/*
 * Gives each kind of dictionary key or value the same set of traits, chosen at compile time by
 * partial specialization. Of yields the form that stands for the value in comparisons, and
 * DictionaryIdentityHash hashes that form. Plain values stand for themselves, engine references
 * and raw pointers become instance IDs, and shared pointers become addresses.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/TextForm.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::detail {

// How the serializable dictionaries file a key or value in their maps, whether it counts as null, and its
// text in messages. Engine objects are filed by their instance ID, taken while they live, so that an entry
// whose object is destroyed later stays where it was filed and never matches a new object.
template <class T>
struct DictionaryIdentity {
    using type = T;
    static const T& Of(const T& value) { return value; }
    static bool IsNull(const T&) { return false; }
    static std::string Text(const T& value) {
        // The branches are tried in order, so a type that converts to a string is shown that way
        // even when it also has ToString. An enumerator shows as its number.
        if constexpr (std::is_convertible_v<T, std::string>) {
            return std::string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return ToText(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ToText(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return "value";
        }
    }
};

// Null has the identity 0, so all null references and pointers share one identity.
inline std::int64_t ObjectIdentity(const Engine::Object* object) {
    return object ? object->GetInstanceID() : 0;
}
inline std::string ObjectText(const Engine::Object* object) {
    return object ? object->Name() : std::string("null");
}

template <class T>
struct DictionaryIdentity<Engine::Ref<T>> {
    using type = std::int64_t;
    static std::int64_t Of(const Engine::Ref<T>& value) {
        // The cast allows T to be an interface that does not derive from Engine::Object; a target
        // that is no engine object gets identity 0, like null.
        return ObjectIdentity(dynamic_cast<const Engine::Object*>(value.Get()));
    }
    static bool IsNull(const Engine::Ref<T>& value) { return !value; }
    static std::string Text(const Engine::Ref<T>& value) {
        return ObjectText(dynamic_cast<const Engine::Object*>(value.Get()));
    }
};

template <class T>
struct DictionaryIdentity<T*> {
    using type = std::int64_t;
    static std::int64_t Of(T* value) { return ObjectIdentity(dynamic_cast<const Engine::Object*>(value)); }
    static bool IsNull(T* value) { return value == nullptr; }
    static std::string Text(T* value) { return ObjectText(dynamic_cast<const Engine::Object*>(value)); }
};

template <class T>
struct DictionaryIdentity<std::shared_ptr<T>> {
    using type = const T*;
    // Identity is the address, so two objects with equal contents are different keys. The raw
    // pointer does not own its object, which has to be kept alive elsewhere while the address
    // serves as a key.
    static const T* Of(const std::shared_ptr<T>& value) { return value.get(); }
    static bool IsNull(const std::shared_ptr<T>& value) { return !value; }
    static std::string Text(const std::shared_ptr<T>& value) {
        if (!value) return "null";
        if constexpr (requires { value->ToString(); }) {
            return value->ToString();
        } else {
            return "object";
        }
    }
};

template <class T>
struct DictionaryIdentity<std::optional<T>> {
    using type = std::optional<T>;
    static const std::optional<T>& Of(const std::optional<T>& value) { return value; }
    static bool IsNull(const std::optional<T>& value) { return !value; }
    static std::string Text(const std::optional<T>& value) {
        return value ? DictionaryIdentity<T>::Text(*value) : std::string("null");
    }
};

template <class T>
struct DictionaryIdentityHash {
    std::size_t operator()(const T& value) const { return std::hash<T>{}(value); }
};
template <class T>
struct DictionaryIdentityHash<std::optional<T>> {
    // An empty optional hashes to 0; a value whose hash is also 0 merely collides with it, since
    // the two still compare unequal.
    std::size_t operator()(const std::optional<T>& value) const { return value ? std::hash<T>{}(*value) : 0; }
};

}  // namespace Zyvo::detail
