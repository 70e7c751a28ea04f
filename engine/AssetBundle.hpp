#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.hpp"

namespace Zyvo::Engine {

// A bundle of scenes that ships apart from the application. On disk it is a JSON manifest:
//   {"name": "Offices", "scenes": ["Environments/Env_Office.scene", "Environments/Env_Lab.scene"]}
// ("name" optional, the file name without extension by default). Loading a bundle adds each of its scenes to
// the build list under its path, so it loads through SceneManager by that path, single or additive; the
// loaded scene is named after the path's file name without extension and keeps the path as `Path()`. Its
// content comes from the builder registered for the path when it loads, or it is empty.
class AssetBundle {
public:
    // Null, with the reason in the log, when the file cannot be read or is no bundle manifest.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // The builder of a bundle scene's content; an empty builder removes the registration.
    static void RegisterSceneBuilder(const std::string& scenePath, SceneBuilder builder);
    // The name a bundle scene gets when it loads: the path's file name without extension.
    static std::string SceneNameOf(const std::string& scenePath);

    const std::string& Name() const { return _name; }
    // The scene paths in the manifest's order.
    const std::vector<std::string>& GetAllScenePaths() const { return _scenePaths; }

private:
    std::string _name;
    std::vector<std::string> _scenePaths;
};

}  // namespace Zyvo::Engine
