#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Engine {
class Mesh;
}

namespace Zyvo::Tools {

// A whole, unquantised mesh. Model files do not carry it.
struct SerializableMesh {
    std::string _name;
    std::vector<SerializableVector3> _vertices;
    // Submesh index to its triangle indices.
    std::map<std::int32_t, std::vector<std::int32_t>> _triangles;
    std::vector<SerializableVector2> _uv;
    std::vector<SerializableVector2> _uv2;
    std::vector<SerializableVector3> _normals;
    std::vector<SerializableColor> _colors;

    SerializableMesh() = default;
    explicit SerializableMesh(const Engine::Mesh& mesh);

    // A new engine mesh (owned by the engine) with these arrays; submesh i gets the indices under key i.
    // Throws KeyNotFoundException when a key below the count is missing, and as Mesh::SetTriangles does.
    Engine::Mesh& CreateMeshFromData() const;

    bool operator==(const SerializableMesh&) const = default;
};

}  // namespace Zyvo::Tools
