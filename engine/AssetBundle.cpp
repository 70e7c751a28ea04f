/*
 * Turns a JSON manifest into a bundle and makes its scenes loadable by path. LoadFromFile checks
 * the whole manifest first and only then adds paths to the engine's build list, each with a
 * callback that leads to BuildBundleScene. Builders sit in one map shared by all bundles and are
 * looked up when a scene loads, so a builder may be registered after the bundle that lists its
 * path.
 */
#include "engine/AssetBundle.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Console.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {

// Created on first use, so builders can be registered even while other static objects are being
// initialised.
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

void Refuse(const std::filesystem::path& path, const std::string& reason) {
    Console::LogError("Cannot load the asset bundle '" + path.string() + "': " + reason);
}

// Builds a bundle scene: names it after its file and runs the builder registered when it loads.
void BuildBundleScene(const std::string& scenePath, Scene scene) {
    // Name and path are set before the builder runs, so the builder already finds them on the
    // scene.
    if (detail::Core::current) {
        if (detail::SceneData* data = detail::Core::current->FindScene(scene.Handle())) {
            data->name = AssetBundle::SceneNameOf(scenePath);
            data->path = scenePath;
        }
    }
    auto found = Builders().find(scenePath);
    if (found != Builders().end() && found->second) found->second(scene);
}

}  // namespace

std::string AssetBundle::SceneNameOf(const std::string& scenePath) {
    // "Environments/Env_Office.scene" gives "Env_Office". A path ending in a slash gives an empty
    // name, which LoadFromFile refuses.
    return std::filesystem::path(scenePath).stem().string();
}

void AssetBundle::RegisterSceneBuilder(const std::string& scenePath, SceneBuilder builder) {
    if (builder) {
        Builders()[scenePath] = std::move(builder);
    } else {
        Builders().erase(scenePath);
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Refuse(path, "the file cannot be read.");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, tested next.
    nlohmann::json manifest = nlohmann::json::parse(text.str(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        Refuse(path, "it is no JSON object.");
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = path.stem().string();
    if (auto name = manifest.find("name"); name != manifest.end()) {
        if (!name->is_string()) {
            Refuse(path, "\"name\" is no text.");
            return nullptr;
        }
        bundle->_name = name->get<std::string>();
    }
    auto scenes = manifest.find("scenes");
    if (scenes == manifest.end() || !scenes->is_array()) {
        Refuse(path, "it has no \"scenes\" list.");
        return nullptr;
    }
    for (const auto& scene : *scenes) {
        if (!scene.is_string() || scene.get<std::string>().empty() ||
            SceneNameOf(scene.get<std::string>()).empty()) {
            Refuse(path, "a scene path is empty or no text.");
            return nullptr;
        }
        bundle->_scenePaths.push_back(scene.get<std::string>());
    }
    // Reached only when every path has passed, so a refused manifest leaves the build list as it
    // was.
    detail::Core& core = detail::Core::Get();
    for (const std::string& scenePath : bundle->_scenePaths) {
        if (core.BuildIndexOf(scenePath) >= 0) continue;  // another bundle brought it already
        // The path is captured by value because the scene may load after the bundle object is
        // gone.
        core.AddToBuild(scenePath, [scenePath](Scene scene) { BuildBundleScene(scenePath, scene); });
    }
    return bundle;
}

}  // namespace Zyvo::Engine
