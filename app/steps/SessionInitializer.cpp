/*
 * Runs the session start as a chain: `Awake` claims the single instance and loads the player
 * scene, `SetUp` builds the session and connects, `InitializeSession` starts a job if there is one
 * and joins the room, and a timed fade removes the loading screen. Managers are looked up afresh
 * after waits, since they may have gone meanwhile. A failed scene check or session start ends the
 * chain there. `Reconnect` takes a shorter path: once the room has been left, `Connect` repeats
 * the joining and the fade but not the setup.
 */
#include "app/steps/SessionInitializer.hpp"

#include <exception>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Work {

void SessionInitializer::Awake() {
    // A later instance stops here, so it neither registers with the shell nor loads the player
    // scene a second time.
    if (!_instance.TryClaim(this)) return;
    Shell::ISessionInitializer::Register(this);
    DocentraSDKActionLibrary::RegisterWithShell();
    StartCoroutine(LoadTargetPlayerScene());
}

void SessionInitializer::OnDestroy() {
    // This also runs for an instance that stayed passive, so each release names this object. The
    // reconnect handler captures `this` and must not outlive it.
    if (Zyvo::Event<>* left = LeftRoomEvent()) left->RemoveAll(this);
    Shell::ISessionInitializer::Unregister(this);
    _instance.ClearIf(this);
}

Engine::Coroutine SessionInitializer::LoadTargetPlayerScene() {
    // Additive loading keeps the start-up scene, and this component with it. The two controllers
    // are checked only after the load, as they are expected to come from the new scene.
    co_await Engine::SceneManager::LoadSceneAsync(PlayerSceneBuildIndex, Engine::LoadSceneMode::Additive);
    if (!Shell::BaseUIController::INSTANCE()) {
        Engine::Console::LogError("Target player scene does not have a UI Controller, aborting.", this);
        co_return;
    }
    if (!Shell::InteractionManager::INSTANCE()) {
        Engine::Console::LogError("Target player scene does not have an Interaction Manager, aborting.",
                                  this);
        co_return;
    }
    StartCoroutine(SetUp());
}

Engine::Coroutine SessionInitializer::SetUp() {
    Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    ui->Initialize();
    ui->ShowHideLoadingScreen(true);
    ui->SetLoadingText("Retrieving session info..");
    // Gives the loading screen a frame in which to appear before the session is built.
    co_await Engine::NextFrame{};

    ui = Shell::BaseUIController::INSTANCE();
    TrekorerSessionManager* sessions = TrekorerSessionManager::Instance();
    // A missing manager is turned into the same kind of error as a failed start, so one branch
    // below handles both.
    std::expected<void, Error> started =
        sessions
            ? sessions->InitializeCurrentSession()
            : Fail(Error::Of(ErrorKind::State, InvalidOperationException("No session manager is loaded.")));
    // Nothing has been connected yet at this point. The loading screen stays up and shows the
    // failure.
    if (!started) {
        if (ui) ui->SetLoadingText("Failed to retrieve session info.");
        Engine::Console::LogException(started.error().Exception, this);
        co_return;
    }
    std::shared_ptr<SessionInfo> session = sessions->CurrentSessionInfo();
    if (Portal::SessionManager* portal = Portal::SessionManager::Instance()) {
        // The outcome arrives in the callback, and a failure is only logged: the room connection
        // below does not depend on it.
        portal->InitializePortalSession([](std::expected<void, Portal::ErrorMessage> result) {
            if (!result) Engine::Console::LogException(result.error().Exception);
        });
    }
    if (!session->IsActivityJob()) {
        if (ui) ui->SetLoadingText("Connecting to server..");
    } else if (Engine::SceneObject* blueprint = _jobSystemBlueprint.Get()) {
        Engine::SceneObject& jobSystem = Engine::Object::Instantiate(*blueprint);
        _jobSystem = &jobSystem;
        auto* view = jobSystem.GetComponent<Platform::Room::NetworkView>();
        // A view already on the blueprint is reused. The fixed ID gives the job system the same
        // view number in each session.
        if (!view) view = &jobSystem.AddComponent<Platform::Room::NetworkView>();
        view->SetViewId(JobSystemViewId);
    } else {
        Engine::Console::LogError("The session has a job order but no job-system blueprint is set.", this);
    }
    if (Collaboration::CollabNetworkManager* rooms = Collaboration::CollabNetworkManager::INSTANCE()) {
        // Has to come before `InitializeSession`, which goes on to ask for the room itself.
        rooms->ConnectToMasterServer(*session);
    } else {
        Engine::Console::LogError("No room manager: the session is not connected to the room service.", this);
    }
    InitializeSession();
}

void SessionInitializer::InitializeSession() {
    Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    TrekorerSessionManager* sessions = TrekorerSessionManager::Instance();
    bool job = sessions && sessions->CurrentSessionInfo() && sessions->CurrentSessionInfo()->IsActivityJob();
    if (!job) {
        if (ui) ui->SetLoadingText("Connecting...");
    } else {
        if (ui) ui->SetLoadingText("Starting Job");
        if (JobRequestManager* jobs = JobRequestManager::INSTANCE()) jobs->StartJob();
    }
    if (Collaboration::CollabNetworkManager* rooms = Collaboration::CollabNetworkManager::INSTANCE())
        rooms->ConnectToRoom();
    // One fade at a time: with two running, both would keep writing the screen's opacity.
    if (_fade.IsRunning()) StopCoroutine(_fade);
    _fade = StartCoroutine(FadeOutInitializeScreen());
}

Engine::Coroutine SessionInitializer::FadeOutInitializeScreen() {
    co_await Engine::WaitForSeconds(FadeDelaySeconds);
    // With a fade time of 1 and frames of 0.25 seconds, the screen gets 1, 0.75, 0.5 and 0.25 and
    // is then hidden. A fade time of 0 skips the loop and hides it right after the delay.
    for (float t = 0; t < _fadeOutTime; t += Engine::Time::deltaTime()) {
        if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
            ui->FadeInitializeScreen(1 - t / _fadeOutTime);
        co_await Engine::NextFrame{};
    }
    if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE()) ui->ShowHideLoadingScreen(false);
}

Zyvo::Event<>* SessionInitializer::LeftRoomEvent() const {
    Collaboration::CollabNetworkManager* rooms = Collaboration::CollabNetworkManager::INSTANCE();
    return rooms ? &rooms->_OnLeftRoom : nullptr;
}

void SessionInitializer::Reconnect() {
    Collaboration::CollabNetworkManager* rooms = Collaboration::CollabNetworkManager::INSTANCE();
    if (!rooms) {
        Engine::Console::LogError("No room manager to reconnect with.", this);
        return;
    }
    if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE()) ui->ShowHideReconnectPanel(false);
    // Subscribed before offline mode is switched off, so the notice is not missed if the room is
    // left during that call.
    rooms->_OnLeftRoom.Add(this, "reconnect", [this] { Connect(); });
    rooms->Client().SetOfflineMode(false);
}

void SessionInitializer::Connect() {
    Collaboration::CollabNetworkManager* rooms = Collaboration::CollabNetworkManager::INSTANCE();
    if (!rooms) return;
    // The handler serves one reconnect; if it stayed, each later departure from a room would
    // connect again.
    rooms->_OnLeftRoom.Remove(this, "reconnect");
    TrekorerSessionManager* sessions = TrekorerSessionManager::Instance();
    if (sessions && sessions->CurrentSessionInfo())
        rooms->ConnectToMasterServer(*sessions->CurrentSessionInfo());
    rooms->ConnectToRoom();
    if (_fade.IsRunning()) StopCoroutine(_fade);
    _fade = StartCoroutine(FadeOutInitializeScreen());
}

}  // namespace Zyvo::Work
