#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaObject.hpp"

namespace Zyvo::Platform::Android {

// A class of the Android side, found by its fully qualified name. Its static methods and fields live on
// a class object; New builds an instance through the class's constructor.
class JavaClass {
public:
    using Constructor = std::function<JavaObjectPtr(std::span<const JavaValue> args)>;

    // Looks the class up in the registry; throws "java.lang.ClassNotFoundException: <name>" when absent.
    explicit JavaClass(std::string_view name);

    const std::string& Name() const;
    JavaValue InvokeStatic(std::string_view method, std::span<const JavaValue> args) const;

    template <class R = void, class... A>
    R CallStatic(std::string_view method, A&&... args) const {
        std::vector<JavaValue> values{ToJava(std::forward<A>(args))...};
        return FromJava<R>(InvokeStatic(method, values));
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        return FromJava<R>(_statics->GetField(field));
    }
    template <class... A>
    JavaObjectPtr New(A&&... args) const {
        std::vector<JavaValue> values{ToJava(std::forward<A>(args))...};
        return Construct(values);
    }
    JavaObjectPtr Construct(std::span<const JavaValue> args) const;

    // Registry. Registering a name again replaces the class; instances already made keep working.
    struct Definition {
        std::string name;
        JavaObjectPtr statics;  // static methods and fields
        Constructor constructor;
    };
    static JavaObjectPtr Register(std::string name, Constructor constructor = {});
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);

private:
    std::shared_ptr<const Definition> _definition;
    JavaObjectPtr _statics;
};

}  // namespace Zyvo::Platform::Android
