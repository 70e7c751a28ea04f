#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/tools/MeshData.hpp"
#include "app/tools/NrbfGraph.hpp"
#include "app/tools/SerializeRoot.hpp"

namespace Zyvo::Tools {

struct ModelFileLimits {
    // What a headset can spare; the format itself allows up to 2 GiB - 1.
    static constexpr std::uint64_t DefaultMaxEntryBytes = std::uint64_t{512} << 20;
    static constexpr std::uint64_t LargestEntryBytes = 0x7FFFFFFF;
    // The largest first entry inflated; the graph and every mesh record sit in it.
    std::uint64_t maxEntryBytes = DefaultMaxEntryBytes;
    Nrbf::Limits graph;
};

// What a model file holds, handed over in file order on the reading thread. Any handler may be empty.
struct ModelFileHandler {
    std::function<void(SerializeRoot&&)> root;
    // Called once, after `root`; every record then ends in `mesh` or in `meshesFailed`.
    std::function<void(std::int32_t count)> meshCount;
    // A decoded record with its meshID set.
    std::function<void(MeshData&&)> mesh;
    // `count` records from the `first` (their order in the file) that could not be read; each counts as done.
    std::function<void(std::int32_t first, std::int32_t count, const std::string& error)> meshesFailed;
};

// Reads a model file (".zyvoe"): a ZIP archive whose first entry holds an int64 graph length N, the scene
// graph (N bytes), an int32 mesh count M at offset 8 + N, and M records of int32 meshID, int32 byte length L
// and L bytes of mesh blob. Touches no engine object, so it runs on a worker.
//
// A file that cannot be opened, is no such archive, or whose graph or mesh count cannot be read throws
// (IOException, FormatException, NotSupportedException) before `root` is called. A mesh record that
// cannot be decoded is logged and reported to `meshesFailed`, and reading goes on; a record whose length is
// negative or runs past the entry, or a file that ends before its M records, leaves the place of every
// later record unknown, so those are logged and reported once, together.
class ModelFileReader {
public:
    static void ReadFileData(const std::filesystem::path& path, const ModelFileHandler& handler,
                             const ModelFileLimits& limits = {});
    // The whole file in memory.
    static void ReadData(std::span<const std::uint8_t> file, const ModelFileHandler& handler,
                         const ModelFileLimits& limits = {});
    // The first entry's bytes.
    static void ReadPayload(std::span<const std::uint8_t> payload, const ModelFileHandler& handler,
                            const ModelFileLimits& limits = {});

    // Everything at once, for tools and tests.
    struct Content {
        SerializeRoot root;
        std::int32_t meshCount = 0;
        std::vector<MeshData> meshes;
        std::int32_t failedMeshes = 0;
        std::vector<std::string> errors;
    };
    static Content Read(const std::filesystem::path& path, const ModelFileLimits& limits = {});
    static Content Read(std::span<const std::uint8_t> file, const ModelFileLimits& limits = {});
};

}  // namespace Zyvo::Tools
