#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Error.hpp"
#include "core/Event.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector3.hpp"
#include "platform/room/RoomMember.hpp"
#include "platform/room/VoiceRecorder.hpp"
#include "platform/room/detail/Transport.hpp"
#include "platform/room/protocol/Frame.hpp"

namespace Zyvo::Platform::Room {

class NetworkView;

// Where and as what a client connects: the build's networking settings.
struct ConnectionSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::string applicationId;
    std::string version = "1";
    // The largest frame the client takes (as the server's own limit); it sends none larger than this less
    // RelayHeadroom, so the server's relay of it fits every member.
    std::size_t maxFrameBytes = 1u << 20;
    // The names of the application's remote calls, for tools that record and replay a room.
    std::vector<std::string> callNames;
};

// Options of a room the client creates; a room that exists keeps its own.
struct RoomOptions {
    // The server caps it.
    int emptyRoomTtlMs = 0;
    int maxMembers = 0;
    bool cleanupOnLeave = true;
    // Calls (by name) and events (by code) the server takes only from the member it holds for master.
    std::vector<std::string> masterOnlyCalls;
    std::vector<std::uint8_t> masterOnlyEvents;
};

// How much the client writes to the console besides errors.
enum class RoomLogLevel { Error, Warning, Informational, Full };

// The room networking client: connection, join-or-create, offline mode ("a room on the device"), members and
// the master client, remote calls by view and name, room events, network instantiation, view ids, ownership,
// observed streams with the room clock, and voice frames.
//
// Everything it reports happens on the thread that calls Service(): with an engine running, the client hooks
// itself into the frame (Service after the posted closures, observed streams at the end of the frame), so
// callbacks, calls and events arrive on the main thread once per frame, in the server's order. Its socket
// runs on a thread of its own. Several clients may live in one process (tests); an application uses
// Default(). A client outlives the views and components bound to it.
//
// A call that fails logs an error (as "Room: ..." on the console) and returns it: the Error's text is the
// logged text, its kind State for a call that does not fit the client's state (not connected, outside a
// room, not the master), NotFound and Refused for a member or object it may not use, and InvalidInput for
// a frame larger than the send limit (ConnectionSettings::maxFrameBytes less RelayHeadroom), which is never
// sent. Calls that make something return null (or 0) instead.
//
// Rejoin: when the connection of a member drops (ConnectionLost), the server keeps its place for a grace
// period (30 s by default). Connecting to the same server again and joining the same room within it rejoins
// with the same actor number; the member's objects, buffered calls and cached events are still in the room,
// and the member's own objects that the application kept are taken back (those it destroyed come back from
// the replay). For a rejoin OnJoinedRoom follows the room's replay. Offline mode in between keeps the chance.
class RoomClient {
public:
    struct Options {
        // The local clock in seconds; the room clock is this plus the offset measured with pings.
        std::function<double()> clock;
        std::chrono::milliseconds pingInterval{1000};
        // No welcome within this time is a failed connect; nothing from the server for this long (it answers
        // every ping) is a lost connection.
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds serverTimeout{30000};
    };
    RoomClient();
    explicit RoomClient(Options options);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Done, or why not.
    using Result = std::expected<void, Error>;

    // The application's client; views use it unless given another.
    static RoomClient& Default();
    // A number no other client of this process has had, so that state kept per client is never inherited by
    // a later client at the same address.
    std::uint64_t InstanceId() const { return _instanceId; }

    // ---- connection
    // Starts connecting; OnConnected follows once the server has welcomed the client. A State error while
    // connected or in offline mode.
    Result Connect(const ConnectionSettings& settings);
    // Leaves the room (for good: no rejoin) without OnLeftRoom and raises OnDisconnected(ClientRequest) at
    // once.
    void Disconnect();
    bool IsConnected() const { return _state != State::Disconnected; }
    // The settings of the last Connect.
    const ConnectionSettings& Settings() const { return _settings; }
    // Why the connection ended the last time it ended of its own ("ConnectFailed: Connection refused");
    // empty before that.
    const std::string& LastLoss() const { return _lastLoss; }
    // Welcomed by the server (or offline) and not busy joining or leaving.
    bool IsConnectedAndReady() const;
    // Offline mode runs the same API against a room on this device. Switching it on disconnects; switching it
    // off leaves the offline room (OnLeftRoom follows) and leaves the client disconnected.
    void SetOfflineMode(bool offline);
    bool OfflineMode() const { return _offline; }

    // ---- rooms
    // A State error unless connected and ready and outside a room. Within the grace period after a lost
    // connection to this server's room of that name, it rejoins as the same member.
    Result JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
    Result LeaveRoom();
    bool InRoom() const { return _inRoom; }
    // A join of this room on the server of the current settings would rejoin as the member whose connection
    // dropped.
    bool CanRejoin(std::string_view room) const;
    // The current room was joined as the member whose connection had dropped.
    bool Rejoined() const { return _inRoom && _rejoined; }
    const std::string& RoomName() const { return _roomName; }
    // The members in actor order, the local one included.
    std::vector<const RoomMember*> Members() const;
    const RoomMember* FindMember(int actorNumber) const;
    RoomMember* FindMember(int actorNumber);
    // -1 outside a room.
    int LocalActorNumber() const { return _inRoom ? _localActor : -1; }
    RoomMember* LocalMember();
    int MasterActorNumber() const { return _inRoom ? _master : 0; }
    const RoomMember* MasterClient() const { return FindMember(_master); }
    bool IsMasterClient() const { return _inRoom && _master == _localActor; }
    // Only the master client can hand the role on; the server refuses anyone else.
    Result SetMasterClient(int actorNumber);
    const std::string& Nickname() const { return _nickname; }
    void SetNickname(std::string nickname);
    const Properties& RoomProperties() const { return _roomProperties; }
    // Merged into the room's (or the local member's) properties; a null value removes a key. Every member,
    // this one included, hears of it.
    Result SetRoomProperties(const Properties& changes);
    Result SetLocalProperties(const Properties& changes);

    // ---- events
    // Raised to `receivers`; the room keeps events added to its cache for later joiners. A State error
    // outside a room.
    Result RaiseEvent(std::uint8_t code, const Value& content,
                      EventReceivers receivers = EventReceivers::Others, EventCache cache = EventCache::None);

    // ---- views
    // A new view id from the local member's range (actor × 1000 + 1 .. 999); 0 with an error when there is
    // none.
    int AllocateViewId();
    // A room-wide view id (999 downward); only the master client gets one, anyone else 0 and an error.
    int AllocateRoomViewId();
    // Copies the blueprint of that name from the resources at the pose, gives its views ids of the local
    // member and has every other member, later joiners too, make the same copy. Null (with an error) outside
    // a room or without such a blueprint.
    Engine::SceneObject* Instantiate(std::string_view blueprintName, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation);
    // Destroys a network-instantiated object here and on every member. Its creator, owner or the master may.
    Result Destroy(Engine::SceneObject& object);
    NetworkView* FindView(int viewId) const;
    int OwnerOf(int viewId) const;

    // ---- clock and streams
    // The room clock in seconds: the server's time as this client estimates it.
    double Time() const;
    int RoundTripTimeMs() const { return static_cast<int>(_roundTrip * 1000 + 0.5); }
    // Observed views of this client are written this many times a second.
    int StreamRate() const { return _streamRate; }
    void SetStreamRate(int perSecond);
    RoomLogLevel LogLevel() const { return _logLevel; }
    void SetLogLevel(RoomLogLevel level) { _logLevel = level; }

    // ---- voice
    // One frame of the local voice to the other members; outside a room a State error that is not logged.
    Result SendVoice(int sequence, int sampleRate, std::span<const float> samples);
    // The recorder whose voice this client sends; with none set, any recording recorder sends.
    const VoiceRecorder* PrimaryRecorder() const { return _primaryRecorder.Get(); }
    void SetPrimaryRecorder(VoiceRecorder* recorder) { _primaryRecorder = recorder; }

    // ---- dispatch
    // Handles what arrived and pings when due; the frame hook calls it, tools without an engine call it.
    void Service();
    // Writes the observed views when `elapsedSeconds` reach the next slot of the stream rate.
    void UpdateStreams(double elapsedSeconds);
    // Writes every observed view now.
    void SendStreams();
    // Blocks until something arrives or the time is up (tests and tools without an engine).
    bool WaitForIncoming(std::chrono::milliseconds timeout) { return _inbox->Wait(timeout); }

    Zyvo::Event<> OnConnected;
    Zyvo::Event<DisconnectCause> OnDisconnected;
    Zyvo::Event<> OnCreatedRoom;
    Zyvo::Event<> OnJoinedRoom;
    Zyvo::Event<int, const std::string&> OnJoinRoomFailed;
    Zyvo::Event<> OnLeftRoom;
    Zyvo::Event<const RoomMember&> OnMemberEntered;
    Zyvo::Event<const RoomMember&> OnMemberLeft;
    Zyvo::Event<const RoomMember&> OnMasterChanged;
    Zyvo::Event<const RoomMember&> OnNicknameChanged;
    Zyvo::Event<const RoomEvent&> OnRoomEvent;
    Zyvo::Event<const Properties&> OnRoomPropertiesChanged;
    Zyvo::Event<const RoomMember&, const Properties&> OnMemberPropertiesChanged;
    // View id, previous owner, new owner.
    Zyvo::Event<int, int, int> OnOwnershipChanged;
    Zyvo::Event<const VoiceFrame&> OnVoiceFrame;

    // Engine side: views register themselves when they get an id.
    void RegisterView(NetworkView& view);
    void UnregisterView(NetworkView& view);
    Result SendCall(NetworkView& view, std::string_view method, CallTarget target,
                    const ValueArray& arguments);
    void SendOwnershipRequest(int viewId);
    void SendOwnershipTransfer(int viewId, int newOwner);
    void Log(RoomLogLevel level, std::string_view message) const;
    // Hooks Service and the streams into the running engine's frame, once per engine.
    void AttachToEngine();

private:
    enum class State { Disconnected, Connecting, Connected };
    struct Instantiated {
        int creator = 0;
        Engine::Ref<Engine::SceneObject> object;
        std::vector<int> views;
    };
    // What a member whose connection dropped needs to come back as itself.
    struct RejoinTicket {
        std::string host;
        std::uint16_t port = 0;
        std::string room;
        int actor = 0;
        std::string token;
        double validUntil = 0;
        int nextViewNumber = 0;
        std::map<int, Instantiated> kept;  // the member's own objects, by root view id
    };

    double LocalTime() const { return _clock(); }
    // Logs the text as an error and returns it.
    Result Refuse(ErrorKind kind, std::string text) const;
    // An InvalidInput error naming `what` when the frame is larger than the send limit.
    Result Fits(const FrameBytes& frame, std::string_view what) const;
    Result Send(const FrameBytes& frame, std::string_view what);
    void SendUnchecked(const FrameBytes& frame);
    // Tells the server the ownership option of views in the local member's range and of the room's views.
    void RegisterOptions(const std::vector<NetworkView*>& views);
    bool RegistersOptionOf(int viewId) const;
    Result RequireRoom(std::string_view what) const;
    void Process(detail::Incoming& item);
    void Handle(Opcode op, Fields& f);
    void OnJoined(Fields& f);
    void OnCallRelay(Fields& f);
    void OnInstantiateRelay(Fields& f);
    void OnStreamsRelay(Fields& f);
    Engine::SceneObject* Spawn(const std::string& blueprint, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, const std::vector<int>& viewIds,
                               int creator);
    void DestroyInstantiated(int rootViewId);
    void MemberGone(int actor);
    void ClearRoom();
    void CloseTransport();
    void Lose(DisconnectCause cause, const std::string& why);
    void DetachFromEngine();

    Options _options;
    ConnectionSettings _settings;
    std::function<double()> _clock;
    std::shared_ptr<detail::Inbox> _inbox;
    std::unique_ptr<detail::Transport> _transport;
    const std::uint64_t _instanceId = NextInstanceId();
    static std::uint64_t NextInstanceId();
    std::uint64_t _generation = 0;
    State _state = State::Disconnected;
    std::string _lastLoss;
    bool _welcomed = false;
    bool _offline = false;
    bool _local = false;  // the transport is the offline room
    bool _joining = false;
    bool _leaving = false;
    bool _inRoom = false;
    bool _cleanupOnLeave = true;
    std::string _nickname;
    Properties _localProperties;
    std::string _roomName;
    int _localActor = 0;
    int _master = 0;
    std::map<int, RoomMember> _members;
    Properties _roomProperties;
    int _nextViewNumber = 0;
    int _lowestRoomViewId = ViewIdsPerActor;
    std::unordered_map<int, int> _owners;
    std::unordered_map<int, Engine::Ref<NetworkView>> _views;
    std::map<int, Instantiated> _instantiated;
    bool _spawning = false;  // views of a copy get their ids; the server knows their options from the creator
    std::string _rejoinToken;  // of the current room
    int _rejoinGraceMs = 0;
    bool _rejoined = false;
    bool _awaitingReplay = false;  // a rejoin raises OnJoinedRoom once the replay is in
    std::optional<RejoinTicket> _rejoin;
    double _timeOffset = 0;
    double _roundTrip = 0;
    double _bestRoundTrip = -1;
    double _nextPing = 0;
    double _connectStarted = 0;
    double _lastHeard = 0;
    int _streamRate = 10;
    double _streamElapsed = 0;
    RoomLogLevel _logLevel = RoomLogLevel::Informational;
    Engine::Runtime* _runtime = nullptr;
    std::uint64_t _runtimeSerial = 0;
    std::vector<Engine::FrameHookHandle> _hooks;
    Engine::Ref<VoiceRecorder> _primaryRecorder;
};

}  // namespace Zyvo::Platform::Room
