// The server's own rules, for members that do not go through the client's checks.
#include <gtest/gtest.h>

#include "platform/room/server/RoomLogic.hpp"

using namespace Zyvo::Platform::Room;

namespace {
struct Capture : MemberSink {
    void Deliver(const void*, const FrameBytes& frame) override { frames.push_back(frame); }
    void JoinResult(const void*, int a) override { actor = a; }
    std::vector<Opcode> Ops() const {
        std::vector<Opcode> ops;
        for (const auto& f : frames) ops.push_back(static_cast<Opcode>((*f)[4]));
        return ops;
    }
    Fields Last(Opcode op) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (static_cast<Opcode>((**it)[4]) == op) return Fields(op, std::span(**it).subspan(5));
        }
        throw std::runtime_error("no such frame");
    }
    bool Has(Opcode op) const {
        auto ops = Ops();
        return std::find(ops.begin(), ops.end(), op) != ops.end();
    }
    std::vector<FrameBytes> frames;
    int actor = 0;
};

class Logic : public ::testing::Test {
protected:
    Logic() : room("R", RoomSettings{}, RoomLimits{8, 3}, [] { return 12.5; }) {
        for (auto& m : members) {
            m = std::make_shared<Capture>();
            room.Join(m, "m", {}, false);
        }
        for (auto& m : members) m->frames.clear();
    }
    void Send(int index, Opcode op, const ValueArray& fields) {
        FrameBytes f = MakeFrame(op, fields);
        room.Handle(members[index].get(), op, std::span(*f).subspan(5));
    }
    RoomLogic room;
    std::shared_ptr<Capture> members[3];
};
}  // namespace

TEST_F(Logic, OnlyTheMasterHandsOnTheRoleAndTheServerStampsTheSender) {
    Send(1, Opcode::SetMaster, {Value(2)});
    EXPECT_EQ(room.Master(), 1);
    EXPECT_EQ(members[1]->Last(Opcode::Error).Int(), ErrorCode::NotMaster);
    Send(0, Opcode::SetMaster, {Value(3)});
    EXPECT_EQ(room.Master(), 3);
    EXPECT_TRUE(members[1]->Has(Opcode::MasterChanged));

    Send(1, Opcode::Call, {Value(10), Value("HostToggleMicAllParticipants"),
                           Value(static_cast<std::uint8_t>(CallTarget::AllBufferedViaServer)), Value(ByteArray{})});
    Fields relay = members[0]->Last(Opcode::CallRelay);
    EXPECT_EQ(relay.Int(), 2);
    EXPECT_FALSE(relay.Bool());
    EXPECT_EQ(relay.Double(), 12.5);
}

TEST_F(Logic, MembersInstantiateOnlyInTheirOwnRangeAndOnlyOwnersStream) {
    Send(1, Opcode::Instantiate, {Value("P"), Value(Zyvo::Engine::Vector3()), Value(Zyvo::Engine::Quaternion()),
                                  Value(ValueArray{Value(1001)})});
    EXPECT_FALSE(members[0]->Has(Opcode::InstantiateRelay));
    EXPECT_EQ(members[1]->Last(Opcode::Error).Int(), ErrorCode::BadRequest);
    Send(1, Opcode::Instantiate, {Value("P"), Value(Zyvo::Engine::Vector3()), Value(Zyvo::Engine::Quaternion()),
                                  Value(ValueArray{Value(2001)})});
    EXPECT_TRUE(members[0]->Has(Opcode::InstantiateRelay));

    // Member 3 streams its own view and tries member 2's: only its own goes out.
    Send(2, Opcode::Streams, {Value(1.0), Value(ValueArray{ValueArray{Value(2001), Value(ByteArray{1})},
                                                           ValueArray{Value(3001), Value(ByteArray{2})}})});
    Fields streams = members[0]->Last(Opcode::StreamsRelay);
    EXPECT_EQ(streams.Int(), 3);
    streams.Double();
    EXPECT_EQ(streams.Array().size(), 1u);
    // The room's views are the master's to stream.
    std::size_t before = members[0]->frames.size();
    Send(1, Opcode::Streams, {Value(1.0), Value(ValueArray{ValueArray{Value(10), Value(ByteArray{1})}})});
    EXPECT_EQ(members[0]->frames.size(), before);
    Send(0, Opcode::Streams, {Value(1.0), Value(ValueArray{ValueArray{Value(10), Value(ByteArray{1})}})});
    EXPECT_TRUE(members[1]->Has(Opcode::StreamsRelay));
}

TEST_F(Logic, TheBufferHasALimitAndMalformedRequestsAreRefused) {
    auto buffered = [](int n) {
        return ValueArray{Value(10), Value("M"), Value(static_cast<std::uint8_t>(CallTarget::OthersBuffered)),
                          Value(ByteArray(n, 0))};
    };
    Send(0, Opcode::Call, buffered(1));
    Send(0, Opcode::Call, buffered(2));
    Send(0, Opcode::Call, buffered(3));
    Send(0, Opcode::Call, buffered(4));
    EXPECT_EQ(room.RetainedCount(), 3u);
    EXPECT_EQ(members[0]->Last(Opcode::Error).Int(), ErrorCode::RoomBufferFull);

    Send(0, Opcode::Call, {Value(10), Value(""), Value(std::uint8_t{0}), Value(ByteArray{})});
    Send(0, Opcode::Call, {Value(10), Value("M"), Value(std::uint8_t{9}), Value(ByteArray{})});
    EXPECT_EQ(members[0]->Last(Opcode::Error).Int(), ErrorCode::BadRequest);
    EXPECT_THROW(Send(0, Opcode::Call, {Value(10), Value("M")}), Zyvo::FormatException);
    EXPECT_THROW(Send(0, Opcode::SetMaster, {Value("1")}), Zyvo::FormatException);
    // Leaving takes the member's buffered calls along.
    room.Leave(members[0].get());
    EXPECT_EQ(room.RetainedCount(), 0u);
    EXPECT_EQ(room.Master(), 2);
}
