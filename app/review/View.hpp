#pragma once

#include <string>
#include <string_view>

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// A saved view: a world pose in the room, stored as "px" ... "rw" in a JSON object.
struct View {
    float px = 0, py = 0, pz = 0;
    float rx = 0, ry = 0, rz = 0, rw = 0;

    View() = default;
    View(Engine::Vector3 position, Engine::Quaternion rotation)
        : px(position.x),
          py(position.y),
          pz(position.z),
          rx(rotation.x),
          ry(rotation.y),
          rz(rotation.z),
          rw(rotation.w) {}

    Engine::Vector3 Position() const { return {px, py, pz}; }
    Engine::Quaternion Rotation() const { return {rx, ry, rz, rw}; }

    // One object without indentation, exactly the seven members in order.
    std::string ToJson() const;
    // Members matched by name; others ignored, a missing one reads 0. FormatException for anything that is
    // not such an object (or a member of ours that is not a number).
    static View FromJson(std::string_view text);
};

}  // namespace Zyvo::Tools
