// Room frames come from the network: the frame cutter, the value decoder and the room's request handling must
// refuse anything malformed cleanly.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>

#include "platform/room/protocol/Frame.hpp"
#include "platform/room/server/RoomLogic.hpp"

namespace {
using namespace Zyvo::Platform::Room;

struct Sink : MemberSink {
    void Deliver(const void*, const FrameBytes&) override {}
    void JoinResult(const void*, int) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoomLogic room("F", RoomSettings{}, RoomLimits{4, 64}, [] { return 1.0; });
    auto first = std::make_shared<Sink>();
    auto second = std::make_shared<Sink>();
    room.Join(first, "a", {}, true);
    room.Join(second, "b", {}, false);
    FrameAssembler assembler(1u << 16);
    try {
        assembler.Append(std::span<const std::uint8_t>(data, size));
        bool toggle = false;
        while (auto frame = assembler.Next()) {
            toggle = !toggle;
            try {
                room.Handle(toggle ? first.get() : second.get(), frame->op, frame->body);
            } catch (const Zyvo::FormatException&) {
            }
        }
    } catch (const Zyvo::FormatException&) {
    }
    try {
        Decode(std::span<const std::uint8_t>(data, size));
    } catch (const Zyvo::FormatException&) {
    }
    room.Leave(first.get());
    return 0;
}
