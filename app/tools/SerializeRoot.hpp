#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "app/tools/GOSerialized.hpp"
#include "app/tools/NrbfGraph.hpp"
#include "app/tools/SerializableCollabMaterial.hpp"
#include "app/tools/SerializableIPObject.hpp"
#include "app/tools/SerializableNestedObjectInformation.hpp"
#include "app/tools/SerializablePOIObject.hpp"
#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Tools {

// The parts of one top-level node, by part id.
using NestedObjectInformationDic = std::map<std::int32_t, SerializableNestedObjectInformation>;

// The scene graph of a model file: materials, the top-level nodes with their part records, points of
// interest and interaction points.
struct SerializeRoot {
    // Carried, not used by the import.
    SerializableColor _colorInside;
    ByteArray _insideTextureByteArr;
    std::map<std::int32_t, SerializableCollabMaterial> _materialDic;
    // One dictionary per entry of _Roots, same index.
    std::vector<NestedObjectInformationDic> _nestedObjectInformationDicList;
    std::vector<GOSerialized> _Roots;
    std::vector<SerializablePOIObject> _POIObjects;
    std::vector<SerializableIPObject> _IPObjects;

    const std::vector<NestedObjectInformationDic>& NestedObjectInformationDicList() const {
        return _nestedObjectInformationDicList;
    }

    // Creates every point of interest, in list order. Main thread.
    void CreatePOIObjectsFromData() const;
    // Creates every interaction point, in list order, and returns them in that order. Main thread.
    std::vector<Engine::SceneObject*> CreateIPObjectsFromData() const;

    // Writes the bare graph (no container, no meshes) to a file created or replaced at `path`; the file is
    // written beside it first and renamed, so a failure leaves the old file. Throws IOException.
    void Serialize(const std::filesystem::path& path) const;
    // Reads a bare graph file. Throws IOException when it cannot be read, FormatException when it is no
    // graph of a SerializeRoot (see SceneGraphSerializer::Read).
    static SerializeRoot Deserialize(const std::filesystem::path& path, const Nrbf::Limits& limits = {});

    bool operator==(const SerializeRoot&) const = default;
};

}  // namespace Zyvo::Tools
