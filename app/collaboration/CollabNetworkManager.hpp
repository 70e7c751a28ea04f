#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/collaboration/RoomInteractable.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {
class CollabConnectedEntityBase;
}
namespace Zyvo::Work {
class SessionInfo;
}

namespace Zyvo::Collaboration {

class RelayVoiceManager;

// The room manager: connects to the room service and joins the session's room (or, when the service is lost,
// a room on the device), spawns the local player, keeps the players by actor number with the colours the
// master hands out, places the name plates, keeps the networked interactables by view id and hands a new
// member the master's start state of each, and teleports players to one another. Other parts of the
// application hang their start-up and clean-up on its events.
//
// It talks to the room through the client of its own network view (the application's default client unless
// the view was bound to another), so several room managers with their own clients can share a process.
class CollabNetworkManager : public Platform::Room::NetworkBehaviour, public Shell::ICollabNetworkManager {
    ZYVO_COMPONENT(CollabNetworkManager, Platform::Room::NetworkBehaviour)
public:
    static constexpr std::string_view LocalRoomName = "Local Room";
    // The member property under which each member publishes its session roles (the flag bits as an int32);
    // the master hand-over reads it.
    static constexpr std::string_view PlayerRolesProperty = "PlayerRoles";

    CollabNetworkManager() = default;

    // The first instance created.
    static CollabNetworkManager* INSTANCE() { return _instance.Get(); }
    // The room manager that talks through this client, or null.
    static CollabNetworkManager* ForClient(const Platform::Room::RoomClient& client);

    // ---- settings (set in the scene)
    Platform::Room::RoomLogLevel Loglevel = Platform::Room::RoomLogLevel::Informational;
    float _nameplateHeight = 0.4f;
    Engine::Ref<Engine::SceneObject> _nameplateBlueprint;
    std::vector<Engine::Color> _playerColors;
    float _teleportRadialDistance = 0.8f;
    float _teleportRadialAngle = 160.0f;
    // The build's networking settings.
    Platform::Room::ConnectionSettings _connectionSettings;
    // The scene's voice manager; the first one created when unset.
    Engine::Ref<RelayVoiceManager> _voiceManager;

    // ---- events, without arguments
    Zyvo::Event<> _OnJoinedRoom;
    Zyvo::Event<> _OnLeftRoom;
    Zyvo::Event<> _OnDisconnected;
    Zyvo::Event<> _OnPlayerEnteredRoom;
    Zyvo::Event<> _OnPlayerColorsSynced;

    // ---- connection
    // The nickname becomes the session's player id and the session's roles are published with the member;
    // connects with the build's settings.
    void ConnectToMasterServer(const Work::SessionInfo& si);
    // Joins the session's room (or "Local Room" in offline mode) once connected and ready.
    void ConnectToRoom();
    bool IsConnectedToMaster() const { return _isConnectedToMaster; }
    Platform::Room::RoomClient& Client() const;

    // ---- players
    // Players in the room by actor number, the local one included; departed players read as null.
    const std::map<int, Engine::Ref<Shell::CollabConnectedEntityBase>>& ConnectedEntities() const {
        return _connectedEntities;
    }
    Shell::CollabConnectedEntityBase* FindPlayer(int actorNumber) const;
    // This client's own player object, or null.
    Shell::CollabConnectedEntityBase* LocalPlayer() const;
    void OnPlayerCreated(Shell::CollabConnectedEntityBase& entity) override;

    // ---- colours
    const std::map<int, Engine::Color>& PlayerColorDictionary() const { return _playerColorDictionary; }
    // The free colours, the next one handed out first.
    std::vector<Engine::Color> AvailablePlayerColors() const;
    // Master only: gives the actor the next free colour and sends the table to everybody.
    void SetColorForPlayer(int actor);

    // ---- networked interactables, by view id
    // False, with an error, when the id is taken (the first object keeps it). On a member that is not the
    // master, asks the master for the object's start state.
    bool AddInteractableObject(int id, IRoomInteractable& io);
    void RemoveInteractableObject(int id);
    IRoomInteractable* FindInteractableObject(int id) const;

    // ---- teleports
    void GatherPlayers() override;
    void TeleportToPlayer(Shell::CollabConnectedEntityBase* targetPlayer);
    Engine::Vector3 GetTeleportOffset(const Shell::CollabConnectedEntityBase& entityDestination) const;

    // ---- the shell's view of the room manager
    Zyvo::Event<>& OnJoinedRoom() override { return _OnJoinedRoom; }
    Zyvo::Event<>& OnLeftRoom() override { return _OnLeftRoom; }
    Engine::SceneObject* NameplateBlueprint() const override { return _nameplateBlueprint.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Coroutine JoinRoutine();
    void HandleConnected();
    void HandleCreatedRoom();
    void HandleJoinedRoom();
    void HandleLeftRoom();
    void HandleDisconnected(Platform::Room::DisconnectCause cause);
    void HandleMemberEntered(const Platform::Room::RoomMember& member);
    void HandleMemberLeft(const Platform::Room::RoomMember& member);
    void HandleRoomEvent(const Platform::Room::RoomEvent& event);
    void HandleMasterChanged();
    void SpawnLocalPlayer();
    void FreeColor(int actor);
    void SendColorTable();
    void SyncPlayerColors(const std::vector<std::int32_t>& keys, const std::vector<Engine::Color>& values,
                          const std::vector<Engine::Color>& availableColors);
    void RequestSyncInteractableObject(int id);
    void TeleportPlayerToPlayer(int actorToTeleport, int actorDestination);
    void TeleportAllPlayersToPlayer(int actorDestination);
    void TeleportLocalPlayerTo(int actorDestination);
    void PlaceNameplates();
    RelayVoiceManager* VoiceManager() const;
    bool Stopping() const;

    inline static Engine::StaticInstance<CollabNetworkManager> _instance;

    // The connection, the players and the interactables of a room; a copy starts outside one.
    NotCopied<bool> _isConnectedToMaster;
    // The join under way: a later ConnectToRoom (the fall-back to this device) replaces it.
    NotCopied<Engine::CoroutineHandle> _joinRoutine;
    NotCopied<bool> _isApplicationQuitting;
    NotCopied<Platform::Room::RoomClient*> _subscribed;
    NotCopied<std::map<int, Engine::Ref<Shell::CollabConnectedEntityBase>>> _connectedEntities;
    NotCopied<std::map<int, Engine::Color>> _playerColorDictionary;
    // The top of the stack is the back.
    NotCopied<std::vector<Engine::Color>> _availablePlayerColors;
    NotCopied<std::map<int, Engine::Ref<IRoomInteractable>>> _interactableObjectDictionary;
    NotCopied<Engine::Ref<Shell::CollabConnectedEntityBase>> _localPlayer;
};

}  // namespace Zyvo::Collaboration
