#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/Vector4.hpp"

namespace Zyvo::Engine {
class Mesh;
}

namespace Zyvo::Tools {

// The decoded arrays of one mesh blob. A channel the blob does not carry is empty.
struct MeshData {
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector4> tangents;
    std::vector<Engine::Vector2> uv;
    std::vector<std::vector<std::int32_t>> submeshes;
    // Set by the container after decoding.
    std::int32_t meshID = 0;

    // A new engine mesh (owned by the engine) with these arrays, one sub-mesh per index array. Main thread
    // only. Throws as Mesh::SetTriangles does for an index list that is not whole triangles.
    Engine::Mesh& CreateMesh() const;
};

}  // namespace Zyvo::Tools
