#include "platform/android/JavaClass.hpp"

#include <map>
#include <mutex>

namespace Zyvo::Platform::Android {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const JavaClass::Definition>, std::less<>> classes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

JavaClass::JavaClass(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    auto found = registry.classes.find(name);
    if (found == registry.classes.end())
        throw JavaException("java.lang.ClassNotFoundException: " + std::string(name));
    _definition = found->second;
    _statics = _definition->statics;
}

const std::string& JavaClass::Name() const { return _definition->name; }

JavaValue JavaClass::InvokeStatic(std::string_view method, std::span<const JavaValue> args) const {
    return _statics->Invoke(method, args);
}

JavaObjectPtr JavaClass::Construct(std::span<const JavaValue> args) const {
    if (!_definition->constructor)
        throw JavaException("java.lang.InstantiationException: " + _definition->name);
    return _definition->constructor(args);
}

JavaObjectPtr JavaClass::Register(std::string name, Constructor constructor) {
    auto statics = std::make_shared<JavaObject>(name);
    auto definition = std::make_shared<Definition>(Definition{name, statics, std::move(constructor)});
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    registry.classes[std::move(name)] = std::move(definition);
    return statics;
}

void JavaClass::Unregister(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    if (auto found = registry.classes.find(name); found != registry.classes.end())
        registry.classes.erase(found);
}

bool JavaClass::IsRegistered(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    return registry.classes.find(name) != registry.classes.end();
}

}  // namespace Zyvo::Platform::Android
