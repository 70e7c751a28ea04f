#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/tools/ByteArrayReader.hpp"
#include "app/tools/MeshData.hpp"

namespace Zyvo::Engine {
class Mesh;
}

namespace Zyvo::Tools {

// The quantised mesh blob: a little-endian header (vertex count, triangle count, format bits, submesh
// count), positions as 16-bit steps inside a stored box, normals and tangents as one byte per component,
// texture coordinates as 16-bit steps inside a stored range, then one 16-bit index list per submesh.
// Stateless; ReadMeshData runs on any thread, WriteMesh on the main thread (it reads an engine mesh).
class MeshSerializer {
public:
    static constexpr std::uint8_t FormatPositions = 1;
    static constexpr std::uint8_t FormatNormals = 2;
    static constexpr std::uint8_t FormatTangents = 4;
    static constexpr std::uint8_t FormatUv = 8;

    // Throws FormatException "Invalid mesh file!" for a blob of 4 bytes or fewer, FormatException "Invalid
    // vertex format in the mesh data!" for a bad format byte, FormatException for an index outside the
    // vertices, and ArgumentOutOfRangeException when the blob is shorter than its counts promise (checked
    // before anything is allocated for that block). Bytes after the last index list are ignored.
    static MeshData ReadMeshData(std::span<const std::uint8_t> bytes);

    // Throws ArgumentNullException "No mesh given!" for a null mesh, ArgumentException for a mesh the blob
    // cannot hold (more than 65535 vertices or submeshes, a coordinate that is not finite, a channel whose
    // length differs from the vertices). Tangents are written only with `saveTangents`.
    static std::vector<std::uint8_t> WriteMesh(const Engine::Mesh* mesh, bool saveTangents);

    // One block each way. A reader fills the whole span from the cursor; a writer appends to `out`. An empty
    // span reads or writes nothing, not even the box or range.
    static void ReadVector3Array16Bit(std::span<Engine::Vector3> values, ByteArrayReader& reader);
    static void WriteVector3Array16Bit(std::span<const Engine::Vector3> values,
                                       std::vector<std::uint8_t>& out);
    static void ReadVector2Array16Bit(std::span<Engine::Vector2> values, ByteArrayReader& reader);
    static void WriteVector2Array16Bit(std::span<const Engine::Vector2> values,
                                       std::vector<std::uint8_t>& out);
    static void ReadVector3ArrayBytes(std::span<Engine::Vector3> values, ByteArrayReader& reader);
    static void WriteVector3ArrayBytes(std::span<const Engine::Vector3> values,
                                       std::vector<std::uint8_t>& out);
    static void ReadVector4ArrayBytes(std::span<Engine::Vector4> values, ByteArrayReader& reader);
    static void WriteVector4ArrayBytes(std::span<const Engine::Vector4> values,
                                       std::vector<std::uint8_t>& out);
};

}  // namespace Zyvo::Tools
