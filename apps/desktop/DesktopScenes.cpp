#include "apps/desktop/DesktopScenes.hpp"

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/showroom/ZyvoReplayManager.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/DesktopInteractionManager.hpp"
#include "app/shell/DesktopController.hpp"
#include "app/shell/ui/UIController.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "app/work/steps/JobHandler.hpp"
#include "app/work/steps/SessionInitializer.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Desktop {
namespace {

using Engine::SceneObject;

SceneObject& Under(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

// Fixed view ids of the start-up scene's managers, the same on every client.
constexpr int RoomManagerViewId = 2;
constexpr int VoiceManagerViewId = 3;

// The shell's desktop interaction manager never takes the instance and its camera mover switches itself off
// (in a build with several front ends another one runs); this front end runs on its own, so it selects its
// interaction manager, and its mover is one that stays on and takes the instance.
class DesktopFrontEnd : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DesktopFrontEnd, Engine::SceneBehaviour)
public:
    Engine::Ref<Shell::DesktopInteractionManager> manager;
    void Awake() override {
        if (manager && !Shell::InteractionManager::INSTANCE()) Shell::InteractionManager::SetInstance(manager.Get());
    }
};

class FrontEndDesktopController : public Shell::DesktopController {
    ZYVO_COMPONENT(FrontEndDesktopController, Shell::DesktopController)
public:
    void Awake() override {
        TakeInstance();
        ResetRig();
    }
};

Platform::Room::NetworkView& AddView(SceneObject& object, int id) {
    return object.AddComponent<Platform::Room::NetworkView>([id](Platform::Room::NetworkView& v) { v.SetViewId(id); });
}

void BuildStartup(const DesktopOptions& options) {
    SceneObject::Create("Portal session").AddComponent<Portal::SessionManager>();

    auto& session = SceneObject::Create("Session");
    session.AddComponent<Work::TrekorerSessionManager>();
    session.AddComponent<Work::JobRequestManager>();

    auto& voiceObject = SceneObject::Create("Voice");
    AddView(voiceObject, VoiceManagerViewId);
    auto& voice = voiceObject.AddComponent<Collaboration::RelayVoiceManager>();

    auto& room = SceneObject::Create("Room");
    room.AddComponent<Collaboration::CollabTypeSerializer>();
    AddView(room, RoomManagerViewId);
    room.AddComponent<Collaboration::CollabNetworkManager>([&](Collaboration::CollabNetworkManager& m) {
        m._connectionSettings.host = options.roomHost;
        m._connectionSettings.port = options.roomPort;
        m._connectionSettings.applicationId = "zyvo";
        m._playerColors = {{0.90f, 0.30f, 0.24f, 1}, {0.20f, 0.60f, 0.86f, 1}, {0.18f, 0.80f, 0.44f, 1},
                           {0.95f, 0.77f, 0.06f, 1}, {0.61f, 0.35f, 0.71f, 1}, {0.90f, 0.49f, 0.13f, 1}};
        m._voiceManager = &voice;
    });
    if (options.offline) Platform::Room::RoomClient::Default().SetOfflineMode(true);

    SceneObject::Create("Replay").AddComponent<ZyvoReplay::ZyvoReplayManager>([](ZyvoReplay::ZyvoReplayManager& r) {
        r._recordOnStart = false;  // nothing records a desktop run unless asked to
    });

    auto& jobSystem = SceneObject::CreateBlueprint("Job system");
    jobSystem.AddComponent<Platform::Room::NetworkView>();
    jobSystem.AddComponent<Work::JobHandler>();
    SceneObject::Create("Initializer").AddComponent<Work::SessionInitializer>([&](Work::SessionInitializer& i) {
        i._jobSystemBlueprint = &jobSystem;
    });
}

SceneObject& PlayerBlueprint() {
    auto& player = SceneObject::CreateBlueprint("DesktopPlayer");
    player.AddComponent<Platform::Room::NetworkView>();
    auto& pivot = SceneObject::CreateBlueprint("Pivot");
    pivot.GetTransform().SetParent(&player.GetTransform());
    pivot.GetTransform().SetLocalPosition({0, 1.6f, 0});
    auto& model = SceneObject::CreateBlueprint("Model");
    model.GetTransform().SetParent(&player.GetTransform());
    player.AddComponent<Shell::CollabStandalonePlayer>([&](Shell::CollabStandalonePlayer& p) {
        p._pivotTransform = &pivot.GetTransform();
        p._model = &model;
    });
    Engine::Resources::Register("Blueprints/DesktopPlayer", player);
    return player;
}

void BuildPlayer() {
    auto& ui = SceneObject::Create("UI");
    auto& loadingScreen = Under("Loading screen", ui);
    auto& loadingGroup = loadingScreen.AddComponent<Engine::CanvasGroup>();
    auto& loadingText = Under("Loading text", loadingScreen).AddComponent<Engine::Text>();
    auto& reconnect = Under("Reconnect panel", ui);
    reconnect.SetActive(false);
    ui.AddComponent<Shell::UIController>([&](Shell::UIController& c) {
        c._loadingScreen = &loadingScreen;
        c._loadingScreenCanvasGroup = &loadingGroup;
        c._loadingText = &loadingText;
        c._reconnectPanel = &reconnect;
    });

    auto& rig = SceneObject::Create("Camera rig");
    auto& cameraPivot = Under("Camera pivot", rig);
    auto& camera = Under("Camera", cameraPivot).AddComponent<Engine::Camera>();
    rig.AddComponent<FrontEndDesktopController>([&](FrontEndDesktopController& c) {
        c._cameraRigRoot = &rig;
        c._cameraPivot = &cameraPivot.GetTransform();
        c._camera = &camera;
    });

    SceneObject& blueprint = PlayerBlueprint();
    auto& interactions = SceneObject::Create("Interactions");
    auto& manager = interactions.AddComponent<Shell::DesktopInteractionManager>(
        [&](Shell::DesktopInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
    interactions.AddComponent<DesktopFrontEnd>([&](DesktopFrontEnd& f) {
        f.manager = &manager;
    });
}

}  // namespace

void RegisterScenes(const DesktopOptions& options) {
    Engine::SceneManager::AddToBuild("Startup", [options](Engine::Scene) { BuildStartup(options); });
    Engine::SceneManager::AddToBuild("Player", [](Engine::Scene) { BuildPlayer(); });
}

}  // namespace Zyvo::Desktop
