#pragma once

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Shell {

// Where a subsystem above the shell registers the implementation of a service that the shell calls. An
// implementation that is an engine object (a scene component) is held by a generation-checked reference, so
// once destroyed it reads as absent; any other implementation must unregister itself before it goes.
template <class T>
class ServiceSlot {
public:
    T* Get() const { return _isObject ? _object.Get() : _plain; }
    void Set(T* service) {
        _object.Reset();
        _plain = nullptr;
        _isObject = service != nullptr && dynamic_cast<Engine::Object*>(service) != nullptr;
        if (_isObject) {
            _object = service;
        } else {
            _plain = service;
        }
    }
    // Empties the slot when it holds this service.
    void ClearIf(const T* service) {
        if (service != nullptr && Get() == service) Set(nullptr);
    }

private:
    Engine::Ref<T> _object;
    T* _plain = nullptr;
    bool _isObject = false;
};

// The registration every service interface of the shell offers: `Registered()` is the implementation, or null
// while none is registered (the shell then skips what it would have asked of it).
template <class T>
class RegisteredService {
public:
    static T* Registered() { return Slot().Get(); }
    static void Register(T* service) { Slot().Set(service); }
    static void Unregister(const T* service) { Slot().ClearIf(service); }

protected:
    RegisteredService() = default;
    ~RegisteredService() = default;

private:
    static ServiceSlot<T>& Slot() {
        static ServiceSlot<T> slot;
        return slot;
    }
};

}  // namespace Zyvo::Shell
