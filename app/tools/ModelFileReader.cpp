/*
 * Turns a model file into callbacks. The file and in-memory entry points both inflate the
 * archive's first entry into one buffer and pass it to ReadPayload, which walks it with a byte
 * cursor and calls the handler as it goes. The graph and the mesh count are checked before the
 * first callback; from then on a bad record goes through Failed instead of throwing. The two Read
 * overloads run the same path with a handler that gathers everything into a Content.
 */
#include "app/tools/ModelFileReader.hpp"

#include <fstream>
#include <optional>
#include <spanstream>

#include "app/tools/MeshSerializer.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/ZipArchive.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Tools {
namespace {

// Builds the value byte by byte, so neither the host's byte order nor the alignment of `at`
// matters. It has no length check of its own: the caller must know that `at + count` bytes exist.
// The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return v;
}
// The bytes FF FF FF FF come out as -1, which the count and length checks in ReadPayload rely on
// to spot negative values.
std::int32_t I32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(bytes, at, 4)));
}

// Logs even when the handler has no `meshesFailed`, so a lost record leaves a trace either way.
void Failed(const ModelFileHandler& handler, std::int32_t first, std::int32_t count,
            const std::string& error) {
    Engine::Console::LogError(error);
    if (handler.meshesFailed) handler.meshesFailed(first, count, error);
}

// The callbacks hold `content` by reference, so it must outlive the returned handler. One error
// may stand for many records: `failedMeshes` grows by the record count while `errors` gains a
// single text.
ModelFileHandler Collector(ModelFileReader::Content& content) {
    return {[&](SerializeRoot&& root) { content.root = std::move(root); },
            [&](std::int32_t count) { content.meshCount = count; },
            [&](MeshData&& mesh) { content.meshes.push_back(std::move(mesh)); },
            [&](std::int32_t, std::int32_t count, const std::string& error) {
                content.failedMeshes += count;
                content.errors.push_back(error);
            }};
}

}  // namespace

void ModelFileReader::ReadFileData(const std::filesystem::path& path, const ModelFileHandler& handler,
                                   const ModelFileLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("The model file '" + path.string() + "' cannot be opened");
    std::vector<std::uint8_t> payload = Zip::ReadFirstEntry(in, limits.maxEntryBytes);
    // The entry is in memory by now, so the file is not held open while the handler's callbacks
    // run.
    in.close();
    ReadPayload(payload, handler, limits);
}

void ModelFileReader::ReadData(std::span<const std::uint8_t> file, const ModelFileHandler& handler,
                               const ModelFileLimits& limits) {
    // Only read from; the stream's buffer type wants a mutable span.
    std::span<char> chars(const_cast<char*>(reinterpret_cast<const char*>(file.data())), file.size());
    std::ispanstream in(chars, std::ios::binary);
    std::vector<std::uint8_t> payload = Zip::ReadFirstEntry(in, limits.maxEntryBytes);
    ReadPayload(payload, handler, limits);
}

void ModelFileReader::ReadPayload(std::span<const std::uint8_t> payload, const ModelFileHandler& handler,
                                  const ModelFileLimits& limits) {
    const std::size_t size = payload.size();
    if (size < 8) throw FormatException("The model file's first entry is too short to hold its graph length");
    auto graphLength = static_cast<std::int64_t>(LittleEndian(payload, 0, 8));
    // The length is stored in 64 bits; a set top bit shows up here as a negative number.
    if (graphLength < 0 || graphLength >= (std::int64_t{1} << 31)) {
        throw FormatException("The model file's graph length " + std::to_string(graphLength) +
                              " is out of range");
    }
    auto n = static_cast<std::size_t>(graphLength);
    // Compared by subtraction, which cannot wrap because `size` is at least 8. The check at the
    // mesh count then relies on this one in the same way.
    if (n > size - 8) {
        throw FormatException("The model file's graph length " + std::to_string(n) +
                              " runs past its first entry of " + std::to_string(size) + " bytes");
    }
    SerializeRoot root = SceneGraphSerializer::Read(payload.subspan(8, n), limits.graph);
    if (size - 8 - n < 4) throw FormatException("The model file ends before its mesh count");
    std::int32_t count = I32(payload, 8 + n);
    if (count < 0)
        throw FormatException("The model file's mesh count " + std::to_string(count) + " is negative");
    if (handler.root) handler.root(std::move(root));
    if (handler.meshCount) handler.meshCount(count);

    // Skips the 8-byte length, the graph and the 4-byte count: with a graph of 100 bytes the count
    // sits at 108 and the first record at 112. From here on `at` never exceeds `size`, so `size -
    // at` cannot wrap.
    std::size_t at = 12 + n;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string record = "Mesh record " + std::to_string(i) + " of " + std::to_string(count);
        // With a count of 5 and only two records present, this reports first 2 and count 3 in one
        // call.
        if (size - at < 8) {
            Failed(handler, i, count - i,
                   "The model file ends before mesh record " + std::to_string(i) + "; records " +
                       std::to_string(i) + " to " + std::to_string(count - 1) + " are missing.");
            return;
        }
        std::int32_t meshID = I32(payload, at);
        std::int32_t length = I32(payload, at + 4);
        at += 8;
        if (length < 0 || static_cast<std::size_t>(length) > size - at) {
            Failed(handler, i, count - i,
                   record + " has the byte length " + std::to_string(length) + " but " +
                       std::to_string(size - at) +
                       " bytes remain; it and the records after it cannot be read.");
            return;
        }
        // Kept outside the try so that only decoding is guarded; an exception from the caller's
        // own `mesh` callback leaves ReadPayload instead of being reported as a bad record.
        std::optional<MeshData> mesh;
        try {
            mesh = MeshSerializer::ReadMeshData(payload.subspan(at, static_cast<std::size_t>(length)));
        } catch (const std::exception& error) {
            Failed(handler, i, 1,
                   record + " (meshID " + std::to_string(meshID) + ") cannot be decoded: " + error.what());
        }
        // Moves by the stored length whether or not decoding worked, which is what lets the next
        // record be read after a bad one.
        at += static_cast<std::size_t>(length);
        if (mesh) {
            mesh->meshID = meshID;
            if (handler.mesh) handler.mesh(std::move(*mesh));
        }
    }
}

ModelFileReader::Content ModelFileReader::Read(const std::filesystem::path& path,
                                               const ModelFileLimits& limits) {
    Content content;
    ReadFileData(path, Collector(content), limits);
    return content;
}

ModelFileReader::Content ModelFileReader::Read(std::span<const std::uint8_t> file,
                                               const ModelFileLimits& limits) {
    Content content;
    ReadData(file, Collector(content), limits);
    return content;
}

}  // namespace Zyvo::Tools
