/*
 * Turns a model file, or a graph already in memory, into scene objects with meshes, materials,
 * colliders and grabbable parts. A worker reads the file and posts each mesh to the main thread,
 * which creates it and sends its collision data to another worker for baking. ImportModel polls
 * the shared counters frame by frame and builds objects only when every mesh record is accounted
 * for, because the build looks meshes and baked collision data up by id. Each root of the graph
 * then becomes a networked wrapper whose nodes are created recursively, and the finished list is
 * left in DeserializedSceneObjects for the caller.
 */
#include "app/review/ZyvoFormwrightImporter.hpp"

#include <algorithm>
#include <unordered_map>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/review/ObjectDataManager.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Layers.hpp"
#include "engine/MainThread.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StoredSettings.hpp"
#include "engine/Transform.hpp"
#include "engine/WorkerPool.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CollisionMesh.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Collaboration::NestedInteractableObject;
using Collaboration::NestedInteractableObjectInformation;
using Collaboration::NestedObjectRoot;
using Shell::BaseUIController;

// What the reading worker hands over besides the counts.
struct ZyvoFormwrightImporter::ReadState {
    // Guards `root` and `error`, which the worker writes and the main thread takes over once the
    // mesh count is known.
    std::mutex lock;
    std::optional<SerializeRoot> root;
    std::string error;
    // Written once by the worker; -1 while unknown.
    std::atomic<std::int32_t> _meshEntries{-1};
    // Records finished, baked or failed; incremented under _meshesBakedLock.
    std::atomic<std::int32_t> _meshesBaked{0};
    std::mutex _meshesBakedLock;
};

namespace {

// False as well when there is no session manager or no current session, so objects are then built
// visible and enabled.
bool InActivityJob() {
    Work::TrekorerSessionManager* sessions = Work::TrekorerSessionManager::Instance();
    if (!sessions) return false;
    std::shared_ptr<Work::SessionInfo> info = sessions->CurrentSessionInfo();
    return info && info->IsActivityJob();
}

// Joins the submeshes into one index list, as collision does not care about materials: {0, 1, 2}
// and {2, 3, 0} become {0, 1, 2, 2, 3, 0}. The indices need no offset because the submeshes share
// one vertex list.
std::vector<int> AllTriangles(const MeshData& data) {
    std::vector<int> triangles;
    for (const auto& submesh : data.submeshes)
        triangles.insert(triangles.end(), submesh.begin(), submesh.end());
    return triangles;
}

}  // namespace

ZyvoFormwrightImporter::ZyvoFormwrightImporter(Platform::Room::RoomClient& client) : _client(&client) {
    const int megabytes = Engine::StoredSettings::GetInt(MaxEntryMegabytesKey, 0);
    // Zero means the setting is absent and keeps the default limit without a warning. A value of
    // 512 becomes 512 << 20 = 536870912 bytes, and the result is capped at LargestEntryBytes.
    if (megabytes >= 1 && megabytes <= 2047) {
        limits.maxEntryBytes = std::min<std::uint64_t>(static_cast<std::uint64_t>(megabytes) << 20,
                                                       ModelFileLimits::LargestEntryBytes);
    } else if (megabytes != 0) {
        Console::LogWarning(std::string("The setting ") + MaxEntryMegabytesKey + " = " +
                            std::to_string(megabytes) + " is outside 1 to 2047; model files are read up to " +
                            std::to_string(limits.maxEntryBytes >> 20) + " MB");
    }
}

std::int32_t ZyvoFormwrightImporter::FirstViewId() { return Collaboration::CollabViewIds::FirstModelRoot; }

std::shared_ptr<ZyvoFormwrightImporter> ZyvoFormwrightImporter::ForClient(
    Platform::Room::RoomClient& client) {
    static std::mutex lock;
    // Keyed by the client's instance, not its address: a later client at a freed address starts afresh.
    static std::unordered_map<std::uint64_t, std::shared_ptr<ZyvoFormwrightImporter>> importers;
    std::lock_guard guard(lock);
    // Entries are never removed, which keeps each importer alive for the process; the workers rely
    // on that when they hold a plain pointer to it.
    auto& importer = importers[client.InstanceId()];
    if (!importer) importer = std::make_shared<ZyvoFormwrightImporter>(client);
    return importer;
}

Coroutine ZyvoFormwrightImporter::ImportModel(std::filesystem::path path) {
    _readError.clear();
    _serializeRoot.reset();
    _modelDic.clear();
    {
        // Bake jobs write this map from worker threads, so even clearing it takes the lock;
        // `_modelDic` is touched on the main thread only.
        std::lock_guard guard(_collisionLock);
        _collisionDic.clear();
    }
    auto read = std::make_shared<ReadState>();
    // A fresh state for each read also serves as its identity: meshes still queued from an earlier
    // read compare unequal to `_read` and are dropped.
    _read = read;
    // The worker holds what it writes to; the importer lives for the process.
    ZyvoFormwrightImporter* self = this;
    // Copied, so a change to `limits` during the read does not reach the worker.
    const ModelFileLimits fileLimits = limits;
    WorkerPool::Shared().Run([self, read, path, fileLimits](const CancellationToken&) {
        ModelFileHandler handler;
        handler.root = [&read](SerializeRoot&& root) {
            std::lock_guard guard(read->lock);
            read->root = std::move(root);
        };
        handler.meshCount = [&read](std::int32_t count) {
            read->_meshEntries.store(count, std::memory_order_release);
        };
        // Captures `read` by value because the posted step runs later, possibly after the worker
        // has finished and let go of its own reference.
        handler.mesh = [self, read](MeshData&& mesh) {
            MainThread::Post([self, read, mesh = std::move(mesh)]() mutable {
                if (self->_read == read) self->CreateMesh(std::move(mesh));
            });
        };
        // Records that could not be read count as finished too, or the wait for the full count
        // would never end.
        handler.meshesFailed = [&read](std::int32_t, std::int32_t count, const std::string&) {
            CountBaked(*read, count);
        };
        try {
            ModelFileReader::ReadFileData(path, handler, fileLimits);
        } catch (const std::exception& e) {
            {
                // An error also discards a graph delivered earlier, so a file that fails half-way
                // builds no objects. It is stored before the count is published, since the main
                // thread looks at it only after seeing the count.
                std::lock_guard guard(read->lock);
                read->error = e.what();
                read->root.reset();
            }
            // Nothing to wait for: the main thread sees the error once the count is out.
            read->_meshesBaked.store(0, std::memory_order_release);
            read->_meshEntries.store(0, std::memory_order_release);
        }
    });

    // At least one frame of "Reading file...", however fast the worker is.
    do {
        co_await NextFrame{};
    } while (MeshEntries() < 0);
    {
        // A known count is the signal that the graph or the error is in place, so the reader has
        // to deliver the graph before the count.
        std::lock_guard guard(read->lock);
        _readError = read->error;
        if (_readError.empty()) _serializeRoot = std::move(read->root);
    }
    if (!_readError.empty() || !_serializeRoot) {
        if (_readError.empty()) _readError = "the file holds no scene graph";
        Console::LogError("The model file " + path.string() + " could not be read: " + _readError);
        co_return;
    }
    // With 3 records, of which one is a duplicate and two get baked, the count still reaches 3 and
    // the loop ends. Yielding each frame is essential, as the posted CreateMesh calls need the
    // main thread.
    while (MeshesBaked() < MeshEntries()) {
        if (BaseUIController* ui = BaseUIController::INSTANCE()) {
            ui->SetLoadingText("Building models (" + std::to_string(MeshesBaked()) + "/" +
                               std::to_string(MeshEntries()) + ")...");
        }
        co_await NextFrame{};
    }
    co_await CreateObjects();
}

// Gives -1 before the first read and until the worker has published the count, so zero can mean a
// file without meshes.
std::int32_t ZyvoFormwrightImporter::MeshEntries() const {
    return _read ? _read->_meshEntries.load(std::memory_order_acquire) : -1;
}

std::int32_t ZyvoFormwrightImporter::MeshesBaked() const {
    return _read ? _read->_meshesBaked.load(std::memory_order_acquire) : 0;
}

void ZyvoFormwrightImporter::CountBaked(ReadState& read, std::int32_t count) {
    std::lock_guard guard(read._meshesBakedLock);
    read._meshesBaked.fetch_add(count, std::memory_order_acq_rel);
}

// Runs on the main thread. Every way out has to count the record exactly once, either here or at
// the end of the bake job; otherwise ImportModel waits forever or builds too early.
void ZyvoFormwrightImporter::CreateMesh(MeshData data) {
    // Taken now because `data` is moved away before the bake job needs the id.
    const std::int32_t id = data.meshID;
    // A graph built without a read (ImportZyvoEModel's meshes) counts nowhere.
    std::shared_ptr<ReadState> read = _read ? _read : std::make_shared<ReadState>();
    // The first record with an id wins, and its mesh and collision data stay untouched.
    if (_modelDic.contains(id)) {
        Console::LogError("The model file holds the mesh id " + std::to_string(id) +
                          " twice; the later record is skipped.");
        CountBaked(*read, 1);
        return;
    }
    Mesh* mesh = nullptr;
    try {
        mesh = &data.CreateMesh();
    } catch (const std::exception& e) {
        Console::LogError("The mesh " + std::to_string(id) + " could not be built: " + e.what());
        CountBaked(*read, 1);
        return;
    }
    _modelDic.emplace(id, mesh);
    // The worker gets shared read-only data of its own, so baking never touches the Mesh that the
    // main thread may be using.
    auto shared = std::make_shared<const MeshData>(std::move(data));
    ZyvoFormwrightImporter* self = this;
    WorkerPool::Shared().Run([self, read, shared, id](const CancellationToken&) {
        std::shared_ptr<const CollisionMesh> baked;
        try {
            baked = CollisionMesh::Create(shared->vertices, AllTriangles(*shared), shared->uv);
        } catch (const std::exception&) {
            // Left unbaked: the collider step finds no collision mesh and skips silently.
        }
        if (baked) {
            std::lock_guard guard(self->_collisionLock);
            self->_collisionDic[id] = std::move(baked);
        }
        // Counted after the collision mesh is stored, so a full count means that every successful
        // bake can be found in `_collisionDic`.
        CountBaked(*read, 1);
    });
}

// Throws for an unknown id instead of returning null; RecreateSceneObject catches that and carries
// on without a mesh.
Mesh& ZyvoFormwrightImporter::GetMeshFromDictionary(std::int32_t id) const {
    auto found = _modelDic.find(id);
    if (found == _modelDic.end() || !found->second) {
        throw KeyNotFoundException("The mesh " + std::to_string(id) + " is not in the model's mesh table.");
    }
    return *found->second;
}

SceneObject& ZyvoFormwrightImporter::CreateRootObject(std::int32_t rootIndex) {
    SceneObject& wrapper = SceneObject::Create("_VRNestedRoot");
    // Each root takes the next number: from 20, two roots get 20 and 21. Members of a room agree
    // on the ids only if they build the same roots in the same order from the same starting
    // number.
    const std::int32_t viewId = _PViewId++;
    wrapper.AddComponent<Platform::Room::NetworkView>([&](Platform::Room::NetworkView& view) {
        view.SetClient(*_client);
        view.ownershipOption = Platform::Room::OwnershipOption::Takeover;
        view.SetViewId(viewId);
    });
    // Named room-wide by its view id, which every member gives the same root.
    auto& root = wrapper.AddComponent<NestedObjectRoot>([&](NestedObjectRoot& r) { r._RootID = viewId; });
    // The wrapper already carries its NestedObjectRoot here because the parts register with it
    // while the nodes are created. The final name has to wait, as it comes from the top node.
    SceneObject& top = CreateSceneObjectFromData(rootIndex, root);
    top.GetTransform().SetParent(&wrapper.GetTransform(), true);
    wrapper.SetName(top.Name() + "_VRNestedRoot");
    return wrapper;
}

Coroutine ZyvoFormwrightImporter::CreateObjects() {
    if (BaseUIController* ui = BaseUIController::INSTANCE()) ui->SetLoadingText("Reorganising objects...");
    co_await NextFrame{};
    // Holds references rather than pointers because a root may be destroyed in the frames between
    // the builds. The list is published only when complete.
    std::vector<Ref<SceneObject>> created;
    const auto count = _serializeRoot ? static_cast<std::int32_t>(_serializeRoot->_Roots.size()) : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        created.emplace_back(&CreateRootObject(i));
        // Building one root a frame spreads the cost of a large model.
        co_await NextFrame{};
    }
    if (_serializeRoot) _serializeRoot->CreatePOIObjectsFromData();
    // The graph is released only after the last root, since the recursive build reads its nodes
    // and tables by reference.
    _serializeRoot.reset();
    DeserializedSceneObjects = std::move(created);
}

// Does the same as CreateObjects for a graph that was not read from a file, and adds the IP
// objects. The meshes its nodes name must be in the table beforehand, as nothing here loads them.
Coroutine ZyvoFormwrightImporter::CreateObjectFromRoot(SerializeRoot root) {
    _serializeRoot = std::move(root);
    std::vector<Ref<SceneObject>> created;
    const auto count = static_cast<std::int32_t>(_serializeRoot->_Roots.size());
    for (std::int32_t i = 0; i < count; ++i) {
        created.emplace_back(&CreateRootObject(i));
        co_await NextFrame{};
    }
    _serializeRoot->CreatePOIObjectsFromData();
    for (SceneObject* point : _serializeRoot->CreateIPObjectsFromData()) {
        if (!point) continue;
        if (auto* view = point->GetComponent<Platform::Room::NetworkView>()) {
            view->SetClient(*_client);
            view->SetViewId(_PViewId);
        }
        // Every existing point uses up a number, even without a NetworkView: from 20, three points
        // of which the second has no view get 20 and 22. This keeps the numbering tied to the
        // order of the points.
        ++_PViewId;
    }
    _serializeRoot.reset();
    DeserializedSceneObjects = std::move(created);
}

// An index outside the graph throws out_of_range. The parent is null because CreateRootObject
// attaches the result to its wrapper afterwards.
SceneObject& ZyvoFormwrightImporter::CreateSceneObjectFromData(std::int32_t rootIndex,
                                                               NestedObjectRoot& root) {
    const SerializeRoot& graph = *_serializeRoot;
    return RecreateSceneObject(graph._Roots.at(static_cast<std::size_t>(rootIndex)), rootIndex,
                               graph._materialDic, root, nullptr);
}

// Builds one node and then its children, depth first. The pose is set before the renderer is added
// because the collider choice depends on the world scale, and a part is registered before the
// parts below it.
SceneObject& ZyvoFormwrightImporter::RecreateSceneObject(
    const GOSerialized& node, std::int32_t rootIndex,
    const std::map<std::int32_t, SerializableCollabMaterial>& materials, NestedObjectRoot& root,
    Transform* parent) {
    const bool activityJob = InActivityJob();
    SceneObject& object = SceneObject::Create(node._name);
    object.SetLayer(LayerMask::NameToLayer("Model"));
    ObjectDataManager::SetObjectFlags(object, ObjectFlags::SceneObject);
    ObjectDataManager::SetParameterFlags(object, node._parameterFlags);
    if (node._uniqueIdentifier) {
        const std::string& identifier = *node._uniqueIdentifier;
        // Anything before the marker is cut off: "abc_uID42" is registered as "uID42".
        const auto at = identifier.find("uID");
        if (at != std::string::npos) {
            ObjectDataManager::AddSceneObjectIdentifier(identifier.substr(at), object);
        } else {
            Console::LogWarning("Object " + node._name + " has the identifier '" + identifier +
                                "' without \"uID\"; it is not registered.");
        }
    }

    // The stored state applies first; a part whose record has a negative `_ParentID` is then
    // hidden regardless of it.
    object.SetActive(node._isActive);
    if (node._iD >= 0 && _serializeRoot) {
        const auto& dics = _serializeRoot->_nestedObjectInformationDicList;
        if (rootIndex >= 0 && static_cast<std::size_t>(rootIndex) < dics.size()) {
            auto record = dics[static_cast<std::size_t>(rootIndex)].find(node._iD);
            // A top-level part is shown by its root's start-up.
            if (record != dics[static_cast<std::size_t>(rootIndex)].end() && record->second._ParentID < 0) {
                object.SetActive(false);
            }
        }
    }

    Transform& transform = object.GetTransform();
    if (parent) transform.SetParent(parent, false);
    transform.SetLocalPosition(node._transPos);
    transform.SetLocalRotation(node._transRot);
    transform.SetLocalScale(node._transSca);

    // A negative index marks a node without geometry, such as a plain group. An index that is not
    // in the table still gets a filter and a renderer, but no mesh and therefore no collider.
    if (node._meshIndex >= 0) {
        Mesh* mesh = nullptr;
        try {
            mesh = &GetMeshFromDictionary(node._meshIndex);
        } catch (const KeyNotFoundException&) {
            Console::LogError("Object " + object.Name() + " has no mesh attached.");
        }
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        AddRenderer(object, node, mesh, materials, activityJob);
    }
    // A negative id marks a node that is not a part of its own; it gets no body and cannot be
    // grabbed by itself.
    if (node._iD >= 0) AddPart(object, node, rootIndex, root, activityJob);
    for (const GOSerialized& child : node._children) {
        RecreateSceneObject(child, rootIndex, materials, root, &transform);
    }
    return object;
}

void ZyvoFormwrightImporter::AddRenderer(SceneObject& object, const GOSerialized& node, Mesh* mesh,
                                         const std::map<std::int32_t, SerializableCollabMaterial>& materials,
                                         bool activityJob) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    std::vector<Material*> slots;
    // The slots follow the order of the submeshes: keys 4, 9 and 7 with 9 unknown give the
    // material for 4, an empty slot and the material for 7.
    for (std::int32_t key : node._materialIdx) {
        auto record = materials.find(key);
        if (record == materials.end()) {
            Console::LogWarning("Object " + object.Name() + " names the material " + std::to_string(key) +
                                ", which the model file does not hold; the slot stays empty.");
            // The slot keeps its place, so the later materials stay with their submeshes.
            slots.push_back(nullptr);
            continue;
        }
        const char* name =
            record->second.IsTransparent() ? "SRPCollabMaterialMobileAlpha" : "SRPCollabMaterialMobile";
        const auto* blueprint = Resources::Load<Material>(name);
        if (!blueprint) {
            Console::LogError(std::string("The resource material ") + name + " is missing.");
            slots.push_back(nullptr);
            continue;
        }
        // Every slot gets its own instance, so applying the stored values changes neither the
        // shared resource nor another object using the same key.
        Material& instance = Assets::Create<Material>(*blueprint);
        record->second.ApplyToMaterial(instance);
        slots.push_back(&instance);
    }
    renderer.SetSharedMaterials(slots);

    if (mesh && Shell::HasAll(node._parameterFlags, ParameterFlags::IsCollidable)) {
        AddCollider(object, *mesh, node._meshIndex, activityJob);
    }
    // The renderer is fully set up and only switched off, so enabling it later is enough to show
    // the object.
    if (activityJob) renderer.SetEnabled(false);
}

void ZyvoFormwrightImporter::AddCollider(SceneObject& object, Mesh& mesh, std::int32_t meshId,
                                         bool activityJob) {
    // The choice uses the size in the world: a 2 x 2 x 2 mesh at scale 0.04 measures 0.08 a side
    // and gets a box. A rod of 2 x 0.01 x 0.01 at scale 1 gets a mesh collider, because all three
    // sides must be below 0.1.
    const Vector3 size = Vector3::Scale(mesh.bounds.Size(), object.GetTransform().LossyScale());
    Collider* collider = nullptr;
    if (size.x < 0.1f && size.y < 0.1f && size.z < 0.1f) {
        auto& box = object.AddComponent<BoxCollider>();
        // The box takes the mesh's own unscaled bounds; the scaled size above serves only for the
        // comparison.
        box.SetCenter(mesh.bounds.center);
        box.SetSize(mesh.bounds.Size());
        collider = &box;
    } else {
        std::shared_ptr<const CollisionMesh> baked;
        {
            std::lock_guard guard(_collisionLock);
            auto found = _collisionDic.find(meshId);
            // Copying the shared pointer keeps the collision mesh alive, so the lock can be
            // released before the component is added.
            if (found != _collisionDic.end()) baked = found->second;
        }
        if (!baked) return;  // nothing to collide with; skipped without a message
        auto& meshCollider = object.AddComponent<MeshCollider>();
        meshCollider.SetSharedMesh(std::move(baked));
        collider = &meshCollider;
    }
    if (activityJob) collider->SetEnabled(false);
}

void ZyvoFormwrightImporter::AddPart(SceneObject& object, const GOSerialized& node, std::int32_t rootIndex,
                                     NestedObjectRoot& root, bool activityJob) {
    const SerializableNestedObjectInformation* record = nullptr;
    if (_serializeRoot && rootIndex >= 0 &&
        static_cast<std::size_t>(rootIndex) < _serializeRoot->_nestedObjectInformationDicList.size()) {
        const auto& dic =
            _serializeRoot->_nestedObjectInformationDicList[static_cast<std::size_t>(rootIndex)];
        auto found = dic.find(node._iD);
        if (found != dic.end()) record = &found->second;
    }
    // Without a record the object keeps its mesh and place in the hierarchy but gets no body or
    // grabbable, and the root never learns of it.
    if (!record) {
        Console::LogError("Object " + object.Name() + " names the part " + std::to_string(node._iD) +
                          ", which its root's table does not hold; it is built without a part.");
        return;
    }
    auto& part = object.AddComponent<NestedInteractableObject>(
        [&](NestedInteractableObject& p) { p._RootObject = &root; });
    auto& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Kinematic and without gravity, the part stays where the model puts it instead of falling or
    // being pushed by contacts.
    body.SetIsKinematic(true);
    auto& grabbable = object.AddComponent<Interactions::ZyvoGrabbable>([](Interactions::ZyvoGrabbable& g) {
        g.grabPhysics = Platform::Vr::GrabPhysics::Kinematic;
        g.grabMechanic = Platform::Vr::GrabMechanic::Precise;
        g.secondaryGrabBehavior = Platform::Vr::SecondaryGrabBehavior::SwapHands;
    });
    if (activityJob) grabbable.SetEnabled(false);
    part._InteractableObject = &grabbable;
    // The information points back to the part, and the grabbable is set before the root receives
    // it. Registering it is what lets GetInfoFromID find the part, which the import uses
    // afterwards to grow the bounds.
    part._NestedObjectInformation =
        NestedInteractableObjectInformation::FromSerializableNestedObjectInformation(*record, &part);
    root.AddNewInfo(part._NestedObjectInformation);
}

}  // namespace Zyvo::Tools
