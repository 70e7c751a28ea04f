#include "apps/common/StartupScene.hpp"

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/showroom/ZyvoReplayManager.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "app/work/steps/JobHandler.hpp"
#include "app/work/steps/SessionInitializer.hpp"
#include "engine/SceneManager.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::SceneObject;

// Fixed view ids of the start-up scene's managers, the same on every client.
constexpr int RoomManagerViewId = 2;
constexpr int VoiceManagerViewId = 3;

Platform::Room::NetworkView& AddView(SceneObject& object, int id) {
    return object.AddComponent<Platform::Room::NetworkView>([id](Platform::Room::NetworkView& v) { v.SetViewId(id); });
}

void BuildStartup(const RoomOptions& options) {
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
        r._recordOnStart = false;  // nothing records a front end's run unless asked to
    });

    auto& jobSystem = SceneObject::CreateBlueprint("Job system");
    jobSystem.AddComponent<Platform::Room::NetworkView>();
    jobSystem.AddComponent<Work::JobHandler>();
    SceneObject::Create("Initializer").AddComponent<Work::SessionInitializer>([&](Work::SessionInitializer& i) {
        i._jobSystemBlueprint = &jobSystem;
    });
}

}  // namespace

void RegisterScenes(const RoomOptions& options, std::function<void()> buildPlayer) {
    Engine::SceneManager::AddToBuild("Startup", [options](Engine::Scene) { BuildStartup(options); });
    Engine::SceneManager::AddToBuild("Player", [buildPlayer = std::move(buildPlayer)](Engine::Scene) { buildPlayer(); });
}

}  // namespace Zyvo::FrontEnd
