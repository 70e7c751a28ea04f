#pragma once

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {
class Transform;
}

namespace Zyvo::Collaboration {

// A local pose: position, rotation and scale relative to the scene parent.
struct StoreableTransform {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation{0, 0, 0, 0};
    Engine::Vector3 Scale;

    // Copies the local pose of the transform.
    void FromTransform(const Engine::Transform& trans);
    void Set(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 sca);
    // True when the transform's local pose matches: positions and scales within 1e-5, rotations with a dot
    // product above 0.999999 (a quaternion and its negation differ).
    bool CompareTransform(const Engine::Transform& trans) const;
};

}  // namespace Zyvo::Collaboration
