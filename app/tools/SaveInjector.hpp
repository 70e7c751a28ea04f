#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Matrix4x4.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Tools {

// Turns a drawn stroke's mesh into a mesh blob and its pose into a matrix, for an exporter of drawings.
class SaveInjector : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SaveInjector, Engine::SceneBehaviour)
public:
    int saveNumber = 0;
    std::string fileName = "SerializedMesh.data";
    bool saveTangents = false;
    // The last blob made.
    std::vector<std::uint8_t> feedSave;

    // The blob of the own mesh filter's mesh (logged as "Saved <name> mesh to <data folder>/<fileName>"; no
    // file is written). Throws as MeshSerializer::WriteMesh does, "No mesh given!" without a mesh.
    const std::vector<std::uint8_t>& SaveMesh();
    // World position, world rotation and local scale.
    Engine::Matrix4x4 trsSave() const;
};

}  // namespace Zyvo::Tools
