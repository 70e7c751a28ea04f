#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/NotCopied.hpp"
#include "engine/AssetBundle.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Collaboration {

// Loads the environment bundles ("*.zyvoenv") of the session's environments folder when it is created; they
// stay loaded.
class AssetBundleManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AssetBundleManager, Engine::SceneBehaviour)
public:
    AssetBundleManager() = default;

    // The first instance created; later ones leave it unchanged.
    static AssetBundleManager* INSTANCE() { return _instance.Get(); }

    NotCopied<std::vector<std::shared_ptr<Engine::AssetBundle>>> _loadedAssetBundles;
    // Every scene path of the loaded bundles with its bundle, in insertion order; a path found in two bundles
    // stays with the first.
    NotCopied<std::vector<std::pair<std::string, std::shared_ptr<Engine::AssetBundle>>>> BundleScenes;

    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::StaticInstance<AssetBundleManager> _instance;
};

}  // namespace Zyvo::Collaboration
