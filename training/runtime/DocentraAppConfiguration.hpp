#pragma once

#include <string_view>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Ref.hpp"
#include "training/runtime/DocentraActivityPart.hpp"
#include "training/runtime/SceneReference.hpp"

namespace Zyvo::Training {

// The configuration asset of a training build, read from the resources under "DocentraAppConfiguration".
class DocentraAppConfiguration : public Engine::DataAsset {
public:
    static constexpr const char* ResourceName = "DocentraAppConfiguration";

    using Engine::DataAsset::DataAsset;

    // Loads the asset on first use, and again once the kept one is destroyed; throws when the resources
    // hold none.
    static DocentraAppConfiguration& INSTANCE();

    SceneReference _launchScene;
    SceneReference _portalCommunicationScene;
    Engine::Ref<DocentraActivityPart> _defaultPart;
    std::vector<Engine::Ref<DocentraActivityPart>> _activityParts;

    const SceneReference& LaunchScene() const { return _launchScene; }
    const SceneReference& PortalCommunicationScene() const { return _portalCommunicationScene; }
    DocentraActivityPart* DefaultActivityPart() const { return _defaultPart.Get(); }

    // The first part with that key (exact text); null, with a key-not-found line in the log, when none has
    // it.
    DocentraActivityPart* GetActivityPart(std::string_view key) const;

private:
    inline static Engine::Ref<DocentraAppConfiguration> S_Instance;
};

}  // namespace Zyvo::Training
