#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Zyvo::Engine {

class SceneObject;

// A handle to a loaded (or loading) scene. It stays valid as a value after the scene is unloaded, and then
// reads as not valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    bool IsValid() const;
    bool IsLoaded() const;
    const std::string& Name() const;
    const std::string& Path() const;
    // The index in the build list; -1 for scenes made at run time and for the survivors' scene.
    int BuildIndex() const;
    std::size_t RootCount() const;
    std::vector<SceneObject*> GetRootSceneObjects() const;
    int Handle() const { return _handle; }

    friend bool operator==(Scene a, Scene b) { return a._handle == b._handle; }

private:
    int _handle = 0;
};

}  // namespace Zyvo::Engine
