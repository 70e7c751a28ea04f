/*
 * Turns decoded arrays into an engine mesh: vertices first, then the other channels, then one
 * index list per sub-mesh.
 */
#include "app/tools/MeshData.hpp"

#include "engine/Assets.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {

Engine::Mesh& MeshData::CreateMesh() const {
    auto& mesh = Engine::Assets::Create<Engine::Mesh>();
    // A 16-bit index reaches 65535 at most, so larger meshes switch to 32 bits before any list is
    // set.
    if (vertices.size() >= 65536) mesh.SetIndexFormat(Engine::IndexFormat::UInt32);
    mesh.SetVertices(vertices);
    mesh.normals = normals;
    mesh.tangents = tangents;
    mesh.uv = uv;
    mesh.SetSubMeshCount(submeshes.size());
    for (std::size_t i = 0; i < submeshes.size(); ++i) {
        mesh.SetTriangles(std::vector<int>(submeshes[i].begin(), submeshes[i].end()), i);
    }
    return mesh;
}

}  // namespace Zyvo::Tools
