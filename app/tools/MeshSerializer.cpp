/*
 * Converts between engine meshes and a compact binary blob. A blob has a 7-byte header (vertex
 * count, triangle count, format flags, submesh count), then the positions, then the normals,
 * tangents and texture coordinates whose flags are set, then an index list per submesh. Positions
 * and texture coordinates are stored as 16-bit steps inside a stored range, normals and tangents
 * as one byte per component. The blocks carry no tags, so reader and writer must keep the same
 * order and sizes. Both check their input and throw on data that does not fit.
 */
#include "app/tools/MeshSerializer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/Exceptions.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// The largest 16-bit code: it stands for the upper end of a range, and 0 for the lower end.
constexpr float kSteps = 65535.0f;

// Low byte first, whatever the byte order of the machine: 0x1234 becomes 0x34, 0x12. `U16` below
// reverses this.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutSingle(std::vector<std::uint8_t>& out, float v) { PutU32(out, std::bit_cast<std::uint32_t>(v)); }

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Truncates toward zero inside 0..limit; NaN becomes 0 (a float outside the target type is undefined in C++).
int TruncateInto(float value, float limit) {
    // Written as a negated comparison because every comparison with NaN is false; `value <= 0`
    // would let NaN through to the cast.
    if (!(value > 0.0f)) return 0;
    if (value >= limit) return static_cast<int>(limit);
    return static_cast<int>(value);
}

// These let the templates below loop over components by number. An index past the end yields the
// last component, so N must match the vector type.
float& At(Vector2& v, std::size_t a) { return a == 0 ? v.x : v.y; }
float& At(Vector3& v, std::size_t a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }
float& At(Vector4& v, std::size_t a) { return a == 0 ? v.x : (a == 1 ? v.y : (a == 2 ? v.z : v.w)); }
template <class V>
float At(const V& v, std::size_t a) {
    // Dropping const only reaches the overloads above; the component is returned by value and
    // nothing is written.
    return At(const_cast<V&>(v), a);
}

// The stored box or range starts at the first value +- margin and grows over all values. Positions are
// limited to 0..65535 by the format; texture coordinates are not, but inside their grown range they never
// leave it except by rounding, and the conversion has to stay defined, so both are limited.
template <std::size_t N, class V>
void WriteQuantised16(std::span<const V> values, std::vector<std::uint8_t>& out, float margin) {
    if (values.empty()) return;
    float lo[N], hi[N];
    for (std::size_t a = 0; a < N; ++a) {
        // The margin keeps a flat axis from having zero width, which would make the division below
        // 0 / 0. For very large equal values the margin is lost in rounding; the quotient is then
        // NaN, stored as 0, and reads back as `lo`, the value itself.
        lo[a] = At(values[0], a) - margin;
        hi[a] = At(values[0], a) + margin;
    }
    for (const V& v : values) {
        for (std::size_t a = 0; a < N; ++a) {
            float c = At(v, a);
            if (c < lo[a]) lo[a] = c;
            if (c > hi[a]) hi[a] = c;
        }
    }
    for (std::size_t a = 0; a < N; ++a) {
        // The two ends alternate per component, lo then hi, as the reader expects them.
        PutSingle(out, lo[a]);
        PutSingle(out, hi[a]);
    }
    for (const V& v : values) {
        for (std::size_t a = 0; a < N; ++a) {
            // Truncation means that a value reads back up to one step too low. On an axis 10 units
            // wide a step is about 0.00015.
            float q = (At(v, a) - lo[a]) / (hi[a] - lo[a]) * kSteps;
            PutU16(out, static_cast<std::uint16_t>(TruncateInto(q, kSteps)));
        }
    }
}

template <std::size_t N, class V>
void ReadQuantised16(std::span<V> values, ByteArrayReader& reader) {
    if (values.empty()) return;
    float lo[N], range[N];
    for (std::size_t a = 0; a < N; ++a) {
        lo[a] = reader.ReadSingle();
        // The second number stored is the upper end, not the width, so the width is computed here.
        range[a] = reader.ReadSingle() - lo[a];
        // A box that is not finite (or whose size overflows) would decode to values that are not numbers.
        if (!std::isfinite(lo[a]) || !std::isfinite(range[a])) throw FormatException("Invalid mesh file!");
    }
    const std::uint8_t* p = reader.Take(2 * N * values.size()).data();
    for (V& v : values) {
        for (std::size_t a = 0; a < N; ++a, p += 2)
            At(v, a) = lo[a] + range[a] * (static_cast<float>(U16(p)) / kSteps);
    }
}

// A component that is not a number is stored as 0.
std::uint8_t UnitByte(float c) {
    if (std::isnan(c)) return 128;
    // Maps -1 to 1, 0 to 128 and 1 to 255. Anything above 1 is held at 255, and anything far
    // enough below -1 at 0.
    float b = c * 127.0f + 128.0f;
    return static_cast<std::uint8_t>(TruncateInto(b, 255.0f));
}

template <std::size_t N, class V>
void WriteBytes(std::span<const V> values, std::vector<std::uint8_t>& out) {
    for (const V& v : values) {
        for (std::size_t a = 0; a < N; ++a) out.push_back(UnitByte(At(v, a)));
    }
}

template <std::size_t N, class V>
void ReadBytes(std::span<V> values, ByteArrayReader& reader) {
    if (values.empty()) return;
    const std::uint8_t* p = reader.Take(N * values.size()).data();
    for (V& v : values) {
        // The inverse of `UnitByte`: 255 gives 1, 128 gives exactly 0 and 1 gives -1. Byte 0 gives
        // about -1.008, slightly outside the unit range.
        for (std::size_t a = 0; a < N; ++a) At(v, a) = (static_cast<float>(*p++) - 128.0f) / 127.0f;
    }
}

template <class V, std::size_t N>
void RequireFinite(const std::vector<V>& values, const char* what) {
    for (const V& v : values) {
        for (std::size_t a = 0; a < N; ++a) {
            if (!std::isfinite(At(v, a))) {
                throw ArgumentException(std::string("The mesh has ") + what +
                                        " that is not a finite number.");
            }
        }
    }
}

template <class V>
void RequireLength(const std::vector<V>& values, std::size_t count, const char* what) {
    // An empty channel is allowed and means that the mesh does not have it.
    if (!values.empty() && values.size() != count) {
        throw ArgumentException(std::string("The mesh's ") + what + " do not match its vertices.");
    }
}

}  // namespace

void MeshSerializer::ReadVector3Array16Bit(std::span<Vector3> values, ByteArrayReader& reader) {
    ReadQuantised16<3>(values, reader);
}
void MeshSerializer::WriteVector3Array16Bit(std::span<const Vector3> values, std::vector<std::uint8_t>& out) {
    // The margin affects only what is written: the reader takes the finished range from the blob,
    // so it needs no matching constant.
    WriteQuantised16<3>(values, out, 0.0005f);
}
void MeshSerializer::ReadVector2Array16Bit(std::span<Vector2> values, ByteArrayReader& reader) {
    ReadQuantised16<2>(values, reader);
}
void MeshSerializer::WriteVector2Array16Bit(std::span<const Vector2> values, std::vector<std::uint8_t>& out) {
    WriteQuantised16<2>(values, out, 0.001f);
}
void MeshSerializer::ReadVector3ArrayBytes(std::span<Vector3> values, ByteArrayReader& reader) {
    ReadBytes<3>(values, reader);
}
void MeshSerializer::WriteVector3ArrayBytes(std::span<const Vector3> values, std::vector<std::uint8_t>& out) {
    WriteBytes<3>(values, out);
}
void MeshSerializer::ReadVector4ArrayBytes(std::span<Vector4> values, ByteArrayReader& reader) {
    ReadBytes<4>(values, reader);
}
void MeshSerializer::WriteVector4ArrayBytes(std::span<const Vector4> values, std::vector<std::uint8_t>& out) {
    WriteBytes<4>(values, out);
}

MeshData MeshSerializer::ReadMeshData(std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= 4) throw FormatException("Invalid mesh file!");
    ByteArrayReader reader(bytes, 0);
    std::size_t vc = reader.ReadUInt16();
    reader.ReadUInt16();  // triangle count: the index lists say it
    std::uint8_t format = reader.ReadByte();
    std::size_t submeshCount = reader.ReadUInt16();
    // Only the low four bits may be set, and positions are mandatory.
    if (format == 0 || format > 15 || (format & FormatPositions) == 0) {
        throw FormatException("Invalid vertex format in the mesh data!");
    }

    // Each block's length is checked before its array is allocated.
    MeshData data;
    // 24 bytes are the lower and upper ends of three axes as floats, followed by three 16-bit
    // codes per vertex, so 100 vertices need 624 bytes. An empty array is written without its
    // range, hence the test for zero.
    if (vc > 0) reader.Require(24 + 6 * vc);
    data.vertices.resize(vc);
    ReadVector3Array16Bit(data.vertices, reader);
    if (format & FormatNormals) {
        reader.Require(3 * vc);
        data.normals.resize(vc);
        ReadVector3ArrayBytes(data.normals, reader);
    }
    if (format & FormatTangents) {
        reader.Require(4 * vc);
        data.tangents.resize(vc);
        ReadVector4ArrayBytes(data.tangents, reader);
    }
    if (format & FormatUv) {
        // Two axes here: 16 bytes of range and two 16-bit codes per vertex, 416 bytes for 100
        // vertices.
        if (vc > 0) reader.Require(16 + 4 * vc);
        data.uv.resize(vc);
        ReadVector2Array16Bit(data.uv, reader);
    }

    // Every submesh needs at least its 4-byte count.
    reader.Require(4 * submeshCount);
    data.submeshes.resize(submeshCount);
    for (auto& indices : data.submeshes) {
        std::size_t n = reader.ReadUInt32();
        // The bytes are taken before the list is resized, so that a count larger than the data
        // does not lead to a huge allocation.
        const std::uint8_t* p = reader.Take(2 * n).data();
        indices.resize(n);
        for (std::size_t i = 0; i < n; ++i, p += 2) {
            std::uint16_t index = U16(p);
            // With 4 vertices, 0 to 3 are valid; with no vertices, any index is refused.
            if (index >= vc) throw FormatException("A vertex index of the mesh data is out of range!");
            indices[i] = index;
        }
    }
    return data;
}

std::vector<std::uint8_t> MeshSerializer::WriteMesh(const Engine::Mesh* mesh, bool saveTangents) {
    if (!mesh) throw ArgumentNullException::For("mesh", "No mesh given!");
    const auto& vertices = mesh->vertices;
    const std::size_t vc = vertices.size();
    // A mesh with no index at all has no submesh.
    const std::size_t submeshCount =
        mesh->subMeshes.empty() && mesh->triangles.empty() ? 0 : mesh->SubMeshCount();
    // Both counts go into 16-bit header fields and would be cut off silently. The vertex limit
    // also makes every valid index fit 16 bits.
    if (vc > 65535)
        throw ArgumentException::For("mesh", "A mesh of more than 65535 vertices does not fit a mesh blob.");
    if (submeshCount > 65535)
        throw ArgumentException::For("mesh", "A mesh of more than 65535 submeshes does not fit a mesh blob.");
    RequireLength(mesh->normals, vc, "normals");
    RequireLength(mesh->tangents, vc, "tangents");
    RequireLength(mesh->uv, vc, "texture coordinates");
    // A NaN would fail both range comparisons and be stored as code 0, and an infinity would give
    // a range that the reader refuses.
    RequireFinite<Vector3, 3>(vertices, "a position");
    RequireFinite<Vector2, 2>(mesh->uv, "a texture coordinate");

    const bool normals = !mesh->normals.empty() && vc > 0;
    const bool tangents = saveTangents && !mesh->tangents.empty() && vc > 0;
    const bool uv = !mesh->uv.empty() && vc > 0;
    std::uint8_t format = FormatPositions;
    // The flags must name exactly the blocks written below, because the reader uses them to find
    // where the next block begins.
    if (normals) format |= FormatNormals;
    if (tangents) format |= FormatTangents;
    if (uv) format |= FormatUv;

    std::size_t indexTotal = 0;
    // Summed over the submeshes rather than taken from the index array, since each submesh's run
    // is written out separately.
    for (std::size_t s = 0; s < submeshCount; ++s) indexTotal += mesh->GetSubMesh(s).indexCount;

    std::vector<std::uint8_t> out;
    // The exact final size, so the output does not reallocate. Four vertices with positions only
    // and one submesh of six indices take 7 + 24 + 24 + 4 + 12 = 71 bytes.
    out.reserve(7 + (vc > 0 ? 24 + 6 * vc : 0) + (normals ? 3 * vc : 0) + (tangents ? 4 * vc : 0) +
                (uv ? 16 + 4 * vc : 0) + 4 * submeshCount + 2 * indexTotal);
    PutU16(out, static_cast<std::uint16_t>(vc));
    // The reader ignores the triangle count; a count past 16 bits is stored as its largest value.
    PutU16(out, static_cast<std::uint16_t>(std::min<std::size_t>(indexTotal / 3, 65535)));
    out.push_back(format);
    PutU16(out, static_cast<std::uint16_t>(submeshCount));
    WriteVector3Array16Bit(vertices, out);
    if (normals) WriteVector3ArrayBytes(mesh->normals, out);
    if (tangents) WriteVector4ArrayBytes(mesh->tangents, out);
    if (uv) WriteVector2Array16Bit(mesh->uv, out);
    for (std::size_t s = 0; s < submeshCount; ++s) {
        Engine::SubMeshDescriptor run = mesh->GetSubMesh(s);
        PutU32(out, static_cast<std::uint32_t>(run.indexCount));
        for (std::size_t i = 0; i < run.indexCount; ++i) {
            // Runs are offsets into the shared index array, while the stored values still count
            // from the mesh's first vertex.
            int index = mesh->triangles[run.indexStart + i];
            // Must come before the narrowing below, which would turn 65536 into 0. A throw here
            // discards the partly built output, so the caller gets no incomplete blob.
            if (index < 0 || static_cast<std::size_t>(index) >= vc) {
                throw ArgumentException::For("mesh", "A triangle index of the mesh is outside its vertices.");
            }
            PutU16(out, static_cast<std::uint16_t>(index));
        }
    }
    return out;
}

}  // namespace Zyvo::Tools
