/*
 * Serialises the mesh of the object's own filter into feedSave and returns a reference to that
 * member, so a later SaveMesh replaces what an earlier caller still refers to.
 */
#include "app/tools/SaveInjector.hpp"

#include "app/tools/MeshSerializer.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/MeshFilter.hpp"

namespace Zyvo::Tools {

const std::vector<std::uint8_t>& SaveInjector::SaveMesh() {
    auto* filter = GetSceneObject().GetComponent<Engine::MeshFilter>();
    const Engine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    const std::string path = Engine::Application::DataPath() + "/" + fileName;
    // A throw here leaves the previous blob in place and logs nothing.
    feedSave = MeshSerializer::WriteMesh(mesh, saveTangents);
    Engine::Console::Log("Saved " + GetSceneObject().Name() + " mesh to " + path, this);
    return feedSave;
}

Engine::Matrix4x4 SaveInjector::trsSave() const {
    const Engine::Transform& t = GetTransform();
    return Engine::Matrix4x4::TRS(t.Position(), t.Rotation(), t.LocalScale());
}

}  // namespace Zyvo::Tools
