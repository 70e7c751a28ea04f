/*
 * Looks up the object's mesh filter afresh on each call and uses its mesh with the current world
 * matrix, once for a world-space box and once for one draw per sub-mesh.
 */
#include "engine/graphics/MeshRenderer.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"

namespace Zyvo::Engine {

Bounds MeshRenderer::GetBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh) return Renderer::GetBounds();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Vector3 lo = mesh->bounds.Min(), hi = mesh->bounds.Max();
    Bounds world(m.MultiplyPoint3x4(lo), Vector3::Zero());
    // A rotation can make any corner the outermost, so all eight count: bits 0 to 2 choose hi for
    // x, y and z, and corner 5 is (hi.x, lo.y, hi.z).
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(m.MultiplyPoint3x4(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    }
    return world;
}

void MeshRenderer::Render(RenderContext& context) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    std::size_t slots = MaterialCount();
    // With no slots, slots - 1 below would wrap round to a huge index.
    if (!mesh || slots == 0) return;
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    std::vector<Material*> materials = SharedMaterials();
    for (std::size_t i = 0; i < mesh->SubMeshCount(); ++i) {
        std::size_t slot = i < slots ? i : slots - 1;
        if (!materials[slot]) continue;
        context.DrawMesh(*mesh, i, localToWorld,
                         RenderContext::Resolve(materials[slot], PropertyBlockFor(slot)));
    }
}

}  // namespace Zyvo::Engine
