#pragma once

#include <string>

namespace Zyvo::Training {

// A scene of the build named by a configuration asset. Only the name is used; an empty name is no scene.
struct SceneReference {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    bool IsEmpty() const { return sceneName.empty(); }
};

}  // namespace Zyvo::Training
