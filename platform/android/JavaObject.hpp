#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.hpp"

namespace Zyvo::Platform::Android {

// An Android-side object: a class name, methods by name and fields. The stand-ins build them from closures.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    using Method = std::function<JavaValue(JavaObject& self, std::span<const JavaValue> args)>;

    explicit JavaObject(std::string className) : _className(std::move(className)) {}
    virtual ~JavaObject() = default;

    const std::string& ClassName() const { return _className; }

    void DefineMethod(std::string name, Method method);
    bool HasMethod(std::string_view name) const;
    // A method looked up once and called many times; throws when there is none.
    Method FindMethod(std::string_view name) const;
    JavaValue Invoke(std::string_view name, std::span<const JavaValue> args);

    template <class R = void, class... A>
    R Call(std::string_view name, A&&... args) {
        std::vector<JavaValue> values{ToJava(std::forward<A>(args))...};
        return FromJava<R>(Invoke(name, values));
    }

    void SetField(std::string name, JavaValue value);
    JavaValue GetField(std::string_view name) const;
    template <class R>
    R Get(std::string_view name) const {
        return FromJava<R>(GetField(name));
    }

private:
    std::string _className;
    mutable std::mutex _mutex;
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

template <class... A>
std::vector<JavaValue> JavaArgs(A&&... args) {
    return {ToJava(std::forward<A>(args))...};
}

}  // namespace Zyvo::Platform::Android
