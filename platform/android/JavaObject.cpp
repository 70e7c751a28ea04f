#include "platform/android/JavaObject.hpp"

namespace Zyvo::Platform::Android {

std::string JavaTypeName(const JavaValue& value) {
    static constexpr const char* kNames[] = {"null",   "boolean",          "int",    "long",  "float",
                                             "double", "java.lang.String", "object", "byte[]"};
    return kNames[value.index()];
}

void JavaObject::DefineMethod(std::string name, Method method) {
    std::lock_guard guard(_mutex);
    _methods[std::move(name)] = std::move(method);
}

bool JavaObject::HasMethod(std::string_view name) const {
    std::lock_guard guard(_mutex);
    return _methods.find(name) != _methods.end();
}

JavaObject::Method JavaObject::FindMethod(std::string_view name) const {
    std::lock_guard guard(_mutex);
    auto found = _methods.find(name);
    if (found == _methods.end())
        throw JavaException("java.lang.NoSuchMethodError: no method " + std::string(name) + " in class " +
                            _className);
    return found->second;
}

JavaValue JavaObject::Invoke(std::string_view name, std::span<const JavaValue> args) {
    Method method = FindMethod(name);
    return method(*this, args);
}

void JavaObject::SetField(std::string name, JavaValue value) {
    std::lock_guard guard(_mutex);
    _fields[std::move(name)] = std::move(value);
}

JavaValue JavaObject::GetField(std::string_view name) const {
    std::lock_guard guard(_mutex);
    auto found = _fields.find(name);
    if (found == _fields.end())
        throw JavaException("java.lang.NoSuchFieldError: no field " + std::string(name) + " in class " +
                            _className);
    return found->second;
}

}  // namespace Zyvo::Platform::Android
