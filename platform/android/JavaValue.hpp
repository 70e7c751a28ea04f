#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Exceptions.hpp"

namespace Zyvo::Platform::Android {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// A value crossing the bridge: null, the primitive types the plug-ins use, a string, an object or a byte
// array.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               JavaObjectPtr, std::vector<std::int8_t>>;

// A failure on the Android side (class or method not found, an exception thrown by a plug-in); the text
// names the Java exception class first, e.g. "java.lang.ClassNotFoundException: com.example.Missing".
class JavaException : public Exception {
public:
    explicit JavaException(const std::string& message) : Exception(message) {}
};

inline JavaValue ToJava(std::nullptr_t) { return std::monostate{}; }
inline JavaValue ToJava(bool value) { return value; }
inline JavaValue ToJava(std::int32_t value) { return value; }
inline JavaValue ToJava(std::int64_t value) { return value; }
inline JavaValue ToJava(float value) { return value; }
inline JavaValue ToJava(double value) { return value; }
inline JavaValue ToJava(const char* value) { return std::string(value); }
inline JavaValue ToJava(std::string_view value) { return std::string(value); }
inline JavaValue ToJava(const std::string& value) { return value; }
inline JavaValue ToJava(std::string&& value) { return std::move(value); }
inline JavaValue ToJava(JavaObjectPtr value) {
    if (!value) return std::monostate{};
    return value;
}
inline JavaValue ToJava(std::vector<std::int8_t> value) { return value; }
inline JavaValue ToJava(const JavaValue& value) { return value; }

std::string JavaTypeName(const JavaValue& value);

// Reads a bridge value as T; a value of another type is a JavaException. Strings and objects may be null:
// std::optional<std::string> and JavaObjectPtr read null as none, std::string reads it as an error.
template <class T>
T FromJava(const JavaValue& value) {
    if constexpr (std::is_void_v<T>) {
        return;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        if (auto text = std::get_if<std::string>(&value)) return *text;
    } else if constexpr (std::is_same_v<T, JavaObjectPtr>) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        if (auto object = std::get_if<JavaObjectPtr>(&value)) return *object;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (auto wide = std::get_if<std::int64_t>(&value)) return *wide;
        if (auto narrow = std::get_if<std::int32_t>(&value)) return *narrow;
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto wide = std::get_if<double>(&value)) return *wide;
        if (auto narrow = std::get_if<float>(&value)) return *narrow;
    } else if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        if (auto exact = std::get_if<T>(&value)) return *exact;
    }
    throw JavaException("java.lang.ClassCastException: a " + JavaTypeName(value) +
                        " where another type was expected");
}

}  // namespace Zyvo::Platform::Android
