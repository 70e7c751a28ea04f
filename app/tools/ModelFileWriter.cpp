/*
 * Gathers engine objects into a serializable root and a list of mesh blobs, then lays both out as
 * the byte stream ModelFileReader takes apart. AddRoot walks a hierarchy through Node, which asks
 * MeshId and MaterialKey for numbers; those two remember engine pointers, so objects added by
 * separate AddRoot calls still share records. Payload and Archive use only their arguments, so
 * they can also write a root and records built elsewhere.
 */
#include "app/tools/ModelFileWriter.hpp"

#include "app/tools/FileBytes.hpp"
#include "app/tools/MeshSerializer.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/ZipArchive.hpp"
#include "core/Exceptions.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Tools {
namespace {

// Appends the low `count` bytes, lowest first, and drops the rest, so callers check the range
// beforehand. 258 in 4 bytes becomes 02 01 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

// Both lists grow by one here, so the same index finds a node and its part table. The walk starts
// with parent -1, meaning no part above.
std::int32_t ModelFileWriter::AddRoot(const Engine::SceneObject& top, const PartFilter& isPart) {
    NestedObjectInformationDic parts;
    _root._Roots.push_back(Node(top, isPart, parts, -1));
    _root._nestedObjectInformationDicList.push_back(std::move(parts));
    return static_cast<std::int32_t>(_root._Roots.size() - 1);
}

void ModelFileWriter::AddPOI(const Engine::SceneObject& poi) {
    SerializablePOIObject record;
    record.SerializablePOI(poi);
    _root._POIObjects.push_back(std::move(record));
}

void ModelFileWriter::AddIP(const Engine::SceneObject& ip) {
    SerializableIPObject record;
    record.SerializeableIPO(ip);
    _root._IPObjects.push_back(std::move(record));
}

// Recurses depth first. `parts` is shared by the whole walk, while `parentPart` is passed by
// value, so a part affects its own subtree but not its siblings.
GOSerialized ModelFileWriter::Node(const Engine::SceneObject& object, const PartFilter& isPart,
                                   NestedObjectInformationDic& parts, std::int32_t parentPart) {
    GOSerialized node;
    const Engine::Transform& transform = object.GetTransform();
    node._isActive = object.ActiveSelf();
    node._name = object.Name();
    node._transPos = transform.LocalPosition();
    node._transRot = transform.LocalRotation();
    node._transSca = transform.LocalScale();
    if (const auto* filter = object.GetComponent<Engine::MeshFilter>();
        filter != nullptr && filter->SharedMesh() != nullptr) {
        node._meshIndex = MeshId(*filter->SharedMesh());
        node._parameterFlags = node._parameterFlags | ParameterFlags::HasMesh;
    }
    // One key per material slot, in slot order with repeats kept: slots A, B, A on a fresh writer
    // give 0, 1, 0.
    if (const auto* renderer = object.GetComponent<Engine::MeshRenderer>()) {
        for (const Engine::Material* material : renderer->SharedMaterials())
            node._materialIdx.push_back(MaterialKey(material));
    }
    if (object.GetComponent<Engine::Collider>() != nullptr) {
        node._parameterFlags = node._parameterFlags | ParameterFlags::IsCollidable;
    }
    // An object that is no part hands its parent's number on. With a part at the top, a plain
    // child and a part below that, the lowest one gets number 1 and parent 0.
    std::int32_t part = parentPart;
    if (isPart && isPart(object)) {
        part = static_cast<std::int32_t>(parts.size());
        node._iD = part;
        node._parameterFlags = node._parameterFlags | ParameterFlags::IsInteractable;
        SerializableNestedObjectInformation information;
        information._ID = part;
        information._ParentID = parentPart;
        parts.emplace(part, std::move(information));
        // The parent was entered on the way down, before its children were visited, so `at` finds
        // it.
        if (parentPart >= 0) parts.at(parentPart)._NestedChildrenID.push_back(part);
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        node._children.push_back(Node(transform.GetChild(i).GetSceneObject(), isPart, parts, part));
    }
    return node;
}

// Meshes are told apart by address, not content, so they must stay alive while roots are being
// added. A new id is the current record count; records must not be removed through Meshes()
// between AddRoot calls, or ids would repeat.
std::int32_t ModelFileWriter::MeshId(const Engine::Mesh& mesh) {
    auto [entry, added] = _meshIds.try_emplace(&mesh, static_cast<std::int32_t>(_meshes.size()));
    if (added) _meshes.push_back({entry->second, MeshSerializer::WriteMesh(&mesh, true)});
    return entry->second;
}

// Null is a key like any other: all empty slots share one default-constructed entry, which keeps
// the later slots in place.
std::int32_t ModelFileWriter::MaterialKey(const Engine::Material* material) {
    auto [entry, added] =
        _materialKeys.try_emplace(material, static_cast<std::int32_t>(_root._materialDic.size()));
    if (added) {
        _root._materialDic.emplace(entry->second, material != nullptr ? SerializableCollabMaterial(*material)
                                                                      : SerializableCollabMaterial());
    }
    return entry->second;
}

// The whole archive is built before the file is touched, so a payload that is refused leaves an
// existing target as it was.
void ModelFileWriter::Write(const std::filesystem::path& path, bool compress) const {
    WriteFileReplacing(path, ToBytes(compress));
}

std::vector<std::uint8_t> ModelFileWriter::Payload(const SerializeRoot& root,
                                                   std::span<const MeshRecord> meshes) {
    std::vector<std::uint8_t> graph = SceneGraphSerializer::Write(root);
    // The same bound as the reader's: a graph length of 2^31 or more would be rejected there.
    if (graph.size() >= (std::size_t{1} << 31))
        throw ArgumentException("The model graph must be shorter than 2 GiB");
    if (meshes.size() > 0x7FFFFFFF) throw ArgumentException("A model file holds at most 2^31 - 1 meshes");
    std::vector<std::uint8_t> out;
    Put(out, graph.size(), 8);
    out.insert(out.end(), graph.begin(), graph.end());
    Put(out, meshes.size(), 4);
    for (const MeshRecord& mesh : meshes) {
        // Put would silently cut a larger size to its low 32 bits, and the reader would then lose
        // the place of the next record.
        if (mesh.blob.size() > 0x7FFFFFFF) throw ArgumentException("A mesh blob must be shorter than 2 GiB");
        Put(out, static_cast<std::uint32_t>(mesh.meshID), 4);
        Put(out, mesh.blob.size(), 4);
        out.insert(out.end(), mesh.blob.begin(), mesh.blob.end());
    }
    return out;
}

std::vector<std::uint8_t> ModelFileWriter::Archive(const SerializeRoot& root,
                                                   std::span<const MeshRecord> meshes, bool compress) {
    std::vector<std::uint8_t> payload = Payload(root, meshes);
    // ModelFileReader takes the first entry without giving a name, so position, not this name, is
    // what finds it.
    Zip::Entry entry{"model", payload, compress};
    return Zip::WriteArchive(std::span(&entry, 1));
}

}  // namespace Zyvo::Tools
