#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Bounds.hpp"
#include "engine/Color.hpp"
#include "engine/Object.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/Vector4.hpp"

namespace Zyvo::Engine {

// 16-bit indices address at most 65 536 vertices.
enum class IndexFormat { UInt16, UInt32 };

// A run of `triangles` drawn with one material.
struct SubMeshDescriptor {
    std::size_t indexStart = 0;
    std::size_t indexCount = 0;
};

// Triangle geometry. The per-vertex arrays are plain vectors: an array other than `vertices` is either empty
// or as long as `vertices`. `triangles` holds every sub-mesh's indices, three per triangle, one run per entry
// of `subMeshes` (a mesh with no entries is one sub-mesh over all of `triangles`). After changing `vertices`
// directly, call RecalculateBounds (SetVertices does).
class Mesh : public Object {
public:
    Mesh() : Object("Mesh") {}
    explicit Mesh(std::string name) : Object(std::move(name)) {}

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    // xyz the tangent, w the sign of the bitangent (+1 or -1).
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<SubMeshDescriptor> subMeshes;
    Bounds bounds;

    IndexFormat GetIndexFormat() const { return _indexFormat; }
    // Throws InvalidOperationException when an index does not fit the format.
    void SetIndexFormat(IndexFormat format);

    void SetVertices(std::vector<Vector3> values);
    // All sub-meshes at once: one sub-mesh. Throws ArgumentOutOfRangeException for an index outside the
    // vertices or a negative one, ArgumentException when the count is not a multiple of three,
    // InvalidOperationException when an index does not fit a 16-bit format.
    void SetTriangles(std::vector<int> indices);
    // Replaces the indices of one sub-mesh, adding empty sub-meshes up to it when needed.
    void SetTriangles(const std::vector<int>& indices, std::size_t subMesh);
    std::vector<int> GetTriangles(std::size_t subMesh) const;
    std::size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    void SetSubMeshCount(std::size_t count);
    SubMeshDescriptor GetSubMesh(std::size_t subMesh) const;
    std::size_t VertexCount() const { return vertices.size(); }

    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted normal of its triangles (clockwise front faces).
    void RecalculateNormals();
    // From normals and uv; needs both.
    void RecalculateTangents();
    // Empties every array and sub-mesh.
    void Clear();

    // Unit primitives centred on the origin, with normals, uv and tangents: a cube of six faces, a quad in
    // the XY plane facing -Z (toward a camera looking along +Z).
    static Mesh CreateCube();
    static Mesh CreateQuad();

private:
    void CheckIndices(const std::vector<int>& indices) const;

    IndexFormat _indexFormat = IndexFormat::UInt16;
};

}  // namespace Zyvo::Engine
