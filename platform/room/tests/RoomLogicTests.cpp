// The server's own rules, for members that do not go through the client's checks. Tests named Hostile... play
// a member that breaks the rules on purpose.
#include <gtest/gtest.h>

#include "platform/room/server/RoomLogic.hpp"

using namespace Zyvo::Platform::Room;

namespace {
// Plays a member's connection and keeps what the room sends it. In each frame the byte at index 4
// is the opcode and the fields start at index 5, which the readers here rely on. The fixture
// empties frames between steps, while joined, actor and displaced stay.
struct Capture : MemberSink {
    void Deliver(const void*, const FrameBytes& frame) override {
        frames.push_back(frame);
        // Kept apart from frames, so that Token and Rejoined still work after the list has been
        // cleared.
        if (static_cast<Opcode>((*frame)[4]) == Opcode::Joined) joined = frame;
    }
    void JoinResult(const void*, int a) override { actor = a; }
    void Displaced(const void*) override { displaced = true; }
    std::vector<Opcode> Ops() const {
        std::vector<Opcode> ops;
        for (const auto& f : frames) ops.push_back(static_cast<Opcode>((*f)[4]));
        return ops;
    }
    // Searches from the back, so an older frame with the same opcode is passed over. Throws when
    // none came, which fails the test at that point.
    Fields Last(Opcode op) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (static_cast<Opcode>((**it)[4]) == op) return Fields(op, std::span(**it).subspan(5));
        }
        throw std::runtime_error("no such frame");
    }
    const FrameBytes& LastFrame(Opcode op) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (static_cast<Opcode>((**it)[4]) == op) return *it;
        }
        throw std::runtime_error("no such frame");
    }
    bool Has(Opcode op) const {
        auto ops = Ops();
        return std::find(ops.begin(), ops.end(), op) != ops.end();
    }
    int LastError() const { return Has(Opcode::Error) ? Last(Opcode::Error).Int() : 0; }
    std::string LastErrorText() const {
        if (!Has(Opcode::Error)) return {};
        Fields f = Last(Opcode::Error);
        f.Int();
        return f.String();
    }
    // The rejoin token of the last joined frame, and whether it was a rejoin.
    Fields Joined() const {
        Fields f(Opcode::Joined, std::span(*joined).subspan(5));
        // Reads past the nine fields ahead of the token; the comma operator fixes their order. A
        // change to the layout of the joined frame must be followed here, or Token reads the wrong
        // field.
        f.String(), f.Bool(), f.Int(), f.Int(), f.Array(), f.Dictionary(), f.Array(), f.Int(), f.Bool();
        return f;
    }
    std::string Token() const { return Joined().String(); }
    bool Rejoined() const {
        Fields f = Joined();
        f.String();
        return f.Bool();
    }
    std::vector<FrameBytes> frames;
    FrameBytes joined;
    // Stays 0 for a joiner that was turned away.
    int actor = 0;
    bool displaced = false;
};

std::uint8_t Byte(CallTarget t) { return static_cast<std::uint8_t>(t); }
std::uint8_t Byte(OwnershipOption o) { return static_cast<std::uint8_t>(o); }

ValueArray InstantiateFields(std::vector<int> views, std::vector<OwnershipOption> options) {
    ByteArray optionBytes;
    for (OwnershipOption o : options) optionBytes.push_back(Byte(o));
    return {Value("P"), Value(Zyvo::Engine::Vector3()), Value(Zyvo::Engine::Quaternion()),
            Value(ValueArray(views.begin(), views.end())), Value(std::move(optionBytes))};
}

ValueArray CallFields(int view, std::string method, CallTarget target, std::size_t argumentBytes = 0) {
    return {Value(view), Value(std::move(method)), Value(Byte(target)), Value(ByteArray(argumentBytes, 0))};
}

ValueArray EventFields(std::uint8_t code, std::size_t contentBytes = 0, bool cached = false) {
    return {Value(code), Value(std::uint8_t{0}), Value(static_cast<std::uint8_t>(cached ? 1 : 0)),
            Value(ByteArray(contentBytes, 0))};
}

// Drives RoomLogic directly, with no client or network between. Send builds a frame and hands its
// fields to the room, and the answers are read from the Captures. members is indexed from 0 while
// actors count from 1, so index 1 is actor 2.
class Logic : public ::testing::Test {
protected:
    Logic() { Reset({}, RoomLimits{8, 3}); }
    // A room of three members; member 1 created it and is master.
    void Reset(RoomSettings settings, RoomLimits limits, int count = 3) {
        // The room reads the time through this lambda, so a test moves the clock by changing now.
        room.emplace("R", std::move(settings), limits, [this] { return now; });
        members.clear();
        for (int i = 0; i < count; ++i) Add();
        for (auto& m : members) m->frames.clear();
    }
    std::shared_ptr<Capture>& Add(const ValueDictionary& properties = {}) {
        members.push_back(std::make_shared<Capture>());
        // Only the first member of a fresh room passes true here, as its creator. The reference
        // returned below points into a vector: the next Add may make it invalid.
        room->Join(members.back(), "m", properties, members.size() == 1);
        return members.back();
    }
    void Send(int index, Opcode op, const ValueArray& fields) {
        FrameBytes f = MakeFrame(op, fields);
        // The room tells the sender by this pointer, not by anything in the fields.
        room->Handle(members[index].get(), op, std::span(*f).subspan(5));
    }
    // Nothing but an error reached the sender, and nothing at all reached the others.
    void ExpectRefused(int sender, int code) {
        // Call Clear beforehand: a frame left over from an earlier step would fail the check on
        // the others.
        EXPECT_EQ(members[sender]->LastError(), code) << members[sender]->LastErrorText();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (static_cast<int>(i) == sender) continue;
            EXPECT_TRUE(members[i]->frames.empty()) << "member " << i + 1 << " heard of it";
        }
    }
    void Clear() {
        for (auto& m : members) m->frames.clear();
    }
    // In seconds, whereas the limits are in milliseconds. 12.5 has an exact binary form, so it can
    // be compared for equality after travelling as a double.
    double now = 12.5;
    std::optional<RoomLogic> room;
    std::vector<std::shared_ptr<Capture>> members;
};
}  // namespace

TEST_F(Logic, OnlyTheMasterHandsOnTheRoleAndTheServerStampsTheSender) {
    Send(1, Opcode::SetMaster, {Value(2)});
    EXPECT_EQ(room->Master(), 1);
    EXPECT_EQ(members[1]->Last(Opcode::Error).Int(), ErrorCode::NotMaster);
    Send(0, Opcode::SetMaster, {Value(3)});
    EXPECT_EQ(room->Master(), 3);
    EXPECT_TRUE(members[1]->Has(Opcode::MasterChanged));

    Send(1, Opcode::Call, CallFields(10, "HostToggleMicAllParticipants", CallTarget::AllBufferedViaServer));
    Fields relay = members[0]->Last(Opcode::CallRelay);
    // The relay opens with the sender's number, whether it was master, and the time. None of the
    // three is in the request; the room adds them.
    EXPECT_EQ(relay.Int(), 2);
    EXPECT_FALSE(relay.Bool());
    EXPECT_EQ(relay.Double(), 12.5);
}

TEST_F(Logic, MembersInstantiateOnlyInTheirOwnRangeAndOnlyOwnersStream) {
    // 1001 belongs to the range of member 1. The numbers here follow the pattern of actor times
    // 1000 plus a count, so member 2 may use 2001.
    Send(1, Opcode::Instantiate, InstantiateFields({1001}, {OwnershipOption::Fixed}));
    EXPECT_FALSE(members[0]->Has(Opcode::InstantiateRelay));
    EXPECT_EQ(members[1]->Last(Opcode::Error).Int(), ErrorCode::BadRequest);
    Send(1, Opcode::Instantiate, InstantiateFields({2001}, {}));  // an option for each view
    EXPECT_FALSE(members[0]->Has(Opcode::InstantiateRelay));
    Send(1, Opcode::Instantiate, InstantiateFields({2001}, {OwnershipOption::Fixed}));
    EXPECT_TRUE(members[0]->Has(Opcode::InstantiateRelay));

    // Member 3 streams its own view and tries member 2's: only its own goes out.
    Send(2, Opcode::Streams,
         {Value(1.0), Value(ValueArray{ValueArray{Value(2001), Value(ByteArray{1})},
                                       ValueArray{Value(3001), Value(ByteArray{2})}})});
    Fields streams = members[0]->Last(Opcode::StreamsRelay);
    EXPECT_EQ(streams.Int(), 3);
    streams.Double();
    // Of the two entries sent, 2001 was taken out and 3001 passed on; one bad entry does not cost
    // the rest of the frame.
    EXPECT_EQ(streams.Array().size(), 1u);
    // The room's views are the master's to stream.
    std::size_t before = members[0]->frames.size();
    Send(1, Opcode::Streams, {Value(1.0), Value(ValueArray{ValueArray{Value(10), Value(ByteArray{1})}})});
    EXPECT_EQ(members[0]->frames.size(), before);
    Send(0, Opcode::Streams, {Value(1.0), Value(ValueArray{ValueArray{Value(10), Value(ByteArray{1})}})});
    EXPECT_TRUE(members[1]->Has(Opcode::StreamsRelay));
}

TEST_F(Logic, TheBufferHasALimitAndMalformedRequestsAreRefused) {
    // The limit is 3, from the fixture's RoomLimits{8, 3}, so calls 1 to 3 are kept and the fourth
    // is refused.
    for (int n = 1; n <= 4; ++n) Send(0, Opcode::Call, CallFields(10, "M", CallTarget::OthersBuffered, n));
    EXPECT_EQ(room->RetainedCount(), 3u);
    EXPECT_EQ(members[0]->Last(Opcode::Error).Int(), ErrorCode::RoomBufferFull);

    Send(0, Opcode::Call, {Value(10), Value(""), Value(std::uint8_t{0}), Value(ByteArray{})});
    Send(0, Opcode::Call, {Value(10), Value("M"), Value(std::uint8_t{9}), Value(ByteArray{})});
    EXPECT_EQ(members[0]->Last(Opcode::Error).Int(), ErrorCode::BadRequest);
    // Fields of the wrong number or kind throw out of Handle, unlike a well-formed request with a
    // bad value, which is answered with an error frame.
    EXPECT_THROW(Send(0, Opcode::Call, {Value(10), Value("M")}), Zyvo::FormatException);
    EXPECT_THROW(Send(0, Opcode::SetMaster, {Value("1")}), Zyvo::FormatException);
    EXPECT_THROW(Send(0, Opcode::RegisterViews, {Value(ValueArray{Value(10)})}), Zyvo::FormatException);
    // Leaving takes the member's buffered calls along.
    room->Leave(members[0].get());
    EXPECT_EQ(room->RetainedCount(), 0u);
    EXPECT_EQ(room->RetainedBytes(), 0u);
    EXPECT_EQ(room->Master(), 2);
}

TEST_F(Logic, HostileOwnershipRequestsTakeNoFixedViewAndNothingOfAnotherPresentMember) {
    // Member 1 (master) made a player (Fixed) and a tool (Takeover); the scene has room views 10 (Fixed) and
    // 20 (Takeover), registered by the master.
    Send(0, Opcode::Instantiate,
         InstantiateFields({1001, 1002}, {OwnershipOption::Fixed, OwnershipOption::Takeover}));
    Send(0, Opcode::RegisterViews,
         {Value(ValueArray{ValueArray{Value(10), Value(Byte(OwnershipOption::Fixed))},
                           ValueArray{Value(20), Value(Byte(OwnershipOption::Takeover))}})});
    // Member 2 claims view 10 is a takeover view, and registers a view of member 1's range.
    Send(1, Opcode::RegisterViews,
         {Value(ValueArray{ValueArray{Value(10), Value(Byte(OwnershipOption::Takeover))},
                           ValueArray{Value(1001), Value(Byte(OwnershipOption::Takeover))}})});
    EXPECT_EQ(members[1]->LastError(), ErrorCode::OwnershipRefused);
    Clear();

    struct Case {
        const char* what;
        Opcode op;
        ValueArray fields;
        std::string refusal;  // empty: granted
    };
    // All are sent by member 2 and judged by the views as registered above. A view nobody
    // registered counts as fixed, and Takeover does not help while the owner is in the room. View
    // 20 belongs to the room, so it alone is granted.
    const Case cases[] = {
        {"the victim's player", Opcode::RequestOwnership, {Value(1001)}, "view 1001 is fixed to its owner"},
        {"the victim's takeover tool",
         Opcode::RequestOwnership,
         {Value(1002)},
         "belongs to actor 1, who is in the room"},
        {"a fixed room view", Opcode::RequestOwnership, {Value(10)}, "view 10 is fixed to its owner"},
        {"a view nobody registered", Opcode::RequestOwnership, {Value(30)}, "view 30 is fixed to its owner"},
        {"the player, handed to itself",
         Opcode::TransferOwnership,
         {Value(1001), Value(2)},
         "not the sender's to hand on"},
        {"the fixed room view, handed on",
         Opcode::TransferOwnership,
         {Value(10), Value(3)},
         "not the sender's to hand on"},
        {"the tool, handed to a third",
         Opcode::TransferOwnership,
         {Value(1002), Value(3)},
         "not the sender's to hand on"},
        {"the takeover room view", Opcode::RequestOwnership, {Value(20)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Send(1, c.op, c.fields);
        if (c.refusal.empty()) {
            EXPECT_EQ(members[0]->Last(Opcode::OwnershipChanged).Int(), c.fields[0].Get<std::int32_t>());
            EXPECT_EQ(members[1]->LastError(), 0);
        } else {
            ExpectRefused(1, ErrorCode::OwnershipRefused);
            EXPECT_NE(members[1]->LastErrorText().find(c.refusal), std::string::npos)
                << members[1]->LastErrorText();
        }
    }
    // Member 2 does not control what it failed to take: its streams of them go nowhere.
    Clear();
    // Entries for views the sender does not control are taken out, and with none remaining there
    // is no relay at all.
    Send(1, Opcode::Streams,
         {Value(1.0), Value(ValueArray{ValueArray{Value(1001), Value(ByteArray{1})},
                                       ValueArray{Value(10), Value(ByteArray{1})}})});
    EXPECT_TRUE(members[0]->frames.empty());
    // The owner hands its own views on as it likes.
    Send(0, Opcode::TransferOwnership, {Value(1001), Value(2)});
    // Fixed stops others from asking for the view, not the owner from giving it away.
    EXPECT_EQ(members[2]->Last(Opcode::OwnershipChanged).Int(), 1001);
}

TEST_F(Logic, HostileMasterOnlyCallsAndEventsAreTakenFromTheServersMasterAlone) {
    RoomSettings settings;
    settings.masterOnlyCalls = {"SyncPlayerColors"};
    settings.masterOnlyEvents.set(2);
    Reset(settings, RoomLimits{});
    Send(1, Opcode::Call, CallFields(5, "SyncPlayerColors", CallTarget::AllBuffered));
    ExpectRefused(1, ErrorCode::NotMaster);
    Clear();
    Send(1, Opcode::RaiseEvent, EventFields(2, 4, true));
    ExpectRefused(1, ErrorCode::NotMaster);
    EXPECT_EQ(room->RetainedCount(), 0u);
    // Other calls and events pass, and the master's own go out.
    Send(1, Opcode::RaiseEvent, EventFields(3));
    Send(0, Opcode::Call, CallFields(5, "SyncPlayerColors", CallTarget::All));
    Send(0, Opcode::RaiseEvent, EventFields(2));
    // Member 3 sees event 3 from member 2, then the master's call and its event 2, in the order
    // they were sent.
    EXPECT_EQ(members[2]->Ops(),
              (std::vector<Opcode>{Opcode::EventRelay, Opcode::CallRelay, Opcode::EventRelay}));

    // The rule follows the role, as the server holds it.
    Send(0, Opcode::SetMaster, {Value(2)});
    // Needed because the hand-over itself sent MasterChanged, which ExpectRefused would count as
    // the others hearing of the refused event.
    Clear();
    Send(0, Opcode::RaiseEvent, EventFields(2));
    ExpectRefused(0, ErrorCode::NotMaster);
    Send(1, Opcode::RaiseEvent, EventFields(2));
    EXPECT_TRUE(members[2]->Has(Opcode::EventRelay));
}

TEST_F(Logic, HostileRequestsWhoseRelayWouldExceedTheFrameLimitAreRefused) {
    RoomLimits limits;
    limits.maxFrameBytes = 4096;
    Reset({}, limits);
    // Inside the limit on the way in, over it once the relay adds the sender and the time.
    struct Case {
        const char* what;
        Opcode op;
        ValueArray fields;
    };
    // The sizes leave little room under 4096: 26 bytes beside the event's content, 36 beside the
    // call's arguments and 41 beside the stream's data. The request's own headers fit into that,
    // the relay's do not.
    const Case cases[] = {
        {"cached event", Opcode::RaiseEvent, EventFields(3, 4070, true)},
        {"buffered call", Opcode::Call, CallFields(10, "M", CallTarget::AllBufferedViaServer, 4060)},
        {"streams",
         Opcode::Streams,
         {Value(1.0), Value(ValueArray{ValueArray{Value(10), Value(ByteArray(4055, 0))}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Proves that the request itself is within the limit, so the refusal is due to the relay.
        ASSERT_LE(MakeFrame(c.op, c.fields)->size(), limits.maxFrameBytes);
        Send(0, c.op, c.fields);
        ExpectRefused(0, ErrorCode::FrameTooLarge);
    }
    EXPECT_EQ(room->RetainedCount(), 0u);
    // A later joiner gets a replay it can read.
    Clear();
    Send(0, Opcode::RaiseEvent, EventFields(3, 3000, true));
    auto& late = Add();
    for (const FrameBytes& frame : late->frames) EXPECT_LE(frame->size(), limits.maxFrameBytes);
    EXPECT_TRUE(late->Has(Opcode::EventRelay));
}

TEST_F(Logic, HostilePropertiesBeyondTheirBudgetAreRefusedWhole) {
    RoomLimits limits;
    limits.maxPropertyBytes = 1000;
    limits.maxPropertyBytesPerMember = 200;
    Reset({}, limits);
    auto text = [](std::size_t n) { return Value(std::string(n, 'x')); };
    // Each value would fit alone; together their 1200 characters pass the 1000. Target 0 is the
    // room, and the 3 further down is the member with that actor number.
    Send(1, Opcode::SetProperties,
         {Value(0), Value(ValueDictionary{{Value("a"), text(600)}, {Value("b"), text(600)}})});
    ExpectRefused(1, ErrorCode::BudgetExceeded);
    // Passes only if the refused change left nothing behind: a stored 600 under b would take this
    // one over the budget.
    Send(1, Opcode::SetProperties, {Value(0), Value(ValueDictionary{{Value("a"), text(600)}})});
    EXPECT_TRUE(members[2]->Has(Opcode::PropertiesChanged));
    Clear();
    Send(1, Opcode::SetProperties, {Value(0), Value(ValueDictionary{{Value("b"), text(500)}})});
    ExpectRefused(1, ErrorCode::BudgetExceeded);
    // A change that replaces a value counts what it frees.
    Send(1, Opcode::SetProperties,
         {Value(0), Value(ValueDictionary{{Value("a"), text(100)}, {Value("b"), text(500)}})});
    // a shrinks from 600 to 100, so with b's 500 the total is about 600. Counted on top of the old
    // a, the change would have been refused.
    EXPECT_TRUE(members[2]->Has(Opcode::PropertiesChanged));
    Clear();
    Send(2, Opcode::SetProperties, {Value(3), Value(ValueDictionary{{Value("me"), text(250)}})});
    ExpectRefused(2, ErrorCode::BudgetExceeded);

    // A joiner whose own properties are over its budget is turned away; one within it is welcome.
    auto& big = Add({{Value("me"), text(250)}});
    EXPECT_EQ(big->actor, 0);
    EXPECT_EQ(big->Last(Opcode::JoinFailed).Int(), ErrorCode::BudgetExceeded);
    auto& fine = Add({{Value("me"), text(100)}});
    EXPECT_GT(fine->actor, 0);
}

TEST_F(Logic, HostileBufferedItemsBeyondTheByteBudgetsAreRefused) {
    RoomLimits limits;
    limits.maxRetainedBytesPerMember = 4000;
    limits.maxRetainedBytes = 7000;
    Reset({}, limits);
    auto buffer = [&](int member) {
        // Each call takes its 1000 argument bytes and some more. Three stay under 4000 and the
        // fourth does not; six stay under 7000 and the seventh does not.
        Send(member, Opcode::Call, CallFields(10, "M", CallTarget::AllBuffered, 1000));
    };
    for (int i = 0; i < 3; ++i) buffer(0);
    EXPECT_EQ(members[0]->LastError(), 0);
    Clear();
    buffer(0);
    ExpectRefused(0, ErrorCode::RoomBufferFull);
    EXPECT_NE(members[0]->LastErrorText().find("a member's budget of 4000"), std::string::npos);
    for (int i = 0; i < 3; ++i) buffer(1);
    Clear();
    // Member 3 has nothing stored yet, so its own budget cannot be the reason; the room's is, and
    // the text says so.
    buffer(2);
    ExpectRefused(2, ErrorCode::RoomBufferFull);
    EXPECT_NE(members[2]->LastErrorText().find("its budget of 7000"), std::string::npos);
    EXPECT_EQ(room->RetainedCount(), 6u);
    // What a leaving member kept goes, and frees the room's budget for the others.
    room->Leave(members[0].get());
    Clear();
    buffer(2);
    EXPECT_EQ(members[2]->LastError(), 0);
    EXPECT_EQ(room->RetainedCount(), 4u);
}

TEST_F(Logic, HostileHandingOnViewsPastTheTableLimitIsRefused) {
    RoomLimits limits;
    limits.maxHandedOnViews = 2;
    Reset({}, limits);
    // A view held by someone outside its range takes an entry in the table, and two fill it.
    Send(0, Opcode::TransferOwnership, {Value(1001), Value(2)});
    Send(0, Opcode::TransferOwnership, {Value(1002), Value(2)});
    Clear();
    Send(0, Opcode::TransferOwnership, {Value(1003), Value(2)});
    ExpectRefused(0, ErrorCode::BudgetExceeded);
    // Handing a view back to the member of its range frees its entry.
    Send(1, Opcode::TransferOwnership, {Value(1001), Value(1)});
    // 1001 is home again, so the table holds just 1002 and there is an entry free for 1003.
    Send(0, Opcode::TransferOwnership, {Value(1003), Value(2)});
    EXPECT_EQ(members[2]->Last(Opcode::OwnershipChanged).Int(), 1003);
}

TEST_F(Logic, HostileMembersFillingEveryBudgetStillLeaveTheRoomJoinable) {
    RoomLimits limits;
    limits.maxMembers = 12;
    limits.maxPropertyBytesPerMember = 512;
    limits.maxPropertyBytes = 2048;
    limits.maxHandedOnViews = 40;
    // Called last, so that it can take in the limits set above.
    limits.maxFrameBytes = limits.WorstJoinedFrameBytes();
    Reset({}, limits, 0);
    // A property of key "k" taking `bytes`: the key as a string value (6), the value's kind and length (5).
    auto fill = [](std::size_t bytes) { return Value(std::string(bytes - 11, 'x')); };
    for (int i = 0; i < limits.maxMembers - 1; ++i) {
        // fill(512) is a string of 512 - 11 = 501 characters, so key and value together come to
        // exactly the member's budget.
        auto& m = Add({{Value("k"), fill(512)}});
        ASSERT_GT(m->actor, 0);
        FrameBytes name = MakeFrame(Opcode::SetNickname, {Value(std::string(MaxNameBytes, 'n'))});
        room->Handle(m.get(), Opcode::SetNickname, std::span(*name).subspan(5));
    }
    Send(0, Opcode::SetProperties, {Value(0), Value(ValueDictionary{{Value("k"), fill(2048)}})});
    // 40 views pass from member 1 to member 2, which fills the table of handed-on views to its
    // last entry.
    for (int view = 1001; view < 1001 + 40; ++view)
        Send(0, Opcode::TransferOwnership, {Value(view), Value(2)});
    // No error may have come: a refused step would leave a budget unfilled and the frame measured
    // below too small.
    for (auto& m : members) EXPECT_EQ(m->LastError(), 0) << m->LastErrorText();

    auto& last = Add({{Value("k"), fill(512)}});
    ASSERT_GT(last->actor, 0);
    EXPECT_LE(last->LastFrame(Opcode::Joined)->size(), limits.maxFrameBytes);
    // The lower bound keeps the estimate close: a worst case far above the real frame would pass
    // the check before it.
    EXPECT_GT(last->LastFrame(Opcode::Joined)->size(), limits.maxFrameBytes * 3 / 4);
}

TEST_F(Logic, HostileRoomOptionsAreCappedByTheServer) {
    RoomSettings greedy;
    // 1 << 30 ms is more than twelve days; the server cuts it to 60000, and it turns the negative
    // member limit below into 0.
    greedy.emptyRoomTtlMs = 1 << 30;
    greedy.maxMembers = -5;
    RoomLimits limits;
    limits.maxEmptyRoomTtlMs = 60000;
    RoomLogic capped("C", greedy, limits, [] { return 0.0; });
    EXPECT_EQ(capped.Settings().emptyRoomTtlMs, 60000);
    EXPECT_EQ(capped.Settings().maxMembers, 0);

    // Problem checks a request without a room and gives an empty text when it finds nothing.
    JoinRequest request;
    request.room = "C";
    for (int i = 0; i < 300; ++i) request.settings.masterOnlyCalls.insert("Call" + std::to_string(i));
    EXPECT_NE(request.Problem().find("at most 256 master-only calls"), std::string::npos);
    request.settings.masterOnlyCalls = {std::string(300, 'c')};
    EXPECT_NE(request.Problem(), "");
    // A valid list again, so that the token is the only thing left to object to.
    request.settings.masterOnlyCalls = {"SyncPlayerColors"};
    request.rejoinToken = std::string(100, 't');
    EXPECT_NE(request.Problem(), "");
}

TEST_F(Logic, ADroppedMemberKeepsItsPlaceUntilTheGraceEndsWhileTheMasterRoleMovesAtOnce) {
    RoomLimits limits;
    limits.rejoinGraceMs = 30000;
    Reset({}, limits);
    // One object, one buffered call and one cached event: the three retained items that have to
    // outlast the drop.
    Send(0, Opcode::Instantiate, InstantiateFields({1001}, {OwnershipOption::Fixed}));
    Send(0, Opcode::Call, CallFields(1001, "Note", CallTarget::AllBuffered));
    Send(0, Opcode::RaiseEvent, EventFields(3, 8, true));
    std::string token = members[0]->Token();
    Clear();

    // Drop is a lost connection, Leave a departure: after a drop the member keeps its number and
    // its retained items, and the others hear of the new master but not of anyone leaving.
    room->Drop(members[0].get());
    EXPECT_EQ(room->Master(), 2);
    EXPECT_EQ(members[1]->Ops(), std::vector<Opcode>{Opcode::MasterChanged});
    EXPECT_EQ(room->MemberCount(), 3u);
    EXPECT_EQ(room->PresentCount(), 2u);
    EXPECT_EQ(room->RetainedCount(), 3u);
    ASSERT_TRUE(room->NextAwayDeadline());
    // 30000 ms after the drop at 12.5 s is 42.5. The check at 41.5 is still within the grace
    // period.
    EXPECT_DOUBLE_EQ(*room->NextAwayDeadline(), now + 30);
    now += 29;
    room->ExpireAway();
    EXPECT_EQ(room->MemberCount(), 3u);

    // Back on a new connection within the grace period: the same actor, its things replayed, nobody told.
    Clear();
    auto back = std::make_shared<Capture>();
    EXPECT_EQ(room->Join(back, "m", {}, false, 1, token), 1);
    EXPECT_TRUE(back->Rejoined());
    // The rejoin hands out a new token, which the next one has to use.
    EXPECT_NE(back->Token(), token);
    // The object has to come before the call, which is addressed to its view 1001.
    EXPECT_EQ(back->Ops(), (std::vector<Opcode>{Opcode::Joined, Opcode::InstantiateRelay, Opcode::CallRelay,
                                                Opcode::EventRelay, Opcode::ReplayEnd}));
    EXPECT_TRUE(members[1]->frames.empty());
    EXPECT_EQ(room->Master(), 2);

    // Gone for good once the grace period ends: the clean-up on leave happens then.
    token = back->Token();
    members[0] = back;
    room->Drop(back.get());
    // The second drop was at 41.5, so the deadline is 71.5 and the clock now stands at 72.5.
    now += 31;
    room->ExpireAway();
    EXPECT_EQ(room->MemberCount(), 2u);
    EXPECT_EQ(room->RetainedCount(), 0u);
    EXPECT_EQ(members[1]->Last(Opcode::MemberLeft).Int(), 1);
    EXPECT_FALSE(room->NextAwayDeadline());
    auto late = std::make_shared<Capture>();
    // The token has lapsed with the place, so this is an ordinary join. Numbers are not reused:
    // after 1, 2 and 3 comes 4.
    EXPECT_EQ(room->Join(late, "m", {}, false, 1, token), 4);
}

TEST_F(Logic, HostileRejoinWithAnotherMembersActorNeedsItsToken) {
    RoomLimits limits;
    limits.rejoinGraceMs = 30000;
    Reset({}, limits);
    std::string token = members[1]->Token();
    room->Drop(members[1].get());
    Clear();
    // An empty token, a wrong one of 32 characters, and the right one cut short or with a
    // character added: nothing but an exact match counts.
    for (std::string guess : {std::string(), std::string(32, '0'), token.substr(0, 31), token + "0"}) {
        auto thief = std::make_shared<Capture>();
        int actor = room->Join(thief, "thief", {}, false, 2, guess);
        // A wrong token does not turn the joiner away; it comes in as a new member with a number
        // of its own.
        EXPECT_NE(actor, 2) << guess;
        EXPECT_FALSE(thief->Rejoined());
        EXPECT_EQ(members[0]->Last(Opcode::MemberJoined).Int(), actor);
    }
    // Members 1 and 3 plus the four new ones; member 2 is away and not counted.
    EXPECT_EQ(room->PresentCount(), 6u);

    // The member itself comes back; a connection the server still held for it is told it is stale.
    auto again = std::make_shared<Capture>();
    EXPECT_EQ(room->Join(again, "m", {}, false, 2, token), 2);
    auto third = std::make_shared<Capture>();
    // The connection held by again is still live here, so this join takes its place. It presents
    // the token given out at that connection's own rejoin.
    EXPECT_EQ(room->Join(third, "m", {}, false, 2, again->Token()), 2);
    EXPECT_TRUE(again->displaced);
    EXPECT_FALSE(third->displaced);
    std::size_t before = again->frames.size();
    Send(0, Opcode::RaiseEvent, EventFields(3));
    EXPECT_EQ(again->frames.size(), before);
    EXPECT_TRUE(third->Has(Opcode::EventRelay));
}
