/*
 * Builds model files and raw payloads in memory, damages chosen bytes and checks what the reader
 * reports. A payload is an 8-byte graph length, the graph, a 4-byte mesh count and then the mesh
 * records; a model file is a ZIP archive whose first entry holds such a payload. The helpers
 * assemble these layers by hand so that a test can break one field and leave the others intact.
 * Reading goes through a handler that logs its callbacks in order, which lets a test tell a
 * failure before the first callback from damage met among the records. Other tests cover writing a
 * scene to disk, size limits, truncation and failed writes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ModelFixtures.hpp"
#include "app/tools/FileBytes.hpp"
#include "app/tools/ModelFileReader.hpp"
#include "app/tools/ModelFileWriter.hpp"
#include "app/tools/NrbfWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/ZipArchive.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Appends the low `count` bytes of v, lowest byte first: Put(out, 0x0102, 2) appends 02 01. A
// count above 8 would shift by 64 bits or more, which is undefined.
void Put(Bytes& out, std::uint64_t v, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Overwrites bytes in place in the same byte order as Put and leaves the length alone. The range
// at to at + count must already exist, because operator[] does not check it.
void Poke(Bytes& out, std::size_t at, std::uint64_t v, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Wraps a payload as the sole entry of an archive. Passing false for `compress` stores the bytes
// as they are, so tests can edit header fields without a compressed stream in between.
Bytes Zipped(const Bytes& payload, bool compress = true) {
    Zip::Entry entry{"model", payload, compress};
    return Zip::WriteArchive(std::span(&entry, 1));
}

// A payload from its parts: the graph padded to `graphLength`, then the count and the records as given.
Bytes Payload(const Bytes& graph, std::uint64_t graphLength, std::int32_t count,
              const std::vector<MeshRecord>& records) {
    Bytes out;
    Put(out, graphLength, 8);
    out.insert(out.end(), graph.begin(), graph.end());
    // Filler of 0xEE makes up the gap when graphLength exceeds the graph. A graphLength below the
    // graph size would cut the graph instead, so callers pass at least its size and set wrong
    // lengths afterwards with Poke.
    out.resize(8 + graphLength, 0xEE);
    // The casts keep the 32-bit pattern of a negative number: a count of -3 is written as FD FF FF
    // FF.
    Put(out, static_cast<std::uint32_t>(count), 4);
    for (const MeshRecord& record : records) {
        Put(out, static_cast<std::uint32_t>(record.meshID), 4);
        Put(out, record.blob.size(), 4);
        out.insert(out.end(), record.blob.begin(), record.blob.end());
    }
    return out;
}

Bytes TinyGraph() { return SceneGraphSerializer::Write(ModelFixtures::TinyRoot()); }

// The fixture's one mesh under a chosen ID, so that a test can tell from the log which record was
// delivered.
MeshRecord Triangle(std::int32_t meshID) {
    MeshRecord record = ModelFixtures::TinyMeshes()[0];
    record.meshID = meshID;
    return record;
}

// What a handler saw, in order.
struct Seen {
    // One string per callback: "root", "count 2", "mesh 4", or "failed 1+3" for three records lost
    // from index 1 on. The error text of a failure is dropped here. The callbacks from Handler()
    // hold a pointer to this object, so it must stay in place for as long as they are used.
    std::vector<std::string> calls;
    ModelFileHandler Handler() {
        return {[this](SerializeRoot&&) { calls.push_back("root"); },
                [this](std::int32_t count) { calls.push_back("count " + std::to_string(count)); },
                [this](MeshData&& mesh) { calls.push_back("mesh " + std::to_string(mesh.meshID)); },
                [this](std::int32_t first, std::int32_t count, const std::string&) {
                    calls.push_back("failed " + std::to_string(first) + "+" + std::to_string(count));
                }};
    }
};

}  // namespace

// Builds Machine > Door > Handle, turns it into records, and compares what comes back from disk
// with what the writer held in memory.
TEST(ModelFile, SceneWrittenToAFileReadsBack) {
    Testing::World world;
    Mesh& cube = Assets::Create<Mesh>(Mesh::CreateCube());
    Material& paint = Assets::Create<Material>("Unlit/Color");
    paint.SetName("Paint");
    SceneObject& machine = world.Create("Machine");
    SceneObject& door = world.Create("Door", &machine.GetTransform());
    door.GetTransform().SetLocalPosition({0, 1, 0});
    door.AddComponent<MeshFilter>().SetSharedMesh(&cube);
    // Two slots share one material, so the node must list index 0 twice while the material
    // dictionary holds Paint once, under key 0.
    door.AddComponent<MeshRenderer>().SetSharedMaterials({&paint, &paint});
    door.AddComponent<BoxCollider>();
    SceneObject& handle = world.Create("Handle", &door.GetTransform());
    handle.AddComponent<MeshFilter>().SetSharedMesh(&cube);
    handle.SetActive(false);

    ModelFileWriter writer;
    // The predicate picks the objects that count as parts. Machine is refused and keeps ID -1,
    // while Door and Handle are numbered 0 and 1 going down the tree. The returned 0 is the index
    // of the new root.
    EXPECT_EQ(writer.AddRoot(machine, [](const SceneObject& o) { return o.Name() != "Machine"; }), 0);
    const GOSerialized& node = writer.Root()._Roots.at(0);
    ASSERT_EQ(node._children.size(), 1u);
    const GOSerialized& doorNode = node._children[0];
    EXPECT_EQ(node._iD, -1);
    EXPECT_EQ(doorNode._iD, 0);
    EXPECT_EQ(doorNode._children.at(0)._iD, 1);
    EXPECT_FALSE(doorNode._children[0]._isActive);
    EXPECT_EQ(doorNode._materialIdx, (std::vector<std::int32_t>{0, 0})) << "one entry per distinct material";
    EXPECT_EQ(doorNode._parameterFlags,
              ParameterFlags::HasMesh | ParameterFlags::IsCollidable | ParameterFlags::IsInteractable);
    EXPECT_EQ(doorNode._children[0]._meshIndex, doorNode._meshIndex) << "one record per distinct mesh";
    EXPECT_EQ(writer.Meshes().size(), 1u);
    // The dictionary at index 0 belongs to root 0 and is keyed by part ID. Door (0) lists Handle
    // (1) as its child, and Handle points back to parent 0.
    const NestedObjectInformationDic& parts = writer.Root()._nestedObjectInformationDicList.at(0);
    EXPECT_EQ(parts.at(0)._NestedChildrenID, std::vector<std::int32_t>{1});
    EXPECT_EQ(parts.at(1)._ParentID, 0);

    // Both passes use the same path, so the second one also proves that an existing file is
    // replaced.
    for (bool compress : {true, false}) {
        std::filesystem::path file = world.Folder() / "machine.zyvoe";
        writer.Write(file, compress);
        ModelFileReader::Content read = ModelFileReader::Read(file);
        EXPECT_EQ(read.root._Roots, writer.Root()._Roots);
        EXPECT_EQ(read.root._nestedObjectInformationDicList, writer.Root()._nestedObjectInformationDicList);
        EXPECT_EQ(read.root._materialDic.at(0)._matName, "Paint");
        ASSERT_EQ(read.meshCount, 1);
        ASSERT_EQ(read.meshes.size(), 1u);
        // The record's ID has to equal the index stored in the node, since that is the link
        // between a node and its mesh.
        EXPECT_EQ(read.meshes[0].meshID, doorNode._meshIndex);
        EXPECT_EQ(read.meshes[0].vertices.size(), cube.vertices.size());
        EXPECT_EQ(read.failedMeshes, 0);
    }
}

TEST(ModelFile, OnlyTheFirstEntryIsRead) {
    Bytes first = ModelFileWriter::Payload(ModelFixtures::TinyRoot(), {});
    SerializeRoot other = ModelFixtures::TinyRoot();
    other._Roots[0]._name = "Second";
    Bytes second = ModelFileWriter::Payload(other, ModelFixtures::TinyMeshes());
    // "First" means position in the archive, not name order: "zz-first" sorts after "a-second" and
    // must still win. The second entry has another root name and a mesh, so reading the wrong one
    // shows up in the checks below.
    Zip::Entry entries[] = {{"zz-first", first, true}, {"a-second", second, false}};
    ModelFileReader::Content read = ModelFileReader::Read(Zip::WriteArchive(entries));
    EXPECT_EQ(read.root._Roots.at(0)._name, "Box");
    EXPECT_EQ(read.meshCount, 0) << "a file with no mesh records expects none";
    EXPECT_TRUE(read.meshes.empty());
}

TEST(ModelFile, MeshCountIsReadAfterTheGraphLengthWhateverTheGraphHolds) {
    Bytes graph = TinyGraph();
    Seen seen;
    // The declared length is 13 bytes more than the graph needs. The count sits at 8 + declared
    // length, so a reader that carried on where the graph parser stopped would take the filler
    // bytes for the count.
    ModelFileReader::ReadPayload(Payload(graph, graph.size() + 13, 2, {Triangle(4), Triangle(9)}),
                                 seen.Handler());
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"root", "count 2", "mesh 4", "mesh 9"}));

    // Bytes behind the last record are ignored.
    Bytes padded = Payload(graph, graph.size(), 1, {Triangle(3)});
    padded.insert(padded.end(), 40, 0xAB);
    seen.calls.clear();
    ModelFileReader::ReadData(Zipped(padded), seen.Handler());
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"root", "count 1", "mesh 3"}));
}

// A blob that cannot be decoded still has a usable length, so the reader steps over it and goes
// on. Once a record's bounds are unusable, the next one cannot be found and the rest are reported
// as one failed range.
TEST(ModelFile, BadMeshRecordsAreCountedAsDoneAndReadingGoesOn) {
    Testing::World world;
    Bytes graph = TinyGraph();
    MeshRecord bad{5, {1, 2, 3}};
    struct Case {
        const char* name;
        Bytes payload;
        std::vector<std::string> calls;
    } cases[] = {
        {"bad blob in the middle",
         Payload(graph, graph.size(), 3, {Triangle(1), bad, Triangle(2)}),
         {"root", "count 3", "mesh 1", "failed 1+1", "mesh 2"}},
        {"fewer records than the count",
         Payload(graph, graph.size(), 4, {Triangle(1)}),
         {"root", "count 4", "mesh 1", "failed 1+3"}},
        {"record longer than what is left",
         [&] {
             Bytes p = Payload(graph, graph.size(), 2, {Triangle(1), Triangle(2)});
             // One byte less leaves the last record's blob shorter than its length field says; the
             // first record is still delivered.
             p.resize(p.size() - 1);
             return p;
         }(),
         {"root", "count 2", "mesh 1", "failed 1+1"}},
        {"negative length",
         [&] {
             Bytes p = Payload(graph, graph.size(), 2, {Triangle(1), Triangle(2)});
             // The first record starts at 12 + graph size, after the 8-byte length, the graph and
             // the 4-byte count. Four more bytes skip its meshID and reach the length, which
             // becomes -16 when read as a signed 32-bit number. Neither record can be located
             // then, hence "failed 0+2".
             Poke(p, 12 + graph.size() + 4, 0xFFFFFFF0u, 4);
             return p;
         }(),
         {"root", "count 2", "failed 0+2"}},
    };
    for (const Case& c : cases) {
        Seen seen;
        ModelFileReader::ReadPayload(c.payload, seen.Handler());
        EXPECT_EQ(seen.calls, c.calls) << c.name;
    }
    // Messages number records from zero, as the callbacks do: "record 1 of 3" is the second of
    // three. The range "1 to 3" further down comes from the case that declares four records and
    // holds one.
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Mesh record 1 of 3 (meshID 5) cannot be decoded: "));
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error, "The model file ends before mesh record 1; records 1 to 3 are missing."));
}

// These faults concern the payload as a whole and throw instead of being counted. Even a bad mesh
// count, which lies behind a readable graph, must be found before the root is handed over, so a
// caller never gets half a model from such a payload.
TEST(ModelFile, BadPayloadsFailBeforeAnythingIsHandedOn) {
    Bytes graph = TinyGraph();
    struct Case {
        const char* name;
        Bytes payload;
        const char* message;
    } cases[] = {
        {"too short", {1, 2, 3}, "too short to hold its graph length"},
        {"empty graph", Payload({}, 0, 0, {}), "The object graph ends"},
        {"graph past the entry",
         [&] {
             Bytes p = Payload(graph, graph.size(), 0, {});
             // With no records, only the 4 count bytes follow the graph, so a length 5 too large
             // ends exactly one byte past the payload.
             Poke(p, 0, graph.size() + 5, 8);
             return p;
         }(),
         "runs past its first entry"},
        {"graph of 2 GiB",
         [&] {
             Bytes p = Payload(graph, graph.size(), 0, {});
             // 2147483648 is one more than the largest signed 32-bit number.
             Poke(p, 0, std::uint64_t{1} << 31, 8);
             return p;
         }(),
         "is out of range"},
        {"graph length negative",
         [&] {
             Bytes p = Payload(graph, graph.size(), 0, {});
             // All 64 bits set read as -1 when signed, and the message shows the length in that
             // form.
             Poke(p, 0, ~std::uint64_t{0}, 8);
             return p;
         }(),
         "graph length -1 is out of range"},
        {"no mesh count",
         [&] {
             Bytes p = Payload(graph, graph.size(), 0, {});
             // Leaves two of the four count bytes.
             p.resize(p.size() - 2);
             return p;
         }(),
         "ends before its mesh count"},
        {"negative mesh count", Payload(graph, graph.size(), -3, {}), "mesh count -3 is negative"},
        {"graph of no SerializeRoot",
         [] {
             Nrbf::Graph g = SceneGraphSerializer::ToGraph(ModelFixtures::TinyRoot());
             // Makes an inner object the root. The result is still a well-formed graph stream, so
             // only the check of the root's type can refuse it.
             g.root = g.At(g.root).values[4].object;
             Bytes bytes = Nrbf::WriteGraph(g);
             return Payload(bytes, bytes.size(), 0, {});
         }(),
         "not a 'SerializeRoot'"},
        {"no graph at all", Payload({0xFF, 0xFF}, 2, 0, {}), "does not start with a stream header"},
    };
    for (const Case& c : cases) {
        Seen seen;
        try {
            ModelFileReader::ReadPayload(c.payload, seen.Handler());
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const Zyvo::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
        // No callback may have run before the exception, not even the one for the root.
        EXPECT_TRUE(seen.calls.empty()) << c.name;
    }
}

// Changes single fields of a sound archive. Features the reader does not support must raise
// NotSupportedException and damaged data FormatException, with no callback made in either case.
TEST(ModelFile, BadArchivesFailWithAClearError) {
    Bytes payload = ModelFileWriter::Payload(ModelFixtures::TinyRoot(), ModelFixtures::TinyMeshes());
    Bytes good = Zipped(payload);
    Bytes stored = Zipped(payload, false);
    // Byte offsets within a ZIP local file header, which starts at offset 0 for the first entry.
    constexpr std::size_t kFlags = 6, kMethod = 8, kCrc = 14, kCompressed = 18, kSize = 22;
    // Takes the bytes by value, so `good` and `stored` stay intact for the cases that follow.
    auto edited = [](Bytes bytes, const std::function<void(Bytes&)>& edit) {
        edit(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
        bool notSupported = false;
    } cases[] = {
        {"empty", {}, "shorter than a local header"},
        {"no archive", Bytes(64, 'x'), "does not start with a local header"},
        {"data descriptor", edited(good, [](Bytes& b) { b[kFlags] |= 8; }), "data descriptor"},
        {"encrypted", edited(good, [](Bytes& b) { b[kFlags] |= 1; }), "encrypted", true},
        {"unknown method", edited(good, [](Bytes& b) { Poke(b, kMethod, 12, 2); }), "compression method 12",
         true},
        {"truncated", edited(good, [](Bytes& b) { b.resize(b.size() / 2); }), "is truncated"},
        {"past the default limit", edited(good, [](Bytes& b) { Poke(b, kSize, 0x7FFF0000u, 4); }),
         "more than the limit of 536870912"},
        {"claims more", edited(good, [&](Bytes& b) { Poke(b, kSize, payload.size() + 1, 4); }), "holds less"},
        {"claims less", edited(good, [&](Bytes& b) { Poke(b, kSize, payload.size() - 1, 4); }), "holds more"},
        {"stored sizes differ", edited(stored, [](Bytes& b) { Poke(b, kCompressed, 4, 4); }),
         "two different sizes"},
        {"checksum", edited(stored, [](Bytes& b) { b[kCrc] ^= 1; }), "fails the checksum"},
        {"corrupt data", edited(good, [](Bytes& b) { std::fill(b.begin() + 40, b.begin() + 60, 0xFF); }),
         "model file"},
        {"zip64 without its field", edited(stored, [](Bytes& b) { Poke(b, kSize, 0xFFFFFFFFu, 4); }),
         "ZIP64"},
    };
    for (const Case& c : cases) {
        Seen seen;
        try {
            ModelFileReader::ReadData(c.file, seen.Handler());
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const Zyvo::NotSupportedException& error) {
            // Each handler also checks the kind of exception, so the right message under the wrong
            // type still fails the case.
            EXPECT_TRUE(c.notSupported) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        } catch (const Zyvo::FormatException& error) {
            EXPECT_FALSE(c.notSupported) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_TRUE(seen.calls.empty()) << c.name;
    }

    // The limit is inclusive: one byte below the payload size refuses the file, the exact size
    // lets it through.
    ModelFileLimits small;
    small.maxEntryBytes = payload.size() - 1;
    EXPECT_THROW(ModelFileReader::Read(good, small), Zyvo::FormatException) << "the entry size limit";
    small.maxEntryBytes = payload.size();
    EXPECT_EQ(ModelFileReader::Read(good, small).meshes.size(), 1u);
}

TEST(ModelFile, ASizeTheDataDoesNotBackIsRefusedWithoutBeingAllocated) {
    // Within the largest limit and the deflate ratio, but 2 MB of data claiming almost 2 GiB.
    ModelFileLimits largest;
    largest.maxEntryBytes = ModelFileLimits::LargestEntryBytes;
    // 2 << 20 is 2097152 bytes.
    Bytes noise(2 << 20);
    std::uint32_t state = 7;
    // A fixed seed gives the same bytes on every run; the unsigned arithmetic wraps by definition.
    // Taking the top 8 bits yields data that barely compresses, so the entry stays near 2 MB.
    for (auto& byte : noise) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    Bytes file = Zipped(noise);
    constexpr std::size_t kSize = 22;
    // Claims 2147483646 bytes, roughly 1024 times the data. Deflate can reach about 1032 to 1, so
    // neither the ratio nor the raised limit rules the claim out, and the shortfall has to be
    // found while unpacking.
    Poke(file, kSize, 0x7FFFFFFEu, 4);
    Seen seen;
    try {
        ModelFileReader::ReadData(file, seen.Handler(), largest);
        FAIL() << "read without error";
    } catch (const Zyvo::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("holds less in its first entry"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(seen.calls.empty());
}

// Cuts at every length from 0 to one byte short of the whole. The first loop accepts a complete
// read or an exception of the project's own type; anything else escapes and fails the test.
TEST(ModelFile, EveryTruncationOfAFileFailsCleanly) {
    Bytes file = ModelFileWriter::Archive(ModelFixtures::TinyRoot(), ModelFixtures::TinyMeshes(), false);
    Bytes payload = ModelFileWriter::Payload(ModelFixtures::TinyRoot(), ModelFixtures::TinyMeshes());
    for (std::size_t size = 0; size < file.size(); ++size) {
        Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        try {
            ModelFileReader::Content read = ModelFileReader::Read(cut);
            // The entry and its checksum survive only when the cut falls in the central directory.
            EXPECT_EQ(read.meshes.size(), 1u) << size;
        } catch (const Zyvo::Exception&) {
        }
    }
    // A truncated payload inside a sound archive: the graph or count fails, or the records are counted.
    for (std::size_t size = 0; size < payload.size(); ++size) {
        Bytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(size));
        Seen seen;
        try {
            ModelFileReader::ReadData(Zipped(cut), seen.Handler());
            // Once the graph and the count are whole, the log must be root, count and one failure,
            // as a cut payload can never hold its single record in full. ASSERT stops the test
            // before calls[2] is read from a shorter log.
            ASSERT_EQ(seen.calls.size(), 3u) << size;
            EXPECT_EQ(seen.calls[2], "failed 0+1") << size;
        } catch (const Zyvo::FormatException&) {
            EXPECT_TRUE(seen.calls.empty()) << size;
        }
    }
}

TEST(ModelFile, FailedWritesLeaveTheOldFile) {
    Testing::World world;
    std::filesystem::path file = world.Folder() / "model.zyvoe";
    ModelFileWriter writer;
    writer.Root() = ModelFixtures::TinyRoot();
    writer.Meshes() = ModelFixtures::TinyMeshes();
    writer.Write(file);
    Bytes before = ReadFileBytes(file);

    // A directory where the temporary file would go makes the write fail.
    std::filesystem::path blocker = file;
    // Has to spell the writer's temporary name exactly: the target path, ".part" and the process
    // ID. If the writer's naming changes, this directory no longer blocks anything and the
    // expected exception does not come.
    blocker += ".part" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    // Changes the model first, so a write that got through after all would alter the file and fail
    // the byte comparison.
    writer.Root()._Roots.clear();
    EXPECT_THROW(writer.Write(file), Zyvo::IOException);
    EXPECT_EQ(ReadFileBytes(file), before);
    std::filesystem::remove(blocker);

    // The writer does not create a missing parent folder.
    EXPECT_THROW(writer.Write(world.Folder() / "missing" / "model.zyvoe"), Zyvo::IOException);
    EXPECT_THROW(ModelFileReader::Read(world.Folder() / "none.zyvoe"), Zyvo::IOException);
    // The second argument caps the size; one byte below the file's length is refused.
    EXPECT_THROW(ReadFileBytes(file, before.size() - 1), Zyvo::IOException);
}
