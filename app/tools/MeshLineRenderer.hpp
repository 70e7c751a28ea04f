#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {

// The flat brush: a double-sided strip between two edge points given for every stroke position. Every point
// is stored twice, at an even index for the front face and the next odd one for the back face.
class MeshLineRenderer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MeshLineRenderer, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Material> lmat;
    Engine::Ref<Engine::Mesh> ml;
    Engine::Vector3 s, sl;
    bool firstQuad = true;

    // The first pair is only stored; the second adds the first quad; each later one adds a pair.
    void AddPoint(Engine::Vector3 point, Engine::Vector3 point1);
    // `all`: [s, hs, er, e]; otherwise [er, e]. The width is not used.
    static std::vector<Engine::Vector3> MakeQuad(Engine::Vector3 s, Engine::Vector3 hs, Engine::Vector3 er,
                                                 Engine::Vector3 e, float w, bool all);
    // Appends a quad (4 points) or a pair (2 points, joined to the mesh's last pair) with its twelve indices.
    // Throws ArgumentException for another count or a pair without one before it.
    static void AddLine(Engine::Mesh& m, const std::vector<Engine::Vector3>& quad);
    // Copies of the old array lengthened by `ns` default elements.
    static std::vector<Engine::Vector3> resizeVertices(const std::vector<Engine::Vector3>& ovs, int ns);
    static std::vector<Engine::Vector2> resizeUVs(const std::vector<Engine::Vector2>& uvs, int ns);
    static std::vector<int> resizeTriangles(const std::vector<int>& ovs, int ns);

    // Takes the own mesh filter's mesh and gives the renderer `lmat`.
    void Start() override;

private:
    Engine::Mesh* EnsureMesh();
};

}  // namespace Zyvo::Tools
