/*
 * Switches the launch scene from one panel to another. The public show methods go through Show,
 * which turns the four panels and the pointer off before it turns the requested one on, so a
 * caller need not know what was up before. Texts and the start action are filled in after that
 * switch. Both Quit buttons end in the QuitPress event, so its subscribers decide what quitting
 * does.
 */
#include "training/runtime/LaunchSceneUIController.hpp"

#include "engine/Console.hpp"

namespace Zyvo::Training {

void LaunchSceneUIController::Awake() {
    for (Engine::Button* quit : {_securityPanelQuitButton.Get(), _fatalErrorPanelQuitButton.Get()}) {
        // Added with this object as owner, which is how OnDestroy finds and removes the handlers
        // again.
        if (quit) quit->onClick.Add(this, "quit", [this] { OnQuitButtonPressed(); });
    }
    ShowPointer(false);
    HideAllPanels();
    ShowLoadingPanel();
}

void LaunchSceneUIController::OnDestroy() {
    for (Engine::Button* quit : {_securityPanelQuitButton.Get(), _fatalErrorPanelQuitButton.Get()}) {
        if (quit) quit->onClick.RemoveAll(this);
    }
}

void LaunchSceneUIController::ShowPointer(bool shown) {
    if (_uiPointer) _uiPointer->GetSceneObject().SetActive(shown);
}

void LaunchSceneUIController::HideAllPanels() {
    for (Engine::SceneObject* panel :
         {_securityPanel.Get(), _loadingPanel.Get(), _fatalErrorPanel.Get(), _startConfirmationPanel.Get()}) {
        if (panel) panel->SetActive(false);
    }
    ShowPointer(false);
}

void LaunchSceneUIController::Show(Engine::SceneObject* panel, bool pointer) {
    HideAllPanels();
    if (panel) panel->SetActive(true);
    // Must follow HideAllPanels, which turns the pointer off as well.
    ShowPointer(pointer);
}

void LaunchSceneUIController::ShowLoadingPanel() { Show(_loadingPanel.Get(), false); }

void LaunchSceneUIController::ShowSecurityPanel() { Show(_securityPanel.Get(), true); }

void LaunchSceneUIController::ShowFatalErrorPanel(const std::string& message, std::exception_ptr exception) {
    ShowFatalErrorPanel(Portal::ErrorMessage(message, std::move(exception)));
}

void LaunchSceneUIController::ShowFatalErrorPanel(const Portal::ErrorMessage& error) {
    Show(_fatalErrorPanel.Get(), true);
    // The exception goes to the console only; the learner sees just the message.
    if (error.Exception) Engine::Console::LogException(error.Exception);
    if (_fatalErrorPanelTextField) _fatalErrorPanelTextField->SetText(error.Message);
}

void LaunchSceneUIController::ShowStartConfirmation(const std::string& message,
                                                    std::function<void()> onStart) {
    Show(_startConfirmationPanel.Get(), true);
    if (_startConfirmationPanelTextField) _startConfirmationPanelTextField->SetText(message);
    if (Engine::Button* start = _startConfirmationPanelStartButton.Get()) {
        // Without this a second call would leave the earlier action in place, and one press would
        // run both.
        start->onClick.Clear();
        start->onClick.Add(std::move(onStart));
    }
}

}  // namespace Zyvo::Training
