#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Shell::Testing {

// Objects for the references a clone check sets: they sit on blueprints of their own, outside the one that
// is instantiated, so the clone's reference must name the very same object. Interfaces and abstract types
// get null. One per test, inside its World; Current() is the live one.
class CloneTargets {
public:
    CloneTargets() { _current = this; }
    ~CloneTargets() { _current = nullptr; }
    CloneTargets(const CloneTargets&) = delete;
    CloneTargets& operator=(const CloneTargets&) = delete;

    static CloneTargets& Current() { return *_current; }

    template <class T>
    T* Get() {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            return &Holder(typeid(T));
        } else if constexpr (std::is_same_v<T, Engine::Transform>) {
            return &Holder(typeid(T)).GetTransform();
        } else if constexpr (std::is_same_v<T, Engine::Texture>) {
            return Get<Engine::Texture2D>();
        } else if constexpr (std::is_same_v<T, Engine::Shader>) {
            return Engine::Shader::Find("Unlit/Color");
        } else if constexpr (std::is_base_of_v<Engine::Component, T> && !std::is_abstract_v<T> &&
                             std::is_default_constructible_v<T>) {
            Engine::SceneObject& holder = Holder(typeid(T));
            if (T* found = holder.GetComponent<T>()) return found;
            return &holder.AddComponent<T>();
        } else if constexpr (std::is_same_v<T, Engine::Texture2D>) {
            return Asset<T>([] { return &Engine::Assets::Create<Engine::Texture2D>(2, 2); });
        } else if constexpr (std::is_base_of_v<Engine::Object, T> && !std::is_abstract_v<T> &&
                             std::is_default_constructible_v<T>) {
            return Asset<T>([] { return &Engine::Assets::Create<T>(); });
        } else {
            return nullptr;
        }
    }

private:
    Engine::SceneObject& Holder(std::type_index type) {
        auto found = _holders.find(type);
        if (found != _holders.end()) return *found->second;
        Engine::SceneObject& holder = Engine::SceneObject::CreateBlueprint("Target");
        _holders.emplace(type, &holder);
        return holder;
    }
    template <class T, class Make>
    T* Asset(Make make) {
        auto found = _assets.find(typeid(T));
        if (found != _assets.end()) return static_cast<T*>(found->second);
        T* asset = make();
        _assets.emplace(typeid(T), asset);
        return asset;
    }

    std::map<std::type_index, Engine::SceneObject*> _holders;
    std::map<std::type_index, Engine::Object*> _assets;
    inline static CloneTargets* _current = nullptr;
};

// What a clone check puts beside a T on its blueprint: a networked behaviour gets its view.
template <class T>
std::function<void(Engine::SceneObject&)> Surroundings() {
    if constexpr (std::is_base_of_v<Platform::Room::NetworkBehaviour, T>) {
        return [](Engine::SceneObject& object) { object.AddComponent<Platform::Room::NetworkView>(); };
    } else {
        return {};
    }
}

template <class T>
T* Target() {
    return CloneTargets::Current().Get<T>();
}

// Gives a setting of a clone check a value other than the one it has; a reference and a list of them get a
// target.
inline void Change(bool& v) { v = !v; }
inline void Change(int& v) { v += 7; }
inline void Change(std::uint32_t& v) { v ^= 0x5u; }
inline void Change(float& v) { v += 0.5f; }
inline void Change(double& v) { v += 0.5; }
inline void Change(std::string& v) { v += "-changed"; }
template <class E>
requires std::is_enum_v<E>
void Change(E& v) { v = static_cast<E>(static_cast<long long>(v) == 1 ? 2 : 1); }
template <class V>
requires requires(V v) { v.x + v.y; }
void Change(V& v) {
    v.x += 1;
    v.y += 2;
}
inline void Change(Engine::Color& v) { v = Engine::Color(v.r * 0.5f, v.g * 0.25f, 0.125f, 0.5f); }
template <class T>
void Change(Engine::Ref<T>& v) {
    v = Target<T>();
}
template <class T>
void Change(std::vector<Engine::Ref<T>>& v) {
    v.push_back(Target<T>());
}
template <class V>
requires requires(V v) { v.x + v.y; }
void Change(std::vector<V>& v) { v.emplace_back(); }
inline void Change(std::vector<std::string>& v) { v.push_back("changed"); }
inline void Change(std::vector<Engine::Color>& v) { v.push_back(Engine::Color(0.25f, 0.5f, 0.75f, 1)); }
template <class E>
requires std::is_enum_v<E> || std::is_arithmetic_v<E>
void Change(std::vector<E>& v) { v.push_back(static_cast<E>(1)); }

}  // namespace Zyvo::Shell::Testing
