/*
 * Runs the end of a training: it ends the portal session, then asks for the learner's other
 * activities and shows either them or a screen that explains why there are none. Start,
 * OnSessionTerminated and OnActivitiesRequested form a chain in which each step is started by the
 * callback of the one before. ActivityLaunchSequense stands apart from that chain and launches a
 * given activity, in this application or in another one. The UI manager passes the screens'
 * content on and skips a screen that is not assigned.
 */
#include "training/runtime/PortalCommunicationSceneManager.hpp"

#include <vector>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/SceneManager.hpp"
#include "portal/ActivityExceptions.hpp"
#include "portal/ActivityHelper.hpp"
#include "portal/SessionManager.hpp"
#include "portal/XapiExtensions.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Training {

using Portal::ConfirmationOption;
using Portal::SessionManager;

namespace {

void LoadLaunchScene() {
    Engine::SceneManager::LoadScene(DocentraAppConfiguration::INSTANCE().LaunchScene().SceneName(),
                                    Engine::LoadSceneMode::Single);
}

}  // namespace

void PortalCommunicationUIManager::Awake() {
    if (_mainLoadingImage) _mainLoadingImage->GetSceneObject().SetActive(false);
}

void PortalCommunicationUIManager::ShowActivityScreen(const ActivityEntries& entries) {
    HideConfirmationScreen();
    if (_activityScreen) _activityScreen->ShowActivities(entries);
    HideConfirmationScreen();
}

void PortalCommunicationUIManager::ShowConfirmationScreen(const std::string& message,
                                                          std::span<const ConfirmationOption> options) {
    if (_confirmationScreen) _confirmationScreen->ShowConfirmation(message, options);
}

void PortalCommunicationUIManager::ShowErrorScreen(const std::string& message, std::function<void()> action,
                                                   const std::string& buttonLabel) {
    // An error screen always has exactly one button, built from the action and its label.
    std::vector<ConfirmationOption> options{{std::move(action), buttonLabel}};
    if (_confirmationScreen) _confirmationScreen->ShowError(message, options);
}

// Errors and confirmations share one screen object, so hiding one also hides the other.
void PortalCommunicationUIManager::HideErrorScreen() { HideConfirmationScreen(); }

void PortalCommunicationUIManager::HideConfirmationScreen() {
    if (_confirmationScreen) _confirmationScreen->Hide();
}

void PortalCommunicationUIManager::HideActivityScreen() { Engine::Application::Quit(); }

void PortalCommunicationSceneManager::Start() {
    DocentraSDKObject::DisposeAllEmptyDocentraSDKObjects();
    if (_uiManager) {
        // This screen stays up until the session has ended and a later step replaces it, so the
        // learner can already quit while waiting.
        std::vector<ConfirmationOption> options{{[] { SessionManager::ReturnToLobbyOrQuit(); }, "Quit"}};
        _uiManager->ShowConfirmationScreen("Loading..", options);
    }
    // The callback holds a Ref instead of a bare pointer and tests it, so a reply that comes after
    // this object is gone is dropped.
    Engine::Ref<PortalCommunicationSceneManager> self(this);
    SessionManager::TerminatePortalSession([self] {
        if (self) self->OnSessionTerminated();
    });
}

void PortalCommunicationSceneManager::OnSessionTerminated() {
    std::shared_ptr<Portal::FullActivityData> data = SessionManager::ActivityData();
    // The request for further activities needs the player's login token. Without activity data or
    // without a token the learner can only restart or quit.
    if (data && data->PlayerLoginToken) {
        Engine::Ref<PortalCommunicationSceneManager> self(this);
        Portal::ActivityHelper::RequestPinActivities(*data->PlayerLoginToken, [self](auto result) {
            if (self) self->OnActivitiesRequested(std::move(result));
        });
        return;
    }
    if (!_uiManager) return;
    std::vector<ConfirmationOption> options{{[] { LoadLaunchScene(); }, "Restart"},
                                            {[] { SessionManager::ReturnToLobbyOrQuit(); }, "Quit"}};
    _uiManager->ShowConfirmationScreen("Activity ended.", options);
}

void PortalCommunicationSceneManager::OnActivitiesRequested(std::expected<ActivityEntries, Error> result) {
    if (result) {
        if (_uiManager) _uiManager->ShowActivityScreen(*result);
        return;
    }
    ShowError(result.error());
}

void PortalCommunicationSceneManager::ShowError(const Error& error) {
    // Logged before the UI test, so the error is recorded even when no screen can show it.
    Engine::Console::LogException(error.Exception);
    if (!_uiManager) return;
    auto toLobby = [] { SessionManager::ReturnToLobbyOrQuit(); };
    const std::string start = "You have reached the end of your training.\n";
    // Begins with a space because it is joined to a cause: "Due to a server error" + end reads
    // "Due to a server error we could not load your other activities."
    const std::string end =
        " we could not load your other activities. You can return to the lobby to try again.";
    switch (error.Kind) {
        // A refusal is presented as the normal end of a training, on the confirmation screen and
        // with a choice to quit. The other kinds use the error screen, whose one button leads to
        // the lobby.
        case ErrorKind::Refused: {  // a wrong PIN
            std::vector<ConfirmationOption> options{{toLobby, "Return to the lobby."},
                                                    {[] { Engine::Application::Quit(); }, "Quit"}};
            _uiManager->ShowConfirmationScreen(
                start + "If you have received other training invites you can return to the lobby to sign in.",
                options);
            break;
        }
        case ErrorKind::Connection:
            _uiManager->ShowErrorScreen(start + "Due to a connection error" + end, toLobby,
                                        "Return to the lobby.");
            break;
        case ErrorKind::Server:
            _uiManager->ShowErrorScreen(start + "Due to a server error" + end, toLobby,
                                        "Return to the lobby.");
            break;
        default:
            _uiManager->ShowErrorScreen(start + "Due to an error" + end, toLobby, "Return to the lobby.");
    }
}

void PortalCommunicationSceneManager::ActivityLaunchSequense(
    std::shared_ptr<Portal::FullActivityData> data,
    std::function<void(const Portal::ErrorMessage&)> onFailure) {
    // The new activity inherits the lobby and device IDs of the running one. This has to happen
    // before the statement is sent and before ResetActivity hands the data to the session.
    if (std::shared_ptr<Portal::FullActivityData> current = SessionManager::ActivityData()) {
        data->LobbyApplicationID = current->LobbyApplicationID;
        data->DeviceID = current->DeviceID;
    }
    // The launch itself waits for this callback. The captured shared pointer keeps the activity
    // data alive until then, and data must not be null, as it is dereferenced here.
    Portal::ActivityHelper::SendSessionLaunchedStatement(*data, [data, onFailure] {
        // Standard exceptions are caught inside the callback, because by then the caller's own
        // handlers may no longer be on the stack; they are logged and reported through onFailure.
        try {
            std::optional<std::string> application =
                data->ActivityStatement
                    ? Portal::XapiExtensions::GetFullApplicationID(*data->ActivityStatement)
                    : std::nullopt;
            // An activity of this same application needs no new process: the session takes the new
            // data first, then the launch scene starts over. Without a statement or an application
            // ID the code goes on to the external launch below.
            if (application && *application == Engine::Application::Identifier()) {
                if (SessionManager* session = SessionManager::Instance()) session->ResetActivity(data);
                LoadLaunchScene();
                return;
            }
            if (!Portal::ActivityHelper::LaunchActivityApplication(*data)) {
                Engine::Console::LogError("Failed to launch application.");
                onFailure(Portal::ErrorMessage("Failed to launch application."));
            }
        } catch (const std::exception&) {
            Engine::Console::LogException(std::current_exception());
            onFailure(Portal::ErrorMessage("Failed to launch application."));
        }
    });
}

}  // namespace Zyvo::Training
