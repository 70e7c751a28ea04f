/*
 * Grows a ribbon mesh while a stroke is drawn. Each new pair of edge points is joined to the pair
 * before it: the points are doubled into front and back vertices, twelve indices are added, and
 * bounds and normals are brought up to date for the new end only. The previous pair is kept
 * between calls, and the mesh is fetched on first need, so points may arrive before the start-up
 * call.
 */
#include "app/tools/MeshLineRenderer.hpp"

#include "app/tools/StrokeMesh.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"

namespace Zyvo::Tools {

using Engine::Vector2;
using Engine::Vector3;

void MeshLineRenderer::Start() {
    EnsureMesh();
    if (auto* renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(lmat.Get());
}

Engine::Mesh* MeshLineRenderer::EnsureMesh() {
    if (Engine::Mesh* mesh = ml.Get()) return mesh;
    auto* filter = GetSceneObject().GetComponent<Engine::MeshFilter>();
    if (!filter) return nullptr;
    // A filter without a mesh gets an empty one first, so that there is something to draw into.
    if (!filter->SharedMesh()) filter->SetSharedMesh(&Engine::Assets::Create<Engine::Mesh>());
    ml = filter->GetMesh();
    return ml.Get();
}

void MeshLineRenderer::AddPoint(Vector3 point, Vector3 point1) {
    // A zero `s` means that no previous pair is stored, so there is nothing to join yet.
    if (s != Vector3::Zero()) {
        if (Engine::Mesh* mesh = EnsureMesh()) AddLine(*mesh, MakeQuad(s, sl, point, point1, 0, firstQuad));
        firstQuad = false;
    }
    s = point;
    sl = point1;
}

std::vector<Vector3> MeshLineRenderer::MakeQuad(Vector3 s, Vector3 hs, Vector3 er, Vector3 e, float,
                                                bool all) {
    if (all) return {s, hs, er, e};
    return {er, e};
}

void MeshLineRenderer::AddLine(Engine::Mesh& m, const std::vector<Vector3>& quad) {
    const bool isQuad = quad.size() == 4;
    const int v = static_cast<int>(m.vertices.size());
    // Checked before any array is touched, so a rejected call leaves the mesh unchanged. A pair
    // needs the four vertices of an earlier pair to join to.
    if (!isQuad && (quad.size() != 2 || v < 4)) {
        throw ArgumentException("A strip grows by a quad of four points or by a pair after one.");
    }
    const std::size_t t = m.triangles.size();
    // Appended in place: a stroke costs time in proportion to its length, not its square.
    for (const Vector3& point : quad) {
        m.vertices.push_back(point);
        m.vertices.push_back(point);
    }
    if (isQuad) {
        m.uv.insert(m.uv.end(), {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 1}});
    } else if (v % 8 == 0) {
        // Pairs alternate between the two ends of the texture, so it is mirrored from one segment
        // to the next. After the first quad v is 8 and the pair gets v-coordinate 0; the next has
        // v = 12 and gets 1.
        m.uv.insert(m.uv.end(), {{0, 0}, {0, 0}, {1, 0}, {1, 0}});
    } else {
        m.uv.insert(m.uv.end(), {{0, 1}, {0, 1}, {1, 1}, {1, 1}});
    }
    // A pair starts its triangles at the last four vertices already there: with v = 8, b is 4 and
    // the segment spans vertices 4 to 11.
    const int b = isQuad ? v : v - 4;
    // The back triangles run in the opposite order to the front ones, so that they face the other
    // way.
    m.triangles.insert(m.triangles.end(), {b, b + 2, b + 4, b + 2, b + 6, b + 4,  // front, even vertices
                                           b + 5, b + 3, b + 1, b + 5, b + 7, b + 3});  // back, odd vertices
    // Descriptors made earlier would not cover the indices just added.
    m.subMeshes.clear();
    for (int i = v; i < static_cast<int>(m.vertices.size()); ++i) {
        if (v == 0 && i == 0) {
            // The first vertex starts a new box of zero size, so the box held by the empty mesh
            // has no influence.
            m.bounds = Engine::Bounds(m.vertices[0], Vector3::Zero());
        } else {
            m.bounds.Encapsulate(m.vertices[static_cast<std::size_t>(i)]);
        }
    }
    // The new triangles reach back to the previous pair at most, and nothing earlier uses those vertices but
    // the twelve indices before.
    const std::size_t fromVertex = static_cast<std::size_t>(b < 0 ? 0 : b);
    // `t` is the index count before this call, so t - 12 is the start of the previous segment.
    // That segment shares its end vertices with the new one, and their normals must take both into
    // account.
    RecalculateNormalsFrom(m, fromVertex, t >= 12 ? t - 12 : 0);
}

std::vector<Vector3> MeshLineRenderer::resizeVertices(const std::vector<Vector3>& ovs, int ns) {
    std::vector<Vector3> out(ovs);
    out.resize(ovs.size() + static_cast<std::size_t>(ns));
    return out;
}

std::vector<Vector2> MeshLineRenderer::resizeUVs(const std::vector<Vector2>& uvs, int ns) {
    std::vector<Vector2> out(uvs);
    out.resize(uvs.size() + static_cast<std::size_t>(ns));
    return out;
}

std::vector<int> MeshLineRenderer::resizeTriangles(const std::vector<int>& ovs, int ns) {
    std::vector<int> out(ovs);
    // The added indices are 0 and so refer to the first vertex until they are overwritten.
    out.resize(ovs.size() + static_cast<std::size_t>(ns));
    return out;
}

}  // namespace Zyvo::Tools
