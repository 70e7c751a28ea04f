#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/room/protocol/Frame.hpp"

namespace Zyvo::Platform::Room {

// Where a room's frames for one member go: a server connection, or the client itself in offline mode.
class MemberSink {
public:
    virtual ~MemberSink() = default;
    // `room` identifies the sending room, so a connection can drop what a room it has left still sends.
    virtual void Deliver(const void* room, const FrameBytes& frame) = 0;
    // The outcome of a join: the actor number, or 0 when the room refused it.
    virtual void JoinResult(const void* room, int actor) = 0;
};

// Options of a room, fixed by the member that creates it.
struct RoomSettings {
    // How long an empty room is kept (its properties and what is left of its buffer) before it goes.
    int emptyRoomTtlMs = 0;
    // 0: no limit beyond the server's.
    int maxMembers = 0;
    // A leaving member's buffered calls, cached events and instantiated objects are removed with it.
    bool cleanupOnLeave = true;
};

// A join-or-create request as its frame carries it.
struct JoinRequest {
    std::string room;
    RoomSettings settings;
    ValueDictionary properties;
    static JoinRequest Read(Fields& f);
};

// Limits a server puts on every room.
struct RoomLimits {
    int maxMembers = 256;
    // Buffered calls, cached events and instantiations kept for later joiners.
    std::size_t maxRetained = 100000;
};

// One room's authoritative state and rules: members and actor numbers, the master client, the buffer of calls,
// cached events and instantiations replayed to later joiners, view ownership, properties and relays. It is not
// thread-safe: the server runs each room on a strand of its own, and offline mode runs one on the main thread.
class RoomLogic {
public:
    RoomLogic(std::string name, RoomSettings settings, RoomLimits limits, std::function<double()> clock);

    const std::string& Name() const { return _name; }
    const RoomSettings& Settings() const { return _settings; }
    // Adds a member and replays the room to it; 0 (and a join-failed frame to the sink) when the room is full.
    int Join(const std::shared_ptr<MemberSink>& sink, std::string nickname, const ValueDictionary& properties,
             bool created);
    void Leave(const MemberSink* sink);
    // One request of a member. A malformed body throws FormatException: the connection should then be dropped.
    void Handle(const MemberSink* sink, Opcode op, std::span<const std::uint8_t> body);

    bool Empty() const { return _members.empty(); }
    std::size_t MemberCount() const { return _members.size(); }
    int Master() const { return _master; }
    std::size_t RetainedCount() const { return _retained.size(); }

private:
    struct Member {
        int actor = 0;
        std::string nickname;
        std::map<std::string, Value> properties;
        std::shared_ptr<MemberSink> sink;
    };
    struct Retained {
        enum class Kind { Instantiation, Call, Event } kind;
        int sender = 0;
        std::vector<int> views;  // instantiation: every view of the object, the root first; call: its view
        FrameBytes frame;
    };

    void Send(const Member& member, const FrameBytes& frame) const;
    void SendAll(const FrameBytes& frame, int except = 0) const;
    void Refuse(const Member& member, int code, const std::string& message) const;
    bool Retain(const Member& member, Retained entry);
    int OwnerOf(int view) const;
    bool Controls(int actor, int view) const;

    void OnCall(Member& from, Fields& f);
    void OnEvent(Member& from, Fields& f);
    void OnInstantiate(Member& from, Fields& f);
    void OnDestroy(Member& from, Fields& f);
    void OnRequestOwnership(Member& from, Fields& f);
    void OnTransferOwnership(Member& from, Fields& f);
    void OnSetMaster(Member& from, Fields& f);
    void OnStreams(Member& from, Fields& f);
    void OnVoice(Member& from, Fields& f);
    void OnSetProperties(Member& from, Fields& f);
    void OnSetNickname(Member& from, Fields& f);
    void OnReserveRoomViewId(Member& from, Fields& f);
    void RemoveViews(const std::vector<int>& views);

    static ValueDictionary ToDictionary(const std::map<std::string, Value>& properties);

    std::string _name;
    RoomSettings _settings;
    RoomLimits _limits;
    std::function<double()> _clock;
    std::map<int, Member> _members;
    std::unordered_map<const MemberSink*, int> _actors;
    int _lastActor = 0;
    int _master = 0;
    int _lowestRoomViewId = ViewIdsPerActor;
    std::map<std::string, Value> _properties;
    std::vector<Retained> _retained;
    std::unordered_map<int, int> _owners;  // views handed on; the others belong to the member of their id range
    std::unordered_set<int> _instantiatedViews;
};

}  // namespace Zyvo::Platform::Room
