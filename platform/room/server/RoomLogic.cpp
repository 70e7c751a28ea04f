/*
 * Runs one room on the server: its members, its master, the owners of views and the frames kept
 * for later arrivals. Join ties a connection to an actor number, Handle finds the member behind a
 * connection and passes the frame to one handler, and the handlers check, record and relay. Leave,
 * Drop and ExpireAway lead out again, with Drop keeping the member for a rejoin. The handlers
 * share this state and take no lock here, so calls have to come one at a time. Output goes through
 * each member's sink, which is null while the member is away.
 */
#include "platform/room/server/RoomLogic.hpp"

#include <algorithm>
#include <random>

namespace Zyvo::Platform::Room {

namespace {
// Entries whose key is not a string and entries with a null value are left out. For a repeated key
// the last value that is not null wins; a later null is skipped here and does not erase the
// earlier value, unlike in OnSetProperties.
std::map<std::string, Value> ToProperties(const ValueDictionary& dictionary) {
    std::map<std::string, Value> properties;
    for (const auto& [key, value] : dictionary) {
        if (const std::string* name = key.TryGet<std::string>(); name && !value.IsNull())
            properties[*name] = value;
    }
    return properties;
}

// What one property takes in the frames that carry it: the key as a string value and the encoded value.
std::size_t PropertyBytes(const std::string& key, const Value& value) {
    // The 5 is the key's tag byte and its 4-byte length. Key "hp" with the int 7 takes 5 + 2 for
    // the key and 5 for the value, 12 in all. The budgets are kept in this unit, so it has to
    // follow the wire form.
    return 5 + key.size() + Encode(value).size();
}

std::size_t PropertyBytes(const std::map<std::string, Value>& properties) {
    std::size_t total = 0;
    for (const auto& [key, value] : properties) total += PropertyBytes(key, value);
    return total;
}

// 128 random bits as hex: what a member shows to rejoin as itself.
std::string NewToken() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device random;
    std::string token;
    // Four draws of 32 bits give eight hex digits each, 32 characters in all, which stays below
    // MaxTokenBytes.
    for (int i = 0; i < 4; ++i) {
        std::uint32_t bits = random();
        for (int j = 0; j < 8; ++j, bits >>= 4) token.push_back(digits[bits & 15]);
    }
    return token;
}

// Collects the differences of all bytes instead of stopping at the first, so the time taken does
// not tell how much of a guess was right. An empty token matches nothing, not even another empty
// one.
bool SameToken(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

constexpr std::size_t MaxMasterOnlyCalls = 256;
constexpr std::size_t MaxTokenBytes = 64;
}  // namespace

// Takes the fields in the order they have on the wire, so a reordering here has to be matched by
// whoever writes the request. Only the shape is checked at this point; Problem judges the amounts
// and lengths.
JoinRequest JoinRequest::Read(Fields& f) {
    JoinRequest request;
    request.room = f.String();
    request.settings.emptyRoomTtlMs = f.Int();
    request.settings.maxMembers = f.Int();
    request.settings.cleanupOnLeave = f.Bool();
    request.properties = f.Dictionary();
    ValueArray calls = f.Array();
    for (const Value& call : calls) {
        const std::string* name = call.TryGet<std::string>();
        // The dereference below relies on Fail not returning.
        if (!name) f.Fail("should hold only the names of calls");
        request.settings.masterOnlyCalls.insert(*name);
    }
    for (std::uint8_t code : f.Bytes()) request.settings.masterOnlyEvents.set(code);
    request.rejoinActor = f.Int();
    request.rejoinToken = f.String();
    f.End();
    return request;
}

// Returns the first objection as text, or an empty string when the request is acceptable. The 256
// in the text about names is written out and not taken from MaxNameBytes, so the two have to be
// changed together.
std::string JoinRequest::Problem() const {
    if (settings.masterOnlyCalls.size() > MaxMasterOnlyCalls) {
        return "a room has at most " + std::to_string(MaxMasterOnlyCalls) + " master-only calls";
    }
    for (const std::string& call : settings.masterOnlyCalls) {
        if (call.empty() || call.size() > MaxNameBytes) return "call names are 1 to 256 bytes";
    }
    if (rejoinToken.size() > MaxTokenBytes) return "the rejoin token is too long";
    return {};
}

std::size_t RoomLimits::WorstJoinedFrameBytes() const {
    // Fixed fields with the longest name and token, each member with the longest nickname and full
    // properties, the room's properties and the table of handed-on views; every value with its kind and
    // length.
    const std::size_t fixed = 1024 + MaxNameBytes + MaxTokenBytes;
    // The 32 covers the headers of one member's entry: 5 bytes each for the array, the actor
    // number, the nickname's tag and length, and the dictionary, 20 in all. Likewise the 16 for a
    // handed-on view covers an array header and two ints, 15 bytes. A longer Joined frame needs
    // these numbers raised.
    const std::size_t perMember = 32 + MaxNameBytes + maxPropertyBytesPerMember;
    return fixed + static_cast<std::size_t>(std::max(maxMembers, 0)) * perMember + maxPropertyBytes +
           maxHandedOnViews * 16;
}

RoomLogic::RoomLogic(std::string name, RoomSettings settings, RoomLimits limits,
                     std::function<double()> clock)
    : _name(std::move(name)), _settings(std::move(settings)), _limits(limits), _clock(std::move(clock)) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // request of -5 becomes 0, and one above the limit becomes the limit.
    _settings.emptyRoomTtlMs =
        std::clamp(_settings.emptyRoomTtlMs, 0, std::max(_limits.maxEmptyRoomTtlMs, 0));
    // Zero means that the room sets no limit of its own; Join then goes by the server's limit
    // alone.
    _settings.maxMembers = std::max(_settings.maxMembers, 0);
}

ValueDictionary RoomLogic::ToDictionary(const std::map<std::string, Value>& properties) {
    ValueDictionary dictionary;
    dictionary.reserve(properties.size());
    for (const auto& [key, value] : properties) dictionary.emplace_back(Value(key), value);
    return dictionary;
}

// A member who is away has no sink and simply misses the frame; the Joined frame and the replay
// from Welcome bring it up to date when it returns.
void RoomLogic::Send(const Member& member, const FrameBytes& frame) const {
    if (member.sink) member.sink->Deliver(this, frame);
}

void RoomLogic::SendAll(const FrameBytes& frame, int except) const {
    for (const auto& [actor, member] : _members) {
        if (actor != except && member.sink) member.sink->Deliver(this, frame);
    }
}

void RoomLogic::Refuse(const Member& member, int code, const std::string& message) const {
    Send(member, MakeFrame(Opcode::Error, {Value(code), Value(message)}));
}

// Tells the member itself when the frame is too large, so callers only have to return on false. It
// measures the finished relay frame, which also carries fields the server adds, and not the frame
// that came in.
bool RoomLogic::Fits(const Member& member, const FrameBytes& frame, std::string_view what) const {
    if (frame->size() <= _limits.maxFrameBytes) return true;
    Refuse(member, ErrorCode::FrameTooLarge,
           std::string(what) + " would make a frame of " + std::to_string(frame->size()) +
               " bytes, more than the " + std::to_string(_limits.maxFrameBytes) + " a member takes");
    return false;
}

// Stricter than being in _members: a member waiting out its rejoin time is still listed there but
// has no sink, and so is not present.
bool RoomLogic::Present(int actor) const {
    auto found = _members.find(actor);
    return found != _members.end() && found->second.sink != nullptr;
}

// The one place where kept frames are dropped, so that the room's byte total and the sender's
// share shrink together with the list. The sender's share may stay behind as a zero entry, which
// Remove clears once the member has gone.
template <class Predicate>
void RoomLogic::Unretain(Predicate drop) {
    std::erase_if(_retained, [&](const Retained& entry) {
        if (!drop(entry)) return false;
        std::size_t size = entry.frame->size();
        _retainedBytes -= size;
        _retainedBytesBy[entry.sender] -= size;
        return true;
    });
}

// Seats a connection, either as a returning member or as a new one, and returns its actor number,
// or 0 after a failure. On both paths the sink gets JoinResult before Welcome sends the room's
// state, so it knows its number by the time those frames arrive.
int RoomLogic::Join(const std::shared_ptr<MemberSink>& sink, std::string nickname,
                    const ValueDictionary& properties, bool created, int rejoinActor,
                    std::string_view rejoinToken) {
    auto fail = [&](int code, const std::string& message) {
        sink->Deliver(this, MakeFrame(Opcode::JoinFailed, {Value(code), Value(message)}));
        sink->JoinResult(this, 0);
        return 0;
    };
    if (_actors.contains(sink.get())) return fail(ErrorCode::BadRequest, "already in room \"" + _name + "\"");
    if (rejoinActor > 0) {
        auto found = _members.find(rejoinActor);
        // An unknown number or a wrong token is no error: the request goes on as a fresh join and
        // gets a new number.
        if (found != _members.end() && SameToken(found->second.token, rejoinToken)) {
            Member& member = found->second;
            // A connection the server still holds for the member is stale once the member is back on another.
            if (std::shared_ptr<MemberSink> old = std::move(member.sink)) {
                // The move has left member.sink null. With the old key gone, a late Leave or Drop
                // from the old connection finds no actor and cannot throw out the member who has
                // just come back.
                _actors.erase(old.get());
                old->Displaced(this);
            }
            // Has to run before the new sink is set. A returning master counts as absent at this
            // moment and is given its role again, while a master who is present on another
            // connection keeps it.
            if (!Present(_master)) _master = member.actor;  // nobody else is here to take the role
            member.sink = sink;
            member.awayUntil = 0;
            _actors[sink.get()] = member.actor;
            sink->JoinResult(this, member.actor);
            Welcome(member, false, true);
            return member.actor;
        }
    }
    // The smaller of both limits holds, and 0 means none: server 20 and room 8 give 8, server 20
    // and room 0 give 20. Members who are away still count in _members, so their seats stay taken
    // until they expire.
    std::size_t limit = _limits.maxMembers > 0 ? static_cast<std::size_t>(_limits.maxMembers) : SIZE_MAX;
    if (_settings.maxMembers > 0) limit = std::min(limit, static_cast<std::size_t>(_settings.maxMembers));
    if (_members.size() >= limit) return fail(ErrorCode::RoomFull, "room \"" + _name + "\" is full");
    std::map<std::string, Value> own = ToProperties(properties);
    std::size_t ownBytes = PropertyBytes(own);
    if (ownBytes > _limits.maxPropertyBytesPerMember) {
        return fail(ErrorCode::BudgetExceeded,
                    "the member's properties take " + std::to_string(ownBytes) + " bytes, more than the " +
                        std::to_string(_limits.maxPropertyBytesPerMember) + " a member has");
    }
    // A join shortens a nickname that is too long, whereas OnSetNickname refuses it.
    if (nickname.size() > MaxNameBytes) nickname.resize(MaxNameBytes);
    // Numbers only go up and are not given out again while the room lives. View ranges and kept
    // frames refer to them, so a reused number would hand a newcomer the remains of an earlier
    // member.
    int actor = ++_lastActor;
    // Also true when everyone else is away, in which case the newcomer takes the role. It comes
    // before Welcome, which sends the master's number.
    if (!Present(_master)) _master = actor;
    Member& member = _members[actor];
    member.actor = actor;
    member.nickname = std::move(nickname);
    member.properties = std::move(own);
    member.propertyBytes = ownBytes;
    member.sink = sink;
    _actors[sink.get()] = actor;
    sink->JoinResult(this, actor);
    Welcome(member, created, false);
    return actor;
}

// Sends the state first, then tells the others, then replays the kept frames, closed by ReplayEnd.
// Each call makes a new token, so the one used for a rejoin stops working after it.
void RoomLogic::Welcome(Member& member, bool created, bool rejoined) {
    member.token = NewToken();
    ValueArray members;
    // The list includes the receiver itself and members who are away.
    for (const auto& [number, m] : _members) {
        members.push_back(ValueArray{Value(number), Value(m.nickname), Value(ToDictionary(m.properties))});
    }
    ValueArray owners;
    // Only views with an explicit entry are sent; the owner of the rest follows from the id's
    // range, as in OwnerOf.
    for (const auto& [view, owner] : _owners) owners.push_back(ValueArray{Value(view), Value(owner)});
    Send(member, MakeFrame(Opcode::Joined, {Value(_name), Value(created), Value(member.actor), Value(_master),
                                            Value(std::move(members)), Value(ToDictionary(_properties)),
                                            Value(std::move(owners)), Value(_lowestRoomViewId),
                                            Value(_settings.cleanupOnLeave), Value(member.token),
                                            Value(rejoined), Value(_limits.rejoinGraceMs)}));
    // The others never saw a rejoining member go.
    if (!rejoined) {
        SendAll(MakeFrame(Opcode::MemberJoined, {Value(member.actor), Value(member.nickname),
                                                 Value(ToDictionary(member.properties))}),
                member.actor);
    }
    // What the room kept, in the order it was sent: instantiations before the calls to their views.
    std::vector<FrameBytes> replay;
    replay.reserve(_retained.size() + 1);
    for (const Retained& entry : _retained) replay.push_back(entry.frame);
    replay.push_back(MakeFrame(Opcode::ReplayEnd, {}));
    member.sink->Replay(this, std::move(replay));
}

// Ends the membership at once, with no time to rejoin. A sink without an actor is ignored, so a
// second call does nothing.
void RoomLogic::Leave(const MemberSink* sink) {
    auto found = _actors.find(sink);
    if (found == _actors.end()) return;
    int actor = found->second;
    _actors.erase(found);
    Remove(actor);
}

// For a lost connection: number, properties, ownership and kept frames stay until the deadline,
// and the others are not told that the member has gone. Without a grace time it is the same as
// Leave.
void RoomLogic::Drop(const MemberSink* sink) {
    if (_limits.rejoinGraceMs <= 0) {
        Leave(sink);
        return;
    }
    auto found = _actors.find(sink);
    if (found == _actors.end()) return;
    Member& member = _members.at(found->second);
    _actors.erase(found);
    member.sink.reset();
    // The clock counts in seconds and the limit in milliseconds: a grace of 5000 at clock 100
    // gives 105.
    member.awayUntil = _clock() + _limits.rejoinGraceMs / 1000.0;
    // The master's duties cannot wait for a rejoin.
    if (member.actor == _master) EnsurePresentMaster();
}

void RoomLogic::ExpireAway() {
    double now = _clock();
    // Collected first because Remove erases from _members, which must not happen while the loop
    // walks it. A deadline equal to now has passed.
    std::vector<int> expired;
    for (const auto& [actor, member] : _members) {
        if (!member.sink && member.awayUntil <= now) expired.push_back(actor);
    }
    for (int actor : expired) Remove(actor);
}

// The earliest moment at which ExpireAway will have something to remove, or nothing when no member
// is away.
std::optional<double> RoomLogic::NextAwayDeadline() const {
    std::optional<double> next;
    for (const auto& [actor, member] : _members) {
        if (!member.sink && (!next || member.awayUntil < *next)) next = member.awayUntil;
    }
    return next;
}

// Expects the member's entry in _actors to be gone already, as it is after Leave and Drop. The
// member is erased first so that it neither receives MemberLeft nor can be chosen as master, and
// so that OwnerOf no longer credits it with its range.
void RoomLogic::Remove(int actor) {
    _members.erase(actor);
    if (_settings.cleanupOnLeave) {
        std::vector<int> views;
        for (const Retained& entry : _retained) {
            if (entry.kind == Retained::Kind::Instantiation && entry.sender == actor) {
                views.insert(views.end(), entry.views.begin(), entry.views.end());
            }
        }
        // This drops what others sent to the member's objects; the next line drops what the member
        // itself sent, including calls to views that stay and cached events.
        RemoveViews(views);
        Unretain([actor](const Retained& entry) { return entry.sender == actor; });
    }
    // What the member owned goes back to the room, that is to the master client; the options it registered
    // for its own range go with it, those of objects that stay in the room remain.
    std::erase_if(_owners, [actor](const auto& entry) { return entry.second == actor; });
    std::erase_if(_options, [this, actor](const auto& entry) {
        return entry.first / ViewIdsPerActor == actor && !_instantiatedViews.contains(entry.first);
    });
    // Without cleanup the member's frames outlive it and its share is not zero. The entry has to
    // stay then, because Unretain still subtracts from it when one of those views is destroyed.
    if (auto found = _retainedBytesBy.find(actor); found != _retainedBytesBy.end() && found->second == 0) {
        _retainedBytesBy.erase(found);
    }

    SendAll(MakeFrame(Opcode::MemberLeft, {Value(actor)}));
    if (actor == _master) {
        // Stays 0 when only members who are away remain; the next one to join or rejoin takes the
        // role.
        _master = 0;
        EnsurePresentMaster();
    }
}

// Gives the role to the first member in _members who has a sink and announces it. If nobody is
// present, the role stays as it is and nothing is sent.
void RoomLogic::EnsurePresentMaster() {
    if (Present(_master)) return;
    for (const auto& [actor, member] : _members) {
        if (!member.sink) continue;
        _master = actor;
        SendAll(MakeFrame(Opcode::MasterChanged, {Value(actor)}));
        return;
    }
}

void RoomLogic::RemoveViews(const std::vector<int>& views) {
    if (views.empty()) return;
    std::unordered_set<int> gone(views.begin(), views.end());
    // Looking at the first view is enough: a call has exactly one, and the first of an
    // instantiation is its root. Cached events belong to no view and stay. The caller's list must
    // not be the one inside a kept entry, since that entry is destroyed here.
    Unretain([&gone](const Retained& entry) {
        return entry.kind != Retained::Kind::Event && !entry.views.empty() &&
               gone.contains(entry.views.front());
    });
    for (int view : views) {
        _owners.erase(view);
        _options.erase(view);
        // Frees the id, so that OnInstantiate accepts it again.
        _instantiatedViews.erase(view);
    }
}

// Checks the number of items, the room's bytes and the sender's bytes before changing anything,
// and tells the sender when one is exceeded. With a member's budget of 1000 and 900 in use, a
// frame of 100 fits and one of 101 does not.
bool RoomLogic::Retain(const Member& member, Retained entry) {
    std::size_t size = entry.frame->size();
    std::size_t& own = _retainedBytesBy[member.actor];
    std::string problem;
    if (_retained.size() >= _limits.maxRetained) {
        problem = "the room keeps " + std::to_string(_retained.size()) + " buffered items already";
    } else if (_retainedBytes + size > _limits.maxRetainedBytes) {
        problem = "the room's buffered items would take " + std::to_string(_retainedBytes + size) +
                  " bytes, more than its budget of " + std::to_string(_limits.maxRetainedBytes);
    } else if (own + size > _limits.maxRetainedBytesPerMember) {
        problem = "the sender's buffered items would take " + std::to_string(own + size) +
                  " bytes, more than a member's budget of " +
                  std::to_string(_limits.maxRetainedBytesPerMember);
    }
    if (!problem.empty()) {
        Refuse(member, ErrorCode::RoomBufferFull, problem);
        return false;
    }
    own += size;
    _retainedBytes += size;
    _retained.push_back(std::move(entry));
    return true;
}

// An explicit entry wins, even one of 0, which hands the view to the room. If ViewIdsPerActor were
// 1000, view 2003 would lie in actor 2's range, and view 7 in range 0, the room's. A creator who
// is away still owns its views, since only membership is asked.
int RoomLogic::OwnerOf(int view) const {
    auto found = _owners.find(view);
    if (found != _owners.end()) return found->second;
    // Without a transfer a view belongs to whoever's range holds its id, while that member is in the room.
    int creator = view / ViewIdsPerActor;
    return _members.contains(creator) ? creator : 0;
}

// A view without an owner is the master's to control, so this right moves along with the role.
bool RoomLogic::Controls(int actor, int view) const {
    int owner = OwnerOf(view);
    return owner == actor || (owner == 0 && actor == _master);
}

// Says why an actor may not take a view, or returns an empty string. The view must be registered
// as Takeover, and the holder of its range must be the actor itself or not present; being away is
// enough to lose the protection. A view without a registered option counts as fixed.
std::string RoomLogic::TakeoverProblem(int actor, int view) const {
    auto option = _options.find(view);
    if (option == _options.end() || option->second != OwnershipOption::Takeover) {
        return "view " + std::to_string(view) + " is fixed to its owner";
    }
    int rangeHolder = view / ViewIdsPerActor;
    if (rangeHolder != 0 && rangeHolder != actor && Present(rangeHolder)) {
        return "view " + std::to_string(view) + " belongs to actor " + std::to_string(rangeHolder) +
               ", who is in the room";
    }
    return {};
}

// Records the new owner and tells everyone, the sender included. It checks no rights, which is up
// to the callers. An owner who follows from the id's range needs no entry, so handing a view back
// makes room in the table, and a view already listed can change hands even when the table is full.
bool RoomLogic::SetOwner(const Member& from, int view, int owner) {
    int creator = view / ViewIdsPerActor;
    int byRange = _members.contains(creator) ? creator : 0;
    if (owner == byRange) {
        _owners.erase(view);
    } else if (_owners.contains(view) || _owners.size() < _limits.maxHandedOnViews) {
        _owners[view] = owner;
    } else {
        Refuse(from, ErrorCode::BudgetExceeded,
               "the room has handed on " + std::to_string(_owners.size()) + " views already, its limit");
        return false;
    }
    SendAll(MakeFrame(Opcode::OwnershipChanged, {Value(view), Value(owner)}));
    return true;
}

void RoomLogic::Handle(const MemberSink* sink, Opcode op, std::span<const std::uint8_t> body) {
    auto found = _actors.find(sink);
    // Frames still coming from a connection that has left or was displaced end here without a
    // reply.
    if (found == _actors.end()) return;
    Member& from = _members.at(found->second);
    Fields f(op, body);
    switch (op) {
        case Opcode::Call:
            OnCall(from, f);
            break;
        case Opcode::RaiseEvent:
            OnEvent(from, f);
            break;
        case Opcode::Instantiate:
            OnInstantiate(from, f);
            break;
        case Opcode::Destroy:
            OnDestroy(from, f);
            break;
        case Opcode::RequestOwnership:
            OnRequestOwnership(from, f);
            break;
        case Opcode::TransferOwnership:
            OnTransferOwnership(from, f);
            break;
        case Opcode::RegisterViews:
            OnRegisterViews(from, f);
            break;
        case Opcode::SetMaster:
            OnSetMaster(from, f);
            break;
        case Opcode::Streams:
            OnStreams(from, f);
            break;
        case Opcode::Voice:
            OnVoice(from, f);
            break;
        case Opcode::SetProperties:
            OnSetProperties(from, f);
            break;
        case Opcode::SetNickname:
            OnSetNickname(from, f);
            break;
        case Opcode::ReserveRoomViewId:
            OnReserveRoomViewId(from, f);
            break;
        default:
            Refuse(from, ErrorCode::BadRequest,
                   "a room does not take " + std::string(OpcodeName(op)) + " frames");
    }
}

// Checks the call, builds its relay frame, keeps a copy if it is buffered and then sends it on.
// Each refusal comes before anything is kept or sent.
void RoomLogic::OnCall(Member& from, Fields& f) {
    int view = f.Int();
    std::string method = f.String();
    std::uint8_t target = f.Byte();
    ByteArray arguments = f.Bytes();
    f.End();
    if (view <= 0 || method.empty() || method.size() > MaxNameBytes ||
        target > static_cast<std::uint8_t>(CallTarget::AllBufferedViaServer)) {
        Refuse(from, ErrorCode::BadRequest,
               "call \"" + method + "\" to view " + std::to_string(view) + " is malformed");
        return;
    }
    if (from.actor != _master && _settings.masterOnlyCalls.contains(method)) {
        Refuse(from, ErrorCode::NotMaster, "call \"" + method + "\" is the master client's to send");
        return;
    }
    // Built now because the method name is moved into the frame below.
    std::string what = "call \"" + method + "\"";
    // The sender and whether it was master are the server's word, so receivers can trust them.
    FrameBytes frame =
        MakeFrame(Opcode::CallRelay, {Value(from.actor), Value(from.actor == _master), Value(_clock()),
                                      Value(view), Value(std::move(method)), Value(std::move(arguments))});
    if (!Fits(from, frame, what)) return;
    auto kind = static_cast<CallTarget>(target);
    bool buffered = kind == CallTarget::AllBuffered || kind == CallTarget::OthersBuffered ||
                    kind == CallTarget::AllBufferedViaServer;
    // Kept before it is sent: when the buffer is full nobody gets the call, so those present and
    // those who join later do not end up with different histories.
    if (buffered && !Retain(from, {Retained::Kind::Call, from.actor, {view}, frame})) return;
    switch (kind) {
        case CallTarget::All:
        case CallTarget::Others:
        case CallTarget::AllBuffered:
        case CallTarget::OthersBuffered:
            // The sender gets no copy for these targets, not even for All; only the two ViaServer
            // targets send the call back to it.
            SendAll(frame, from.actor);
            break;
        case CallTarget::MasterClient:
            // The lookup cannot miss: the sender is present, and Join, Drop and Remove keep the
            // role with a present member as long as there is one.
            Send(_members.at(_master), frame);
            break;
        case CallTarget::AllViaServer:
        case CallTarget::AllBufferedViaServer:
            SendAll(frame);
            break;
    }
}

// Works like OnCall but for an event code instead of a view. The ranges are checked before the
// casts, so the switch at the end meets only known receivers.
void RoomLogic::OnEvent(Member& from, Fields& f) {
    std::uint8_t code = f.Byte();
    std::uint8_t receivers = f.Byte();
    std::uint8_t cache = f.Byte();
    ByteArray content = f.Bytes();
    f.End();
    if (receivers > static_cast<std::uint8_t>(EventReceivers::MasterClient) ||
        cache > static_cast<std::uint8_t>(EventCache::AddToRoomCache)) {
        Refuse(from, ErrorCode::BadRequest, "event " + std::to_string(code) + " has unknown options");
        return;
    }
    if (from.actor != _master && _settings.masterOnlyEvents.test(code)) {
        Refuse(from, ErrorCode::NotMaster,
               "event " + std::to_string(code) + " is the master client's to raise");
        return;
    }
    FrameBytes frame = MakeFrame(
        Opcode::EventRelay, {Value(from.actor), Value(_clock()), Value(code), Value(std::move(content))});
    if (!Fits(from, frame, "event " + std::to_string(code))) return;
    // The empty view list ties the event to its sender alone: destroying an object leaves it in
    // place, and it goes when the sender is removed with cleanup on.
    if (cache == static_cast<std::uint8_t>(EventCache::AddToRoomCache) &&
        !Retain(from, {Retained::Kind::Event, from.actor, {}, frame})) {
        return;
    }
    switch (static_cast<EventReceivers>(receivers)) {
        case EventReceivers::Others:
            SendAll(frame, from.actor);
            break;
        case EventReceivers::All:
            SendAll(frame);
            break;
        case EventReceivers::MasterClient:
            Send(_members.at(_master), frame);
            break;
    }
}

void RoomLogic::OnInstantiate(Member& from, Fields& f) {
    std::string blueprint = f.String();
    Engine::Vector3 position = f.Vector();
    Engine::Quaternion rotation = f.Rotation();
    std::vector<std::int32_t> views = f.IntArray();
    ByteArray options = f.Bytes();
    f.End();
    // Options run parallel to the view ids, so both lists need the same length. A range has one id
    // fewer than ViewIdsPerActor to give, because its first number is refused below.
    if (blueprint.empty() || blueprint.size() > MaxNameBytes || views.empty() ||
        views.size() >= static_cast<std::size_t>(ViewIdsPerActor) || options.size() != views.size() ||
        std::any_of(options.begin(), options.end(), [](std::uint8_t o) {
            return o > static_cast<std::uint8_t>(OwnershipOption::Takeover);
        })) {
        Refuse(from, ErrorCode::BadRequest, "instantiation of \"" + blueprint + "\" is malformed");
        return;
    }
    std::unordered_set<int> seen;
    // With ViewIdsPerActor at 1000, actor 2 could use 2001 to 2999. The `seen` set catches an id
    // listed twice in one request, which _instantiatedViews cannot show yet.
    for (int view : views) {
        // A member instantiates only in its own range of view ids, so nobody can take over another's objects.
        if (view / ViewIdsPerActor != from.actor || view % ViewIdsPerActor == 0 || view < 0 ||
            _instantiatedViews.contains(view) || !seen.insert(view).second) {
            Refuse(from, ErrorCode::BadRequest,
                   "view id " + std::to_string(view) + " of \"" + blueprint +
                       "\" is not free in the sender's range");
            return;
        }
    }
    ValueArray ids(views.begin(), views.end());
    FrameBytes frame =
        MakeFrame(Opcode::InstantiateRelay, {Value(from.actor), Value(_clock()), Value(std::move(blueprint)),
                                             Value(position), Value(rotation), Value(std::move(ids))});
    // Comes before the ids are marked as used, so a refusal for lack of space leaves them free for
    // another try.
    if (!Retain(from, {Retained::Kind::Instantiation, from.actor,
                       std::vector<int>(views.begin(), views.end()), frame})) {
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        _instantiatedViews.insert(views[i]);
        _options[views[i]] = static_cast<OwnershipOption>(options[i]);
    }
    SendAll(frame, from.actor);
}

void RoomLogic::OnDestroy(Member& from, Fields& f) {
    int root = f.Int();
    f.End();
    // An object is found only by its first view id, the root. The kind is tested first because
    // events have an empty view list, on which front() must not be called.
    auto entry = std::find_if(_retained.begin(), _retained.end(), [root](const Retained& r) {
        return r.kind == Retained::Kind::Instantiation && r.views.front() == root;
    });
    if (entry == _retained.end()) {
        Refuse(from, ErrorCode::BadRequest, "no instantiated object has the view id " + std::to_string(root));
        return;
    }
    // Three may destroy: the one who instantiated the object, the one who controls its root view
    // now, and the master.
    if (entry->sender != from.actor && !Controls(from.actor, root) && from.actor != _master) {
        Refuse(from, ErrorCode::OwnershipRefused,
               "view " + std::to_string(root) + " is not the sender's to destroy");
        return;
    }
    // A copy, since RemoveViews erases the entry that holds the list.
    std::vector<int> views = entry->views;
    RemoveViews(views);
    SendAll(MakeFrame(Opcode::DestroyRelay, {Value(from.actor), Value(root)}), from.actor);
}

void RoomLogic::OnRequestOwnership(Member& from, Fields& f) {
    int view = f.Int();
    f.End();
    if (view <= 0) {
        Refuse(from, ErrorCode::BadRequest, "there is no view " + std::to_string(view));
        return;
    }
    // Asking for a view one already owns is answered with silence, neither an error nor a
    // broadcast.
    if (OwnerOf(view) == from.actor) return;
    if (std::string problem = TakeoverProblem(from.actor, view); !problem.empty()) {
        Refuse(from, ErrorCode::OwnershipRefused, problem);
        return;
    }
    SetOwner(from, view, from.actor);
}

// Owner 0 gives the view to the room. Someone who does not control the view may still hand it on
// if it could have taken it first, which saves the separate request.
void RoomLogic::OnTransferOwnership(Member& from, Fields& f) {
    int view = f.Int();
    int owner = f.Int();
    f.End();
    if (view <= 0 || (owner != 0 && !Present(owner))) {
        Refuse(from, ErrorCode::BadRequest,
               "view " + std::to_string(view) + " cannot go to actor " + std::to_string(owner));
        return;
    }
    if (OwnerOf(view) == owner) return;
    if (!Controls(from.actor, view)) {
        if (std::string problem = TakeoverProblem(from.actor, view); !problem.empty()) {
            Refuse(from, ErrorCode::OwnershipRefused,
                   "view " + std::to_string(view) + " is not the sender's to hand on: " + problem);
            return;
        }
    }
    SetOwner(from, view, owner);
}

void RoomLogic::OnRegisterViews(Member& from, Fields& f) {
    ValueArray entries = f.Array();
    f.End();
    std::vector<int> refused;
    // Entries are handled one by one: those outside the sender's range and the room's are
    // collected, and the rest still take effect. One refusal at the end names the first such view
    // and the number of them.
    for (const Value& entry : entries) {
        const ValueArray* pair = entry.TryGet<ValueArray>();
        if (!pair || pair->size() != 2 || !(*pair)[0].Is<std::int32_t>() || !(*pair)[1].Is<std::uint8_t>() ||
            (*pair)[1].Get<std::uint8_t>() > static_cast<std::uint8_t>(OwnershipOption::Takeover)) {
            f.Fail("should hold [view id, ownership option] pairs");
        }
        int view = (*pair)[0].Get<std::int32_t>();
        auto option = static_cast<OwnershipOption>((*pair)[1].Get<std::uint8_t>());
        int rangeHolder = view / ViewIdsPerActor;
        if (view <= 0 || (rangeHolder != 0 && rangeHolder != from.actor)) {
            refused.push_back(view);
        } else if (rangeHolder == from.actor || from.actor == _master) {
            _options[view] = option;
        } else {
            // Every member registers the room's scene views; the first word counts until the master's.
            _options.try_emplace(view, option);
        }
    }
    if (!refused.empty()) {
        Refuse(from, ErrorCode::OwnershipRefused,
               "view " + std::to_string(refused.front()) + " is not in the sender's range nor the room's (" +
                   std::to_string(refused.size()) + " refused)");
    }
}

void RoomLogic::OnSetMaster(Member& from, Fields& f) {
    int actor = f.Int();
    f.End();
    if (from.actor != _master) {
        Refuse(from, ErrorCode::NotMaster, "only the master client can hand the role on");
        return;
    }
    // A member who is away cannot take the role, because calls and events for the master would
    // then reach nobody.
    if (!Present(actor)) {
        Refuse(from, ErrorCode::BadRequest, "actor " + std::to_string(actor) + " is not in the room");
        return;
    }
    if (actor == _master) return;
    _master = actor;
    SendAll(MakeFrame(Opcode::MasterChanged, {Value(actor)}));
}

// Relays the entries the sender may write and drops the others without a refusal, since ownership
// can change while a frame is under way. The send time is the sender's own, not the room's clock
// as in calls and events.
void RoomLogic::OnStreams(Member& from, Fields& f) {
    double sendTime = f.Double();
    ValueArray entries = f.Array();
    f.End();
    ValueArray kept;
    kept.reserve(entries.size());
    for (Value& entry : entries) {
        ValueArray* pair = entry.TryGet<ValueArray>();
        if (!pair || pair->size() != 2 || !(*pair)[0].Is<std::int32_t>() || !(*pair)[1].Is<ByteArray>()) {
            f.Fail("should hold [view id, data] pairs");
        }
        // Only whoever controls a view writes its stream.
        if (Controls(from.actor, (*pair)[0].Get<std::int32_t>())) kept.push_back(std::move(entry));
    }
    // With fewer than two present there is no receiver, so the frame is not even built.
    if (kept.empty() || PresentCount() < 2) return;
    FrameBytes frame =
        MakeFrame(Opcode::StreamsRelay, {Value(from.actor), Value(sendTime), Value(std::move(kept))});
    if (Fits(from, frame, "streams")) SendAll(frame, from.actor);
}

// Voice is passed on but not kept, so later arrivals do not hear it. The even length is needed
// because each sample takes two bytes.
void RoomLogic::OnVoice(Member& from, Fields& f) {
    int sequence = f.Int();
    int rate = f.Int();
    ByteArray samples = f.Bytes();
    f.End();
    if (rate < 8000 || rate > 48000 || samples.size() % 2 != 0) {
        Refuse(from, ErrorCode::BadRequest, "voice frames are 16-bit samples at 8000 to 48000 Hz");
        return;
    }
    if (PresentCount() < 2) return;
    FrameBytes frame = MakeFrame(
        Opcode::VoiceRelay, {Value(from.actor), Value(sequence), Value(rate), Value(std::move(samples))});
    if (Fits(from, frame, "voice frame")) SendAll(frame, from.actor);
}

// Applies a set of changes as a whole or not at all: keys, budget and frame size are checked
// before the first property is touched. Target 0 means the room, whose properties any member may
// set.
void RoomLogic::OnSetProperties(Member& from, Fields& f) {
    int target = f.Int();
    ValueDictionary changes = f.Dictionary();
    f.End();
    if (target != 0 && target != from.actor) {
        Refuse(from, ErrorCode::BadRequest, "a member sets only its own properties or the room's");
        return;
    }
    // The last change of a key counts; null removes it.
    std::map<std::string, const Value*> last;
    for (const auto& [key, value] : changes) {
        const std::string* name = key.TryGet<std::string>();
        if (!name) {
            Refuse(from, ErrorCode::BadRequest,
                   "property keys are strings, not " + std::string(KindName(key.Kind())));
            return;
        }
        last[*name] = &value;
    }
    auto& properties = target == 0 ? _properties : from.properties;
    std::size_t& bytes = target == 0 ? _propertyBytes : from.propertyBytes;
    std::size_t budget = target == 0 ? _limits.maxPropertyBytes : _limits.maxPropertyBytesPerMember;
    // Starts from the stored total and swaps old sizes for new ones. If "hp" took 12 bytes,
    // setting it to null takes 12 off, and replacing an int by another int leaves the total as it
    // was. This needs the total to match the stored properties exactly, or the unsigned
    // subtraction could wrap.
    std::size_t after = bytes;
    for (const auto& [key, value] : last) {
        if (auto old = properties.find(key); old != properties.end())
            after -= PropertyBytes(key, old->second);
        if (!value->IsNull()) after += PropertyBytes(key, *value);
    }
    if (after > budget) {
        Refuse(from, ErrorCode::BudgetExceeded,
               std::string(target == 0 ? "the room's" : "the member's") + " properties would take " +
                   std::to_string(after) + " bytes, more than the budget of " + std::to_string(budget));
        return;
    }
    // `last` points into `changes`, which therefore stays.
    FrameBytes frame = MakeFrame(Opcode::PropertiesChanged, {Value(target), Value(changes)});
    if (!Fits(from, frame, "the property change")) return;
    for (const auto& [key, value] : last) {
        if (value->IsNull()) {
            properties.erase(key);
        } else {
            properties[key] = *value;
        }
    }
    bytes = after;
    // The sender gets the change back too, unlike with nicknames, where only the others are told.
    SendAll(frame);
}

void RoomLogic::OnSetNickname(Member& from, Fields& f) {
    std::string nickname = f.String();
    f.End();
    if (nickname.size() > MaxNameBytes) {
        Refuse(from, ErrorCode::BadRequest, "nicknames are at most 256 bytes");
        return;
    }
    // Copied here because the next line moves the string into the frame.
    from.nickname = nickname;
    SendAll(MakeFrame(Opcode::NicknameChanged, {Value(from.actor), Value(std::move(nickname))}), from.actor);
}

void RoomLogic::OnReserveRoomViewId(Member& from, Fields& f) {
    int view = f.Int();
    f.End();
    if (from.actor != _master || view <= 0 || view >= ViewIdsPerActor) {
        Refuse(from, ErrorCode::NotMaster, "only the master client allocates room view ids");
        return;
    }
    // The mark only goes down: after 900, a reservation of 950 leaves it at 900. Welcome passes it
    // on, so members who join later know how far the room's ids are used.
    _lowestRoomViewId = std::min(_lowestRoomViewId, view);
    SendAll(MakeFrame(Opcode::RoomViewIdReserved, {Value(view)}), from.actor);
}

}  // namespace Zyvo::Platform::Room
