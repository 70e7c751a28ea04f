// Telegram bytes come from devices: reading must fail cleanly or give a record whose length lies within the
// bytes, and writing that record back must stay inside the buffer it is given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "testing/fuzz/TelegramFuzzRecords.hpp"

using namespace Zyvo::Util::Messages;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto mapper = Zyvo::Fuzz::FrameMapper();
    std::span<const std::uint8_t> bytes(data, size);
    bool partial = mapper->IsPartialMessage(bytes);
    RecordPtr record;
    int length = mapper->GetMessage(bytes, record);
    if (length < 0 || static_cast<std::size_t>(length) > size) std::abort();
    if (length > 0 && !record) std::abort();
    if (record && !partial) std::abort();
    if (record) {
        std::vector<std::uint8_t> out(size + 64);
        int written = mapper->SendMessage(out, *record);
        if (written < 0 || static_cast<std::size_t>(written) > out.size()) std::abort();
    }
    return 0;
}
