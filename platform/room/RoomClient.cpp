/*
 * Runs the client's side of a room. Requests go out as frames through the transport, and what
 * comes back waits in the shared inbox until Service takes it in the engine's Poll phase and
 * passes it through Process to Handle, which updates the room state and then raises the matching
 * event. A generation number ties queued items to the transport they came from, so nothing left
 * from a closed connection reaches the state. UpdateStreams runs at the end of the frame and sends
 * the state of the views this client controls. The offline room takes the same path over a local
 * transport. ClearRoom resets what belongs to one stay in a room, while the nickname, local
 * properties and rejoin ticket outlive it.
 */
#include "platform/room/RoomClient.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/protocol/ValueCodec.hpp"

namespace Zyvo::Platform::Room {

namespace {
// Seconds since the first call in this process, from a clock that changes to the system time do
// not move. All clients without a clock of their own share this zero point.
double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Null values are passed on as they are, since a null is how a property is removed (see Apply).
ValueDictionary ToDictionary(const Properties& properties) {
    ValueDictionary dictionary;
    for (const auto& [key, value] : properties) dictionary.emplace_back(Value(key), value);
    return dictionary;
}

// Merges changes into target and returns what was touched. A null erases the key but stays in the
// result, so listeners learn of the removal: {a:1, b:2} with changes {a:null, c:3} becomes {b:2,
// c:3}, and {a:null, c:3} is returned. Keys that are not strings are skipped, and of two entries
// with one key the later wins.
Properties Apply(Properties& target, const ValueDictionary& changes) {
    Properties changed;
    for (const auto& [key, value] : changes) {
        const std::string* name = key.TryGet<std::string>();
        if (!name) continue;
        if (value.IsNull()) {
            target.erase(*name);
        } else {
            target[*name] = value;
        }
        changed[*name] = value;
    }
    return changed;
}

// A user's handler that throws must not break the dispatch of everything after it.
template <class E, class... A>
void Notify(E& event, const A&... args) {
    // Catching here also keeps a handler's exception away from Process, which would otherwise take
    // a FormatException for a bad frame and end the connection.
    try {
        event.Raise(args...);
    } catch (const std::exception& e) {
        Engine::Console::LogException(e);
    }
}
}  // namespace

// Relaxed order is enough, as the number has to be unique but orders no other memory. Counting
// starts at 1.
std::uint64_t RoomClient::NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

RoomClient::RoomClient() : RoomClient(Options{}) {}

RoomClient::RoomClient(Options options)
    : _options(std::move(options)), _inbox(std::make_shared<detail::Inbox>()) {
    // The same clock is given to the local transport in SetOfflineMode, so a clock passed in the
    // options drives both sides of the offline room.
    _clock = _options.clock ? _options.clock : std::function<double()>(SteadySeconds);
}

// The hooks go first, because they capture this. Views may outlive the client, so those still
// bound to it lose their pointer; a view bound to another client since then is left alone. No
// Leave frame is sent and no event is raised.
RoomClient::~RoomClient() {
    DetachFromEngine();
    _transport.reset();
    for (auto& [id, ref] : _views) {
        if (NetworkView* view = ref.Get(); view && view->_client == this) view->_client = nullptr;
    }
}

// Made on first use and kept until the program ends.
RoomClient& RoomClient::Default() {
    static RoomClient client;
    return client;
}

void RoomClient::Log(RoomLogLevel level, std::string_view message) const {
    // Levels compare by their enum value, so a message above _logLevel is dropped before its text
    // is built.
    if (level > _logLevel) return;
    std::string text = "Room: " + std::string(message);
    switch (level) {
        case RoomLogLevel::Error:
            Engine::Console::LogError(text);
            break;
        case RoomLogLevel::Warning:
            Engine::Console::LogWarning(text);
            break;
        default:
            Engine::Console::Log(text);
            break;
    }
}

// May be called any number of times: with the same engine running it does nothing. Without a
// running engine nothing is hooked, and the next connect, switch to offline mode or view
// registration tries again.
void RoomClient::AttachToEngine() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // The serial tells a new engine from an earlier one that had its address.
    if (!runtime || (runtime == _runtime && runtime->Serial() == _runtimeSerial)) return;
    DetachFromEngine();
    _runtime = runtime;
    _runtimeSerial = runtime->Serial();
    _hooks.push_back(runtime->AddHook(Engine::FramePhase::Poll, [this] { Service(); }));
    // After the late updates, so the streams carry the poses of this frame.
    _hooks.push_back(runtime->AddHook(Engine::FramePhase::EndOfFrame,
                                      [this] { UpdateStreams(Engine::Time::unscaledDeltaTime()); }));
}

void RoomClient::DetachFromEngine() {
    // The address is compared before Serial() is called, so _runtime is dereferenced only while it
    // equals the current engine. Hooks of an engine that is gone are just forgotten.
    if (_runtime && Engine::Runtime::Current() == _runtime && _runtime->Serial() == _runtimeSerial) {
        for (auto hook : _hooks) _runtime->RemoveHook(hook);
    }
    _hooks.clear();
    _runtime = nullptr;
}

// ---- connection

RoomClient::Result RoomClient::Connect(const ConnectionSettings& settings) {
    // Success means that the attempt has begun, not that a server answered. OnConnected follows
    // when the Welcome frame is processed, OnDisconnected when the attempt fails or runs past the
    // connect timeout.
    if (_offline) return Refuse(ErrorKind::State, "cannot connect to a server in offline mode");
    if (_state != State::Disconnected) return Refuse(ErrorKind::State, "connect while connected already");
    AttachToEngine();
    _settings = settings;
    // The raised generation marks what this transport delivers; items an earlier one left in the
    // inbox carry a lower number and are skipped by Service.
    _transport =
        detail::ConnectTcp(settings.host, settings.port, settings.maxFrameBytes, _inbox, ++_generation);
    _local = false;
    _state = State::Connecting;
    _connectStarted = LocalTime();
    SendUnchecked(
        MakeFrame(Opcode::Hello, {Value(settings.applicationId), Value(settings.version), Value(_nickname)}));
    Log(RoomLogLevel::Informational, "connecting to " + settings.host + ":" + std::to_string(settings.port));
    return {};
}

// Raising the generation makes items still queued stale even though no new transport follows. The
// room state is not touched, so a caller that is in a room has to call ClearRoom as well.
void RoomClient::CloseTransport() {
    _transport.reset();
    ++_generation;
    _state = State::Disconnected;
    _local = false;
}

void RoomClient::Disconnect() {
    if (_state == State::Disconnected) return;
    // Said so, the server takes the member out at once instead of keeping its place for a rejoin.
    if (_inRoom && !_local) SendUnchecked(MakeFrame(Opcode::Leave, {}));
    // Has to come before CloseTransport, which resets _local. Leaving a server on purpose gives up
    // the rejoin ticket, while ending an offline connection keeps it.
    if (!_local) _rejoin.reset();
    CloseTransport();
    ClearRoom();
    Log(RoomLogLevel::Informational, "disconnected");
    // Raised last, so a handler already finds the client disconnected and outside any room.
    Notify(OnDisconnected, DisconnectCause::ClientRequest);
}

// Also true inside a room; it is false just while a join or leave awaits its answer.
// JoinOrCreateRoom needs more than this, namely to be outside a room.
bool RoomClient::IsConnectedAndReady() const { return _state == State::Connected && !_joining && !_leaving; }

void RoomClient::SetOfflineMode(bool offline) {
    if (offline == _offline) return;
    if (offline) {
        // A server connection is ended in full first, with its OnDisconnected, before the local
        // transport takes its place.
        if (_state != State::Disconnected) Disconnect();
        _offline = true;
        AttachToEngine();
        _transport = detail::ConnectLocal(_inbox, ++_generation, _clock);
        _local = true;
        // The local side goes through the same handshake as a server: the state stays Connecting
        // until a later Service processes the Welcome.
        _state = State::Connecting;
        SendUnchecked(MakeFrame(Opcode::Hello, {Value(""), Value(""), Value(_nickname)}));
        return;
    }
    // Cleared before the Leave is answered, because the Left case in Handle recognises the end of
    // offline mode by _local being set while _offline is not, and closes the transport then.
    _offline = false;
    if (_inRoom || _joining) {
        // The offline room is left like any other; the client is disconnected once OnLeftRoom comes.
        SendUnchecked(MakeFrame(Opcode::Leave, {}));
        _leaving = true;
    } else {
        CloseTransport();
    }
}

// ---- rooms

RoomClient::Result RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    if (_state != State::Connected || _joining || _leaving || _inRoom)
        return Refuse(ErrorKind::State, "join of \"" + name + "\" needs a ready connection outside a room");
    // These stay 0 and empty unless a ticket for this very room on this server is still valid.
    int rejoinActor = 0;
    std::string token;
    if (CanRejoin(name)) {
        rejoinActor = _rejoin->actor;
        token = _rejoin->token;
        Log(RoomLogLevel::Informational,
            "rejoining room \"" + name + "\" as actor " + std::to_string(rejoinActor));
    }
    ValueArray calls(options.masterOnlyCalls.begin(), options.masterOnlyCalls.end());
    FrameBytes frame = MakeFrame(
        Opcode::JoinOrCreate,
        {Value(name), Value(options.emptyRoomTtlMs), Value(options.maxMembers), Value(options.cleanupOnLeave),
         Value(ToDictionary(_localProperties)), Value(std::move(calls)),
         Value(ByteArray(options.masterOnlyEvents.begin(), options.masterOnlyEvents.end())),
         Value(rejoinActor), Value(std::move(token))});
    // _joining is set only after the frame passed the size check, so a refused request leaves the
    // client free to try again. The ticket is not used up here: OnJoined takes it, and a failed
    // join leaves it for another attempt.
    if (auto sent = Send(frame, "join of \"" + name + "\""); !sent) return sent;
    _joining = true;
    return {};
}

// The ticket has to match room, host and port and be in time. With a loss at 100 s and a grace of
// 30000 ms, validUntil is 130 s: a join at 129.9 s asks for the old place, one at 130 s does not.
bool RoomClient::CanRejoin(std::string_view room) const {
    return !_local && _rejoin && _rejoin->room == room && _rejoin->host == _settings.host &&
           _rejoin->port == _settings.port && LocalTime() < _rejoin->validUntil;
}

RoomClient::Result RoomClient::LeaveRoom() {
    if (!_inRoom || _leaving) return Refuse(ErrorKind::State, "leave outside a room");
    // The client stays in the room until the Left frame arrives. Until then _leaving refuses a
    // second leave and a new join, and ClearRoom resets it.
    _leaving = true;
    if (!_local) _rejoin.reset();
    SendUnchecked(MakeFrame(Opcode::Leave, {}));
    return {};
}

// Ordered by actor number. The pointers lead into _members, so each holds until its member leaves
// or the room is cleared; members who enter do not disturb them.
std::vector<const RoomMember*> RoomClient::Members() const {
    std::vector<const RoomMember*> members;
    for (const auto& [actor, member] : _members) members.push_back(&member);
    return members;
}

const RoomMember* RoomClient::FindMember(int actorNumber) const {
    auto found = _members.find(actorNumber);
    return found == _members.end() ? nullptr : &found->second;
}

RoomMember* RoomClient::FindMember(int actorNumber) {
    auto found = _members.find(actorNumber);
    return found == _members.end() ? nullptr : &found->second;
}

// Null outside a room, where the nickname and properties live in _nickname and _localProperties
// alone.
RoomMember* RoomClient::LocalMember() { return _inRoom ? FindMember(_localActor) : nullptr; }

// Logs as well as returns the error, so a caller that drops the result, as the void methods here
// do, still leaves a trace.
RoomClient::Result RoomClient::Refuse(ErrorKind kind, std::string text) const {
    Log(RoomLogLevel::Error, text);
    return Fail(kind, std::move(text));
}

// An empty result counts as true, hence the callers' pattern of returning it when it tests false.
// The text in `what` opens the log message.
RoomClient::Result RoomClient::RequireRoom(std::string_view what) const {
    if (_inRoom) return {};
    return Refuse(ErrorKind::State, std::string(what) + " outside a room");
}

// Success means the request was sent. _master keeps its value until the server's MasterChanged
// frame arrives, so this client goes on as master until then.
RoomClient::Result RoomClient::SetMasterClient(int actorNumber) {
    if (auto inRoom = RequireRoom("master hand-over"); !inRoom) return inRoom;
    if (!IsMasterClient()) return Refuse(ErrorKind::State, "only the master client can hand the role on");
    if (!FindMember(actorNumber))
        return Refuse(ErrorKind::NotFound, "actor " + std::to_string(actorNumber) + " is not in the room");
    SendUnchecked(MakeFrame(Opcode::SetMaster, {Value(actorNumber)}));
    return {};
}

void RoomClient::SetNickname(std::string nickname) {
    // The limit counts bytes, so a name with non-ASCII letters reaches it with fewer characters. A
    // name that is too long leaves the old one in place.
    if (nickname.size() > MaxNameBytes) {
        Log(RoomLogLevel::Error, "nicknames are at most " + std::to_string(MaxNameBytes) + " bytes");
        return;
    }
    _nickname = std::move(nickname);
    // The local record changes at once and without OnNicknameChanged. While disconnected the name
    // is just stored and goes out with the next Hello.
    if (RoomMember* local = LocalMember()) local->nickname = _nickname;
    if (_state == State::Connected) SendUnchecked(MakeFrame(Opcode::SetNickname, {Value(_nickname)}));
}

RoomClient::Result RoomClient::SetRoomProperties(const Properties& changes) {
    if (auto inRoom = RequireRoom("room properties"); !inRoom) return inRoom;
    // Actor 0 stands for the room itself. _roomProperties is not changed here but when
    // PropertiesChanged comes back from the server.
    return Send(MakeFrame(Opcode::SetProperties, {Value(0), Value(ToDictionary(changes))}),
                "room properties");
}

RoomClient::Result RoomClient::SetLocalProperties(const Properties& changes) {
    ValueDictionary dictionary = ToDictionary(changes);
    // Sent before it is stored, so a change refused for its size is not kept either. Outside a
    // room the change is stored alone and travels with the next join.
    if (_inRoom) {
        auto sent = Send(MakeFrame(Opcode::SetProperties, {Value(_localActor), Value(dictionary)}),
                         "member properties");
        if (!sent) return sent;
    }
    Apply(_localProperties, dictionary);
    return {};
}

RoomClient::Result RoomClient::RaiseEvent(std::uint8_t code, const Value& content, EventReceivers receivers,
                                          EventCache cache) {
    std::string what = "event " + std::to_string(code);
    if (auto inRoom = RequireRoom(what); !inRoom) return inRoom;
    // The content is encoded into a byte array of its own inside the frame, so a receiver that
    // cannot decode it drops this one event and keeps its connection.
    return Send(
        MakeFrame(Opcode::RaiseEvent, {Value(code), Value(static_cast<std::uint8_t>(receivers)),
                                       Value(static_cast<std::uint8_t>(cache)), Value(Encode(content))}),
        what);
}

// ---- views

int RoomClient::AllocateViewId() {
    // Ids of an actor fill one block. If ViewIdsPerActor were 1000, actor 3 would get 3001, 3002
    // and so on up to 3999. The counter goes only upward during a stay, so the id of a destroyed
    // object is not handed out again, and ids a live view already holds are passed over. 0 reports
    // failure.
    if (!RequireRoom("view id allocation")) return 0;
    while (_nextViewNumber < ViewIdsPerActor - 1) {
        int id = _localActor * ViewIdsPerActor + ++_nextViewNumber;
        if (!FindView(id)) return id;
    }
    Log(RoomLogLevel::Error, "every view id of actor " + std::to_string(_localActor) + " is taken");
    return 0;
}

// Room ids are taken downward from _lowestRoomViewId: with the mark at 500 the next is 499, and
// the last one possible is 1. Ids in use here are passed over. 0 reports failure.
int RoomClient::AllocateRoomViewId() {
    if (!IsMasterClient()) {
        Log(RoomLogLevel::Error, "only the master client can allocate a room view id");
        return 0;
    }
    while (_lowestRoomViewId > 1) {
        int id = --_lowestRoomViewId;
        if (FindView(id)) continue;
        // Tells the server, whose RoomViewIdReserved frame lowers the mark of a client that
        // receives it, so a later master goes on below this id.
        SendUnchecked(MakeFrame(Opcode::ReserveRoomViewId, {Value(id)}));
        return id;
    }
    Log(RoomLogLevel::Error, "every room view id is taken");
    return 0;
}

// Null for an unknown id, and also for an entry whose view no longer exists.
NetworkView* RoomClient::FindView(int viewId) const {
    auto found = _views.find(viewId);
    return found == _views.end() ? nullptr : found->second.Get();
}

// A recorded change of owner wins; otherwise the id itself names the creator. With 1000 ids per
// actor, view 3002 belongs to actor 3 while that member is in the room and to the room (0) after
// it left. Outside a room the creator is given without that check.
int RoomClient::OwnerOf(int viewId) const {
    if (auto found = _owners.find(viewId); found != _owners.end()) return found->second;
    int creator = viewId / ViewIdsPerActor;
    if (!_inRoom) return creator;
    return _members.contains(creator) ? creator : 0;
}

void RoomClient::RegisterView(NetworkView& view) {
    int id = view.ViewId();
    if (id <= 0) return;
    Engine::Ref<NetworkView>& slot = _views[id];
    // A slot whose view is gone counts as free, and registering the same view twice is harmless.
    // On a real clash the first view keeps the id.
    if (NetworkView* other = slot.Get(); other && other != &view) {
        Log(RoomLogLevel::Error, "view id " + std::to_string(id) + " of \"" + view.Name() +
                                     "\" is in use by \"" + other->Name() + "\"");
        return;
    }
    slot = &view;
    AttachToEngine();
    // Objects being spawned are left out, since their options travel in the Instantiate frame. A
    // view registered before the join is reported by OnJoined.
    if (_inRoom && !_spawning) RegisterOptions({&view});
}

// Room views may be reported by every member, other views just by the one whose block holds the
// id. With 1000 ids per actor, actor 3 reports 42 and 3007 but not 4001.
bool RoomClient::RegistersOptionOf(int viewId) const {
    return viewId > 0 && (viewId < ViewIdsPerActor || viewId / ViewIdsPerActor == _localActor);
}

void RoomClient::RegisterOptions(const std::vector<NetworkView*>& views) {
    ValueArray entries;
    for (NetworkView* view : views) {
        // Null entries are expected: OnJoined passes on whatever its references resolve to.
        if (!view || !RegistersOptionOf(view->ViewId())) continue;
        entries.push_back(
            ValueArray{Value(view->ViewId()), Value(static_cast<std::uint8_t>(view->ownershipOption))});
    }
    if (!entries.empty())
        Send(MakeFrame(Opcode::RegisterViews, {Value(std::move(entries))}), "view registration");
}

void RoomClient::UnregisterView(NetworkView& view) {
    auto found = _views.find(view.ViewId());
    if (found == _views.end()) return;
    NetworkView* registered = found->second.Get();
    // Erased only if the slot is this view's or its view is gone. A view that lost an id clash
    // therefore cannot remove the one that holds the id.
    if (!registered || registered == &view) _views.erase(found);
}

Engine::SceneObject* RoomClient::Instantiate(std::string_view blueprintName, const Engine::Vector3& position,
                                             const Engine::Quaternion& rotation) {
    std::string name(blueprintName);
    if (!RequireRoom("instantiation of \"" + name + "\"")) return nullptr;
    auto* blueprint = Engine::Resources::Load<Engine::SceneObject>(name);
    if (!blueprint) {
        Log(RoomLogLevel::Error, "no blueprint named \"" + name + "\" to instantiate");
        return nullptr;
    }
    auto blueprintViews = blueprint->GetComponentsInChildren<NetworkView>(true);
    std::size_t count = blueprintViews.size();
    if (count == 0) {
        Log(RoomLogLevel::Error, "blueprint \"" + name + "\" has no network view");
        return nullptr;
    }
    std::vector<int> ids;
    ByteArray options;
    // Position ties the three lists together: the id and option at index i belong to the i-th
    // view, and Spawn gives ids out by the same index here and on the other members.
    for (std::size_t i = 0; i < count; ++i) {
        int id = AllocateViewId();
        if (id == 0) return nullptr;
        ids.push_back(id);
        options.push_back(static_cast<std::uint8_t>(blueprintViews[i]->ownershipOption));
    }
    // Sent before the copy wakes, so calls its components make at once reach members that have it already.
    if (!Send(MakeFrame(Opcode::Instantiate,
                        {Value(name), Value(position), Value(rotation),
                         Value(ValueArray(ids.begin(), ids.end())), Value(std::move(options))}),
              "instantiation of \"" + name + "\"")) {
        return nullptr;
    }
    return Spawn(name, position, rotation, ids, _localActor);
}

// Makes the local copy for both Instantiate and the relayed frames of other members. viewIds must
// not be empty, as its first entry becomes the key of the object; both callers see to that.
Engine::SceneObject* RoomClient::Spawn(const std::string& name, const Engine::Vector3& position,
                                       const Engine::Quaternion& rotation, const std::vector<int>& viewIds,
                                       int creator) {
    auto* blueprint = Engine::Resources::Load<Engine::SceneObject>(name);
    if (!blueprint) {
        Log(RoomLogLevel::Error,
            "no blueprint named \"" + name + "\" for the object of actor " + std::to_string(creator));
        return nullptr;
    }
    // The copy is made under an inactive holder, so its components wake only once its views have their ids
    // and owner: a component's Awake may ask whether the object is this client's.
    Engine::SceneObject& holder = Engine::SceneObject::Create("Instantiating " + name);
    holder.SetActive(false);
    Engine::SceneObject& copy =
        Engine::Object::Instantiate(*blueprint, position, rotation, &holder.GetTransform());
    auto views = copy.GetComponentsInChildren<NetworkView>(true);
    // Ids are matched to views by index, so a blueprint with another number of views here cannot
    // be bound. Destroying the holder takes the copy under it along before its components wake.
    if (views.size() != viewIds.size()) {
        Log(RoomLogLevel::Error, "blueprint \"" + name + "\" has " + std::to_string(views.size()) +
                                     " network views here, the sender gave " +
                                     std::to_string(viewIds.size()) + " ids");
        Engine::Object::DestroyImmediate(&holder);
        return nullptr;
    }
    // Keeps RegisterView from sending a RegisterViews frame for each view bound in the loop.
    _spawning = true;
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The client has to be set before the id, because setting the id registers the view with
        // its client.
        views[i]->SetClient(*this);
        views[i]->SetViewId(viewIds[i]);
    }
    _spawning = false;
    // Recorded before the copy wakes, so a component that asks for the object's destruction in its
    // Awake finds the entry. The first view's id is the root id that Destroy frames name.
    _instantiated[viewIds.front()] = Instantiated{creator, Engine::Ref<Engine::SceneObject>(copy), viewIds};
    // Leaving the inactive holder is what wakes the components. It has to happen before the holder
    // is destroyed, which would otherwise take the copy with it.
    copy.GetTransform().SetParent(nullptr, true);
    Engine::Object::DestroyImmediate(&holder);
    return &copy;
}

RoomClient::Result RoomClient::Destroy(Engine::SceneObject& object) {
    if (auto inRoom = RequireRoom("destroy of \"" + object.Name() + "\""); !inRoom) return inRoom;
    NetworkView* view = object.GetComponent<NetworkView>();
    // Entries are keyed by root id alone, so an object whose own view is not the first of an
    // instantiated one is not found, nor is a scene object.
    auto found = view ? _instantiated.find(view->ViewId()) : _instantiated.end();
    if (found == _instantiated.end())
        return Refuse(ErrorKind::NotFound, "\"" + object.Name() + "\" was not instantiated over the room");
    // The creator, the current owner and the master may each destroy an object. A found entry
    // implies that view is not null.
    if (found->second.creator != _localActor && !view->IsMine() && !IsMasterClient())
        return Refuse(ErrorKind::Refused, "\"" + object.Name() + "\" is not this client's to destroy");
    int root = found->first;
    // The local copy goes without waiting for the server. Should a DestroyRelay for the same root
    // arrive later, DestroyInstantiated finds no entry and does nothing.
    SendUnchecked(MakeFrame(Opcode::Destroy, {Value(root)}));
    DestroyInstantiated(root);
    return {};
}

// Does nothing for an unknown root, so it may be called twice for one object.
void RoomClient::DestroyInstantiated(int rootViewId) {
    auto found = _instantiated.find(rootViewId);
    if (found == _instantiated.end()) return;
    for (int id : found->second.views) {
        // Without this a later object with the same id would inherit the recorded owner instead of
        // belonging to its creator.
        _owners.erase(id);
        // Forgotten at once, so a later object may take the id before this one is gone at the frame's end.
        if (NetworkView* view = FindView(id)) UnregisterView(*view);
    }
    // The application may have destroyed the object itself; its ids and entry are still cleared
    // up.
    if (Engine::SceneObject* object = found->second.object.Get()) Engine::Object::Destroy(object);
    _instantiated.erase(found);
}

void RoomClient::MemberGone(int actor) {
    auto found = _members.find(actor);
    if (found == _members.end()) return;
    // Moved out before the erase, so OnMemberLeft can hand over the member's data while the room
    // no longer lists it.
    RoomMember gone = std::move(found->second);
    _members.erase(found);
    // Goes by creator, not by owner: an object this member made is removed even if another member
    // took it over. The roots are collected first, because DestroyInstantiated erases from the map
    // being walked.
    if (_cleanupOnLeave) {
        std::vector<int> roots;
        for (const auto& [root, entry] : _instantiated) {
            if (entry.creator == actor) roots.push_back(root);
        }
        for (int root : roots) DestroyInstantiated(root);
    }
    // Views the member had taken over fall back to the rule in OwnerOf. If actor 5 held view 3002
    // of actor 3, it returns to actor 3 if present, otherwise to the room.
    std::erase_if(_owners, [actor](const auto& entry) { return entry.second == actor; });
    Log(RoomLogLevel::Informational, "actor " + std::to_string(actor) + " left the room");
    Notify(OnMemberLeft, gone);
}

void RoomClient::ClearRoom() {
    // Objects of other members go with the room; the client's own stay for the application to handle.
    std::vector<int> roots;
    // Compares with _localActor, so this has to run before that is reset below. Clearing
    // _instantiated afterwards forgets the client's own objects without destroying them; Lose
    // saves their entries for a rejoin before it calls here.
    for (const auto& [root, entry] : _instantiated) {
        if (entry.creator != _localActor) roots.push_back(root);
    }
    for (int root : roots) DestroyInstantiated(root);
    _instantiated.clear();
    _members.clear();
    _owners.clear();
    _roomProperties.clear();
    _roomName.clear();
    _inRoom = _joining = _leaving = false;
    _master = 0;
    _localActor = 0;
    _streamElapsed = 0;
    _rejoinToken.clear();
    _rejoined = _awaitingReplay = false;
}

// ---- calls, streams, voice

RoomClient::Result RoomClient::SendCall(NetworkView& view, std::string_view method, CallTarget target,
                                        const ValueArray& arguments) {
    std::string name(method);
    if (auto inRoom = RequireRoom("call \"" + name + "\""); !inRoom) return inRoom;
    if (view.ViewId() <= 0)
        return Refuse(ErrorKind::State,
                      "call \"" + name + "\" through a view without an id on \"" + view.Name() + "\"");
    // The sender's own part of the call. The server is not needed for it, so a master calling the
    // MasterClient target builds no frame at all.
    bool runHere = target == CallTarget::All || target == CallTarget::AllBuffered ||
                   (target == CallTarget::MasterClient && IsMasterClient());
    FrameBytes frame;
    if (!(target == CallTarget::MasterClient && runHere)) {
        // The arguments are encoded as a byte array of their own, which lets OnCallRelay drop a
        // call with unreadable arguments without ending the connection.
        frame = MakeFrame(Opcode::Call,
                          {Value(view.ViewId()), Value(name), Value(static_cast<std::uint8_t>(target)),
                           Value(Encode(Value(arguments)))});
        // Refused before it runs here, so no member runs a call the others never get.
        if (auto fits = Fits(frame, "call \"" + name + "\""); !fits) return fits;
    }
    // The local handlers run before the frame leaves, so frames they send themselves go out ahead
    // of it.
    if (runHere) view.DispatchCall(name, arguments, DeliveryInfo{_localActor, IsMasterClient(), Time()});
    // An empty frame means the call was for this client alone.
    if (frame) SendUnchecked(frame);
    return {};
}

// Neither this nor a transfer changes the owner here. _owners follows when the server answers with
// OwnershipChanged.
void RoomClient::SendOwnershipRequest(int viewId) {
    if (!RequireRoom("ownership request")) return;
    SendUnchecked(MakeFrame(Opcode::RequestOwnership, {Value(viewId)}));
}

void RoomClient::SendOwnershipTransfer(int viewId, int newOwner) {
    if (!RequireRoom("ownership transfer")) return;
    SendUnchecked(MakeFrame(Opcode::TransferOwnership, {Value(viewId), Value(newOwner)}));
}

// A rate of 0 turns streams off, and negative values are stored as 0, which also keeps
// UpdateStreams from dividing by them.
void RoomClient::SetStreamRate(int perSecond) { _streamRate = std::max(0, perSecond); }

// Adds up frame times and sends when an interval is full. At 10 per second the interval is 0.1 s:
// with frames of 0.04 s the sum reaches 0.12 on the third, which sends and carries 0.02 over. A
// single long frame of 0.35 s causes one send, not three, and carries 0.05.
void RoomClient::UpdateStreams(double elapsedSeconds) {
    if (!_inRoom || _streamRate <= 0) {
        _streamElapsed = 0;
        return;
    }
    _streamElapsed += elapsedSeconds;
    double interval = 1.0 / _streamRate;
    if (_streamElapsed + 1e-9 < interval) return;
    _streamElapsed = std::fmod(_streamElapsed, interval);
    SendStreams();
}

void RoomClient::SendStreams() {
    // Alone in the room there is nobody to send to, so the components are not asked to write.
    if (!_inRoom || _members.size() < 2) return;
    // Taken once, so all states in the frame carry the same time.
    DeliveryInfo info{_localActor, IsMasterClient(), Time()};
    // A snapshot: a component's OnSerializeView may add or remove views.
    std::vector<std::pair<int, Engine::Ref<NetworkView>>> views(_views.begin(), _views.end());
    ValueArray entries;
    for (const auto& [id, ref] : views) {
        NetworkView* view = ref.Get();
        if (!view || view->observedComponents.empty() || !view->IsMine()) continue;
        ValueArray state = view->WriteStream(info);
        if (state.empty()) continue;
        // Each view's state is encoded apart, so a receiver can reject one and still read the
        // others.
        entries.push_back(ValueArray{Value(id), Value(Encode(Value(std::move(state))))});
    }
    // All views share one frame. If it is over the limit none of them is sent this time, and the
    // refusal is logged.
    if (!entries.empty())
        Send(MakeFrame(Opcode::Streams, {Value(info.sentTime), Value(std::move(entries))}), "streams");
}

RoomClient::Result RoomClient::SendVoice(int sequence, int sampleRate, std::span<const float> samples) {
    // Voice outside a room is dropped quietly: the recorder runs before the join.
    if (!_inRoom) return Fail(ErrorKind::State, "voice frame outside a room");
    ByteArray bytes;
    bytes.reserve(samples.size() * 2);
    // Samples become signed 16-bit numbers, high byte first, as VoiceRelay reads them back. 1.0
    // gives 32767 (7F FF), 0.5 gives 16384 (40 00) and -1.0 gives -32767 (80 01). Clamping first
    // keeps louder input from overflowing the 16 bits.
    for (float s : samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return Send(MakeFrame(Opcode::Voice, {Value(sequence), Value(sampleRate), Value(std::move(bytes))}),
                "voice frame");
}

// The server's clock as estimated from Welcome and Pong while connected, otherwise the plain local
// clock. It can step when the connection state or the offset changes, so timeouts and pings use
// LocalTime instead.
double RoomClient::Time() const { return LocalTime() + (_state == State::Connected ? _timeOffset : 0.0); }

RoomClient::Result RoomClient::Fits(const FrameBytes& frame, std::string_view what) const {
    // A maximum at or below the headroom gives a limit of 0 instead of wrapping the unsigned
    // subtraction. Offline, the maximum is the one the last Connect left in _settings.
    std::size_t limit = _settings.maxFrameBytes > RelayHeadroom ? _settings.maxFrameBytes - RelayHeadroom : 0;
    if (frame->size() <= limit) return {};
    return Refuse(ErrorKind::InvalidInput, std::string(what) + " takes " + std::to_string(frame->size()) +
                                               " bytes, more than the " + std::to_string(limit) +
                                               " a frame may carry; not sent");
}

// The way out for frames whose size depends on what the application passes in; a frame over the
// limit is logged and not sent.
RoomClient::Result RoomClient::Send(const FrameBytes& frame, std::string_view what) {
    if (auto fits = Fits(frame, what); !fits) return fits;
    SendUnchecked(frame);
    return {};
}

// Checks no size, so a frame of open length should have passed Fits. Without a transport the frame
// is dropped with no error.
void RoomClient::SendUnchecked(const FrameBytes& frame) {
    if (_transport) _transport->Send(frame);
}

// ---- dispatch

void RoomClient::Service() {
    std::deque<detail::Incoming> items = _inbox->Take();
    for (detail::Incoming& item : items) {
        // Tested anew for each item, because processing one may close the transport, through Lose
        // or a handler that disconnects. That raises _generation and makes the rest of the batch
        // stale.
        if (item.generation != _generation) continue;
        // Whatever arrives counts as a sign of life, not just a Pong. It is set before the timeout
        // test below, so a late batch still saves the connection.
        _lastHeard = LocalTime();
        Process(item);
    }
    // Timeouts and pings concern a server; the local transport needs neither.
    if (_local) return;
    double seconds = LocalTime();
    if (_state == State::Connecting &&
        seconds - _connectStarted > std::chrono::duration<double>(_options.connectTimeout).count()) {
        Lose(DisconnectCause::ConnectFailed, "no welcome from the server in time");
        return;
    }
    if (_state == State::Connected &&
        seconds - _lastHeard > std::chrono::duration<double>(_options.serverTimeout).count()) {
        Lose(DisconnectCause::ConnectionLost, "the server has been silent too long");
        return;
    }
    if (_state == State::Connected && LocalTime() >= _nextPing) {
        // The ping carries the local send time and the Pong brings it back, so no list of open
        // pings is needed.
        SendUnchecked(MakeFrame(Opcode::Ping, {Value(LocalTime())}));
        _nextPing = LocalTime() + std::chrono::duration<double>(_options.pingInterval).count();
    }
}

void RoomClient::Lose(DisconnectCause cause, const std::string& why) {
    Log(RoomLogLevel::Warning, "connection ended (" + std::string(CauseName(cause)) + "): " + why);
    _lastLoss = std::string(CauseName(cause)) + ": " + why;
    // A ticket is kept just for a lost connection to a server's room that granted a grace period
    // and a token. A refusal or protocol error gives none.
    if (_inRoom && !_local && cause == DisconnectCause::ConnectionLost && _rejoinGraceMs > 0 &&
        !_rejoinToken.empty()) {
        // Filled before ClearRoom wipes the room name, actor and token. A loss at 50 s with a
        // grace of 20000 ms makes the ticket valid until 70 s.
        RejoinTicket ticket{_settings.host,  _settings.port,
                            _roomName,       _localActor,
                            _rejoinToken,    LocalTime() + _rejoinGraceMs / 1000.0,
                            _nextViewNumber, {}};
        // ClearRoom leaves this client's own objects in the scene but forgets their entries. Saved
        // here, they let OnJoined claim the objects again.
        for (const auto& [root, entry] : _instantiated) {
            if (entry.creator == _localActor) ticket.kept.emplace(root, entry);
        }
        _rejoin = std::move(ticket);
        Log(RoomLogLevel::Informational, "the room keeps actor " + std::to_string(_localActor) +
                                             "'s place for " + std::to_string(_rejoinGraceMs / 1000) + " s");
    }
    // Closed and cleared before the event, so a handler of OnDisconnected finds the state
    // Disconnected, as Connect requires.
    CloseTransport();
    ClearRoom();
    Notify(OnDisconnected, cause);
}

void RoomClient::Process(detail::Incoming& item) {
    if (item.closed) {
        Lose(item.cause, item.detail);
        return;
    }
    // A frame that cannot be read ends the connection. Event contents, call arguments and stream
    // states are decoded under their own try blocks, so bad data inside those costs just the one
    // item.
    try {
        Fields f(item.op, item.body);
        Handle(item.op, f);
    } catch (const FormatException& e) {
        Log(RoomLogLevel::Error, std::string("unreadable frame from the server: ") + e.what());
        Lose(DisconnectCause::ProtocolError, e.what());
    }
}

// A case reads its fields and calls End before it touches any state, so a frame whose fields
// cannot be read changes nothing. Events are raised after the change they report.
void RoomClient::Handle(Opcode op, Fields& f) {
    switch (op) {
        case Opcode::Welcome: {
            double serverTime = f.Double();
            f.End();
            // A first estimate that ignores the travel time: a server time of 1000.0 read at local
            // 12.5 gives an offset of 987.5. The Pong frames refine it.
            _timeOffset = serverTime - LocalTime();
            // -1 means no round trip measured yet, so the first Pong is taken as it is.
            _bestRoundTrip = -1;
            _nextPing = 0;
            _state = State::Connected;
            Log(RoomLogLevel::Informational, _local ? "offline mode" : "connected to the room server");
            Notify(OnConnected);
            return;
        }
        case Opcode::Pong: {
            double sent = f.Double();
            double serverTime = f.Double();
            f.End();
            double now = LocalTime();
            double rtt = std::max(0.0, now - sent);
            // Smoothed for display: after 0.100 s, a new measurement of 0.200 s moves it to 0.120
            // s.
            _roundTrip = _bestRoundTrip < 0 ? rtt : 0.8 * _roundTrip + 0.2 * rtt;
            // The quickest answers say the most about the offset.
            if (_bestRoundTrip < 0 || rtt <= _bestRoundTrip * 1.5 + 0.002) {
                // Takes the answer to have travelled half the round trip. Sent at 10.00, back at
                // 10.10 with server time 500.05, the offset is 500.05 + 0.05 - 10.10 = 490.00.
                _timeOffset = serverTime + rtt / 2 - now;
                // The best time only falls, and it sets the bar for later answers: at 0.040 s,
                // those up to 0.062 s may still adjust the offset.
                _bestRoundTrip = _bestRoundTrip < 0 ? rtt : std::min(_bestRoundTrip, rtt);
            }
            return;
        }
        case Opcode::Joined:
            OnJoined(f);
            return;
        case Opcode::JoinFailed: {
            int code = f.Int();
            std::string message = f.String();
            f.End();
            _joining = false;
            Log(RoomLogLevel::Warning, "join failed: " + message);
            Notify(OnJoinRoomFailed, code, message);
            return;
        }
        case Opcode::Left: {
            f.End();
            ClearRoom();
            // Finishes a SetOfflineMode(false) that was called in the offline room. In offline
            // mode proper the transport stays open for the next room.
            if (_local && !_offline) CloseTransport();
            Log(RoomLogLevel::Informational, "left the room");
            Notify(OnLeftRoom);
            return;
        }
        case Opcode::MemberJoined: {
            RoomMember member;
            member.actorNumber = f.Int();
            member.nickname = f.String();
            Apply(member.properties, f.Dictionary());
            f.End();
            // A member announced while this client is not in a room is ignored, after the frame
            // has been read in full.
            if (!_inRoom) return;
            RoomMember& stored = _members[member.actorNumber] = std::move(member);
            Log(RoomLogLevel::Informational,
                "actor " + std::to_string(stored.actorNumber) + " entered the room");
            Notify(OnMemberEntered, stored);
            return;
        }
        case Opcode::MemberLeft: {
            int actor = f.Int();
            f.End();
            MemberGone(actor);
            return;
        }
        case Opcode::MasterChanged: {
            int actor = f.Int();
            f.End();
            // Stored even if the actor is not in the member list; the event needs the member and
            // is raised only when it is found.
            _master = actor;
            Log(RoomLogLevel::Informational, "actor " + std::to_string(actor) + " is the master client");
            if (const RoomMember* member = FindMember(actor)) Notify(OnMasterChanged, *member);
            return;
        }
        case Opcode::NicknameChanged: {
            int actor = f.Int();
            std::string nickname = f.String();
            f.End();
            if (RoomMember* member = FindMember(actor)) {
                member->nickname = std::move(nickname);
                Notify(OnNicknameChanged, *member);
            }
            return;
        }
        case Opcode::CallRelay:
            OnCallRelay(f);
            return;
        case Opcode::EventRelay: {
            RoomEvent event;
            event.senderActor = f.Int();
            event.sentTime = f.Double();
            event.code = f.Byte();
            ByteArray content = f.Bytes();
            f.End();
            try {
                event.content = Decode(content);
            } catch (const FormatException& e) {
                Log(RoomLogLevel::Error, "event " + std::to_string(event.code) + " of actor " +
                                             std::to_string(event.senderActor) +
                                             " is unreadable: " + e.what());
                return;
            }
            Notify(OnRoomEvent, event);
            return;
        }
        case Opcode::InstantiateRelay:
            OnInstantiateRelay(f);
            return;
        case Opcode::DestroyRelay: {
            // Read to get past the first field; its value is not used.
            f.Int();
            int root = f.Int();
            f.End();
            DestroyInstantiated(root);
            return;
        }
        case Opcode::OwnershipChanged: {
            int view = f.Int();
            int owner = f.Int();
            f.End();
            // Asked before the table changes, and through OwnerOf, so the default owner counts as
            // the previous one. The first transfer of actor 3's view 3002 to actor 5 reports 3 and
            // 5.
            int previous = OwnerOf(view);
            _owners[view] = owner;
            if (previous != owner) Notify(OnOwnershipChanged, view, previous, owner);
            return;
        }
        case Opcode::StreamsRelay:
            OnStreamsRelay(f);
            return;
        case Opcode::VoiceRelay: {
            VoiceFrame frame;
            frame.senderActor = f.Int();
            frame.sequence = f.Int();
            frame.sampleRate = f.Int();
            ByteArray bytes = f.Bytes();
            f.End();
            frame.samples.reserve(bytes.size() / 2);
            // Undoes SendVoice, high byte first: 40 00 becomes 16384 / 32767, about 0.5. An odd
            // byte at the end is ignored.
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
                auto v = static_cast<std::int16_t>((bytes[i] << 8) | bytes[i + 1]);
                frame.samples.push_back(static_cast<float>(v) / 32767.0f);
            }
            Notify(OnVoiceFrame, frame);
            return;
        }
        case Opcode::PropertiesChanged: {
            int actor = f.Int();
            ValueDictionary changes = f.Dictionary();
            f.End();
            if (actor == 0) {
                // The event carries the changes, in which a null marks a removed property, not the
                // whole set.
                Notify(OnRoomPropertiesChanged, Apply(_roomProperties, changes));
            } else if (RoomMember* member = FindMember(actor)) {
                Properties changed = Apply(member->properties, changes);
                Notify(OnMemberPropertiesChanged, *member, changed);
            }
            return;
        }
        case Opcode::Error: {
            int code = f.Int();
            std::string message = f.String();
            f.End();
            Log(RoomLogLevel::Error, "the server refused a request: " + message);
            // These two codes end the connection. Any other error is logged and the connection
            // goes on.
            if (code == ErrorCode::ApplicationMismatch || code == ErrorCode::ServerFull) {
                Lose(DisconnectCause::Refused, message);
            }
            return;
        }
        case Opcode::RoomViewIdReserved: {
            int view = f.Int();
            f.End();
            // Taking the minimum keeps the mark from rising, whatever order the frames arrive in.
            _lowestRoomViewId = std::min(_lowestRoomViewId, view);
            return;
        }
        case Opcode::ReplayEnd: {
            f.End();
            // Concludes a rejoin: OnJoinedRoom was held back by OnJoined until now. After an
            // ordinary join the frame has no effect.
            if (_awaitingReplay) {
                _awaitingReplay = false;
                Notify(OnJoinedRoom);
            }
            return;
        }
        default:
            // Reaches Process as a FormatException and so ends the connection as a protocol error.
            throw FormatException("a client does not take " + std::string(OpcodeName(op)) + " frames");
    }
}

void RoomClient::OnJoined(Fields& f) {
    std::string name = f.String();
    bool created = f.Bool();
    int actor = f.Int();
    int master = f.Int();
    ValueArray members = f.Array();
    ValueDictionary roomProperties = f.Dictionary();
    ValueArray owners = f.Array();
    int lowest = f.Int();
    bool cleanup = f.Bool();
    std::string token = f.String();
    bool rejoined = f.Bool();
    int grace = f.Int();
    f.End();
    // Members and owners are built in local tables first, so an entry of the wrong shape throws
    // before the current state is cleared.
    std::map<int, RoomMember> known;
    for (const Value& entry : members) {
        const ValueArray* m = entry.TryGet<ValueArray>();
        if (!m || m->size() != 3)
            throw FormatException("joined frame: a member is not [actor, nickname, properties]");
        RoomMember member;
        member.actorNumber = (*m)[0].Get<std::int32_t>();
        member.nickname = (*m)[1].Get<std::string>();
        Apply(member.properties, (*m)[2].Get<ValueDictionary>());
        member.isLocal = member.actorNumber == actor;
        known[member.actorNumber] = std::move(member);
    }
    std::unordered_map<int, int> ownerTable;
    for (const Value& entry : owners) {
        const ValueArray* o = entry.TryGet<ValueArray>();
        if (!o || o->size() != 2) throw FormatException("joined frame: an owner is not [view, actor]");
        ownerTable[(*o)[0].Get<std::int32_t>()] = (*o)[1].Get<std::int32_t>();
    }
    // A ticket serves one join of a server's room; the offline room leaves it for the way back.
    std::optional<RejoinTicket> ticket;
    // The exchange empties _rejoin, so the ticket is spent even if the server gave this client a
    // new place.
    if (!_local) ticket = std::exchange(_rejoin, std::nullopt);
    // Needs the server's word and a ticket for the same actor number; otherwise the kept objects
    // would be claimed under a number they do not belong to.
    bool rejoin = rejoined && ticket && ticket->actor == actor;
    // Has to come before the assignments below, which it would wipe. It also resets _joining.
    ClearRoom();
    _inRoom = true;
    _roomName = std::move(name);
    _localActor = actor;
    _master = master;
    _members = std::move(known);
    Apply(_roomProperties, roomProperties);
    _owners = std::move(ownerTable);
    _lowestRoomViewId = lowest;
    _cleanupOnLeave = cleanup;
    _nextViewNumber = 0;
    _rejoinToken = std::move(token);
    _rejoinGraceMs = grace;
    _rejoined = rejoin;
    if (rejoin) {
        // The objects the application kept are this member's again; the replay brings back the others.
        for (auto& [root, entry] : ticket->kept) {
            // Put back before the replay arrives, so OnInstantiateRelay finds their ids and makes
            // no second copies. Objects destroyed in the meantime are left out.
            if (entry.object) _instantiated.emplace(root, std::move(entry));
        }
        // Numbering goes on where it stopped, so new ids do not repeat those given out before the
        // loss.
        _nextViewNumber = ticket->nextViewNumber;
    }
    Log(RoomLogLevel::Informational, std::string(rejoin ? "rejoined" : "joined") + " room \"" + _roomName +
                                         "\" as actor " + std::to_string(actor));
    // Views that got their ids before the join could not report their ownership options then; they
    // do so now, in one frame.
    std::vector<NetworkView*> views;
    for (const auto& [id, ref] : _views) views.push_back(ref.Get());
    RegisterOptions(views);
    if (rejoin) {
        // OnJoinedRoom waits for ReplayEnd, so its handlers find the replayed objects in place.
        _awaitingReplay = true;
        return;
    }
    // The member that created the room gets both events, this one first.
    if (created) Notify(OnCreatedRoom);
    Notify(OnJoinedRoom);
}

void RoomClient::OnCallRelay(Fields& f) {
    DeliveryInfo info;
    info.senderActor = f.Int();
    info.senderWasMaster = f.Bool();
    info.sentTime = f.Double();
    int viewId = f.Int();
    std::string method = f.String();
    ByteArray bytes = f.Bytes();
    f.End();
    NetworkView* view = FindView(viewId);
    if (!view) {
        Log(RoomLogLevel::Warning, "call \"" + method + "\" to view " + std::to_string(viewId) +
                                       ", which does not exist here, was dropped");
        return;
    }
    ValueArray arguments;
    try {
        Value decoded = Decode(bytes);
        // Arguments that decode to something other than an array are refused here in the same way
        // as undecodable ones.
        arguments = decoded.Get<ValueArray>();
    } catch (const FormatException& e) {
        Log(RoomLogLevel::Error, "call \"" + method + "\" of actor " + std::to_string(info.senderActor) +
                                     " has unreadable arguments: " + e.what());
        return;
    }
    view->DispatchCall(method, arguments, info);
}

void RoomClient::OnInstantiateRelay(Fields& f) {
    int sender = f.Int();
    // The send time is read to reach the next field and is not used.
    f.Double();
    std::string name = f.String();
    Engine::Vector3 position = f.Vector();
    Engine::Quaternion rotation = f.Rotation();
    std::vector<std::int32_t> ids = f.IntArray();
    f.End();
    // A root already known is left as it is, which is how objects kept over a rejoin escape being
    // doubled by the replay. The empty check has to come first, as front() needs an entry.
    if (ids.empty() || _instantiated.contains(ids.front())) return;
    Spawn(name, position, rotation, std::vector<int>(ids.begin(), ids.end()), sender);
}

void RoomClient::OnStreamsRelay(Fields& f) {
    DeliveryInfo info;
    info.senderActor = f.Int();
    info.sentTime = f.Double();
    ValueArray entries = f.Array();
    f.End();
    for (const Value& entry : entries) {
        const ValueArray* pair = entry.TryGet<ValueArray>();
        // An entry of the wrong shape ends the connection through Process. A state that does not
        // decode is caught below and costs just that view's update.
        if (!pair || pair->size() != 2) throw FormatException("streams relay: an entry is not [view, data]");
        int viewId = (*pair)[0].Get<std::int32_t>();
        NetworkView* view = FindView(viewId);
        // A view not made here yet, or one this client took over meanwhile, ignores the update.
        if (!view || view->IsMine()) continue;
        try {
            Value state = Decode((*pair)[1].Get<ByteArray>());
            view->ReadStream(state.Get<ValueArray>(), info);
        } catch (const FormatException& e) {
            Log(RoomLogLevel::Error,
                "stream of view " + std::to_string(viewId) + " is unreadable: " + e.what());
        }
    }
}

}  // namespace Zyvo::Platform::Room
