#include <gtest/gtest.h>

#include <limits>

#include "platform/room/protocol/Frame.hpp"
#include "platform/room/protocol/ValueCodec.hpp"

using namespace Zyvo::Platform::Room;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::Vector3;

namespace {
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}
}  // namespace

TEST(ValueCodec, EveryKindRoundTrips) {
    ValueDictionary dictionary{{Value("key"), Value(std::int32_t{7})}, {Value(std::uint8_t{2}), Value()}};
    std::vector<Value> cases{Value(),
                             Value(true),
                             Value(false),
                             Value(std::uint8_t{200}),
                             Value(std::int32_t{-123456}),
                             Value(std::int64_t{std::numeric_limits<std::int64_t>::min()}),
                             Value(0.25f),
                             Value(-1e300),
                             Value(std::string("héllo")),
                             Value(std::string()),
                             Value(ByteArray{0, 1, 255}),
                             Value(ValueArray{Value(1), Value("a"), Value(ValueArray{})}),
                             Value(dictionary),
                             Value(Vector3(1, -2, 3.5f)),
                             Value(Quaternion(0, 0.5f, 0, 1)),
                             Value(MemberId{42}),
                             Value(CustomValue{67, {1, 2, 3}}),
                             Value(std::numeric_limits<float>::quiet_NaN())};
    for (const Value& value : cases) {
        Value back = Decode(Encode(value));
        EXPECT_EQ(back, value) << ToText(value);
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

TEST(ValueCodec, WireFormIsBigEndianWithKindTags) {
    EXPECT_EQ(Encode(Value(std::int32_t{0x01020304})), Bytes({3, 1, 2, 3, 4}));
    EXPECT_EQ(Encode(Value(1.0f)), Bytes({5, 0x3F, 0x80, 0, 0}));
    EXPECT_EQ(Encode(Value("ab")), Bytes({7, 0, 0, 0, 2, 'a', 'b'}));
    EXPECT_EQ(Encode(Value(Vector3(0.25f, 0.5f, 0.75f))),
              Bytes({11, 0x3E, 0x80, 0, 0, 0x3F, 0, 0, 0, 0x3F, 0x40, 0, 0}));
    EXPECT_EQ(Encode(Value(CustomValue{67, {9}})), Bytes({14, 67, 0, 0, 0, 1, 9}));
}

TEST(ValueCodec, MalformedInputIsRefusedWithTheReason) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases{
        {{}, "needs 1 bytes"},
        {Bytes({3, 0, 0}), "32-bit number needs 4 bytes"},
        {Bytes({99}), "unknown value kind 99"},
        {Bytes({1, 2}), "neither 0 nor 1"},
        {Bytes({7, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), "exceeds the 1 bytes left"},
        {Bytes({9, 0x7F, 0xFF, 0xFF, 0xFF, 0}), "an array of 2147483647 elements"},
        {Bytes({10, 0, 0, 0, 2, 0, 0, 0}), "a dictionary of 2 elements"},
        {Bytes({11, 0, 0, 0, 0}), "a vector needs 12 bytes"},
        {Bytes({0, 0}), "1 bytes after the value"},
    };
    for (const Case& c : cases) {
        try {
            Decode(c.bytes);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const Zyvo::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(ValueCodec, NestingDeeperThanTheLimitIsRefused) {
    Value deep = Value(std::int32_t{1});
    for (int i = 0; i < 40; ++i) deep = Value(ValueArray{deep});
    EXPECT_THROW(Decode(Encode(deep)), Zyvo::FormatException);
    EXPECT_NO_THROW(Decode(Encode(deep), DecodeLimits{64, 1000}));
    ValueArray wide(100, Value());
    EXPECT_THROW(Decode(Encode(Value(wide)), DecodeLimits{32, 50}), Zyvo::FormatException);
}

TEST(Frames, AssemblerCutsAStreamAtAnyByteIntoWholeFrames) {
    FrameBytes a = MakeFrame(Opcode::Ping, {Value(1.5)});
    FrameBytes b =
        MakeFrame(Opcode::Call, {Value(10), Value("Go"), Value(std::uint8_t{0}), Value(ByteArray{1, 2})});
    std::vector<std::uint8_t> stream(*a);
    stream.insert(stream.end(), b->begin(), b->end());
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameAssembler assembler(1024);
        std::vector<Frame> frames;
        assembler.Append(std::span(stream).first(cut));
        while (auto f = assembler.Next()) frames.push_back(*f);
        assembler.Append(std::span(stream).subspan(cut));
        while (auto f = assembler.Next()) frames.push_back(*f);
        ASSERT_EQ(frames.size(), 2u) << cut;
        Fields call(frames[1].op, frames[1].body);
        EXPECT_EQ(call.Int(), 10);
        EXPECT_EQ(call.String(), "Go");
        EXPECT_EQ(call.Byte(), 0);
        EXPECT_EQ(call.Bytes(), (ByteArray{1, 2}));
        EXPECT_NO_THROW(call.End());
    }
}

TEST(Frames, BadLengthsAndFieldsAreNamed) {
    FrameAssembler assembler(16);
    assembler.Append(Bytes({0, 0, 0, 17}));
    EXPECT_THROW(assembler.Next(), Zyvo::FormatException);
    FrameAssembler zero(16);
    zero.Append(Bytes({0, 0, 0, 0}));
    EXPECT_THROW(zero.Next(), Zyvo::FormatException);

    FrameBytes frame = MakeFrame(Opcode::SetMaster, {Value("two")});
    Fields f(Opcode::SetMaster, std::span(*frame).subspan(5));
    try {
        f.Int();
        FAIL();
    } catch (const Zyvo::FormatException& e) {
        EXPECT_STREQ(e.what(), "set master frame: field 1 should be int, got string");
    }
    Fields g(Opcode::SetMaster, std::span(*frame).subspan(5));
    g.String();
    EXPECT_NO_THROW(g.End());
    EXPECT_THROW(Fields(Opcode::Ping, Encode(Value(3))), Zyvo::FormatException);
}
