/*
 * Joins several room clients in one world and checks which members a call or event reaches, in
 * which order, and what the client refuses to send. SceneViewFor gives a client its own scene
 * object with a NetworkView and a CallLog, whose handlers write down what arrives. The tests act
 * through the clients, wait with PumpUntil or Settle so that frames can travel, and then compare
 * the logs. Checks placed before the wait show what ran at once on the sender. Actor numbers
 * follow the order of joining, so the first member is 1 and the master.
 */
#include "engine/Assets.hpp"
#include "engine/Color.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Platform::Room;
using namespace Zyvo::Platform::Room::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::SceneObject;

namespace {
// Records the calls that reach it, with the receiving client.
class CallLog : public NetworkBehaviour {
    ZYVO_COMPONENT(CallLog, NetworkBehaviour)
public:
    struct Entry {
        std::string method;
        int value = 0;
        int sender = 0;
        bool senderWasMaster = false;
    };
    // The handlers hang on the object's NetworkView, so that component must be there before this
    // one is added; SceneViewFor keeps that order.
    void Awake() override {
        NetworkView* view = View();
        // The lambda's parameter list is the call's signature: one int. DeliveryInfo is filled in
        // on delivery and is no argument of the sender's, so a float or a second argument is
        // refused.
        view->AddCallHandler("Note", *this, [this](std::int32_t value, const DeliveryInfo& info) {
            calls.push_back({"Note", value, info.senderActor, info.senderWasMaster});
        });
        view->AddCallHandler("Paint", *this, [this](Zyvo::Engine::Color c) { colours.push_back(c); });
        view->AddCallHandler("Hand", *this, [this](RoomMember m) { members.push_back(m.actorNumber); });
    }
    std::vector<Entry> calls;
    std::vector<Zyvo::Engine::Color> colours;
    std::vector<int> members;
};

class CallFixture : public RoomFixture {
protected:
    // Every client has the same scene object with the fixed view id 10.
    CallLog& SceneViewFor(RoomClient& client, int id = 10) {
        SceneObject& object = world.Create("Manager " + std::to_string(client.LocalActorNumber()));
        // Client and view id are set in the callback; the same id on every client is what lets a
        // call sent from one view find its counterpart on the others.
        NetworkView& view = object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(id);
        });
        (void)view;
        return object.AddComponent<CallLog>();
    }
    static std::vector<int> Values(const CallLog& log) {
        std::vector<int> values;
        for (const auto& entry : log.calls) values.push_back(entry.value);
        return values;
    }
};
using RoomCalls = CallFixture;

// Registers the colour under code 67 with a writer and a reader that must agree: four floats in
// the order r, g, b, a, which makes 4 * 4 = 16 bytes.
void RegisterColour() {
    CustomTypes::Register<Zyvo::Engine::Color>(
        67,
        [](const Zyvo::Engine::Color& c) {
            ByteArray out;
            ByteWriter w(out);
            w.F32(c.r), w.F32(c.g), w.F32(c.b), w.F32(c.a);
            return out;
        },
        [](std::span<const std::uint8_t> bytes) {
            // The bytes come from another member, so the length is checked before reading; a value
            // of 3 bytes ends here with the text that the argument test looks for in the console.
            if (bytes.size() != 16)
                throw Zyvo::FormatException("a colour is 16 bytes, got " + std::to_string(bytes.size()));
            ByteReader r(bytes);
            // Separate declarators are evaluated from left to right. As arguments of the
            // constructor the four reads could run in any order and mix up the channels.
            float red = r.F32(), green = r.F32(), blue = r.F32(), alpha = r.F32();
            return Zyvo::Engine::Color(red, green, blue, alpha);
        });
}
}  // namespace

TEST_F(RoomCalls, EachTargetReachesItsMembersAndTheSenderRunsAllAtOnce) {
    struct Case {
        CallTarget target;
        // atOnce tells whether the sender's own handler runs inside Call, before any frame has
        // travelled.
        bool sender, master, other, atOnce;
    };
    const Case cases[] = {
        {CallTarget::All, true, true, true, true},
        {CallTarget::Others, false, true, true, false},
        {CallTarget::MasterClient, false, true, false, false},
        {CallTarget::AllBuffered, true, true, true, true},
        {CallTarget::OthersBuffered, false, true, true, false},
        {CallTarget::AllViaServer, true, true, true, false},
        {CallTarget::AllBufferedViaServer, true, true, true, false},
    };
    RoomClient& master = Join("Master");
    RoomClient& sender = Join("Sender");
    RoomClient& other = Join("Other");
    CallLog& atMaster = SceneViewFor(master);
    CallLog& atSender = SceneViewFor(sender);
    CallLog& atOther = SceneViewFor(other);
    int n = 0;
    for (const Case& c : cases) {
        // A fresh number per case makes the last entry proof of this case's delivery: after case
        // 2, Others, the sender's last value is still 1, so it counts as not reached.
        ++n;
        ASSERT_TRUE(atSender.View()->Call("Note", c.target, n));
        // Must stand before Settle, after which a call that came back through the server would
        // look the same as one run at once.
        EXPECT_EQ(!atSender.calls.empty() && atSender.calls.back().value == n, c.atOnce) << n;
        Settle();
        auto got = [n](const CallLog& log) { return !log.calls.empty() && log.calls.back().value == n; };
        EXPECT_EQ(got(atSender), c.sender) << "target " << n;
        EXPECT_EQ(got(atMaster), c.master) << "target " << n;
        EXPECT_EQ(got(atOther), c.other) << "target " << n;
    }
    for (const auto& entry : atOther.calls) {
        EXPECT_EQ(entry.sender, 2);
        EXPECT_FALSE(entry.senderWasMaster);
    }
    // The master's own call to the master client runs at once, without a trip to the server.
    ASSERT_TRUE(atMaster.View()->Call("Note", CallTarget::MasterClient, 99));
    EXPECT_EQ(atMaster.calls.back().value, 99);
    EXPECT_TRUE(atMaster.calls.back().senderWasMaster);
}

TEST_F(RoomCalls, ViaServerCallsRunInTheServersOrderOnEveryMember) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CallLog& atA = SceneViewFor(a);
    CallLog& atB = SceneViewFor(b);
    for (int i = 0; i < 20; ++i) {
        atA.View()->Call("Note", CallTarget::AllViaServer, i);
        atB.View()->Call("Note", CallTarget::AllViaServer, 100 + i);
    }
    ASSERT_TRUE(PumpUntil([&] { return atA.calls.size() == 40 && atB.calls.size() == 40; }));
    // The logs are compared with each other and not with a fixed list, since how the two senders'
    // calls interleave is up to the server.
    EXPECT_EQ(Values(atA), Values(atB));
}

TEST_F(RoomCalls, ACallSentAfterAMasterHandOverFindsTheNewMasterEverywhere) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    std::vector<std::pair<int, bool>> seen;
    for (RoomClient* client : {&a, &b}) {
        SceneObject& object = world.Create("Hand-over");
        NetworkView& view = object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(*client);
            v.SetViewId(12);
        });
        // The handler asks its own client at the moment the call runs, so it records whether that
        // client then takes itself for master. The pointer is captured by value because the loop
        // variable ends with each pass.
        view.AddCallHandler("WhoIsMaster", object, [&seen, client] {
            seen.emplace_back(client->LocalActorNumber(), client->IsMasterClient());
        });
    }
    // There is no wait between the two sends: the call must not overtake the hand-over on the way
    // to either member.
    ASSERT_TRUE(a.SetMasterClient(2));
    ASSERT_TRUE(a.FindView(12)->Call("WhoIsMaster", CallTarget::AllViaServer));
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 2; }));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
}

TEST_F(RoomCalls, BufferedCallsReachLaterJoinersInOrderWhileTheirSenderStays) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CallLog& atA = SceneViewFor(a);
    CallLog& atB = SceneViewFor(b);
    // Settled between senders: the server's order across senders is the order of arrival.
    atA.View()->Call("Note", CallTarget::AllBuffered, 1);
    Settle();
    atB.View()->Call("Note", CallTarget::OthersBuffered, 2);
    Settle();
    atA.View()->Call("Note", CallTarget::AllBufferedViaServer, 3);
    atA.View()->Call("Note", CallTarget::All, 4);  // not buffered
    Settle();
    atB.View()->Call("Note", CallTarget::AllBuffered, 5);
    Settle();

    RoomClient& c = Join("C");
    CallLog& atC = SceneViewFor(c);
    (void)atC;
    // The view of a joiner exists before it joins in a real scene; here it is made after, so the replay
    // happened without it: join a fourth member whose view is ready at once.
    RoomClient& d = Connect("D");
    CallLog& atD = SceneViewFor(d);
    ASSERT_TRUE(d.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return atD.calls.size() == 4; }));
    // 4 went out with All and is not replayed, while 2 is, since OthersBuffered only spares its
    // own sender.
    EXPECT_EQ(Values(atD), (std::vector<int>{1, 2, 3, 5}));

    ASSERT_TRUE(a.LeaveRoom());
    // B, C and D are left; waiting for B to see that makes sure the server has handled the leave
    // before E joins.
    ASSERT_TRUE(PumpUntil([&] { return !a.InRoom() && b.Members().size() == 3; }));
    RoomClient& e = Connect("E");
    CallLog& atE = SceneViewFor(e);
    ASSERT_TRUE(e.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return e.InRoom(); }));
    // Settle instead of waiting for a count, so that a wrongly replayed third call would still
    // have time to show up.
    Settle();
    // 1 and 3 went with A; 2 and 5 stay because their sender B is still in the room.
    EXPECT_EQ(Values(atE), (std::vector<int>{2, 5}));
}

TEST_F(RoomCalls, ArgumentsMustMatchTheHandlerAndUnknownViewsDropTheCall) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CallLog& atA = SceneViewFor(a);
    CallLog& atB = SceneViewFor(b);
    atA.View()->Call("Note", CallTarget::Others, 1.5f);
    atA.View()->Call("Note", CallTarget::Others, 1, 2);
    atA.View()->Call("Nothing", CallTarget::Others);
    SceneViewFor(a, 11).View()->Call("Note", CallTarget::Others, 7);  // view 11 exists on A only
    // The one valid call goes last. Calls from one sender arrive in order, so once 3 is there the
    // four before it have been dealt with.
    atA.View()->Call("Note", CallTarget::Others, 3);
    ASSERT_TRUE(PumpUntil([&] { return !atB.calls.empty(); }));
    EXPECT_EQ(Values(atB), std::vector<int>{3});
    auto& console = world.Console();
    EXPECT_TRUE(console.Contains(LogType::Error,
                                 "call \"Note\" on view 10 refused: argument 1: expected int, got float"));
    EXPECT_TRUE(
        console.Contains(LogType::Error, "call \"Note\" on view 10 refused: it takes 1 arguments, got 2"));
    EXPECT_TRUE(console.Contains(LogType::Error, "call \"Nothing\" has no handler on view 10"));
    EXPECT_TRUE(console.Contains(LogType::Warning,
                                 "call \"Note\" to view 11, which does not exist here, was dropped"));
}

TEST_F(RoomCalls, CustomTypesAndMembersTravelAsArguments) {
    RegisterColour();
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CallLog& atA = SceneViewFor(a);
    CallLog& atB = SceneViewFor(b);
    // After the leading 14 come the type code 67, the length 16 in four bytes and the floats,
    // highest byte first: 0.25 is 0x3E800000 and 0.5 is 0x3F000000.
    EXPECT_EQ(Encode(ToValue(Zyvo::Engine::Color(0.25f, 0.5f, 0.75f, 1))),
              (ByteArray{14, 67, 0, 0,    0,    16, 0x3E, 0x80, 0,    0, 0x3F,
                         0,  0,  0, 0x3F, 0x40, 0,  0,    0x3F, 0x80, 0, 0}));
    atA.View()->Call("Paint", CallTarget::Others, Zyvo::Engine::Color(0.25f, 0.5f, 0.75f, 1));
    // SendCall takes ready-made values, so these 3 bytes bypass the registered writer and fail
    // only in the reader.
    atA.View()->SendCall("Paint", CallTarget::Others, {Value(CustomValue{67, {1, 2, 3}})});
    atA.View()->Call("Hand", CallTarget::Others, *a.LocalMember());
    ASSERT_TRUE(PumpUntil([&] { return !atB.members.empty(); }));
    // Exactly one: the malformed colour never got as far as the handler, and the later Hand call
    // still arrived.
    ASSERT_EQ(atB.colours.size(), 1u);
    EXPECT_EQ(atB.colours[0].g, 0.5f);
    EXPECT_EQ(atB.members, std::vector<int>{1});
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "a colour is 16 bytes, got 3"));
    (void)atA;
}

TEST_F(RoomCalls, CachedEventsReachTheSenderAndLaterJoinersUntilTheSenderLeaves) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    std::vector<std::string> atA, atB;
    a.OnRoomEvent.Add([&](const RoomEvent& e) {
        if (e.code == 3) atA.push_back(e.content.Get<std::string>());
    });
    b.OnRoomEvent.Add([&](const RoomEvent& e) {
        if (e.code == 3) atB.push_back(e.content.Get<std::string>());
        EXPECT_EQ(e.senderActor, 1);
    });
    ASSERT_TRUE(a.RaiseEvent(3, Value("Valve"), EventReceivers::All, EventCache::AddToRoomCache));
    ASSERT_TRUE(a.RaiseEvent(1, ValueArray{Value(1), Value(true)}));  // others, not cached
    ASSERT_TRUE(PumpUntil([&] { return atA.size() == 1 && atB.size() == 1; }));

    RoomClient& c = Connect("C");
    std::vector<RoomEvent> atC;
    // Takes events of any code, so a replay of the uncached event 1 would raise the count to 2.
    c.OnRoomEvent.Add([&](const RoomEvent& e) { atC.push_back(e); });
    ASSERT_TRUE(c.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return c.InRoom(); }));
    Settle();
    ASSERT_EQ(atC.size(), 1u);
    EXPECT_EQ(atC[0].code, 3);
    EXPECT_EQ(atC[0].content, Value("Valve"));

    ASSERT_TRUE(a.LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return c.Members().size() == 2; }));
    RoomClient& d = Connect("D");
    int atD = 0;
    d.OnRoomEvent.Add([&](const RoomEvent&) { ++atD; });
    ASSERT_TRUE(d.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return d.InRoom(); }));
    Settle();
    EXPECT_EQ(atD, 0);

    a.OnRoomEvent.RemoveAll(nullptr);
    // A has left, so the send fails in the client: the reason is in the result, and in the console
    // with the prefix Room.
    auto late = a.RaiseEvent(3, Value("late"));
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().Kind, Zyvo::ErrorKind::State);
    EXPECT_EQ(late.error().Message, "event 3 outside a room");
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Room: event 3 outside a room"));
}

TEST_F(RoomCalls, ASendLargerThanAFrameMayCarryIsRefusedByTheClientAndTheConnectionStays) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CallLog& atA = SceneViewFor(a);
    CallLog& atB = SceneViewFor(b);
    std::vector<DisconnectCause> causes;
    a.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(cause); });
    // Within 1 MiB as a request, but the relay would not fit: refused here, with the reason in the log.
    auto big = a.RaiseEvent(3, Value(ByteArray(1048555, 0)), EventReceivers::All, EventCache::AddToRoomCache);
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error().Kind, Zyvo::ErrorKind::InvalidInput);
    EXPECT_TRUE(big.error().Message.starts_with("event 3 takes")) << big.error().Message;
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "event 3 takes"));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "a frame may carry; not sent"));
    EXPECT_FALSE(atA.View()->SendCall("Note", CallTarget::All, {Value(ByteArray(2u << 20, 0))}));
    EXPECT_TRUE(atA.calls.empty());  // not run here either, since nobody else gets it
    // The text alone is 1 << 20 = 1048576 bytes, a full MiB, so with its key and headers it cannot
    // fit.
    EXPECT_FALSE(a.SetRoomProperties({{"big", Value(std::string(1u << 20, 'x'))}}));

    ASSERT_TRUE(atA.View()->Call("Note", CallTarget::Others, 1));
    ASSERT_TRUE(PumpUntil([&] { return atB.calls.size() == 1; }));
    EXPECT_TRUE(causes.empty());
    EXPECT_TRUE(a.InRoom());
}
