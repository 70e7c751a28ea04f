#include "platform/room/server/RoomLogic.hpp"

#include <algorithm>

namespace Zyvo::Platform::Room {

namespace {
constexpr std::size_t MaxNameBytes = 256;

std::map<std::string, Value> ToProperties(const ValueDictionary& dictionary) {
    std::map<std::string, Value> properties;
    for (const auto& [key, value] : dictionary) {
        if (const std::string* name = key.TryGet<std::string>(); name && !value.IsNull()) properties[*name] = value;
    }
    return properties;
}
}  // namespace

JoinRequest JoinRequest::Read(Fields& f) {
    JoinRequest request;
    request.room = f.String();
    request.settings.emptyRoomTtlMs = f.Int();
    request.settings.maxMembers = f.Int();
    request.settings.cleanupOnLeave = f.Bool();
    request.properties = f.Dictionary();
    f.End();
    return request;
}

RoomLogic::RoomLogic(std::string name, RoomSettings settings, RoomLimits limits, std::function<double()> clock)
    : _name(std::move(name)), _settings(settings), _limits(limits), _clock(std::move(clock)) {}

ValueDictionary RoomLogic::ToDictionary(const std::map<std::string, Value>& properties) {
    ValueDictionary dictionary;
    dictionary.reserve(properties.size());
    for (const auto& [key, value] : properties) dictionary.emplace_back(Value(key), value);
    return dictionary;
}

void RoomLogic::Send(const Member& member, const FrameBytes& frame) const { member.sink->Deliver(this, frame); }

void RoomLogic::SendAll(const FrameBytes& frame, int except) const {
    for (const auto& [actor, member] : _members) {
        if (actor != except) member.sink->Deliver(this, frame);
    }
}

void RoomLogic::Refuse(const Member& member, int code, const std::string& message) const {
    Send(member, MakeFrame(Opcode::Error, {Value(code), Value(message)}));
}

int RoomLogic::Join(const std::shared_ptr<MemberSink>& sink, std::string nickname, const ValueDictionary& properties,
                    bool created) {
    std::size_t limit = _limits.maxMembers > 0 ? static_cast<std::size_t>(_limits.maxMembers) : SIZE_MAX;
    if (_settings.maxMembers > 0) limit = std::min(limit, static_cast<std::size_t>(_settings.maxMembers));
    if (_members.size() >= limit || _actors.contains(sink.get())) {
        sink->Deliver(this, MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::RoomFull),
                                                           Value("room \"" + _name + "\" is full")}));
        sink->JoinResult(this, 0);
        return 0;
    }
    int actor = ++_lastActor;
    if (_members.empty()) _master = actor;
    Member& member = _members[actor];
    member.actor = actor;
    member.nickname = std::move(nickname);
    member.properties = ToProperties(properties);
    member.sink = sink;
    _actors[sink.get()] = actor;
    sink->JoinResult(this, actor);

    ValueArray members;
    for (const auto& [number, m] : _members) {
        members.push_back(ValueArray{Value(number), Value(m.nickname), Value(ToDictionary(m.properties))});
    }
    ValueArray owners;
    for (const auto& [view, owner] : _owners) owners.push_back(ValueArray{Value(view), Value(owner)});
    Send(member, MakeFrame(Opcode::Joined, {Value(_name), Value(created), Value(actor), Value(_master),
                                            Value(std::move(members)), Value(ToDictionary(_properties)),
                                            Value(std::move(owners)), Value(_lowestRoomViewId),
                                            Value(_settings.cleanupOnLeave)}));
    SendAll(MakeFrame(Opcode::MemberJoined,
                      {Value(actor), Value(member.nickname), Value(ToDictionary(member.properties))}),
            actor);
    // What the room kept, in the order it was sent: instantiations before the calls to their views.
    for (const Retained& entry : _retained) Send(member, entry.frame);
    return actor;
}

void RoomLogic::Leave(const MemberSink* sink) {
    auto found = _actors.find(sink);
    if (found == _actors.end()) return;
    int actor = found->second;
    _actors.erase(found);
    _members.erase(actor);

    if (_settings.cleanupOnLeave) {
        std::vector<int> views;
        for (const Retained& entry : _retained) {
            if (entry.kind == Retained::Kind::Instantiation && entry.sender == actor) {
                views.insert(views.end(), entry.views.begin(), entry.views.end());
            }
        }
        RemoveViews(views);
        std::erase_if(_retained, [actor](const Retained& entry) { return entry.sender == actor; });
    }
    // What the member owned goes back to the room, that is to the master client.
    std::erase_if(_owners, [actor](const auto& entry) { return entry.second == actor; });

    SendAll(MakeFrame(Opcode::MemberLeft, {Value(actor)}));
    if (actor == _master) {
        _master = _members.empty() ? 0 : _members.begin()->first;
        if (_master != 0) SendAll(MakeFrame(Opcode::MasterChanged, {Value(_master)}));
    }
}

void RoomLogic::RemoveViews(const std::vector<int>& views) {
    if (views.empty()) return;
    std::unordered_set<int> gone(views.begin(), views.end());
    std::erase_if(_retained, [&gone](const Retained& entry) {
        return entry.kind != Retained::Kind::Event && !entry.views.empty() && gone.contains(entry.views.front());
    });
    for (int view : views) {
        _owners.erase(view);
        _instantiatedViews.erase(view);
    }
}

bool RoomLogic::Retain(const Member& member, Retained entry) {
    if (_retained.size() >= _limits.maxRetained) {
        Refuse(member, ErrorCode::RoomBufferFull,
               "the room keeps " + std::to_string(_retained.size()) + " buffered items already");
        return false;
    }
    _retained.push_back(std::move(entry));
    return true;
}

int RoomLogic::OwnerOf(int view) const {
    auto found = _owners.find(view);
    if (found != _owners.end()) return found->second;
    // Without a transfer a view belongs to whoever's range holds its id, while that member is in the room.
    int creator = view / ViewIdsPerActor;
    return _members.contains(creator) ? creator : 0;
}

bool RoomLogic::Controls(int actor, int view) const {
    int owner = OwnerOf(view);
    return owner == actor || (owner == 0 && actor == _master);
}

void RoomLogic::Handle(const MemberSink* sink, Opcode op, std::span<const std::uint8_t> body) {
    auto found = _actors.find(sink);
    if (found == _actors.end()) return;
    Member& from = _members.at(found->second);
    Fields f(op, body);
    switch (op) {
        case Opcode::Call: OnCall(from, f); break;
        case Opcode::RaiseEvent: OnEvent(from, f); break;
        case Opcode::Instantiate: OnInstantiate(from, f); break;
        case Opcode::Destroy: OnDestroy(from, f); break;
        case Opcode::RequestOwnership: OnRequestOwnership(from, f); break;
        case Opcode::TransferOwnership: OnTransferOwnership(from, f); break;
        case Opcode::SetMaster: OnSetMaster(from, f); break;
        case Opcode::Streams: OnStreams(from, f); break;
        case Opcode::Voice: OnVoice(from, f); break;
        case Opcode::SetProperties: OnSetProperties(from, f); break;
        case Opcode::SetNickname: OnSetNickname(from, f); break;
        case Opcode::ReserveRoomViewId: OnReserveRoomViewId(from, f); break;
        default: Refuse(from, ErrorCode::BadRequest, "a room does not take " + std::string(OpcodeName(op)) + " frames");
    }
}

void RoomLogic::OnCall(Member& from, Fields& f) {
    int view = f.Int();
    std::string method = f.String();
    std::uint8_t target = f.Byte();
    ByteArray arguments = f.Bytes();
    f.End();
    if (view <= 0 || method.empty() || method.size() > MaxNameBytes ||
        target > static_cast<std::uint8_t>(CallTarget::AllBufferedViaServer)) {
        Refuse(from, ErrorCode::BadRequest, "call \"" + method + "\" to view " + std::to_string(view) + " is malformed");
        return;
    }
    // The sender and whether it was master are the server's word, so receivers can trust them.
    FrameBytes frame = MakeFrame(Opcode::CallRelay, {Value(from.actor), Value(from.actor == _master), Value(_clock()),
                                                     Value(view), Value(std::move(method)), Value(std::move(arguments))});
    auto kind = static_cast<CallTarget>(target);
    bool buffered = kind == CallTarget::AllBuffered || kind == CallTarget::OthersBuffered ||
                    kind == CallTarget::AllBufferedViaServer;
    if (buffered && !Retain(from, {Retained::Kind::Call, from.actor, {view}, frame})) return;
    switch (kind) {
        case CallTarget::All:
        case CallTarget::Others:
        case CallTarget::AllBuffered:
        case CallTarget::OthersBuffered: SendAll(frame, from.actor); break;
        case CallTarget::MasterClient: Send(_members.at(_master), frame); break;
        case CallTarget::AllViaServer:
        case CallTarget::AllBufferedViaServer: SendAll(frame); break;
    }
}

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
    FrameBytes frame =
        MakeFrame(Opcode::EventRelay, {Value(from.actor), Value(_clock()), Value(code), Value(std::move(content))});
    if (cache == static_cast<std::uint8_t>(EventCache::AddToRoomCache) &&
        !Retain(from, {Retained::Kind::Event, from.actor, {}, frame})) {
        return;
    }
    switch (static_cast<EventReceivers>(receivers)) {
        case EventReceivers::Others: SendAll(frame, from.actor); break;
        case EventReceivers::All: SendAll(frame); break;
        case EventReceivers::MasterClient: Send(_members.at(_master), frame); break;
    }
}

void RoomLogic::OnInstantiate(Member& from, Fields& f) {
    std::string blueprint = f.String();
    Engine::Vector3 position = f.Vector();
    Engine::Quaternion rotation = f.Rotation();
    std::vector<std::int32_t> views = f.IntArray();
    f.End();
    if (blueprint.empty() || blueprint.size() > MaxNameBytes || views.empty() ||
        views.size() >= static_cast<std::size_t>(ViewIdsPerActor)) {
        Refuse(from, ErrorCode::BadRequest, "instantiation of \"" + blueprint + "\" is malformed");
        return;
    }
    std::unordered_set<int> seen;
    for (int view : views) {
        // A member instantiates only in its own range of view ids, so nobody can take over another's objects.
        if (view / ViewIdsPerActor != from.actor || view % ViewIdsPerActor == 0 || view < 0 ||
            _instantiatedViews.contains(view) || !seen.insert(view).second) {
            Refuse(from, ErrorCode::BadRequest,
                   "view id " + std::to_string(view) + " of \"" + blueprint + "\" is not free in the sender's range");
            return;
        }
    }
    ValueArray ids(views.begin(), views.end());
    FrameBytes frame = MakeFrame(Opcode::InstantiateRelay, {Value(from.actor), Value(_clock()), Value(std::move(blueprint)),
                                                            Value(position), Value(rotation), Value(std::move(ids))});
    if (!Retain(from, {Retained::Kind::Instantiation, from.actor, std::vector<int>(views.begin(), views.end()), frame})) {
        return;
    }
    _instantiatedViews.insert(views.begin(), views.end());
    SendAll(frame, from.actor);
}

void RoomLogic::OnDestroy(Member& from, Fields& f) {
    int root = f.Int();
    f.End();
    auto entry = std::find_if(_retained.begin(), _retained.end(), [root](const Retained& r) {
        return r.kind == Retained::Kind::Instantiation && r.views.front() == root;
    });
    if (entry == _retained.end()) {
        Refuse(from, ErrorCode::BadRequest, "no instantiated object has the view id " + std::to_string(root));
        return;
    }
    if (entry->sender != from.actor && !Controls(from.actor, root) && from.actor != _master) {
        Refuse(from, ErrorCode::OwnershipRefused, "view " + std::to_string(root) + " is not the sender's to destroy");
        return;
    }
    std::vector<int> views = entry->views;
    RemoveViews(views);
    SendAll(MakeFrame(Opcode::DestroyRelay, {Value(from.actor), Value(root)}), from.actor);
}

void RoomLogic::OnRequestOwnership(Member& from, Fields& f) {
    int view = f.Int();
    std::uint8_t option = f.Byte();
    f.End();
    if (view <= 0 || OwnerOf(view) == from.actor) return;
    if (option != static_cast<std::uint8_t>(OwnershipOption::Takeover)) {
        Refuse(from, ErrorCode::OwnershipRefused, "view " + std::to_string(view) + " is fixed to its owner");
        return;
    }
    _owners[view] = from.actor;
    SendAll(MakeFrame(Opcode::OwnershipChanged, {Value(view), Value(from.actor)}));
}

void RoomLogic::OnTransferOwnership(Member& from, Fields& f) {
    int view = f.Int();
    int owner = f.Int();
    std::uint8_t option = f.Byte();
    f.End();
    if (view <= 0 || (owner != 0 && !_members.contains(owner))) {
        Refuse(from, ErrorCode::BadRequest, "view " + std::to_string(view) + " cannot go to actor " + std::to_string(owner));
        return;
    }
    if (OwnerOf(view) == owner) return;
    if (!Controls(from.actor, view) && option != static_cast<std::uint8_t>(OwnershipOption::Takeover)) {
        Refuse(from, ErrorCode::OwnershipRefused, "view " + std::to_string(view) + " is not the sender's to hand on");
        return;
    }
    _owners[view] = owner;
    SendAll(MakeFrame(Opcode::OwnershipChanged, {Value(view), Value(owner)}));
}

void RoomLogic::OnSetMaster(Member& from, Fields& f) {
    int actor = f.Int();
    f.End();
    if (from.actor != _master) {
        Refuse(from, ErrorCode::NotMaster, "only the master client can hand the role on");
        return;
    }
    if (!_members.contains(actor)) {
        Refuse(from, ErrorCode::BadRequest, "actor " + std::to_string(actor) + " is not in the room");
        return;
    }
    if (actor == _master) return;
    _master = actor;
    SendAll(MakeFrame(Opcode::MasterChanged, {Value(actor)}));
}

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
    if (kept.empty() || _members.size() < 2) return;
    SendAll(MakeFrame(Opcode::StreamsRelay, {Value(from.actor), Value(sendTime), Value(std::move(kept))}), from.actor);
}

void RoomLogic::OnVoice(Member& from, Fields& f) {
    int sequence = f.Int();
    int rate = f.Int();
    ByteArray samples = f.Bytes();
    f.End();
    if (rate < 8000 || rate > 48000 || samples.size() % 2 != 0) {
        Refuse(from, ErrorCode::BadRequest, "voice frames are 16-bit samples at 8000 to 48000 Hz");
        return;
    }
    if (_members.size() < 2) return;
    SendAll(MakeFrame(Opcode::VoiceRelay, {Value(from.actor), Value(sequence), Value(rate), Value(std::move(samples))}),
            from.actor);
}

void RoomLogic::OnSetProperties(Member& from, Fields& f) {
    int target = f.Int();
    ValueDictionary changes = f.Dictionary();
    f.End();
    if (target != 0 && target != from.actor) {
        Refuse(from, ErrorCode::BadRequest, "a member sets only its own properties or the room's");
        return;
    }
    for (const auto& [key, value] : changes) {
        if (!key.Is<std::string>()) {
            Refuse(from, ErrorCode::BadRequest, "property keys are strings, not " + std::string(KindName(key.Kind())));
            return;
        }
    }
    auto& properties = target == 0 ? _properties : from.properties;
    for (const auto& [key, value] : changes) {
        if (value.IsNull()) {
            properties.erase(key.Get<std::string>());
        } else {
            properties[key.Get<std::string>()] = value;
        }
    }
    SendAll(MakeFrame(Opcode::PropertiesChanged, {Value(target), Value(std::move(changes))}));
}

void RoomLogic::OnSetNickname(Member& from, Fields& f) {
    std::string nickname = f.String();
    f.End();
    if (nickname.size() > MaxNameBytes) {
        Refuse(from, ErrorCode::BadRequest, "nicknames are at most 256 bytes");
        return;
    }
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
    _lowestRoomViewId = std::min(_lowestRoomViewId, view);
    SendAll(MakeFrame(Opcode::RoomViewIdReserved, {Value(view)}), from.actor);
}

}  // namespace Zyvo::Platform::Room
