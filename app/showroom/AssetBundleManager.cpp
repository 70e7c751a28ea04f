/*
 * Builds a table from scene path to bundle in one pass at wake-up. The files of one folder are
 * collected first, then sorted, then loaded, so the order of BundleScenes follows the file paths
 * and not the order in which the folder lists them.
 */
#include "app/showroom/AssetBundleManager.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Collaboration {

namespace fs = std::filesystem;

void AssetBundleManager::Awake() {
    if (!_instance.TryClaim(this)) return;
    const Work::TrekorerSessionManager* session = Work::TrekorerSessionManager::Instance();
    if (!session) return;
    std::vector<fs::path> files;
    std::error_code error;
    // Errors go to the error code and do not throw: a folder that cannot be opened yields no
    // files, and no bundle is loaded.
    for (fs::directory_iterator it(session->EnvironmentsPath, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".zyvoenv" && it->is_regular_file(error)) files.push_back(it->path());
    }
    // One order on every device, so that the members' environment indices agree when their folders do.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(file);
        if (!bundle) {
            Engine::Console::LogError("Failed to load AssetBundle!", this);
            continue;
        }
        _loadedAssetBundles.push_back(bundle);
        for (const std::string& scene : bundle->GetAllScenePaths()) {
            bool known = std::any_of(BundleScenes.begin(), BundleScenes.end(),
                                     [&](const auto& entry) { return entry.first == scene; });
            // A bundle whose scenes are all known already adds nothing here, yet it stays in
            // _loadedAssetBundles.
            if (!known) BundleScenes.emplace_back(scene, bundle);
        }
    }
}

void AssetBundleManager::OnDestroy() { _instance.ClearIf(this); }

}  // namespace Zyvo::Collaboration
