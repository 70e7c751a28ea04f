#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.hpp"

namespace Zyvo::Engine {

// The base of data assets: configuration and content objects that live outside the scenes.
class DataAsset : public Object {
public:
    using Object::Object;
};

// Text or bytes shipped with the application.
class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : Object(std::move(name)), _text(std::move(text)) {}
    const std::string& Text() const { return _text; }
    std::vector<std::uint8_t> Bytes() const { return {_text.begin(), _text.end()}; }

private:
    std::string _text;
};

// Assets owned by the running engine: they go when destroyed (Object::Destroy) or at shutdown.
class Assets {
public:
    static Object& Adopt(std::unique_ptr<Object> asset);
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
};

// The application's resources by path ("Materials/Glass", "Blueprints/Player"): assets the engine owns and
// blueprints (scene objects made with SceneObject::CreateBlueprint). A path names one object; adding
// another under it replaces the entry.
class Resources {
public:
    // Takes ownership of the asset and names it by the last part of the path.
    static Object& Add(std::string path, std::unique_ptr<Object> asset);
    template <class T, class... Args>
    static T& Create(std::string path, Args&&... args) {
        return static_cast<T&>(Add(std::move(path), std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Lists an object the engine already owns (a blueprint, an adopted asset) under the path.
    static void Register(std::string path, Object& object);
    static bool Remove(std::string_view path);

    // By path, or by a bare name when exactly one path ends in it. Null when nothing (alive) is listed or it
    // is of another type.
    static Object* Load(std::string_view path);
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Everything of type T at or below the folder ("" for all), in path order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (Object* object : LoadAllObjects(folder)) {
            if (T* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }
    static std::vector<Object*> LoadAllObjects(std::string_view folder);
};

}  // namespace Zyvo::Engine
