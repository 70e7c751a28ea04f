#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Utils {

// A type in the graph that cannot be copied: not marked as clonable.
class SerializationException : public Zyvo::Exception {
public:
    explicit SerializationException(const std::string& message) : Exception(message) {}
};

class CloneContext;

// The base of polymorphic clonable types: each class of the hierarchy copies itself with
//     std::shared_ptr<DeepCloneable> CloneObject(CloneContext& context) const override {
//         return context.Make(*this);
//     }
class DeepCloneable {
public:
    virtual ~DeepCloneable() = default;
    virtual std::shared_ptr<DeepCloneable> CloneObject(CloneContext& context) const = 0;
};

namespace detail {
template <class T>
concept HasCloneMembers = requires(T& t, CloneContext& c) {
    t.CloneMembers(c);
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
}  // namespace detail

// Copies one object graph. Objects held by std::shared_ptr are copied once however often they are
// referred to, so shared objects stay shared in the copy and cycles end. A class takes part by giving
//     void CloneMembers(CloneContext& context) { context(member1, member2); }
// which replaces, in the fresh copy made by its copy constructor, each listed member by its clone.
// Numbers, enumerations, texts and the standard containers of clonable types are copied as they are.
class CloneContext {
public:
    template <class T>
    T Copy(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            return CopyShared(value);
        } else if constexpr (detail::IsOptional<T>::value) {
            return value ? T(Copy(*value)) : T();
        } else if constexpr (detail::IsArray<T>::value) {
            T copy{};
            for (std::size_t i = 0; i < value.size(); ++i) copy[i] = Copy(value[i]);
            return copy;
        } else if constexpr (requires { typename T::value_type; } && !detail::HasCloneMembers<T>) {
            T copy;
            for (const auto& element : value) copy.insert(copy.end(), Copy(element));
            return copy;
        } else if constexpr (requires {
                                 value.first;
                                 value.second;
                             }) {
            return T(Copy(value.first), Copy(value.second));
        } else if constexpr (detail::HasCloneMembers<T>) {
            T copy(value);
            copy.CloneMembers(*this);
            return copy;
        } else {
            static_assert(detail::HasCloneMembers<T>, "not marked as clonable: give the type CloneMembers");
        }
    }

    template <class... Members>
    void operator()(Members&... members) {
        ((members = Copy(members)), ...);
    }

    // The copy of a polymorphic object, for CloneObject: registered before its members are copied.
    template <class T>
    std::shared_ptr<DeepCloneable> Make(const T& source) {
        auto copy = std::make_shared<T>(source);
        _polymorphic[dynamic_cast<const void*>(&source)] = copy;
        if constexpr (detail::HasCloneMembers<T>) copy->CloneMembers(*this);
        return copy;
    }

private:
    template <class E>
    std::shared_ptr<E> CopyShared(const std::shared_ptr<E>& source) {
        if (!source) return nullptr;
        if constexpr (std::is_base_of_v<DeepCloneable, E>) {
            const void* key = dynamic_cast<const void*>(source.get());
            auto known = _polymorphic.find(key);
            std::shared_ptr<DeepCloneable> copy =
                known != _polymorphic.end() ? known->second : source->CloneObject(*this);
            auto typed = std::dynamic_pointer_cast<E>(copy);
            if (!typed) throw SerializationException("The copy is not of the type of its reference.");
            return typed;
        } else {
            if constexpr (std::is_polymorphic_v<E>) {
                if (typeid(*source) != typeid(E)) {
                    throw SerializationException(std::string("Type '") + typeid(*source).name() +
                                                 "' is not marked as serializable.");
                }
            }
            auto key = std::pair{static_cast<const void*>(source.get()), std::type_index(typeid(E))};
            auto known = _plain.find(key);
            if (known != _plain.end()) return std::static_pointer_cast<E>(known->second);
            auto copy = std::make_shared<std::remove_const_t<E>>(*source);
            _plain[key] = copy;
            if constexpr (detail::HasCloneMembers<E>) {
                copy->CloneMembers(*this);
            } else {
                *copy = Copy(*source);
            }
            return copy;
        }
    }

    struct KeyHash {
        std::size_t operator()(const std::pair<const void*, std::type_index>& key) const {
            return std::hash<const void*>()(key.first) ^ key.second.hash_code();
        }
    };
    std::unordered_map<const void*, std::shared_ptr<DeepCloneable>> _polymorphic;
    std::unordered_map<std::pair<const void*, std::type_index>, std::shared_ptr<void>, KeyHash> _plain;
};

class DeepClone {
public:
    // A copy of the whole graph that shares no object with it; a type of the graph that is not clonable
    // fails to compile, or, behind a base-class pointer, throws a SerializationException.
    template <class T>
    static T Clone(const T& object) {
        CloneContext context;
        return context.Copy(object);
    }
};

}  // namespace Zyvo::Utils
