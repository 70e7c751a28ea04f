#pragma once

// A small model file written from an engine scene, resource materials for the import, and a loading screen
// that records what it was told.

#include <filesystem>
#include <string>
#include <vector>

#include "app/review/ZyvoEDeserializer.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/tools/ModelFileWriter.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Text.hpp"

namespace ImportTesting {

using namespace Zyvo;
using namespace Zyvo::Engine;

// A loading screen whose texts and spinner the test reads.
class LoadingScreen : public Shell::BaseUIController {
    ZYVO_COMPONENT(LoadingScreen, Shell::BaseUIController)
public:
    LoadingScreen() = default;
    void Initialize() override {}
    std::string Text() const { return _loadingText ? _loadingText->GetText() : ""; }
};

inline void AddResourceMaterials() {
    Resources::Create<Material>("SRPCollabMaterialMobile", "Unlit/Color");
    Resources::Create<Material>("SRPCollabMaterialMobileAlpha", "Unlit/Color");
}

inline void RemoveResourceMaterials() {
    Resources::Remove("SRPCollabMaterialMobile");
    Resources::Remove("SRPCollabMaterialMobileAlpha");
}

inline SceneObject& MeshObject(Testing::World& world, const std::string& name, Transform* parent, Mesh& mesh,
                               Material& paint, bool collider) {
    SceneObject& o = world.Create(name, parent);
    o.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
    o.AddComponent<MeshRenderer>().SetSharedMaterials({&paint});
    if (collider) o.AddComponent<BoxCollider>();
    return o;
}

// Two top-level nodes. "Machine" (not a part) holds the part "Base" (a 2 m cube at x = 1, with the collidable
// 5 cm "Bolt" under it and the part "Arm" under that), "Cart" holds the part "Wheel". Base carries the
// identifier "Base uID_42". The scene is destroyed once written.
inline std::filesystem::path WriteMachine(Testing::World& world,
                                          const std::string& fileName = "machine.zyvoe") {
    std::filesystem::path file = world.Folder() / fileName;
    Mesh& cube = Assets::Create<Mesh>(Mesh::CreateCube());
    Material& paint = Assets::Create<Material>("Unlit/Color");
    world.Build([&] {
        SceneObject& machine = world.Create("Machine");
        SceneObject& base = MeshObject(world, "Base", &machine.GetTransform(), cube, paint, true);
        base.GetTransform().SetLocalPosition({1, 0, 0});
        base.GetTransform().SetLocalScale({2, 2, 2});
        SceneObject& bolt = MeshObject(world, "Bolt", &base.GetTransform(), cube, paint, true);
        bolt.GetTransform().SetLocalScale({0.025f, 0.025f, 0.025f});
        MeshObject(world, "Arm", &base.GetTransform(), cube, paint, false)
            .GetTransform()
            .SetLocalPosition({0, 1, 0});
        SceneObject& cart = world.Create("Cart");
        MeshObject(world, "Wheel", &cart.GetTransform(), cube, paint, true);

        Tools::ModelFileWriter writer;
        auto isPart = [](const SceneObject& o) {
            return o.Name() == "Base" || o.Name() == "Arm" || o.Name() == "Wheel";
        };
        writer.AddRoot(machine, isPart);
        writer.AddRoot(cart, isPart);
        writer.Root()._Roots[0]._children[0]._uniqueIdentifier = "Base uID_42";
        writer.Write(file);
        Object::Destroy(machine);
        Object::Destroy(cart);
    });
    world.Step();
    return file;
}

}  // namespace ImportTesting
