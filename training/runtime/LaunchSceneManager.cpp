/*
 * Takes the application from launch to a loading training scene. StartFlow checks the
 * configuration and activity data, then either opens a portal session or goes straight to Browse
 * mode. Once the session is up, the launch parameters choose mode, strategy and activity part,
 * which StartDocentraLaunchMode stores in the static DocentraConfiguration before it picks a
 * scene. Certify first passes through a certification request and a confirmation by the user,
 * while the other modes call StartPart directly.
 */
#include "training/runtime/LaunchSceneManager.hpp"

#include <exception>

#include "core/TextForm.hpp"
#include "engine/SceneManager.hpp"
#include "portal/ParameterKeys.hpp"
#include "portal/SessionManager.hpp"
#include "portal/XapiExtensions.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/DocentraConfiguration.hpp"

namespace Zyvo::Training {

using Portal::SessionManager;

void LaunchSceneManager::Start() {
    // Attached before StartFlow, so quitting already works on the panels that the flow may show.
    if (_uiController) _uiController->QuitPress.Add(this, "quit", [this] { OnApplicationExit(); });
    StartFlow();
}

// Only shows the panel and returns. Callers have to return themselves to stop the flow.
void LaunchSceneManager::Fatal(const std::string& message, std::exception_ptr exception) {
    if (_uiController) _uiController->ShowFatalErrorPanel(message, std::move(exception));
}

// The checks run from general to specific, and the first that fails decides the panel. An error
// already stored in the configuration wins over everything after it.
void LaunchSceneManager::StartFlow() {
    if (DocentraConfiguration::ErrorMessage) {
        Fatal("Encountered the following fatal error:\n\n" + *DocentraConfiguration::ErrorMessage);
        return;
    }
    try {
        // Called only to see whether it throws. StartDocentraLaunchMode uses the same instance
        // without a handler, so a failure has to be caught here.
        DocentraAppConfiguration::INSTANCE();
    } catch (const std::exception&) {
        Fatal(
            "Unable to load SceneLaunchConfiguration. SceneLaunchConfiguration is null.\n\nPlease contact an "
            "administrator.",
            std::current_exception());
        return;
    }
    std::shared_ptr<Portal::FullActivityData> data = SessionManager::ActivityData();
    if (!data || !data->LobbyApplicationID) {
        if (_uiController) _uiController->ShowSecurityPanel();
        return;
    }
    if (data->ActivityStatement) {
        if (_uiController) _uiController->ShowLoadingPanel();
        SessionManager* session = SessionManager::Instance();
        if (!session) {
            Fatal("Failed to initialize portal session.");
            return;
        }
        session->InitializePortalSession([this](std::expected<void, Portal::ErrorMessage> result) {
            OnSessionInitialized(std::move(result));
        });
        return;
    }
    // Activity data without a statement opens no session, so the launch parameters are not read
    // and the mode is fixed to Browse.
    StartDocentraLaunchMode(DocentraLaunchMode::Browse, DocentraLaunchStrategy::TrustedByAuthority, "");
}

void LaunchSceneManager::OnSessionInitialized(std::expected<void, Portal::ErrorMessage> result) {
    if (!result) {
        if (_uiController) _uiController->ShowFatalErrorPanel(result.error());
        return;
    }
    StartDocentraLaunchModeFromLaunchParameters();
}

// Each missing parameter gets its own default. If only the mode Certify is given, the strategy
// becomes CompletedPerformance, and the certification then uses the part's default scene, not the
// assessed one.
void LaunchSceneManager::StartDocentraLaunchModeFromLaunchParameters() {
    using Keys = Portal::LaunchParameterKeys;
    DocentraLaunchMode mode = SessionManager::GetLaunchParameter<DocentraLaunchMode>(Keys::LaunchMode)
                                  .value_or(DocentraLaunchMode::Train);
    std::string part = SessionManager::GetLaunchParameter<std::string>(Keys::ActivityPart).value_or("");
    DocentraLaunchStrategy strategy =
        SessionManager::GetLaunchParameter<DocentraLaunchStrategy>(Keys::LaunchStrategy)
            .value_or(DocentraLaunchStrategy::CompletedPerformance);
    StartDocentraLaunchMode(mode, strategy, part);
}

void LaunchSceneManager::StartDocentraLaunchMode(DocentraLaunchMode mode, DocentraLaunchStrategy strategy,
                                                 const std::string& key) {
    DocentraAppConfiguration& configuration = DocentraAppConfiguration::INSTANCE();
    DocentraActivityPart* part = configuration.GetActivityPart(key);
    // A key that matches no part falls back to the default part. That can be null as well, in
    // which case the empty-handed reference none goes on to the scene check in StartPart.
    if (!part) part = configuration.DefaultActivityPart();
    DocentraConfiguration::SetActivityPart(part);
    // Stored before the switch, because StartPart and the certification message read mode and
    // strategy from here and not from parameters.
    DocentraConfiguration::_DocentraLaunchMode = mode;
    DocentraConfiguration::_DocentraLaunchStrategy = strategy;
    SceneReference none;
    switch (mode) {
        case DocentraLaunchMode::Browse:
        case DocentraLaunchMode::Exercise:
        case DocentraLaunchMode::Train:
            StartPart(part ? part->DefaultScene() : none);
            return;
        case DocentraLaunchMode::Certify:
            HandleCertificationLaunchMode(!part ? none
                                          : strategy == DocentraLaunchStrategy::AssessedPerformance
                                              ? part->AssessedPerformanceScene()
                                              : part->DefaultScene());
            return;
    }
    // Each case above returns, so only a value outside the four listed modes gets here.
    Fatal("Unhandled launch mode. This is a bug. Please contact an administrator.");
}

void LaunchSceneManager::StartPart(const SceneReference& scene) {
    const std::string mode = MemberName(DocentraConfiguration::_DocentraLaunchMode);
    if (scene.IsEmpty()) {
        Fatal("Failed to start activity part.\nNo scene could be found for launch mode '" + mode +
              "'.\nPlease contact an administrator.");
        return;
    }
    // Loading can fail by a throw or by a null operation. Both end in the same message below, and
    // failure stays null in the second case because there is no exception to pass on.
    std::exception_ptr failure;
    std::shared_ptr<Engine::AsyncOperation> loading;
    try {
        loading = Engine::SceneManager::LoadSceneAsync(scene.SceneName(), Engine::LoadSceneMode::Single);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!loading) {
        Fatal("Failed to start activity part.\nScene with name '" + scene.SceneName() +
                  "' could not be loaded for launch mode '" + mode + "'.\nPlease contact an administrator.",
              failure);
    }
}

// Splits whole seconds into minutes and a remainder: 95 gives 95 / 60 = 1 and 95 % 60 = 35, so
// "1min 35sec".
std::string LaunchSceneManager::AllowedTimeText(int seconds) {
    return ToText(seconds / 60) + "min " + ToText(seconds % 60) + "sec";
}

// The scene is taken by value and copied into both callbacks, as they may run after this call has
// returned. Loading starts only from the second one, when the user confirms.
void LaunchSceneManager::HandleCertificationLaunchMode(SceneReference scene) {
    SessionManager* session = SessionManager::Instance();
    if (!session) {
        Fatal("Failed to initialize certification.");
        return;
    }
    session->InitializeCertification([this, scene](std::expected<void, Portal::ErrorMessage> result) {
        if (!result) {
            if (_uiController) _uiController->ShowFatalErrorPanel(result.error());
            return;
        }
        int allowed =
            SessionManager::GetCertificationParameter<int>(Portal::CertificationParameterKeys::AllowedTime)
                .value_or(30);
        // Stays empty when the data, the statement, the main activity or its en-US name is
        // missing. The confirmation is still shown, just without a name.
        std::string activity;
        std::shared_ptr<Portal::FullActivityData> data = SessionManager::ActivityData();
        if (data && data->ActivityStatement) {
            if (const auto* main = Portal::XapiExtensions::GetMainActivity(*data->ActivityStatement)) {
                activity = Portal::XapiExtensions::GetName(*main, "en-US").value_or("");
            }
        }
        std::string message =
            "You are about to start a Certification Activity for <b>" + activity + "</b> of type <i>" +
            MemberName(DocentraConfiguration::_DocentraLaunchStrategy) + "</i>. You have <u>" +
            AllowedTimeText(allowed) +
            "</u> to finish this activity.\n\nPress <b>Start</b> when you are ready to begin.";
        if (_uiController) _uiController->ShowStartConfirmation(message, [this, scene] { StartPart(scene); });
    });
}

void LaunchSceneManager::OnApplicationExit() { SessionManager::ReturnToLobbyOrQuit(); }

}  // namespace Zyvo::Training
