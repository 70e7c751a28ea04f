#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/ParameterFlags.hpp"
#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Tools {

// One scene node of a model file, with its children. Members in the order the file declares them; the
// defaults are those of a node the program creates (a node read from a file starts from zeros).
struct GOSerialized {
    bool _isActive = true;
    std::vector<GOSerialized> _children;
    std::string _name;
    // The authoring tool's identifier; none when the file holds null.
    std::optional<std::string> _uniqueIdentifier;
    SerializableVector3 _transPos;
    SerializableQuaternion _transRot;
    SerializableVector3 _transSca;
    // Keys into the root's material dictionary, one per material slot.
    std::vector<std::int32_t> _materialIdx;
    // The meshID of the node's mesh record; negative: no mesh.
    std::int32_t _meshIndex = -1;
    // The part id in the root's nested-object dictionary; negative: no movable part.
    std::int32_t _iD = -1;
    ParameterFlags _parameterFlags = ParameterFlags::None;

    bool operator==(const GOSerialized&) const = default;
};

}  // namespace Zyvo::Tools
