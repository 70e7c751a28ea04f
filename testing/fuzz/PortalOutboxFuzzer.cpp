// What the portal client reads from outside besides statements: a kept statement outbox (a file that may be
// damaged) and the bodies and addresses it logs. The first byte chooses which. An outbox read once and kept
// reads the same again; redaction is idempotent.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "portal/LogRedaction.hpp"
#include "portal/PortalStatementQueue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::string once = Zyvo::Portal::RedactBody(text);
        if (!once.empty() && once.front() != '<' && Zyvo::Portal::RedactBody(once) != once) std::abort();
        std::string url = Zyvo::Portal::MaskUrl(text);
        if (Zyvo::Portal::MaskUrl(url) != url) std::abort();
        return 0;
    }
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz-outbox-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    std::filesystem::remove(std::filesystem::path(file.string() + ".unreadable"));
    {
        std::ofstream out(file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::size_t read = 0;
    {
        Zyvo::Portal::PortalStatementQueue first(file);
        read = first.Pending();
        if (read > Zyvo::Portal::PortalStatementQueue::MaxStatements) std::abort();
    }
    Zyvo::Portal::PortalStatementQueue second(file);
    if (second.Pending() != read) std::abort();
    return 0;
}
