/*
 * Copies an engine mesh into plain value arrays and builds a new engine mesh from them. Both
 * directions convert element by element through one helper, and the submeshes travel as a map
 * whose keys must run from 0 without gaps.
 */
#include "app/tools/SerializableMesh.hpp"

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {
namespace {

// Relies on the implicit conversions between the value records and the engine types; an empty
// array stays empty.
template <class To, class From>
std::vector<To> Converted(const std::vector<From>& values) {
    return std::vector<To>(values.begin(), values.end());
}

}  // namespace

SerializableMesh::SerializableMesh(const Engine::Mesh& mesh)
    : _name(mesh.Name()),
      _vertices(Converted<SerializableVector3>(mesh.vertices)),
      _uv(Converted<SerializableVector2>(mesh.uv)),
      _uv2(Converted<SerializableVector2>(mesh.uv2)),
      _normals(Converted<SerializableVector3>(mesh.normals)),
      _colors(Converted<SerializableColor>(mesh.colors)) {
    for (std::size_t i = 0; i < mesh.SubMeshCount(); ++i) {
        std::vector<int> indices = mesh.GetTriangles(i);
        _triangles.emplace(static_cast<std::int32_t>(i),
                           std::vector<std::int32_t>(indices.begin(), indices.end()));
    }
}

Engine::Mesh& SerializableMesh::CreateMeshFromData() const {
    auto& mesh = Engine::Assets::Create<Engine::Mesh>(_name);
    mesh.SetVertices(Converted<Engine::Vector3>(_vertices));
    mesh.SetSubMeshCount(_triangles.size());
    // The map's size serves as the submesh count, so the keys must be exactly 0 to size - 1. With
    // keys 0 and 2 the size is 2, the lookup of 1 fails and the call throws.
    for (std::size_t i = 0; i < _triangles.size(); ++i) {
        auto found = _triangles.find(static_cast<std::int32_t>(i));
        if (found == _triangles.end()) {
            throw KeyNotFoundException("The mesh '" + _name + "' has no triangles for submesh " +
                                       std::to_string(i));
        }
        mesh.SetTriangles(std::vector<int>(found->second.begin(), found->second.end()), i);
    }
    mesh.uv = Converted<Engine::Vector2>(_uv);
    mesh.uv2 = Converted<Engine::Vector2>(_uv2);
    mesh.normals = Converted<Engine::Vector3>(_normals);
    mesh.colors = Converted<Engine::Color>(_colors);
    return mesh;
}

}  // namespace Zyvo::Tools
