#pragma once

#include <span>
#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {

// Tube meshes around polylines, with rotation-minimising frames (double reflection).
class CylinderGenerator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CylinderGenerator, Engine::SceneBehaviour)
public:
    struct PathVertex {
        Engine::Vector3 tangent;
        Engine::Vector3 normal;
    };

    // One frame per point. Coinciding neighbours carry the previous frame on instead of dividing by zero.
    // Throws ArgumentException for fewer than two points.
    static std::vector<PathVertex> CalcNormals(std::span<const Engine::Vector3> points);
    // `ringVertices` vertices around each point, `thickness` the radius; open ends. A null mesh is created
    // (owned by the engine); fewer than two points leave the mesh empty. Returns the mesh.
    static Engine::Mesh& CreateMesh(Engine::Mesh* mesh, std::span<const Engine::Vector3> points,
                                    int ringVertices, float thickness);
};

}  // namespace Zyvo::Tools
