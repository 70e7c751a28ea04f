/*
 * Rebuilds the normals at the tail of a mesh by summing the cross products of its triangles and
 * normalizing each sum.
 */
#include "app/tools/StrokeMesh.hpp"

namespace Zyvo::Tools {

void RecalculateNormalsFrom(Engine::Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex) {
    const auto& v = mesh.vertices;
    mesh.normals.resize(v.size());
    for (std::size_t i = firstVertex; i < v.size(); ++i) mesh.normals[i] = Engine::Vector3::Zero();
    const auto& t = mesh.triangles;
    // Rounded down to a whole triangle: a firstIndex of 7 starts at 6.
    for (std::size_t i = firstIndex - firstIndex % 3; i + 2 < t.size(); i += 3) {
        auto a = static_cast<std::size_t>(t[i]), b = static_cast<std::size_t>(t[i + 1]),
             c = static_cast<std::size_t>(t[i + 2]);
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        Engine::Vector3 n = Engine::Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        for (std::size_t corner : {a, b, c}) {
            // Earlier vertices were not zeroed above, so a sum added to them would count twice.
            if (corner >= firstVertex) mesh.normals[corner] += n;
        }
    }
    for (std::size_t i = firstVertex; i < v.size(); ++i) mesh.normals[i].Normalize();
}

}  // namespace Zyvo::Tools
