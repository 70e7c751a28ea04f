// Room frames come from the network: the frame cutter, the value decoder and the room's request handling must
// refuse anything malformed cleanly, and no frame the room sends may pass its frame limit, whatever the
// members ask for (their drops and rejoins included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>

#include "platform/room/protocol/Frame.hpp"
#include "platform/room/server/RoomLogic.hpp"

namespace {
using namespace Zyvo::Platform::Room;

constexpr std::size_t FrameLimit = 1u << 16;

struct Sink : MemberSink {
    void Deliver(const void*, const FrameBytes& frame) override {
        if (frame->size() > FrameLimit) std::abort();
        if (static_cast<Opcode>((*frame)[4]) != Opcode::Joined) return;
        Fields f(Opcode::Joined, std::span(*frame).subspan(5));
        f.String(), f.Bool(), f.Int(), f.Int(), f.Array(), f.Dictionary(), f.Array(), f.Int(), f.Bool();
        token = f.String();
    }
    void JoinResult(const void*, int a) override { actor = a; }
    std::string token;
    int actor = 0;
};

RoomLimits Limits() {
    RoomLimits limits;
    limits.maxMembers = 4;
    limits.maxRetained = 64;
    limits.maxRetainedBytes = 1u << 18;
    limits.maxRetainedBytesPerMember = 1u << 17;
    limits.maxPropertyBytes = 4096;
    limits.maxPropertyBytesPerMember = 1024;
    limits.maxHandedOnViews = 64;
    limits.maxFrameBytes = FrameLimit;
    return limits;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double now = 1.0;
    RoomLogic room("F", RoomSettings{}, Limits(), [&now] { return now; });
    auto first = std::make_shared<Sink>();
    auto second = std::make_shared<Sink>();
    room.Join(first, "a", {}, true);
    room.Join(second, "b", {}, false);
    FrameAssembler assembler(FrameLimit);
    try {
        assembler.Append(std::span<const std::uint8_t>(data, size));
        int turn = 0;
        while (auto frame = assembler.Next()) {
            // Every third frame the second member's connection blips and it rejoins.
            if (++turn % 3 == 0) {
                room.Drop(second.get());
                auto back = std::make_shared<Sink>();
                room.Join(back, "b", {}, false, second->actor, second->token);
                second = back;
            }
            try {
                room.Handle(turn % 2 ? first.get() : second.get(), frame->op, frame->body);
            } catch (const Zyvo::FormatException&) {
            }
        }
    } catch (const Zyvo::FormatException&) {
    }
    try {
        Decode(std::span<const std::uint8_t>(data, size));
    } catch (const Zyvo::FormatException&) {
    }
    room.Drop(first.get());
    now += 60;
    room.ExpireAway();
    auto late = std::make_shared<Sink>();
    room.Join(late, "c", {}, false);
    room.Leave(second.get());
    return 0;
}
