#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/tools/SerializeRoot.hpp"

namespace Zyvo::Engine {
class Material;
class Mesh;
class SceneObject;
}  // namespace Zyvo::Engine

namespace Zyvo::Tools {

// One mesh record of a model file: the id nodes refer to and the mesh blob.
struct MeshRecord {
    std::int32_t meshID = 0;
    std::vector<std::uint8_t> blob;
};

// Writes model files (".zyvoe") from engine scenes: the authoring side of ModelFileReader, used to build
// model files for tests, benchmarks and sample content. Main thread (it reads engine objects).
class ModelFileWriter {
public:
    using PartFilter = std::function<bool(const Engine::SceneObject&)>;

    // Adds the object and its subtree as the next top-level node: per object its name, active flag, local
    // pose, mesh (one record per distinct mesh, tangents kept), materials (one dictionary entry per
    // distinct material) and flags (HasMesh, IsCollidable with a collider, IsInteractable for a part).
    // Objects that `isPart` picks become movable parts, numbered depth first from 0 within this node, each
    // with its nearest part ancestor as parent. Returns the node's index in _Roots.
    std::int32_t AddRoot(const Engine::SceneObject& top, const PartFilter& isPart = {});
    // A point of interest or an interaction point (objects carrying an IPOIObject or
    // IInteractionPointObject).
    void AddPOI(const Engine::SceneObject& poi);
    void AddIP(const Engine::SceneObject& ip);

    // What has been gathered, to adjust before writing.
    SerializeRoot& Root() { return _root; }
    std::vector<MeshRecord>& Meshes() { return _meshes; }

    std::vector<std::uint8_t> ToBytes(bool compress = true) const {
        return Archive(_root, _meshes, compress);
    }
    // Written beside the target and renamed over it. Throws IOException.
    void Write(const std::filesystem::path& path, bool compress = true) const;

    // The first entry's bytes: graph length, graph, mesh count, records. Throws ArgumentException when the
    // graph is 2 GiB or longer or a blob does not fit its length field.
    static std::vector<std::uint8_t> Payload(const SerializeRoot& root, std::span<const MeshRecord> meshes);
    // A ZIP archive of the payload as its only entry.
    static std::vector<std::uint8_t> Archive(const SerializeRoot& root, std::span<const MeshRecord> meshes,
                                             bool compress = true);

private:
    GOSerialized Node(const Engine::SceneObject& object, const PartFilter& isPart,
                      NestedObjectInformationDic& parts, std::int32_t parentPart);
    std::int32_t MeshId(const Engine::Mesh& mesh);
    std::int32_t MaterialKey(const Engine::Material* material);

    SerializeRoot _root;
    std::vector<MeshRecord> _meshes;
    std::unordered_map<const Engine::Mesh*, std::int32_t> _meshIds;
    std::unordered_map<const Engine::Material*, std::int32_t> _materialKeys;
};

}  // namespace Zyvo::Tools
