/*
 * Turns the loaded graph's point records into scene objects and moves the bare graph to and from a
 * file, leaving the encoding to SceneGraphSerializer and the disk access to the file helpers.
 */
#include "app/tools/SerializeRoot.hpp"

#include "app/tools/FileBytes.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Tools {

void SerializeRoot::CreatePOIObjectsFromData() const {
    for (const SerializablePOIObject& poi : _POIObjects) poi.CreatePOIFromData();
}

std::vector<Engine::SceneObject*> SerializeRoot::CreateIPObjectsFromData() const {
    std::vector<Engine::SceneObject*> created;
    created.reserve(_IPObjects.size());
    for (const SerializableIPObject& ip : _IPObjects) created.push_back(&ip.CreateIPOFromData());
    return created;
}

void SerializeRoot::Serialize(const std::filesystem::path& path) const {
    // The whole graph is encoded in memory before the file helper runs, so an exception while
    // encoding leaves the disk untouched.
    WriteFileReplacing(path, SceneGraphSerializer::Write(*this));
}

SerializeRoot SerializeRoot::Deserialize(const std::filesystem::path& path, const Nrbf::Limits& limits) {
    return SceneGraphSerializer::Read(ReadFileBytes(path, 0x7FFFFFFF), limits);
}

}  // namespace Zyvo::Tools
