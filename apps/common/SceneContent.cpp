/*
 * Makes scene content in code: the floor's surface, the lights, the grabbable showpieces and the
 * plain bodies that avatars are built from. Shapes go through AddShape, which pairs one of two
 * shared unit meshes with a material created for that shape alone, and the object's local scale
 * gives the real size. A change to a mesh therefore shows on every shape using it, while a change
 * of colour stays with one. BuildShowpieces adds the networking, physics and grabbing components
 * that AddBody leaves out.
 */
#include "apps/common/SceneContent.hpp"

#include <cmath>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "apps/common/MenuPanels.hpp"
#include "engine/Assets.hpp"
#include "engine/Mathf.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/NetworkView.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// A unit sphere (radius 0.5) of latitude rings, with normals and uv; front faces clockwise seen from outside.
Engine::Mesh SphereMesh(int rings = 12, int segments = 24) {
    // With the defaults this gives 13 rows of 25 vertices, 325 in all. The last column repeats the
    // first one's positions so that u can run to 1 at the seam instead of jumping back to 0.
    Engine::Mesh mesh;
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the top pole to PI at the bottom; ring 6 of 12 gives PI / 2, the equator.
        // The casts keep the division from being done in integers.
        const float polar = Engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth =
                2 * Engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth)};
            mesh.vertices.push_back(n * 0.5f);
            mesh.normals.push_back(n);
            mesh.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                               1 - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    std::vector<int> triangles;
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // `a` is a vertex and `b` the one below it in the next ring. With 25 per row, the
            // first cell has a = 0 and b = 25 and yields the triangles 0, 1, 25 and 1, 26, 25. At
            // each pole one triangle of the pair has no area, since the pole's vertices coincide.
            // Swapping two indices would turn the face inwards.
            const int a = r * row + s, b = a + row;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh.SetTriangles(triangles);
    mesh.RecalculateBounds();
    return mesh;
}

// Creates each mesh on first use and returns the same one afterwards, so callers must not alter it
// for a single object.
Engine::Mesh& SharedMesh(bool sphere) {
    static Engine::Ref<Engine::Mesh> cube, ball;
    Engine::Ref<Engine::Mesh>& mesh = sphere ? ball : cube;
    if (!mesh)
        mesh = &Engine::Assets::Create<Engine::Mesh>(sphere ? SphereMesh() : Engine::Mesh::CreateCube());
    return *mesh;
}

// Light and dark tiles, one texel each: the material repeats it over the floor.
Engine::Texture2D& Tiles() {
    auto& texture = Engine::Assets::Create<Engine::Texture2D>(2, 2);
    const Color light{1, 1, 1, 1}, dark{0.82f, 0.84f, 0.88f, 1};
    // Equal colours lie on the diagonals, which keeps the checker pattern unbroken when the
    // texture repeats.
    texture.SetPixel(0, 0, light);
    texture.SetPixel(1, 1, light);
    texture.SetPixel(1, 0, dark);
    texture.SetPixel(0, 1, dark);
    // Point filtering keeps the tile edges sharp; blending would smear four texels into a
    // gradient.
    texture.SetFilterMode(Engine::FilterMode::Point);
    texture.Apply();
    return texture;
}

Engine::MeshRenderer& AddShape(SceneObject& object, bool sphere, Color color) {
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(&SharedMesh(sphere));
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(&SurfaceMaterial(color));
    return renderer;
}

// `position` is the centre and `size` the full extent, as it becomes the scale of a unit mesh. The
// crate, centred at 0.3 and 0.5 high, spans 0.05 to 0.55, so it floats just above height 0, as the
// other two do.
struct Showpiece {
    const char* name;
    Vector3 position;
    Vector3 size;
    bool sphere;
    Color color;
};

// Round the model at the origin, within reach of a player standing at the edge of the showroom's circle.
const Showpiece Showpieces[] = {
    {"Pump housing", {0, 0.45f, 0}, {0.8f, 0.8f, 0.8f}, false, {0.20f, 0.45f, 0.80f, 1}},
    {"Valve", {1.2f, 0.35f, 0.6f}, {0.6f, 0.6f, 0.6f}, true, {0.85f, 0.25f, 0.20f, 1}},
    {"Crate", {-1.2f, 0.3f, -0.6f}, {0.9f, 0.5f, 0.6f}, false, {0.72f, 0.52f, 0.30f, 1}},
};

}  // namespace

// Creates a new material on every call, so recolouring one surface leaves the others alone. With
// `tiles` at zero or below the surface stays plain.
Engine::Material& SurfaceMaterial(Color color, float tiles) {
    auto& material = Engine::Assets::Create<Engine::Material>("Standard");
    material.SetMainColor(color);
    if (tiles > 0) {
        material.SetMainTexture(&Tiles());
        material.SetMainTextureScale({tiles, tiles});
    }
    return material;
}

void DressFloor(SceneObject& floor) {
    auto* renderer = floor.GetComponent<Engine::MeshRenderer>();
    if (!renderer) renderer = &floor.AddComponent<Engine::MeshRenderer>();
    // One repeat holds two tiles, hence the halving: a floor of 12 by 12 gets 6 repeats and tiles
    // one unit wide. The longer side sets the count for both directions, so tiles on an oblong
    // floor are not square. Below a side of 1 the count rounds to 0 and no tiles are drawn.
    const Vector3 size = floor.GetTransform().LocalScale();
    renderer->SetSharedMaterial(
        &SurfaceMaterial({0.55f, 0.58f, 0.62f, 1}, std::round(std::max(size.x, size.z) / 2)));
    // The collider is the cube's own unit box, scaled with it.
    floor.AddComponent<Engine::BoxCollider>();
}

void AddLights() {
    auto& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(Engine::Quaternion::Euler(50, -30, 0));
    sun.AddComponent<Engine::Light>([](Engine::Light& l) {
        l.type = Engine::LightType::Directional;
        l.color = {1, 0.97f, 0.92f, 1};
        l.intensity = 0.8f;
    });
    auto& lamp = SceneObject::Create("Lamp");
    lamp.GetTransform().SetPosition({0, 3, 0});
    lamp.AddComponent<Engine::Light>([](Engine::Light& l) {
        l.type = Engine::LightType::Point;
        l.intensity = 0.6f;
        // From a height of 3, a range of 8 reaches about 7.4 units across the floor, well past the
        // showpieces.
        l.range = 8;
    });
    Engine::RenderSettings::SetAmbientLight({0.32f, 0.34f, 0.38f, 1});
}

void BuildShowpieces(int firstViewId) {
    int viewId = firstViewId;
    for (const Showpiece& piece : Showpieces) {
        auto& object = SceneObject::Create(piece.name);
        object.GetTransform().SetPosition(piece.position);
        object.GetTransform().SetLocalScale(piece.size);
        object.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& v) {
            v.ownershipOption = Platform::Room::OwnershipOption::Takeover;
            // Ids follow the table's order: starting at 10, the pump housing, valve and crate get
            // 10, 11 and 12. Reordering the table changes them, and the caller must keep this
            // range free of other views.
            v.SetViewId(viewId++);
        });
        // Kinematic, so gravity and collisions do not move the piece from its place.
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        if (piece.sphere) {
            object.AddComponent<Engine::SphereCollider>();
        } else {
            object.AddComponent<Engine::BoxCollider>();
        }
        AddShape(object, piece.sphere, piece.color);
        object.AddComponent<Interactions::ZyvoGrabbable>();
        object.AddComponent<Collaboration::CollabInteractableObject>();
    }
}

// Adds no collider, so a body is visible only and physics rays pass through it. The scale goes on
// the new child and leaves the parent's other children unstretched. The grey is a starting colour;
// the returned renderer lets the caller recolour the body.
Engine::MeshRenderer& AddBody(SceneObject& parent, std::string name, Vector3 size, bool sphere,
                              bool blueprint) {
    SceneObject& body = Under(std::move(name), parent, blueprint);
    body.GetTransform().SetLocalScale(size);
    return AddShape(body, sphere, {0.8f, 0.8f, 0.8f, 1});
}

}  // namespace Zyvo::FrontEnd
