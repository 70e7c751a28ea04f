#pragma once

#include <cstdint>
#include <vector>

namespace Zyvo::Tools {

// The assembly record of one movable part: its id, its parent part (negative: a top-level part) and the ids
// of its child parts.
struct SerializableNestedObjectInformation {
    std::vector<std::int32_t> _NestedChildrenID;
    std::int32_t _ID = -1;
    std::int32_t _ParentID = -1;

    bool operator==(const SerializableNestedObjectInformation&) const = default;
};

}  // namespace Zyvo::Tools
