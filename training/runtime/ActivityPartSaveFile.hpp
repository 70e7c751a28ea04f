#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Training {

// The stored form of a saved scene state, so that it restores in another process: one JSON document with
// the scene's own structure (the loader's GUID map, by object names and component kinds) and the save data
// (node tree, destroyed-ID lists, referenced assets by resource path, and the component records' XML).
//
// Reading assumes a hostile file: the size is checked before parsing, nodes, depth, list lengths and texts
// are bounded, and every refusal is a FormatException that names what was wrong. Nothing is changed before
// the whole document has been read.
class ActivityPartSaveFile {
public:
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;
    static constexpr std::size_t MaxNodes = 100000;
    static constexpr std::size_t MaxDepth = 64;
    static constexpr std::size_t MaxText = 4096;

    // The structure, whose objects and components must all be alive, and the save data as it is.
    static std::string Write(ObjectReferenceStructure& structure, ActivityPartSaveData& data);
    // Maps the stored structure onto the scene (root nodes by name among the roots, children by order and
    // name, components by order among those a capture keeps, each of its stored kind) into `structure`, and
    // fills `data`.
    static void Read(std::string_view text, const std::vector<Engine::SceneObject*>& roots,
                     ObjectReferenceStructure& structure, ActivityPartSaveData& data);

    // Through a temporary file and a rename. IOException on failure.
    static void WriteFile(const std::string& path, std::string_view text);
    // FormatException for a file larger than MaxBytes, IOException for one that cannot be read.
    static std::string ReadFile(const std::string& path);
};

}  // namespace Zyvo::Training
