#pragma once

#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "portal/ConfirmationScreen.hpp"
#include "portal/ErrorMessage.hpp"
#include "portal/FullActivityData.hpp"
#include "training/runtime/ActivityScreen.hpp"

namespace Zyvo::Training {

// The screens of the portal-communication scene.
class PortalCommunicationUIManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PortalCommunicationUIManager, Engine::SceneBehaviour)
public:
    PortalCommunicationUIManager() = default;
    PortalCommunicationUIManager(const PortalCommunicationUIManager&) = default;

    Engine::Ref<PortalCommunicationSceneManager> _activitymanager;
    Engine::Ref<Engine::Transform> _mainLoadingImage;
    Engine::Ref<ActivityScreenController> _activityScreen;
    Engine::Ref<Portal::ConfirmationScreen> _confirmationScreen;
    float _loadingMessageRotateSpeed = 100;
    Engine::Ref<Engine::Transform> _loadingIcon;

    void ShowActivityScreen(const ActivityEntries& entries);
    void ShowConfirmationScreen(const std::string& message,
                                std::span<const Portal::ConfirmationOption> options);
    void ShowErrorScreen(const std::string& message, std::function<void()> action,
                         const std::string& buttonLabel);
    void HideErrorScreen();
    void HideConfirmationScreen();
    // Quits the application.
    void HideActivityScreen();

    void Awake() override;
};

// At the end of a training: closes the portal session and offers the learner's next activities.
class PortalCommunicationSceneManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PortalCommunicationSceneManager, Engine::SceneBehaviour)
public:
    PortalCommunicationSceneManager() = default;
    PortalCommunicationSceneManager(const PortalCommunicationSceneManager&) = default;

    Engine::Ref<PortalCommunicationUIManager> _uiManager;

    void OnSessionTerminated();
    void OnActivitiesRequested(std::expected<ActivityEntries, Error> result);
    // Starts the activity in this application from its launch scene, or its own application; the failure
    // action hears of a launch that did not happen.
    void ActivityLaunchSequense(std::shared_ptr<Portal::FullActivityData> data,
                                std::function<void(const Portal::ErrorMessage&)> onFailure);

    void Start() override;

private:
    void ShowError(const Error& error);
};

}  // namespace Zyvo::Training
