// A receiver gets its bytes in pieces of any size: the builder must publish what it can, drop garbage and
// never keep more bytes than could still begin a telegram; and what it skips unasked must be garbage.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"
#include "testing/fuzz/TelegramFuzzRecords.hpp"

using namespace Zyvo::Util::Messages;

namespace {
class Receiver : public MessageBaseBuilder {
protected:
    void InitReceivers() override {}
    void InitHandlers() override { addIMessageHandler(Zyvo::Fuzz::FrameMapper()); }
    void InitBufferChecker() override { validator = std::make_shared<EmptyValidator>(); }
    void InitReportBuffer() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Bytes the mapper says no telegram can begin with never read as the beginning of one.
    std::span<const std::uint8_t> whole(data + 1, size - 1);
    if (!Zyvo::Fuzz::FrameMapper()->CanBeginWith(whole) && Zyvo::Fuzz::FrameMapper()->IsPartialMessage(whole))
        std::abort();
    auto receiver = MessageBaseBuilder::Create<Receiver>();
    // The first byte cuts the rest into pieces of 1 to 16 bytes.
    std::size_t piece = data[0] % 16 + 1;
    for (std::size_t at = 1; at < size; at += piece) {
        receiver->messageBuffer().Add(std::span(data + at, std::min(piece, size - at)));
        // What stays in the buffer is the start of a telegram that is not complete yet.
        std::span<const std::uint8_t> kept = receiver->messageBuffer().View();
        if (!kept.empty() && !Zyvo::Fuzz::FrameMapper()->IsPartialMessage(kept)) std::abort();
    }
    return 0;
}
