#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/room/protocol/Value.hpp"

namespace Zyvo::Platform::Room {

// Application types that travel in calls and events under a one-byte code. The payload is the type's own:
// registering the same code again replaces the functions (scenes register their types each time they load).
// A deserialiser refuses a payload by throwing; the handler that would have taken it does not run.
class CustomTypes {
public:
    template <class T>
    static void Register(std::uint8_t code, std::function<ByteArray(const T&)> serialize,
                         std::function<T(std::span<const std::uint8_t>)> deserialize) {
        RegisterErased(
            code, typeid(T), [serialize](const void* v) { return serialize(*static_cast<const T*>(v)); },
            [deserialize](std::span<const std::uint8_t> bytes) { return std::any(deserialize(bytes)); });
    }
    static void Unregister(std::uint8_t code);

    template <class T>
    static bool IsRegistered() {
        return CodeOf(typeid(T)) >= 0;
    }
    template <class T>
    static Value ToValue(const T& value) {
        return Serialize(typeid(T), &value);
    }
    // FormatException when the value is of another type or the deserialiser refuses the payload.
    template <class T>
    static T FromValue(const CustomValue& value) {
        return std::any_cast<T>(Deserialize(typeid(T), value));
    }

private:
    static void RegisterErased(std::uint8_t code, const std::type_info& type,
                               std::function<ByteArray(const void*)> serialize,
                               std::function<std::any(std::span<const std::uint8_t>)> deserialize);
    static int CodeOf(const std::type_info& type);
    static Value Serialize(const std::type_info& type, const void* value);
    static std::any Deserialize(const std::type_info& type, const CustomValue& value);
};

}  // namespace Zyvo::Platform::Room
