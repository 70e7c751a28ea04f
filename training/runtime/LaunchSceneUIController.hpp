#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "platform/vr/UiPointer.hpp"
#include "portal/ErrorMessage.hpp"

namespace Zyvo::Training {

// The panels of the launch scene: loading, security (Quit only), fatal error and the start confirmation of a
// certification. The UI pointer shows only while a panel with a button is up.
class LaunchSceneUIController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LaunchSceneUIController, Engine::SceneBehaviour)
public:
    LaunchSceneUIController() = default;
    LaunchSceneUIController(const LaunchSceneUIController&) = default;

    Engine::Ref<Engine::SceneObject> _securityPanel, _loadingPanel, _fatalErrorPanel, _startConfirmationPanel;
    Engine::Ref<Platform::Vr::UiPointer> _uiPointer;
    Engine::Ref<Engine::Button> _securityPanelQuitButton;
    Engine::Ref<Engine::Text> _securityPanelTextField;
    Engine::Ref<Engine::Button> _fatalErrorPanelQuitButton;
    Engine::Ref<Engine::Text> _fatalErrorPanelTextField;
    Engine::Ref<Engine::Button> _startConfirmationPanelStartButton;
    Engine::Ref<Engine::Text> _startConfirmationPanelTextField;

    Zyvo::Event<> QuitPress;

    void ShowLoadingPanel();
    void ShowSecurityPanel();
    void ShowFatalErrorPanel(const std::string& message, std::exception_ptr exception);
    void ShowFatalErrorPanel(const Portal::ErrorMessage& error);
    // Only the latest action runs on Start.
    void ShowStartConfirmation(const std::string& message, std::function<void()> onStart);
    void HideAllPanels();
    void OnQuitButtonPressed() { QuitPress.Raise(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPointer(bool shown);
    void Show(Engine::SceneObject* panel, bool pointer);
};

}  // namespace Zyvo::Training
