#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/room/CustomTypes.hpp"
#include "platform/room/RoomMember.hpp"
#include "platform/room/protocol/Value.hpp"

namespace Zyvo::Platform::Room {

class RoomClient;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
constexpr bool IsBuiltIn =
    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, ByteArray> || std::is_same_v<T, ValueArray> ||
    std::is_same_v<T, ValueDictionary> || std::is_same_v<T, Engine::Vector3> ||
    std::is_same_v<T, Engine::Quaternion> || std::is_same_v<T, MemberId>;

// The member of that actor number in the client's room, or a bare member with only the number.
RoomMember MemberFor(const RoomClient* client, int actorNumber);
}  // namespace detail

// A C++ argument as a value: the built-in kinds, strings, room members (as actor numbers), vectors of those
// (as arrays) and registered custom types.
template <class T>
Value ToValue(const T& value) {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return value;
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return Value(std::string(value));
    } else if constexpr (std::is_same_v<U, std::string_view>) {
        return Value(std::string(value));
    } else if constexpr (std::is_same_v<U, int>) {
        return Value(static_cast<std::int32_t>(value));
    } else if constexpr (detail::IsBuiltIn<U>) {
        return Value(value);
    } else if constexpr (std::is_same_v<U, RoomMember>) {
        return Value(MemberId{value.actorNumber});
    } else if constexpr (detail::IsVector<U>::value) {
        ValueArray items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(ToValue(item));
        return Value(std::move(items));
    } else {
        return CustomTypes::ToValue<U>(value);
    }
}

// A value as the C++ parameter type T; FormatException naming both types when it does not fit. Kinds are not
// converted into each other: an int is no float.
template <class T>
T FromValue(const Value& value, const RoomClient* client = nullptr) {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return value;
    } else if constexpr (detail::IsBuiltIn<U>) {
        return value.Get<U>();
    } else if constexpr (std::is_same_v<U, RoomMember>) {
        return detail::MemberFor(client, value.Get<MemberId>().actorNumber);
    } else if constexpr (detail::IsVector<U>::value) {
        const ValueArray& items = value.Get<ValueArray>();
        U out;
        out.reserve(items.size());
        for (const Value& item : items)
            out.push_back(FromValue<typename detail::IsVector<U>::Element>(item, client));
        return out;
    } else {
        return CustomTypes::FromValue<U>(value.Get<CustomValue>());
    }
}

}  // namespace Zyvo::Platform::Room
