#include "platform/room/CustomTypes.hpp"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "core/Exceptions.hpp"

namespace Zyvo::Platform::Room {

namespace {
struct Entry {
    std::type_index type = typeid(void);
    std::function<ByteArray(const void*)> serialize;
    std::function<std::any(std::span<const std::uint8_t>)> deserialize;
};
struct Registry {
    std::shared_mutex lock;
    std::map<std::uint8_t, Entry> byCode;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void CustomTypes::RegisterErased(std::uint8_t code, const std::type_info& type,
                                 std::function<ByteArray(const void*)> serialize,
                                 std::function<std::any(std::span<const std::uint8_t>)> deserialize) {
    Registry& r = TheRegistry();
    std::unique_lock guard(r.lock);
    std::erase_if(r.byCode, [&type, code](const auto& entry) {
        return entry.second.type == type && entry.first != code;
    });
    r.byCode[code] = Entry{type, std::move(serialize), std::move(deserialize)};
}

void CustomTypes::Unregister(std::uint8_t code) {
    Registry& r = TheRegistry();
    std::unique_lock guard(r.lock);
    r.byCode.erase(code);
}

int CustomTypes::CodeOf(const std::type_info& type) {
    Registry& r = TheRegistry();
    std::shared_lock guard(r.lock);
    for (const auto& [code, entry] : r.byCode) {
        if (entry.type == type) return code;
    }
    return -1;
}

Value CustomTypes::Serialize(const std::type_info& type, const void* value) {
    std::function<ByteArray(const void*)> serialize;
    int code = -1;
    {
        Registry& r = TheRegistry();
        std::shared_lock guard(r.lock);
        for (const auto& [c, entry] : r.byCode) {
            if (entry.type == type) {
                code = c;
                serialize = entry.serialize;
                break;
            }
        }
    }
    if (code >= 0) return Value(CustomValue{static_cast<std::uint8_t>(code), serialize(value)});
    throw ArgumentException(std::string("no custom type is registered for ") + type.name());
}

std::any CustomTypes::Deserialize(const std::type_info& type, const CustomValue& value) {
    std::function<std::any(std::span<const std::uint8_t>)> deserialize;
    {
        Registry& r = TheRegistry();
        std::shared_lock guard(r.lock);
        auto found = r.byCode.find(value.code);
        if (found == r.byCode.end()) {
            throw FormatException("custom type code " + std::to_string(value.code) + " is not registered");
        }
        if (found->second.type != type) {
            throw FormatException("custom type code " + std::to_string(value.code) +
                                  " is not the parameter's type");
        }
        deserialize = found->second.deserialize;
    }
    try {
        return deserialize(value.bytes);
    } catch (const FormatException&) {
        throw;
    } catch (const std::exception& e) {
        throw FormatException("custom type " + std::to_string(value.code) +
                              " refused its payload: " + e.what());
    }
}

}  // namespace Zyvo::Platform::Room
