/*
 * Edits triangle geometry and derives bounds, normals and tangents from it. Indices are checked
 * against the current vertices before anything is changed, so vertices have to be set first and a
 * rejected call leaves the mesh as it was. The sub-mesh table cuts the shared index array into
 * runs lying back to back, and the setters move later runs when one changes size. Tangents are
 * computed from normals and uv, so those must be filled in beforehand.
 */
#include "engine/graphics/Mesh.hpp"

#include <algorithm>
#include <limits>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

void Mesh::SetIndexFormat(IndexFormat format) {
    // 65536 vertices still fit, as their highest index is 65535.
    if (format == IndexFormat::UInt16 && vertices.size() > 65536) {
        throw InvalidOperationException("A mesh of more than 65536 vertices needs 32-bit indices.");
    }
    _indexFormat = format;
}

void Mesh::SetVertices(std::vector<Vector3> values) {
    vertices = std::move(values);
    RecalculateBounds();
}

void Mesh::CheckIndices(const std::vector<int>& indices) const {
    if (indices.size() % 3 != 0)
        throw ArgumentException("The number of triangle indices must be a multiple of 3.");
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw ArgumentOutOfRangeException::For("A triangle index is outside the vertices.");
        }
        if (_indexFormat == IndexFormat::UInt16 && index > 65535) {
            throw InvalidOperationException("A triangle index does not fit 16-bit indices.");
        }
    }
}

void Mesh::SetTriangles(std::vector<int> indices) {
    CheckIndices(indices);
    triangles = std::move(indices);
    // An empty table stands for one sub-mesh over all the indices.
    subMeshes.clear();
}

void Mesh::SetSubMeshCount(std::size_t count) {
    // Makes the implied sub-mesh a real entry first, so existing triangles stay in sub-mesh 0 when
    // more are added.
    if (subMeshes.empty()) subMeshes.push_back({0, triangles.size()});
    if (count < subMeshes.size()) {
        // Indices of the sub-meshes that go are dropped.
        std::size_t end = count == 0 ? 0 : subMeshes[count - 1].indexStart + subMeshes[count - 1].indexCount;
        triangles.resize(end);
    }
    // New entries are empty runs at the end. Shrinking runs of 6, 3 and 9 indices to two
    // sub-meshes keeps the first 9 indices.
    std::size_t end = triangles.size();
    subMeshes.resize(count, SubMeshDescriptor{end, 0});
}

void Mesh::SetTriangles(const std::vector<int>& indices, std::size_t subMesh) {
    CheckIndices(indices);
    // An empty table needs a real entry before it can be indexed below, even for sub-mesh 0.
    // Taking the maximum keeps this from shrinking the table.
    if (subMesh >= SubMeshCount() || subMeshes.empty())
        SetSubMeshCount(std::max(subMesh + 1, SubMeshCount()));
    SubMeshDescriptor& target = subMeshes[subMesh];
    auto at = triangles.begin() + static_cast<std::ptrdiff_t>(target.indexStart);
    at = triangles.erase(at, at + static_cast<std::ptrdiff_t>(target.indexCount));
    triangles.insert(at, indices.begin(), indices.end());
    // Signed, because a run can get shorter. With runs {0, 6} and {6, 3}, giving sub-mesh 0 only 3
    // indices makes the shift -3, and the second run then starts at 3.
    std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(indices.size()) - static_cast<std::ptrdiff_t>(target.indexCount);
    target.indexCount = indices.size();
    for (std::size_t i = subMesh + 1; i < subMeshes.size(); ++i) {
        subMeshes[i].indexStart =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(subMeshes[i].indexStart) + shift);
    }
}

SubMeshDescriptor Mesh::GetSubMesh(std::size_t subMesh) const {
    if (subMesh >= SubMeshCount())
        throw ArgumentOutOfRangeException::For("The sub-mesh index is out of range.");
    if (subMeshes.empty()) return {0, triangles.size()};
    SubMeshDescriptor d = subMeshes[subMesh];
    // Guards against a sub-mesh table that no longer matches triangles edited directly.
    d.indexStart = std::min(d.indexStart, triangles.size());
    // The start is clamped first, so this subtraction cannot wrap. With 6 indices left, a run {3,
    // 6} is returned as {3, 3}.
    d.indexCount = std::min(d.indexCount, triangles.size() - d.indexStart);
    return d;
}

std::vector<int> Mesh::GetTriangles(std::size_t subMesh) const {
    SubMeshDescriptor d = GetSubMesh(subMesh);
    auto begin = triangles.begin() + static_cast<std::ptrdiff_t>(d.indexStart);
    return {begin, begin + static_cast<std::ptrdiff_t>(d.indexCount)};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 min = vertices.front(), max = vertices.front();
    for (const Vector3& v : vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    bounds.SetMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
             c = static_cast<std::size_t>(triangles[i + 2]);
        // The casts turn a negative index into a huge one, so this test also skips triangles with
        // negative indices, which direct edits can leave.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Its length is twice the area, so larger triangles weigh more.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (Vector3& n : sums) n.Normalize();
    normals = std::move(sums);
}

// Solves each triangle for the directions in which u and v grow, sums them per vertex, then makes
// the tangent perpendicular to the normal. For the quad's first triangle, e1 = (0, 1, 0), e2 = (1,
// 1, 0), d1 = (0, 1) and d2 = (1, 1) give det = -1, t = (1, 0, 0) and b = (0, 1, 0).
void Mesh::RecalculateTangents() {
    if (normals.size() != vertices.size() || uv.size() != vertices.size()) {
        throw InvalidOperationException("Tangents need normals and uv for every vertex.");
    }
    std::vector<Vector3> tan(vertices.size()), bitan(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::size_t idx[3] = {static_cast<std::size_t>(triangles[i]),
                              static_cast<std::size_t>(triangles[i + 1]),
                              static_cast<std::size_t>(triangles[i + 2])};
        if (idx[0] >= vertices.size() || idx[1] >= vertices.size() || idx[2] >= vertices.size()) continue;
        Vector3 e1 = vertices[idx[1]] - vertices[idx[0]], e2 = vertices[idx[2]] - vertices[idx[0]];
        Vector2 d1 = uv[idx[1]] - uv[idx[0]], d2 = uv[idx[2]] - uv[idx[0]];
        float det = d1.x * d2.y - d2.x * d1.y;
        // Uvs that span no area give no direction, and dividing by det would blow up.
        if (std::fabs(det) < 1e-12f) continue;
        float r = 1.0f / det;
        Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
        Vector3 b = (e2 * d1.x - e1 * d2.x) * r;
        for (std::size_t k : idx) {
            tan[k] += t;
            bitan[k] += b;
        }
    }
    // The fallback for vertices that get no usable tangent below.
    tangents.assign(vertices.size(), Vector4(1, 0, 0, 1));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 n = normals[i];
        // Removes the part along the normal, since summed tangents need not lie in the surface of
        // a smoothed vertex.
        Vector3 t = (tan[i] - n * Vector3::Dot(n, tan[i])).Normalized();
        if (t.SqrMagnitude() == 0) continue;
        // Records whether cross(n, t) points along v or against it. On the quad, n = (0, 0, -1)
        // gives (0, -1, 0) against b = (0, 1, 0), so w is -1.
        float w = Vector3::Dot(Vector3::Cross(n, t), bitan[i]) < 0 ? -1.0f : 1.0f;
        tangents[i] = Vector4(t, w);
    }
}

// The index format and the name are kept.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    triangles.clear();
    subMeshes.clear();
    bounds = Bounds();
}

Mesh Mesh::CreateQuad() {
    Mesh mesh("Quad");
    mesh.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.normals.assign(4, Vector3::Back());
    // Clockwise seen from -Z, matching the normals; both triangles share the diagonal 0 to 2.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateTangents();
    return mesh;
}

Mesh Mesh::CreateCube() {
    Mesh mesh("Cube");
    // Each face: its normal and two axes spanning it, seen from outside as right and up.
    struct Face {
        Vector3 normal, right, up;
    };
    const Face faces[6] = {
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Back()},
    };
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Faces don't share corners, because each corner needs a different normal and uv per face: 24
    // vertices and 36 indices in all. The second face has base 4 and gives 4, 5, 6 and 4, 6, 7.
    for (const Face& f : faces) {
        int base = static_cast<int>(vertices.size());
        Vector3 c = f.normal * 0.5f, r = f.right * 0.5f, u = f.up * 0.5f;
        vertices.insert(vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        mesh.normals.insert(mesh.normals.end(), 4, f.normal);
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateTangents();
    return mesh;
}

}  // namespace Zyvo::Engine
