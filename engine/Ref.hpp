#pragma once

#include <cstddef>
#include <type_traits>

#include "core/Exceptions.hpp"
#include "engine/Object.hpp"

namespace Zyvo::Engine {

// A generation-checked handle to an engine object (or to an interface implemented by one). It reads as null
// once the target has been destroyed, so it can safely outlive the target. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    Ref(const Ref& other) : _slot(other._slot), _generation(other._generation) { Remap(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _slot(other._slot), _generation(other._generation) {
        Remap();
    }
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(T* target) {
        _slot = _generation = 0;
        Assign(target);
        return *this;
    }

    // The target, or null when it was never set or has been destroyed.
    T* Get() const {
        Object* object = detail::LookupObject(_slot, _generation);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    // Throws InvalidOperationException when the target is gone.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { _slot = _generation = 0; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == b.Get();
    }

private:
    template <class>
    friend class Ref;

    void Assign(T* target) {
        if (!target) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
            if (!object) return;
        }
        _slot = object->_slot;
        _generation = object->_generation;
    }
    void Remap() {
        if (!detail::activeRemap || _slot == 0) return;
        if (const auto* entry = detail::activeRemap->Find(_slot, _generation)) {
            _slot = entry->newSlot;
            _generation = entry->newGeneration;
        }
    }
    T& Checked() const {
        T* target = Get();
        if (!target)
            throw InvalidOperationException("The referenced object has been destroyed or was never set.");
        return *target;
    }

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Zyvo::Engine
