#pragma once

#include <string>

#include "engine/Assets.hpp"
#include "training/runtime/SceneReference.hpp"

namespace Zyvo::Training {

// One activity part of a training build: the key that the portal names it by and its scenes.
class DocentraActivityPart : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    std::string _activityKey;
    SceneReference _defaultScene;
    SceneReference _assessedPerformanceScene;

    const std::string& ActivityKey() const { return _activityKey; }
    const SceneReference& DefaultScene() const { return _defaultScene; }
    // The default scene when no assessed-performance scene is named.
    const SceneReference& AssessedPerformanceScene() const {
        return _assessedPerformanceScene.IsEmpty() ? _defaultScene : _assessedPerformanceScene;
    }
    std::string ToString() const override { return Name(); }
};

}  // namespace Zyvo::Training
