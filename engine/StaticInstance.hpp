#pragma once

#include "engine/Ref.hpp"

namespace Zyvo::Engine {

// The published instance of a manager (`INSTANCE`, `Instance`). It reads null once the instance is destroyed,
// whether or not the manager clears it.
//
//     static InteractionManager* INSTANCE() { return _instance.Get(); }
//     inline static StaticInstance<InteractionManager> _instance;
template <class T>
class StaticInstance {
public:
    T* Get() const { return _instance.Get(); }
    void Set(T* instance) { _instance = instance; }
    // Takes the slot when it is empty (or its holder is gone); false when another instance keeps it.
    bool TryClaim(T* instance) {
        if (_instance.Get() && _instance.Get() != instance) return false;
        _instance = instance;
        return true;
    }
    // Empties the slot when it holds this instance.
    void ClearIf(const T* instance) {
        if (_instance.Get() == instance) _instance.Reset();
    }
    void Clear() { _instance.Reset(); }
    bool Is(const T* instance) const { return _instance.Get() == instance; }

private:
    Ref<T> _instance;
};

}  // namespace Zyvo::Engine
