// Model files are downloaded: the ZIP container, the object graph and the mesh records all come from outside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/tools/ModelFileReader.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Zyvo::Engine::Console::SetEcho(false), true);
    (void)quiet;
    Zyvo::Tools::ModelFileLimits limits;
    limits.maxEntryBytes = 1u << 24;
    limits.graph.maxObjects = 100'000;
    limits.graph.maxValues = 400'000;
    std::int32_t count = -1, done = 0;
    Zyvo::Tools::ModelFileHandler handler{
        [](Zyvo::Tools::SerializeRoot&&) {}, [&](std::int32_t c) { count = c; },
        [&](Zyvo::Tools::MeshData&&) { ++done; },
        [&](std::int32_t, std::int32_t c, const std::string&) { done += c; }};
    try {
        Zyvo::Tools::ModelFileReader::ReadData(std::span(data, size), handler, limits);
        // The import waits for every record to end one way or the other.
        if (done != count) std::abort();
    } catch (const Zyvo::Exception&) {
        if (count >= 0) std::abort();
    }
    return 0;
}
