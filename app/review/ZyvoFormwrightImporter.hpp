#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/MeshData.hpp"
#include "app/tools/ModelFileReader.hpp"
#include "app/tools/SerializeRoot.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Engine {
class CollisionMesh;
class Mesh;
class SceneObject;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Platform::Room {
class RoomClient;
}

namespace Zyvo::Collaboration {
class NestedObjectRoot;
}

namespace Zyvo::Tools {

// Turns model files into networked nested objects, one import at a time: a worker reads and decodes the file,
// the main thread makes each engine mesh as it arrives while a worker bakes its collision mesh, and the scene
// objects are built one top-level node per frame. There is one importer per room client (an application has
// one), because the view ids of the roots must count up alike on every member.
class ZyvoFormwrightImporter {
public:
    // The entry limit comes from the stored setting MaxEntryMegabytesKey when one is set (1 to 2047).
    explicit ZyvoFormwrightImporter(Platform::Room::RoomClient& client);
    static constexpr const char* MaxEntryMegabytesKey = "ModelImport.MaxEntryMegabytes";
    ZyvoFormwrightImporter(const ZyvoFormwrightImporter&) = delete;
    ZyvoFormwrightImporter& operator=(const ZyvoFormwrightImporter&) = delete;

    // The importer whose roots join this client's room; made on first use and kept for the process.
    static std::shared_ptr<ZyvoFormwrightImporter> ForClient(Platform::Room::RoomClient& client);

    // The next view id of an imported root (and interaction point); only ever incremented.
    std::int32_t _PViewId = FirstViewId();
    // Limits on the file read.
    ModelFileLimits limits;

    static std::int32_t FirstViewId();

    // Main thread, all of them. The routines run as the caller's coroutines.
    // Reads the file and builds its objects into DeserializedSceneObjects. A file that cannot be read leaves
    // ReadError set, builds nothing and takes no view id.
    Engine::Coroutine ImportModel(std::filesystem::path path);
    // Builds the objects of the graph read last.
    Engine::Coroutine CreateObjects();
    // Builds the objects of a graph whose meshes are in the mesh table already, with its interaction points.
    Engine::Coroutine CreateObjectFromRoot(SerializeRoot root);

    // Stores the engine mesh of a decoded record and starts the bake of its collision mesh. A meshID seen
    // before is logged and counted as done.
    void CreateMesh(MeshData data);
    // Throws KeyNotFoundException when no mesh has that id.
    Engine::Mesh& GetMeshFromDictionary(std::int32_t id) const;

    // The scene object of one node and its subtree, registered and made into parts of the root.
    Engine::SceneObject& RecreateSceneObject(
        const GOSerialized& node, std::int32_t rootIndex,
        const std::map<std::int32_t, SerializableCollabMaterial>& materials,
        Collaboration::NestedObjectRoot& root, Engine::Transform* parent);
    Engine::SceneObject& CreateSceneObjectFromData(std::int32_t rootIndex,
                                                   Collaboration::NestedObjectRoot& root);

    // Busy from the start of a read until its objects are handed over.
    bool IsImporting() const { return _importing; }
    void SetImporting(bool importing) { _importing = importing; }
    const std::optional<SerializeRoot>& CurrentRoot() const { return _serializeRoot; }
    // Why the last file could not be read; empty when it could.
    const std::string& ReadError() const { return _readError; }
    // The mesh records of the file being read, -1 while unknown, and those finished (baked or failed).
    std::int32_t MeshEntries() const;
    std::int32_t MeshesBaked() const;

    // The top-level objects of the last build; taken by the caller.
    std::vector<Engine::Ref<Engine::SceneObject>> DeserializedSceneObjects;

private:
    struct ReadState;
    Engine::SceneObject& CreateRootObject(std::int32_t rootIndex);
    void AddRenderer(Engine::SceneObject& object, const GOSerialized& node, Engine::Mesh* mesh,
                     const std::map<std::int32_t, SerializableCollabMaterial>& materials, bool activityJob);
    void AddCollider(Engine::SceneObject& object, Engine::Mesh& mesh, std::int32_t meshId, bool activityJob);
    void AddPart(Engine::SceneObject& object, const GOSerialized& node, std::int32_t rootIndex,
                 Collaboration::NestedObjectRoot& root, bool activityJob);
    static void CountBaked(ReadState& read, std::int32_t count);

    Platform::Room::RoomClient* _client;
    bool _importing = false;
    std::map<std::int32_t, Engine::Ref<Engine::Mesh>> _modelDic;
    std::optional<SerializeRoot> _serializeRoot;
    std::string _readError;
    // The current read: what the worker hands the main thread and its counts. Replaced per file, so work
    // left over from an abandoned read lands in its own state.
    std::shared_ptr<ReadState> _read;
    // Guards the baked collision meshes.
    mutable std::mutex _collisionLock;
    std::map<std::int32_t, std::shared_ptr<const Engine::CollisionMesh>> _collisionDic;
};

}  // namespace Zyvo::Tools
