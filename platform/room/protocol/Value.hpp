#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Exceptions.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Platform::Room {

// The kinds of value that travel in calls, events, streams and properties; the number is the wire tag.
enum class ValueKind : std::uint8_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Int = 3,
    Long = 4,
    Float = 5,
    Double = 6,
    String = 7,
    Bytes = 8,
    Array = 9,
    Dictionary = 10,
    Vector3 = 11,
    Quaternion = 12,
    Member = 13,
    Custom = 14,
};
std::string_view KindName(ValueKind kind);

// A room member inside a value, carried as its actor number.
struct MemberId {
    std::int32_t actorNumber = 0;
    friend bool operator==(const MemberId&, const MemberId&) = default;
};

// A value of a registered custom type, kept as its code and payload until a handler asks for the type.
struct CustomValue {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const CustomValue&, const CustomValue&) = default;
};

class Value;
using ValueArray = std::vector<Value>;
using ValueDictionary = std::vector<std::pair<Value, Value>>;
using ByteArray = std::vector<std::uint8_t>;

// One typed value: null, bool, byte, int32, int64, float, double, string, byte array, array, dictionary
// (pairs in their order), vector, quaternion, room member or custom value.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, float,
                                 double, std::string, ByteArray, ValueArray, ValueDictionary, Engine::Vector3,
                                 Engine::Quaternion, MemberId, CustomValue>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : _v(v) {}
    Value(std::uint8_t v) : _v(v) {}
    Value(std::int32_t v) : _v(v) {}
    Value(std::int64_t v) : _v(v) {}
    Value(float v) : _v(v) {}
    Value(double v) : _v(v) {}
    Value(std::string v) : _v(std::move(v)) {}
    Value(std::string_view v) : _v(std::string(v)) {}
    Value(const char* v) : _v(std::string(v)) {}
    Value(ByteArray v) : _v(std::move(v)) {}
    Value(ValueArray v) : _v(std::move(v)) {}
    Value(ValueDictionary v) : _v(std::move(v)) {}
    Value(const Engine::Vector3& v) : _v(v) {}
    Value(const Engine::Quaternion& v) : _v(v) {}
    Value(MemberId v) : _v(v) {}
    Value(CustomValue v) : _v(std::move(v)) {}

    ValueKind Kind() const { return static_cast<ValueKind>(_v.index()); }
    bool IsNull() const { return _v.index() == 0; }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_v);
    }
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&_v);
    }
    template <class T>
    T* TryGet() {
        return std::get_if<T>(&_v);
    }
    // The value as T; FormatException naming both kinds when it is another kind.
    template <class T>
    const T& Get() const {
        if (const T* v = std::get_if<T>(&_v)) return *v;
        throw FormatException("expected " + std::string(KindName(KindOf<T>())) + ", got " +
                              std::string(KindName(Kind())));
    }

    const Storage& Data() const { return _v; }
    friend bool operator==(const Value& a, const Value& b);

    template <class T>
    static constexpr ValueKind KindOf() {
        return static_cast<ValueKind>(IndexOf<T>(std::make_index_sequence<std::variant_size_v<Storage>>{}));
    }

private:
    template <class T, std::size_t... I>
    static constexpr std::size_t IndexOf(std::index_sequence<I...>) {
        constexpr bool matches[] = {std::is_same_v<T, std::variant_alternative_t<I, Storage>>...};
        for (std::size_t i = 0; i < sizeof...(I); ++i) {
            if (matches[i]) return i;
        }
        return 0;
    }

    Storage _v;
};

// A short readable form for logs: "[3, \"a\", (1, 2, 3)]".
std::string ToText(const Value& value);

}  // namespace Zyvo::Platform::Room
