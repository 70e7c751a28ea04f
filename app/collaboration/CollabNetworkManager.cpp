/*
 * Runs one client's stay in a room: it connects, joins or creates the room, brings in the local
 * player and keeps the tables of players, colours and interactables. Client events subscribed in
 * OnEnable drive most of it, while room calls and one room event carry state between members. The
 * master hands out colours and answers requests for start values, and the others apply what it
 * sends. After an unwanted disconnect the client goes offline and joins a local room, so the user
 * still has a player. Several managers can share a process, each found through its client.
 */
#include "app/collaboration/CollabNetworkManager.hpp"

#include <algorithm>
#include <cmath>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/collaboration/RoomSceneServices.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/SessionInfo.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Platform::Room::DisconnectCause;
using Platform::Room::RoomClient;
using Platform::Room::RoomEvent;
using Platform::Room::RoomMember;
using Platform::Room::ToValue;
using Platform::Room::Value;
using Platform::Room::ValueArray;
using Shell::CollabConnectedEntityBase;

namespace {

constexpr std::string_view CallbackTag = "CollabNetworkManager";

// A local static is built on first use, whatever the order in which other statics are initialised.
// The entries are references that test as empty once their manager is gone, so readers must check
// them.
std::vector<Engine::Ref<CollabNetworkManager>>& AllManagers() {
    static std::vector<Engine::Ref<CollabNetworkManager>> managers;
    return managers;
}

std::string ActiveSceneName() { return Engine::SceneManager::GetActiveScene().Name(); }

void Log(std::string_view message, const Engine::Object* context) { Engine::Console::Log(message, context); }

}  // namespace

// Clients are compared by address, so the argument must be the very object the manager uses, not
// an equal one. The result is null when no living manager serves it.
CollabNetworkManager* CollabNetworkManager::ForClient(const RoomClient& client) {
    for (const auto& ref : AllManagers()) {
        if (CollabNetworkManager* manager = ref.Get(); manager && &manager->Client() == &client)
            return manager;
    }
    return nullptr;
}

// Without a network view the manager works on the default client, so connecting and joining still
// run while the calls that need a view are skipped.
RoomClient& CollabNetworkManager::Client() const {
    const Platform::Room::NetworkView* view = View();
    return view ? view->Client() : RoomClient::Default();
}

// ---- lifecycle

void CollabNetworkManager::Awake() {
    Client().SetLogLevel(Loglevel);
    // Only a manager that wins the claim is registered with the shell. The others are still listed
    // below, and OnPlayerCreated passes players on to them.
    if (_instance.TryClaim(this)) Shell::ICollabNetworkManager::Register(this);
    std::erase_if(AllManagers(), [](const auto& ref) { return !ref; });
    AllManagers().push_back(this);
    Engine::Application::OnQuitting().Add(this, CallbackTag, [this] { _isApplicationQuitting = true; });

    if (Platform::Room::NetworkView* view = View()) {
        view->AddCallHandler(
            std::string(RoomCalls::SyncPlayerColors), *this,
            [this](std::vector<std::int32_t> keys, std::vector<Engine::Color> values,
                   std::vector<Engine::Color> available) { SyncPlayerColors(keys, values, available); });
        view->AddCallHandler(std::string(RoomCalls::RequestSyncInteractableObject), *this,
                             [this](std::int32_t id) { RequestSyncInteractableObject(id); });
        view->AddCallHandler(std::string(RoomCalls::TeleportPlayerToPlayer), *this,
                             [this](std::int32_t actorToTeleport, std::int32_t actorDestination) {
                                 TeleportPlayerToPlayer(actorToTeleport, actorDestination);
                             });
        view->AddCallHandler(
            std::string(RoomCalls::TeleportAllPlayersToPlayer), *this,
            [this](std::int32_t actorDestination) { TeleportAllPlayersToPlayer(actorDestination); });
    } else {
        Engine::Console::LogError(
            "The room manager has no network view; colours, resyncs and teleports are off.", this);
    }
}

void CollabNetworkManager::OnEnable() {
    RoomClient& client = Client();
    // Remembers where the handlers were added. Client() depends on the view and could give a
    // different client later, which would leave the handlers behind on this one.
    _subscribed = &client;
    client.OnConnected.Add(this, CallbackTag, [this] { HandleConnected(); });
    client.OnCreatedRoom.Add(this, CallbackTag, [this] { HandleCreatedRoom(); });
    client.OnJoinedRoom.Add(this, CallbackTag, [this] { HandleJoinedRoom(); });
    client.OnLeftRoom.Add(this, CallbackTag, [this] { HandleLeftRoom(); });
    client.OnDisconnected.Add(this, CallbackTag,
                              [this](DisconnectCause cause) { HandleDisconnected(cause); });
    client.OnMemberEntered.Add(this, CallbackTag, [this](const RoomMember& m) { HandleMemberEntered(m); });
    client.OnMemberLeft.Add(this, CallbackTag, [this](const RoomMember& m) { HandleMemberLeft(m); });
    client.OnRoomEvent.Add(this, CallbackTag, [this](const RoomEvent& e) { HandleRoomEvent(e); });
    client.OnMasterChanged.Add(this, CallbackTag, [this](const RoomMember&) { HandleMasterChanged(); });
}

void CollabNetworkManager::OnDisable() {
    RoomClient* client = _subscribed;
    // Cleared before the removal, so a second OnDisable without an OnEnable in between finds
    // nothing to do.
    _subscribed = nullptr;
    if (!client) return;
    client->OnConnected.RemoveAll(this);
    client->OnCreatedRoom.RemoveAll(this);
    client->OnJoinedRoom.RemoveAll(this);
    client->OnLeftRoom.RemoveAll(this);
    client->OnDisconnected.RemoveAll(this);
    client->OnMemberEntered.RemoveAll(this);
    client->OnMemberLeft.RemoveAll(this);
    client->OnRoomEvent.RemoveAll(this);
    client->OnMasterChanged.RemoveAll(this);
}

void CollabNetworkManager::OnDestroy() {
    Engine::Application::OnQuitting().RemoveAll(this);
    Shell::ICollabNetworkManager::Unregister(this);
    _instance.ClearIf(this);
    std::erase_if(AllManagers(), [this](const auto& ref) { return !ref || ref.Get() == this; });
}

void CollabNetworkManager::Update() { PlaceNameplates(); }

// The leave and disconnect handlers ask this first, so that they do not touch scene objects, join
// a room or raise events while the application shuts down.
bool CollabNetworkManager::Stopping() const {
    return _isApplicationQuitting || !Engine::Application::IsPlaying();
}

// ---- connection

void CollabNetworkManager::ConnectToMasterServer(const Work::SessionInfo& si) {
    RoomClient& client = Client();
    client.SetNickname(si.RelayPlayerID.value_or(""));
    // The roles are published as a signed 32-bit integer, the type BecomeTheMaster expects before
    // it casts back to unsigned and tests the bits. They are set before connecting and before the
    // offline return, so both modes carry them.
    client.SetLocalProperties(
        {{std::string(PlayerRolesProperty),
          Value(static_cast<std::int32_t>(static_cast<std::uint32_t>(si.PlayerRoles)))}});
    // Offline, the room service on this device is connected already.
    if (client.OfflineMode()) return;
    // The build's settings; the session's own relay id, address and expected users are not applied.
    client.Connect(_connectionSettings);
}

void CollabNetworkManager::ConnectToRoom() {
    // A join that is still waiting is stopped first, so two routines never wait side by side and
    // join one after the other.
    if (_joinRoutine) StopCoroutine(_joinRoutine);
    _joinRoutine = StartCoroutine(JoinRoutine());
}

// Waits frame by frame until HandleConnected has set the flag and the client reports that it is
// ready. The flag alone is not enough, since it describes the last connection event and not the
// present state. The room name is chosen after the wait, so a switch to offline mode in the
// meantime is taken into account.
Engine::Coroutine CollabNetworkManager::JoinRoutine() {
    while (!_isConnectedToMaster || !Client().IsConnectedAndReady()) co_await Engine::NextFrame{};
    RoomClient& client = Client();
    Platform::Room::RoomOptions options;
    // The time is in milliseconds, so an empty room is kept for 5 seconds.
    options.emptyRoomTtlMs = 5000;
    options.cleanupOnLeave = true;
    // The master's duties: the server takes these from the member it holds for master alone.
    options.masterOnlyCalls = {std::string(RoomCalls::SyncPlayerColors), std::string(RoomCalls::ChangeClock),
                               std::string(RoomCalls::HostToggleMicAllParticipants),
                               std::string(RoomCalls::HostToggleMicSpecificParticipant)};
    options.masterOnlyEvents = {CollabRaiseEventData::UpdateInteractableObjectEvent,
                                CollabRaiseEventData::UpdateIPOEvent};
    std::string name;
    if (client.OfflineMode()) {
        name = LocalRoomName;
    } else {
        Work::TrekorerSessionManager* sessions = Work::TrekorerSessionManager::Instance();
        // The shared pointer keeps the session alive while its room name is read. A missing
        // manager, a missing session, a missing name and an empty name all end the routine without
        // a join.
        std::shared_ptr<Work::SessionInfo> si = sessions ? sessions->CurrentSessionInfo() : nullptr;
        if (!si || !si->RelayRoomName || si->RelayRoomName->empty()) {
            Engine::Console::LogError("There is no room to join: the session names none.", this);
            co_return;
        }
        name = *si->RelayRoomName;
    }
    client.JoinOrCreateRoom(name, options);
}

void CollabNetworkManager::HandleConnected() {
    Log("Connected to master", this);
    _isConnectedToMaster = true;
}

void CollabNetworkManager::HandleCreatedRoom() {
    Log("Created room", this);
    Log("Calculate SpawnPositions room", this);
}

void CollabNetworkManager::HandleJoinedRoom() {
    RoomClient& client = Client();
    Log("Joined room: " + client.RoomName(), this);
    // A rejoin after a dropped connection brings this member's player back from the room; the rest of the
    // set-up runs again, since leaving the offline room in between undid it.
    const bool rejoined = client.Rejoined() && LocalPlayer();
    // There are three cases. A local player that was not brought back by a rejoin means the set-up
    // has been done and is skipped; a rejoin adopts the player the room kept; otherwise a new one
    // is spawned.
    if (LocalPlayer() && !rejoined) {
        Log("Ignoring scene load for " + ActiveSceneName(), this);
    } else {
        if (rejoined) {
            Log("Rejoined with the LocalPlayer kept by the room in " + ActiveSceneName(), this);
            // HandleLeftRoom cleared this reference, so it is set again from the published player,
            // and the member record is pointed at the same object.
            _localPlayer = LocalPlayer();
            if (RoomMember* local = client.LocalMember()) local->applicationTag = _localPlayer.Get();
        } else {
            Log("We are Instantiating LocalPlayer from " + ActiveSceneName(), this);
            SpawnLocalPlayer();
        }
        if (IEnvironmentInitializer* environment = IEnvironmentInitializer::Registered()) {
            environment->InitializeEnvironment();
        }
        // Leaving a room switches the microphone and the imported model off. They come back only
        // in an online room, so they stay off in the local room used after a disconnect.
        if (!client.OfflineMode()) {
            if (RelayVoiceManager* voice = VoiceManager()) voice->ToggleMicrophone(true);
            if (IImportedModelRoot* model = IImportedModelRoot::Registered()) {
                if (Engine::SceneObject* root = model->CreatedObjectsParent()) root->SetActive(true);
            }
        }
    }
    // Raised in all three cases, also when no player could be spawned, so a listener must not take
    // a local player for granted.
    _OnJoinedRoom.Raise();
}

// The client spawns the player by the blueprint's name, at the origin and without rotation. If the
// spawned object lacks the player component, _localPlayer and the member's tag stay as they were.
void CollabNetworkManager::SpawnLocalPlayer() {
    Shell::InteractionManager* interactions = Shell::InteractionManager::INSTANCE();
    Engine::SceneObject* blueprint = interactions ? interactions->RelayPlayerBlueprint() : nullptr;
    if (!blueprint) {
        Engine::Console::LogError("No player blueprint to spawn the local player from.", this);
        return;
    }
    RoomClient& client = Client();
    Engine::SceneObject* spawned =
        client.Instantiate(blueprint->Name(), Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    CollabConnectedEntityBase* player =
        spawned ? spawned->GetComponent<CollabConnectedEntityBase>() : nullptr;
    if (!player) return;
    _localPlayer = player;
    if (RoomMember* local = client.LocalMember()) local->applicationTag = player;
}

// The published player counts when it has no view or when its view uses this manager's client.
// Otherwise the answer is the player this manager spawned or adopted, which may be null.
CollabConnectedEntityBase* CollabNetworkManager::LocalPlayer() const {
    // The published local player is this client's unless several clients share the process.
    CollabConnectedEntityBase* published = CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (published) {
        const Platform::Room::NetworkView* view = published->View();
        if (!view || &view->Client() == &Client()) return published;
    }
    return _localPlayer.Get();
}

void CollabNetworkManager::HandleLeftRoom() {
    Log("Left Room", this);
    if (Stopping()) return;
    // Makes the next JoinRoutine wait for a new HandleConnected instead of relying on the old
    // connection.
    _isConnectedToMaster = false;
    // Players and colours are keyed by actor number, which has meaning only within the room just
    // left. The interactables stay registered, because they add themselves only in Start and would
    // not come back.
    _connectedEntities.clear();
    _playerColorDictionary.clear();
    _availablePlayerColors.clear();
    if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE()) {
        if (Shell::RootMenuBase* menu = ui->RootMenu()) menu->GetSceneObject().SetActive(false);
    }
    if (Shell::InteractionManager* interactions = Shell::InteractionManager::INSTANCE())
        interactions->DeselectObject();
    if (CollabConnectedEntityBase* local = LocalPlayer()) {
        // The published player is removed through its own class, which holds the instance. A
        // player of a further client in the process is not published, so its scene object is
        // destroyed directly.
        if (local == CollabConnectedEntityBase::_LOCALPLAYERINSTANCE()) {
            CollabConnectedEntityBase::RemoveLocalPlayerInstance();
        } else {
            Engine::Object::Destroy(&local->GetSceneObject());
        }
    }
    // Reset only after the removal above, because LocalPlayer() may have had to fall back on this
    // reference.
    _localPlayer.Reset();
    if (IImportedModelRoot* model = IImportedModelRoot::Registered()) {
        if (Engine::SceneObject* root = model->CreatedObjectsParent()) root->SetActive(false);
    }
    if (RelayVoiceManager* voice = VoiceManager()) voice->ToggleMicrophone(false);
    _OnLeftRoom.Raise();
}

void CollabNetworkManager::HandleDisconnected(DisconnectCause cause) {
    Log("We got disconnected from the Relay network. Reason: " +
            std::string(Platform::Room::CauseName(cause)),
        this);
    if (Stopping()) return;
    RoomClient& client = Client();
    // A disconnect the client asked for gets no replacement room, and a client that is offline
    // already does not start another attempt.
    if (cause != DisconnectCause::ClientRequest && !client.OfflineMode()) {
        if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
            ui->ShowHideReconnectPanel(true);
        // Offline mode must be on before the join starts, because JoinRoutine reads it to choose
        // LocalRoomName over the session's room.
        client.SetOfflineMode(true);
        ConnectToRoom();
    }
    _OnDisconnected.Raise();
}

// No colour is given yet: that happens in OnPlayerCreated, once the member's player object exists.
void CollabNetworkManager::HandleMemberEntered(const RoomMember&) {
    Log("Player connected", this);
    _OnPlayerEnteredRoom.Raise();
}

void CollabNetworkManager::HandleMemberLeft(const RoomMember& member) {
    Log("Player disconnected", this);
    _connectedEntities.erase(member.actorNumber);
    // Only the master returns the colour to the pool; the others learn of it from the table that
    // FreeColor sends.
    if (Client().IsMasterClient()) FreeColor(member.actorNumber);
}

// The room names the new master after the old one has left, so nobody freed the old master's colour: the new
// master frees the colours of everybody no longer in the room.
void CollabNetworkManager::HandleMasterChanged() {
    RoomClient& client = Client();
    if (!client.IsMasterClient()) return;
    bool freed = false;
    // erase gives the next position itself, so the iterator is advanced by hand only when the
    // entry stays.
    for (auto it = _playerColorDictionary.begin(); it != _playerColorDictionary.end();) {
        if (client.FindMember(it->first)) {
            ++it;
            continue;
        }
        _availablePlayerColors.push_back(it->second);
        it = _playerColorDictionary.erase(it);
        freed = true;
    }
    // Sent once, after the loop, because the table also comes back to this member and its handler
    // rebuilds the dictionary that the loop walks through.
    if (freed) SendColorTable();
}

RelayVoiceManager* CollabNetworkManager::VoiceManager() const {
    if (RelayVoiceManager* voice = _voiceManager.Get()) return voice;
    return RelayVoiceManager::INSTANCE();
}

// ---- players

Shell::CollabConnectedEntityBase* CollabNetworkManager::FindPlayer(int actorNumber) const {
    // The result is also null when the entry is there but its player object has been destroyed.
    auto found = _connectedEntities.find(actorNumber);
    return found == _connectedEntities.end() ? nullptr : found->second.Get();
}

void CollabNetworkManager::OnPlayerCreated(CollabConnectedEntityBase& entity) {
    const Platform::Room::NetworkView* view = entity.View();
    // The shell reaches the first room manager; a player of another client in the process belongs to that
    // client's manager.
    if (view && &view->Client() != &Client()) {
        // The manager found here serves the view's client, so its own test passes and the call is
        // forwarded once at most. With no such manager the player is left unregistered.
        if (CollabNetworkManager* owner = ForClient(view->Client())) owner->OnPlayerCreated(entity);
        return;
    }
    const int owner = view ? view->OwnerActorNumber() : 0;
    const RoomMember* member = Client().FindMember(owner);
    Log("OnPlayerCreated called for player: " + entity.GetSceneObject().Name() + " with ID: " +
            std::to_string(owner) + " and TagObject: " + (member ? member->TagText() : std::string()),
        this);
    // The same object may register again, and an entry whose player is gone can be taken over.
    // Only a second living object for the same owner is turned away.
    if (CollabConnectedEntityBase* known = FindPlayer(owner); known && known != &entity) {
        Engine::Console::LogError("Player " + std::to_string(owner) +
                                      " is registered already; the second player object is ignored.",
                                  this);
        return;
    }
    entity._ID = owner;
    _connectedEntities[owner] = &entity;
    // The colour comes after the registration, since SyncPlayerColors skips actor numbers for
    // which it finds no player.
    if (Client().IsMasterClient()) SetColorForPlayer(owner);
}

// ---- colours

std::vector<Engine::Color> CollabNetworkManager::AvailablePlayerColors() const {
    // The pool is stored back to front so that the next colour can be popped from its end. It is
    // published in hand-out order: a stored pool of C, B goes out as B, C, and SyncPlayerColors
    // turns it round again.
    return {_availablePlayerColors.rbegin(), _availablePlayerColors.rend()};
}

// With colours A, B and C configured, the pool is filled as C, B, A and the first player gets A,
// the next B, then C. A fourth player finds the pool empty, which fills it again, so A is in use
// twice.
void CollabNetworkManager::SetColorForPlayer(int actor) {
    if (_availablePlayerColors.empty()) {
        // Pushed from the last to the first, so the first configured colour is handed out next.
        _availablePlayerColors.assign(_playerColors.rbegin(), _playerColors.rend());
    }
    if (_availablePlayerColors.empty()) {
        Engine::Console::LogWarning(
            "No player colours are configured; player " + std::to_string(actor) + " keeps its own colour.",
            this);
        return;
    }
    _playerColorDictionary[actor] = _availablePlayerColors.back();
    _availablePlayerColors.pop_back();
    SendColorTable();
}

void CollabNetworkManager::FreeColor(int actor) {
    if (auto found = _playerColorDictionary.find(actor); found != _playerColorDictionary.end()) {
        // Goes to the end of the pool, so a freed colour is the next one handed out.
        _availablePlayerColors.push_back(found->second);
        _playerColorDictionary.erase(found);
    }
    if (View()) SendColorTable();
}

// Actor numbers and colours travel as two lists that match by index. The master is among the
// receivers, so it colours its players through the same handler as the others.
void CollabNetworkManager::SendColorTable() {
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    std::vector<std::int32_t> keys;
    std::vector<Engine::Color> values;
    for (const auto& [actor, color] : _playerColorDictionary) {
        keys.push_back(actor);
        values.push_back(color);
    }
    view->Call(RoomCalls::SyncPlayerColors, CallTarget::All, keys, values, AvailablePlayerColors());
}

void CollabNetworkManager::SyncPlayerColors(const std::vector<std::int32_t>& keys,
                                            const std::vector<Engine::Color>& values,
                                            const std::vector<Engine::Color>& availableColors) {
    // The lists are read by a common index, so unequal lengths are refused before the old table is
    // cleared.
    if (keys.size() != values.size()) {
        Engine::Console::LogError("A colour table with " + std::to_string(keys.size()) + " players and " +
                                      std::to_string(values.size()) + " colours is ignored.",
                                  this);
        return;
    }
    _playerColorDictionary.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The table is replaced as a whole. An actor number with no registered player here is left
        // out of this member's copy, and that player gets no colour from this call.
        CollabConnectedEntityBase* player = FindPlayer(keys[i]);
        if (!player) continue;
        _playerColorDictionary[keys[i]] = values[i];
        player->SetPlayerColor(values[i]);
    }
    // Reversed back into stored order, so that this member can go on handing out colours in the
    // same sequence if it becomes master.
    _availablePlayerColors.assign(availableColors.rbegin(), availableColors.rend());
    _OnPlayerColorsSynced.Raise();
}

// ---- interactables

bool CollabNetworkManager::AddInteractableObject(int id, IRoomInteractable& io) {
    // The lookup gives null for an object that has been destroyed, so its id can be used again;
    // only a living object blocks it.
    if (FindInteractableObject(id)) {
        Engine::Console::LogError("We are trying to add a VRCollabInteractableObject with ID: " +
                                      std::to_string(id) + " but that ID is already in use.",
                                  this);
        return false;
    }
    _interactableObjectDictionary[id] = &io;
    RoomClient& client = Client();
    // A member that is not the master asks for the master's start values, since its own copy may
    // have started from another position. The master, and an object registered outside a room,
    // keep their own.
    if (client.InRoom() && !client.IsMasterClient()) {
        if (Platform::Room::NetworkView* view = View()) {
            view->Call(RoomCalls::RequestSyncInteractableObject, CallTarget::MasterClient, std::int32_t{id});
        }
    }
    return true;
}

void CollabNetworkManager::RemoveInteractableObject(int id) {
    if (_interactableObjectDictionary.erase(id) == 0) {
        Engine::Console::LogError("We are trying to remove a VRCollabInteractableObject with ID: " +
                                      std::to_string(id) + " but that ID is not in use.",
                                  this);
    }
}

IRoomInteractable* CollabNetworkManager::FindInteractableObject(int id) const {
    auto found = _interactableObjectDictionary.find(id);
    return found == _interactableObjectDictionary.end() ? nullptr : found->second.Get();
}

void CollabNetworkManager::RequestSyncInteractableObject(int id) {
    RoomClient& client = Client();
    // The master role may have moved on while the request was under way, and only the present
    // master answers.
    if (!client.IsMasterClient()) return;
    IRoomInteractable* io = FindInteractableObject(id);
    if (!io) {
        Engine::Console::LogError(
            "We are requesting to sync interactable object with key: " + std::to_string(id) +
                " but _interactableObjectsDictionary doesn't contain such a key.",
            this);
        return;
    }
    const InteractableStartState s = io->GetStartState();
    // The order of these seven values is the format that HandleRoomEvent reads by index, from the
    // id at 0 to the local position at 6, so both must change together. The event goes to all
    // other members and not just to the one that asked; applying it again sets the same kind of
    // values afresh.
    client.RaiseEvent(
        CollabRaiseEventData::UpdateInteractableObjectEvent,
        Value(ValueArray{ToValue(std::int32_t{id}), ToValue(s.isKinematic), ToValue(s.useGravity),
                         ToValue(s.startPosition), ToValue(s.startRotation), ToValue(s.startScale),
                         ToValue(s.startLocalPosition)}),
        Platform::Room::EventReceivers::Others);
}

void CollabNetworkManager::HandleRoomEvent(const RoomEvent& event) {
    // Other event codes can arrive on the same client event and are left alone here.
    if (event.code != CollabRaiseEventData::UpdateInteractableObjectEvent) return;
    int id = 0;
    InteractableStartState state;
    // The whole event is read into local values before an object is looked up, so a wrong count or
    // type drops the event without leaving an object half updated.
    try {
        const ValueArray& content = Platform::Room::FromValue<ValueArray>(event.content, nullptr);
        if (content.size() != 7)
            throw FormatException("it holds " + std::to_string(content.size()) + " values, not 7");
        id = Platform::Room::FromValue<std::int32_t>(content[0], nullptr);
        state.isKinematic = Platform::Room::FromValue<bool>(content[1], nullptr);
        state.useGravity = Platform::Room::FromValue<bool>(content[2], nullptr);
        state.startPosition = Platform::Room::FromValue<Engine::Vector3>(content[3], nullptr);
        state.startRotation = Platform::Room::FromValue<Engine::Quaternion>(content[4], nullptr);
        state.startScale = Platform::Room::FromValue<Engine::Vector3>(content[5], nullptr);
        state.startLocalPosition = Platform::Room::FromValue<Engine::Vector3>(content[6], nullptr);
    } catch (const FormatException& e) {
        Engine::Console::LogError("An interactable sync from actor " + std::to_string(event.senderActor) +
                                      " is dropped: " + e.what(),
                                  this);
        return;
    }
    IRoomInteractable* io = FindInteractableObject(id);
    if (!io) {
        Engine::Console::LogError("We are trying to sync _interactableObjectDictionary but the key " +
                                      std::to_string(id) + " is not found.",
                                  this);
        return;
    }
    io->ApplyStartState(state);
}

// ---- teleports

void CollabNetworkManager::GatherPlayers() {
    if (Platform::Room::NetworkView* view = View()) {
        // Sends this member's own actor number as the destination and leaves this member out of
        // the receivers, so the others come to it.
        view->Call(RoomCalls::TeleportAllPlayersToPlayer, CallTarget::Others,
                   std::int32_t{Client().LocalActorNumber()});
    }
}

void CollabNetworkManager::TeleportToPlayer(CollabConnectedEntityBase* targetPlayer) {
    CollabConnectedEntityBase* local = LocalPlayer();
    if (!targetPlayer || !local) return;
    local->TeleportToPlayer(*targetPlayer, GetTeleportOffset(*targetPlayer));
}

void CollabNetworkManager::TeleportPlayerToPlayer(int actorToTeleport, int actorDestination) {
    // The call names the member that has to move, and a receiver with another actor number ignores
    // it.
    if (Client().LocalActorNumber() != actorToTeleport) return;
    TeleportLocalPlayerTo(actorDestination);
}

void CollabNetworkManager::TeleportAllPlayersToPlayer(int actorDestination) {
    TeleportLocalPlayerTo(actorDestination);
}

void CollabNetworkManager::TeleportLocalPlayerTo(int actorDestination) {
    // A destination that is not registered here leaves the local player where it is.
    if (CollabConnectedEntityBase* destination = FindPlayer(actorDestination)) TeleportToPlayer(destination);
}

// Spreads arriving players over an arc behind the destination, so that they do not land on one
// spot. The place on the arc follows from the local actor number, so members can work it out
// without asking each other.
Engine::Vector3 CollabNetworkManager::GetTeleportOffset(
    const CollabConnectedEntityBase& entityDestination) const {
    const int n = Client().LocalActorNumber();
    // A negative actor number cannot be given a place on the arc, so the offset is zero.
    if (n < 0) return Engine::Vector3::Zero();
    const Engine::Transform* pivot = entityDestination.PivotTransform();
    const Engine::Vector3 facing =
        pivot ? pivot->Forward() : entityDestination.GetSceneObject().GetTransform().Forward();
    // Only the horizontal part of the view direction counts, so looking up or down does not tilt
    // the arc. A view straight up or down leaves a zero vector, for which the yaw is taken as 0.
    const Engine::Vector3 flat = Engine::Vector3::ProjectOnPlane(facing, Engine::Vector3::Up());
    const float yaw = flat.SqrMagnitude() > 0 ? Engine::Vector3::SignedAngle(Engine::Vector3::Forward(), flat,
                                                                             Engine::Vector3::Up())
                                              : 0.0f;
    // A single registered player would divide by zero.
    const int slots = std::max(1, static_cast<int>(_connectedEntities.size()) - 1);
    // With an arc of 90 degrees, actor 2, four registered players and a yaw of 0, slots is 3 and
    // the angle is 90 * 2 / 3 - 45 + 180 = 195 degrees. Adding 180 turns the arc from the front of
    // the destination to its back.
    const float angle = _teleportRadialAngle * static_cast<float>(n) / static_cast<float>(slots) -
                        _teleportRadialAngle / 2.0f + 180.0f + yaw;
    const float radians = angle * Engine::Mathf::Deg2Rad;
    // Sine goes to x and cosine to z, so 0 degrees points along z, as the yaw above does. At 195
    // degrees and a distance of 2 the offset is about (-0.52, 0, -1.93). Height is unchanged.
    return {std::sin(radians) * _teleportRadialDistance, 0, std::cos(radians) * _teleportRadialDistance};
}

// ---- name plates

void CollabNetworkManager::PlaceNameplates() {
    // Runs each frame from Update. Without a local player the plates still follow their owners but
    // are not turned.
    const CollabConnectedEntityBase* local = LocalPlayer();
    const Engine::Transform* localPivot = local ? local->PivotTransform() : nullptr;
    for (const auto& [actor, ref] : _connectedEntities) {
        CollabConnectedEntityBase* player = ref.Get();
        if (!player || !player->_nameplate) continue;
        Engine::Transform* pivot = player->PivotTransform();
        Engine::TextMesh* text = player->_nameplateTMP.Get();
        if (!pivot || !text) continue;
        Engine::Transform& plate = text->GetSceneObject().GetTransform();
        // The plate is moved before it is turned, because the point to look at is worked out from
        // its new position. With the plate at (0, 2, 0) and the local pivot at (0, 1, -3), that
        // point is (0, 3, 3), the viewer's position mirrored through the plate.
        plate.SetPosition(pivot->Position() + Engine::Vector3{0, _nameplateHeight, 0});
        // Faces straight away from the local player's view, so it reads the right way round.
        if (localPivot) plate.LookAt(2.0f * plate.Position() - localPivot->Position());
    }
}

}  // namespace Zyvo::Collaboration
