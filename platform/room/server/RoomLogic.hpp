#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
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
    // What the room kept, for a member that has just joined, in order and before anything the room sends
    // later. A connection writes it as the socket takes it; it does not count as a backlog of a slow
    // receiver.
    virtual void Replay(const void* room, std::vector<FrameBytes> frames) {
        for (const FrameBytes& frame : frames) Deliver(room, frame);
    }
    // Another connection has rejoined as this sink's member: the room sends it nothing more.
    virtual void Displaced(const void* /*room*/) {}
};

// Options of a room, fixed by the member that creates it.
struct RoomSettings {
    // How long an empty room is kept (its properties and what is left of its buffer) before it goes; the
    // server caps it.
    int emptyRoomTtlMs = 0;
    // 0: no limit beyond the server's.
    int maxMembers = 0;
    // A leaving member's buffered calls, cached events and instantiated objects are removed with it.
    bool cleanupOnLeave = true;
    // Calls (by method name) and events (by code) that only the member the server holds for master may send.
    std::set<std::string, std::less<>> masterOnlyCalls;
    std::bitset<256> masterOnlyEvents;
};

// A join-or-create request as its frame carries it.
struct JoinRequest {
    std::string room;
    RoomSettings settings;
    ValueDictionary properties;
    // A member whose connection dropped names its actor number and the token the room gave it, to rejoin.
    int rejoinActor = 0;
    std::string rejoinToken;
    static JoinRequest Read(Fields& f);
    // What is wrong with the request, or empty.
    std::string Problem() const;
};

// Limits a server puts on every room. Sizes are bytes of the wire form.
struct RoomLimits {
    int maxMembers = 256;
    // Buffered calls, cached events and instantiations kept for later joiners: their number, their bytes in
    // the room and the bytes of one member's items.
    std::size_t maxRetained = 100000;
    std::size_t maxRetainedBytes = 32u << 20;
    std::size_t maxRetainedBytesPerMember = 8u << 20;
    // Room properties, and each member's own properties.
    std::size_t maxPropertyBytes = 256u << 10;
    std::size_t maxPropertyBytesPerMember = 2u << 10;
    // Views whose owner is not the member of their id range.
    std::size_t maxHandedOnViews = 4096;
    // The largest frame the room sends; a request whose relay would be larger is refused. The server sets it
    // to its own frame limit.
    std::size_t maxFrameBytes = 1u << 20;
    // The longest empty-room time to live a creator may ask for.
    int maxEmptyRoomTtlMs = 300000;
    // How long a member whose connection dropped keeps its place (actor number, objects, buffered calls and
    // cached events) for a rejoin; 0 removes it at once.
    int rejoinGraceMs = 30000;
    // The largest joined frame these limits allow: it must fit maxFrameBytes.
    std::size_t WorstJoinedFrameBytes() const;
};

// One room's authoritative state and rules: members and actor numbers, the master client, the buffer of
// calls, cached events and instantiations replayed to later joiners, view ownership and each view's ownership
// option, properties, relays and the byte budgets that keep every frame it sends within the frame limit. It
// is not thread-safe: the server runs each room on a strand of its own, and offline mode runs one on the main
// thread.
//
// A member is present while it has a sink. One whose connection dropped (Drop) is away: it keeps its actor
// number and everything it made until it rejoins with its token or the grace period ends (ExpireAway).
class RoomLogic {
public:
    RoomLogic(std::string name, RoomSettings settings, RoomLimits limits, std::function<double()> clock);

    const std::string& Name() const { return _name; }
    const RoomSettings& Settings() const { return _settings; }
    // Adds a member, or takes an away (or still present) member back when the actor number and token match,
    // and replays the room to it. 0 (and a join-failed frame to the sink) when the room is full or the
    // properties exceed the budget. A ticket that does not match makes an ordinary join.
    int Join(const std::shared_ptr<MemberSink>& sink, std::string nickname, const ValueDictionary& properties,
             bool created, int rejoinActor = 0, std::string_view rejoinToken = {});
    // The member leaves: what it made goes as the room's settings say.
    void Leave(const MemberSink* sink);
    // The member's connection ended without a leave: it is away for the grace period.
    void Drop(const MemberSink* sink);
    // Removes the away members whose grace period has ended.
    void ExpireAway();
    // When the next grace period ends (room clock seconds), or none.
    std::optional<double> NextAwayDeadline() const;
    // One request of a member. A malformed body throws FormatException: the connection should then be
    // dropped.
    void Handle(const MemberSink* sink, Opcode op, std::span<const std::uint8_t> body);

    // No member at all, present or away.
    bool Empty() const { return _members.empty(); }
    std::size_t MemberCount() const { return _members.size(); }
    std::size_t PresentCount() const { return _actors.size(); }
    int Master() const { return _master; }
    std::size_t RetainedCount() const { return _retained.size(); }
    std::size_t RetainedBytes() const { return _retainedBytes; }

private:
    struct Member {
        int actor = 0;
        std::string nickname;
        std::map<std::string, Value> properties;
        std::size_t propertyBytes = 0;
        std::shared_ptr<MemberSink> sink;  // none while away
        std::string token;
        double awayUntil = 0;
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
    // False, with an error to the sender, when the frame is larger than a receiver takes.
    bool Fits(const Member& member, const FrameBytes& frame, std::string_view what) const;
    bool Retain(const Member& member, Retained entry);
    template <class Predicate>
    void Unretain(Predicate drop);
    void Welcome(Member& member, bool created, bool rejoined);
    void Remove(int actor);
    void EnsurePresentMaster();
    bool Present(int actor) const;
    int OwnerOf(int view) const;
    bool Controls(int actor, int view) const;
    // Empty when `actor` may take the view over without its owner; otherwise why not.
    std::string TakeoverProblem(int actor, int view) const;
    // Records the new owner and tells everyone; false (with an error to `from`) when the table is full.
    bool SetOwner(const Member& from, int view, int owner);

    void OnCall(Member& from, Fields& f);
    void OnEvent(Member& from, Fields& f);
    void OnInstantiate(Member& from, Fields& f);
    void OnDestroy(Member& from, Fields& f);
    void OnRequestOwnership(Member& from, Fields& f);
    void OnTransferOwnership(Member& from, Fields& f);
    void OnRegisterViews(Member& from, Fields& f);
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
    std::unordered_map<const MemberSink*, int> _actors;  // the present members
    int _lastActor = 0;
    int _master = 0;
    int _lowestRoomViewId = ViewIdsPerActor;
    std::map<std::string, Value> _properties;
    std::size_t _propertyBytes = 0;
    std::vector<Retained> _retained;
    std::size_t _retainedBytes = 0;
    std::unordered_map<int, std::size_t> _retainedBytesBy;  // by sender
    std::unordered_map<int, int>
        _owners;  // views handed on; the others belong to the member of their id range
    std::unordered_map<int, OwnershipOption> _options;  // as instantiated or registered
    std::unordered_set<int> _instantiatedViews;
};

}  // namespace Zyvo::Platform::Room
