/*
 * Checks the compact mesh format from both ends: what the writer stores, what the reader restores,
 * and which error each kind of bad input raises. Positions and texture coordinates are stored as
 * 16-bit steps within a range, normals and tangents as single bytes, so a round trip is compared
 * within one step, whereas a fixed blob pins the exact bytes and decoded floats. Damaged blobs are
 * put together by hand from a header and raw bytes. The last test turns decoded data into an
 * engine mesh.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "app/tools/MeshSerializer.hpp"
#include "core/Exceptions.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Tools;
using Zyvo::Engine::Mesh;
using Zyvo::Engine::Vector2;
using Zyvo::Engine::Vector3;
using Zyvo::Engine::Vector4;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Three vertices with normals and texture coordinates, one submesh (0, 1, 2). Written out by hand from the
// quantisation rules in single precision.
const Bytes
    kGolden = {0x03, 0x00, 0x01, 0x00, 0x0B, 0x01, 0x00,  // header
               0x6F, 0x12, 0x03, 0xBA, 0x00, 0x00, 0x80, 0x3F, 0x6F, 0x12, 0x03, 0xBA, 0x00, 0x00,
               0x00, 0x40,                                      // box
               0x00, 0x00, 0x80, 0xBF, 0x00, 0x00, 0x40, 0x3F,  //
               0x20, 0x00, 0x10, 0x00, 0x48, 0x92, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x18, 0x40,
               0x0C, 0x40, 0xFF, 0xFF, 0x80, 0xFF, 0x80, 0x01, 0x80, 0x80, 0xCC, 0x80, 0x1A,  // normals
               0x6F, 0x12, 0x83, 0xBA, 0x00, 0x00, 0x80, 0x3F, 0x6F, 0x12, 0x83, 0xBA, 0x00, 0x00,
               0x00, 0x3F,                                                              // uv range
               0x41, 0x00, 0x82, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x20, 0x80, 0x40, 0x80,  // uv
               0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00};             // indices

// The source of the fixed blob: changing a value here means working out the bytes again. It has no
// tangents, so asking the writer for them changes nothing.
Mesh GoldenMesh() {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 2, -1}, {0.25f, 0.5f, 0.75f}});
    mesh.normals = {{0, 1, 0}, {-1, 0, 0}, {0.6f, 0, -0.8f}};
    mesh.uv = {{0, 0}, {1, 0.5f}, {0.5f, 0.25f}};
    mesh.SetTriangles({0, 1, 2});
    return mesh;
}

// Builds the seven header bytes, low byte first: vertex count, triangle count, format, submesh
// count. The triangle count is left at zero, as the reader takes the sizes from the submeshes.
Bytes Header(std::uint16_t vc, std::uint8_t format, std::uint16_t submeshes) {
    return {static_cast<std::uint8_t>(vc),        static_cast<std::uint8_t>(vc >> 8),       0, 0, format,
            static_cast<std::uint8_t>(submeshes), static_cast<std::uint8_t>(submeshes >> 8)};
}

}  // namespace

TEST(MeshSerializer, GoldenBlobEncodesAndDecodesExactly) {
    Mesh mesh = GoldenMesh();
    EXPECT_EQ(MeshSerializer::WriteMesh(&mesh, true), kGolden);

    MeshData data = MeshSerializer::ReadMeshData(kGolden);
    // Hexadecimal literals give the floats to the last bit. The first point does not come back as
    // exactly zero, because zero falls between two steps of its box.
    const Vector3 positions[] = {{-0x1.80c68p-17f, -0x1.84dfp-17f, -0x1p-16f},
                                 {0x1.fffffep-1f, 2.0f, -1.0f},
                                 {0x1.fffd7cp-3f, 0x1.ffffbap-2f, 0.75f}};
    const Vector2 uv[] = {{-0x1.e14ap-18f, -0x1.9ebcp-18f}, {1.0f, 0.5f}, {0x1.ffff1p-2f, 0x1.fffc5ep-3f}};
    ASSERT_EQ(data.vertices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.vertices[i].x, positions[i].x) << i;
        EXPECT_EQ(data.vertices[i].y, positions[i].y) << i;
        EXPECT_EQ(data.vertices[i].z, positions[i].z) << i;
        EXPECT_EQ(data.uv[i].x, uv[i].x) << i;
        EXPECT_EQ(data.uv[i].y, uv[i].y) << i;
    }
    EXPECT_EQ(data.normals[1].x, -1.0f);
    EXPECT_EQ(data.normals[0].y, 1.0f);
    // 0.6 x 127 + 128 = 204.2 is stored as 204, which reads back as (204 - 128) / 127.
    EXPECT_EQ(data.normals[2].x, 76.0f / 127.0f);
    EXPECT_TRUE(data.tangents.empty());
    EXPECT_EQ(data.submeshes, (std::vector<std::vector<std::int32_t>>{{0, 1, 2}}));
    EXPECT_EQ(data.meshID, 0);
}

TEST(MeshSerializer, OriginMeshUsesTheSmallestBoxAndUnitBytesAreExact) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    mesh.normals = {{-1, 0, 1}, {0, 0, 0}, {1, 1, -1}};
    mesh.SetTriangles({0, 1, 2});
    Bytes blob = MeshSerializer::WriteMesh(&mesh, false);
    // Header, six floats for the box, nine 16-bit positions, nine normal bytes, a four-byte index
    // count and three 16-bit indices.
    ASSERT_EQ(blob.size(), 7u + 24 + 18 + 9 + 4 + 6);
    ByteArrayReader reader(blob, 7);
    for (int axis = 0; axis < 3; ++axis) {
        // With all points at zero the box keeps its least width of 0.001 per axis, so the
        // quantisation never divides by zero.
        EXPECT_EQ(reader.ReadSingle(), -0.0005f);
        EXPECT_EQ(reader.ReadSingle(), 0.0005f);
    }
    // Zero is the middle of the box: 0.5 x 65535 = 32767.5, cut to 32767.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(reader.ReadUInt16(), 32767);
    // A component is stored as n x 127 + 128, so -1, 0 and 1 become 1, 128 and 255 and are
    // restored exactly.
    const std::uint8_t normalBytes[] = {1, 128, 255, 128, 128, 128, 255, 255, 1};
    for (std::uint8_t expected : normalBytes) EXPECT_EQ(reader.ReadByte(), expected);

    MeshData data = MeshSerializer::ReadMeshData(blob);
    // The cut leaves half a step of error per axis, about 0.87 steps over three axes, within the
    // two allowed.
    for (const Vector3& v : data.vertices) EXPECT_LE(v.Magnitude(), 0.001f / 65535 * 2);
    EXPECT_EQ(data.normals[0].x, -1.0f);
    EXPECT_EQ(data.normals[0].y, 0.0f);
    EXPECT_EQ(data.normals[0].z, 1.0f);

    // The byte 0 is below -1.
    Bytes low = Header(1, 3, 0);
    // A box of zeros and one position of zeros; the normal bytes follow.
    Bytes tail(24 + 6, 0);
    low.insert(low.end(), tail.begin(), tail.end());
    low.insert(low.end(), {0, 128, 255});
    // (0 - 128) / 127 is slightly below -1, and the reader does not clamp it.
    EXPECT_EQ(MeshSerializer::ReadMeshData(low).normals[0].x, -128.0f / 127.0f);
}

TEST(MeshSerializer, RoundTripKeepsStructureAndStaysWithinOneStep) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-50, 50), unit(-1, 1), tex(-2, 3);
    Mesh mesh;
    std::vector<Vector3> vertices(2000);
    // The y axis gets a tenth of the spread, which would reveal a step size taken from the wrong
    // axis.
    for (auto& v : vertices) v = {spread(random), spread(random) * 0.1f, spread(random)};
    mesh.SetVertices(vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        mesh.normals.push_back(Vector3(unit(random), unit(random), unit(random)).Normalized());
        // The sign in w alternates, since it has to survive exactly while the other components may
        // be off by a step.
        mesh.tangents.push_back({unit(random), unit(random), unit(random), i % 2 ? 1.0f : -1.0f});
        mesh.uv.push_back({tex(random), tex(random)});
    }
    std::uniform_int_distribution<int> pick(0, 1999);
    for (std::size_t s = 0; s < 3; ++s) {
        // Submeshes of 300, 600 and 900 indices: different sizes show up a mix-up or a wrong
        // offset.
        std::vector<int> indices(300 * (s + 1));
        for (int& index : indices) index = pick(random);
        mesh.SetTriangles(indices, s);
    }

    MeshData data = MeshSerializer::ReadMeshData(MeshSerializer::WriteMesh(&mesh, true));
    ASSERT_EQ(data.vertices.size(), vertices.size());
    ASSERT_EQ(data.submeshes.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
        std::vector<int> expected = mesh.GetTriangles(s);
        EXPECT_EQ(std::vector<int>(data.submeshes[s].begin(), data.submeshes[s].end()), expected);
    }
    Vector3 size = mesh.bounds.Size();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // One step of the box (the box is at most 0.001 wider than the bounds), plus rounding.
        EXPECT_NEAR(data.vertices[i].x, vertices[i].x, (size.x + 0.001f) / 65535 + 1e-5f);
        EXPECT_NEAR(data.vertices[i].y, vertices[i].y, (size.y + 0.001f) / 65535 + 1e-5f);
        EXPECT_NEAR(data.vertices[i].z, vertices[i].z, (size.z + 0.001f) / 65535 + 1e-5f);
        EXPECT_NEAR(data.normals[i].x, mesh.normals[i].x, 1.0f / 127);
        EXPECT_NEAR(data.tangents[i].z, mesh.tangents[i].z, 1.0f / 127);
        EXPECT_EQ(data.tangents[i].w, mesh.tangents[i].w);
        // The coordinates span at most 5, from -2 to 3, and the stored range may be 0.002 wider;
        // one step is that width over 65535.
        EXPECT_NEAR(data.uv[i].x, mesh.uv[i].x, 5.002f / 65535 + 1e-5f);
        EXPECT_NEAR(data.uv[i].y, mesh.uv[i].y, 5.002f / 65535 + 1e-5f);
    }
}

TEST(MeshSerializer, FormatBitsFollowTheChannelsAndTheTangentWish) {
    Mesh mesh = GoldenMesh();
    mesh.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    Bytes without = MeshSerializer::WriteMesh(&mesh, false);
    Bytes with = MeshSerializer::WriteMesh(&mesh, true);
    // The bits are 1 for positions, 2 for normals, 4 for tangents and 8 for texture coordinates: 1
    // + 2 + 8 = 0x0B, and tangents make it 0x0F.
    EXPECT_EQ(without[4], 0x0B);
    EXPECT_EQ(with[4], 0x0F);
    // A tangent takes four bytes, for three vertices.
    EXPECT_EQ(with.size(), without.size() + 4 * 3);

    // Asking for tangents that the mesh lacks must not set their bit, or the reader would expect
    // bytes that are not there.
    mesh.tangents.clear();
    EXPECT_EQ(MeshSerializer::WriteMesh(&mesh, true)[4], 0x0B);

    // No vertices, no submeshes: the header alone.
    Mesh empty;
    Bytes blob = MeshSerializer::WriteMesh(&empty, true);
    // The position bit is set even without vertices, and no box is written.
    EXPECT_EQ(blob, Header(0, 1, 0));
    // Two padding bytes get it past the length test; the blob decodes to nothing.
    blob.insert(blob.end(), {0xEE, 0xEE});
    MeshData data = MeshSerializer::ReadMeshData(blob);
    EXPECT_TRUE(data.vertices.empty());
    EXPECT_TRUE(data.submeshes.empty());
}

TEST(MeshSerializer, StoredTriangleCountIsIgnored) {
    Bytes blob = kGolden;
    // Bytes 2 and 3 hold the triangle count, here 0x1234 instead of 1; the index count stored with
    // the submesh still gives 3.
    blob[2] = 0x34;
    blob[3] = 0x12;
    EXPECT_EQ(MeshSerializer::ReadMeshData(blob).submeshes[0].size(), 3u);
}

TEST(MeshSerializer, BadBlobsFailWithTheirError) {
    // `InvalidFile` and `InvalidFormat` share one exception type and differ in their text.
    // `BadIndex` is checked by type alone, and `None` must decode.
    enum class Fails { InvalidFile, InvalidFormat, OutOfRange, BadIndex, None };
    // One vertex, its box from `lo` to `hi` on every axis.
    auto withBox = [](float lo, float hi) {
        // Positions only and no submesh, so the box is the one thing that can be wrong. Its floats
        // are written low byte first.
        Bytes b = Header(1, 1, 0);
        for (int axis = 0; axis < 3; ++axis)
            for (float v : {lo, hi})
                for (int shift = 0; shift < 32; shift += 8)
                    b.push_back(static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(v) >> shift));
        b.insert(b.end(), 6, 0x80);
        return b;
    };
    auto withPositions = [](std::uint8_t format, Bytes after) {
        // One vertex in a box of zeros and one submesh announced; `after` supplies whatever
        // follows the positions, so a case can cut it short or give bad indices.
        Bytes b = Header(1, format, 1);
        Bytes box(24 + 6, 0);
        b.insert(b.end(), box.begin(), box.end());
        b.insert(b.end(), after.begin(), after.end());
        return b;
    };
    // Blobs of zero or four bytes get the file error, while five or six bytes run out inside the
    // seven-byte header. The widest box has finite ends, but its width of 6e38 is beyond a float.
    // With one vertex, index 1 is already outside.
    struct Case {
        const char* name;
        Bytes blob;
        Fails fails;
    } cases[] = {
        {"empty", {}, Fails::InvalidFile},
        {"four bytes", {1, 0, 0, 0}, Fails::InvalidFile},
        {"five bytes", {1, 0, 0, 0, 1}, Fails::OutOfRange},
        {"six bytes", {1, 0, 0, 0, 1, 0}, Fails::OutOfRange},
        {"format 0", Header(0, 0, 0), Fails::InvalidFormat},
        {"format 2", Header(0, 2, 0), Fails::InvalidFormat},
        {"format 17", Header(0, 17, 0), Fails::InvalidFormat},
        {"positions cut", Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0}, Fails::OutOfRange},
        {"normals missing", withPositions(3, {}), Fails::OutOfRange},
        {"index count past the end", withPositions(1, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}), Fails::OutOfRange},
        {"submesh count past the end", Header(0, 1, 0xFFFF), Fails::OutOfRange},
        {"index outside the vertices", withPositions(1, {3, 0, 0, 0, 0, 0, 0, 0, 1, 0}), Fails::BadIndex},
        {"box of NaN", withBox(std::numeric_limits<float>::quiet_NaN(), 1), Fails::InvalidFile},
        {"box to infinity", withBox(0, std::numeric_limits<float>::infinity()), Fails::InvalidFile},
        {"box wider than a float", withBox(-3e38f, 3e38f), Fails::InvalidFile},
        {"positions and normals", withPositions(3, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Fails::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.fails) {
            case Fails::InvalidFile:
            case Fails::InvalidFormat:
                // Caught by hand because the message has to be compared; reaching `ADD_FAILURE`
                // means nothing was thrown.
                try {
                    MeshSerializer::ReadMeshData(c.blob);
                    ADD_FAILURE();
                } catch (const Zyvo::FormatException& e) {
                    EXPECT_STREQ(e.what(), c.fails == Fails::InvalidFile
                                               ? "Invalid mesh file!"
                                               : "Invalid vertex format in the mesh data!");
                }
                break;
            case Fails::OutOfRange:
                EXPECT_THROW(MeshSerializer::ReadMeshData(c.blob), Zyvo::ArgumentOutOfRangeException);
                break;
            case Fails::BadIndex:
                EXPECT_THROW(MeshSerializer::ReadMeshData(c.blob), Zyvo::FormatException);
                break;
            case Fails::None: {
                MeshData data = MeshSerializer::ReadMeshData(c.blob);
                EXPECT_EQ(data.normals.size(), 1u);
                // The last case has three normal bytes, a count of 3 and six zero bytes, which are
                // three indices of the sole vertex.
                EXPECT_EQ(data.submeshes[0], (std::vector<std::int32_t>{0, 0, 0}));
                break;
            }
        }
    }
}

TEST(MeshSerializer, WriterRefusesMeshesTheBlobCannotHold) {
    try {
        MeshSerializer::WriteMesh(nullptr, false);
        ADD_FAILURE();
    } catch (const Zyvo::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "No mesh given!");
    }
    Mesh big;
    // One more than the 16-bit vertex count can hold, which ends at 65535.
    big.SetVertices(std::vector<Vector3>(65536));
    EXPECT_THROW(MeshSerializer::WriteMesh(&big, false), Zyvo::ArgumentException);

    Mesh nan = GoldenMesh();
    // Such a position has no place in any box, so the writer refuses the mesh, whereas a bad
    // normal is still written below.
    nan.vertices[1].y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(MeshSerializer::WriteMesh(&nan, false), Zyvo::ArgumentException);

    // A broken normal is stored as the zero byte pattern instead of undefined conversion.
    Mesh badNormal = GoldenMesh();
    badNormal.normals[0] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -4};
    Bytes blob = MeshSerializer::WriteMesh(&badNormal, false);
    // The normals begin after header, box and positions, at byte 49. NaN is stored like 0 as 128,
    // infinity is clamped to 255, and -4 is clamped to 0, one below the byte for -1.
    EXPECT_EQ(blob[7 + 24 + 18], 128);
    EXPECT_EQ(blob[7 + 24 + 18 + 1], 255);
    EXPECT_EQ(blob[7 + 24 + 18 + 2], 0);
}

TEST(MeshSerializer, CreateMeshBuildsTheEngineMeshBySubmesh) {
    Zyvo::Engine::Testing::World world;
    Mesh source = GoldenMesh();
    // The second submesh uses the same vertices in reverse order, so swapped submeshes or sorted
    // indices would be noticed.
    source.SetTriangles({2, 1, 0}, 1);
    MeshData data = MeshSerializer::ReadMeshData(MeshSerializer::WriteMesh(&source, false));
    Mesh& mesh = data.CreateMesh();
    EXPECT_EQ(mesh.VertexCount(), 3u);
    EXPECT_EQ(mesh.SubMeshCount(), 2u);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(mesh.normals.size(), 3u);
    EXPECT_TRUE(mesh.tangents.empty());
    // Three vertices fit 16-bit indices.
    EXPECT_EQ(mesh.GetIndexFormat(), Zyvo::Engine::IndexFormat::UInt16);
}
