#pragma once

#include <expected>
#include <optional>
#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "portal/ErrorMessage.hpp"
#include "training/runtime/DocentraLaunchMode.hpp"
#include "training/runtime/LaunchSceneUIController.hpp"
#include "training/runtime/SceneReference.hpp"

namespace Zyvo::Training {

// The first scene of a training build: from the lobby's activity data and the portal's launch parameters it
// picks the activity part, launch mode and strategy, then loads the part's scene. Fatal errors of later
// scenes come back here and show on its fatal-error panel.
class LaunchSceneManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LaunchSceneManager, Engine::SceneBehaviour)
public:
    LaunchSceneManager() = default;
    LaunchSceneManager(const LaunchSceneManager&) = default;

    Engine::Ref<LaunchSceneUIController> _uiController;

    void StartFlow();
    void OnSessionInitialized(std::expected<void, Portal::ErrorMessage> result);
    void StartDocentraLaunchModeFromLaunchParameters();
    void StartDocentraLaunchMode(DocentraLaunchMode mode, DocentraLaunchStrategy strategy,
                                 const std::string& key);
    void HandleCertificationLaunchMode(SceneReference scene);
    void StartPart(const SceneReference& scene);
    void OnApplicationExit();

    // "1min 30sec" for 90 seconds.
    static std::string AllowedTimeText(int seconds);

    void Start() override;

private:
    void Fatal(const std::string& message, std::exception_ptr exception = nullptr);
};

}  // namespace Zyvo::Training
