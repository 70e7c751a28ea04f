#pragma once

#include <cstdint>
#include <string>

#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Tools {

// A point of interest of a model file. The flags are floats; they read as true only when exactly 1.
struct SerializablePOIObject {
    std::string _pOIName;
    SerializableColor _pOIColor;
    float _width = 0;
    float _height = 0;
    std::int32_t _teleportOrientation = 0;
    // World position.
    SerializableVector3 _position;
    float _showPOIName = 0;
    float _useFixedOrientation = 0;

    // Instantiates the resource blueprint "POIObjectBlueprint" and initialises its IPOIObject. Main thread.
    // Throws InvalidOperationException when the blueprint or its component is missing.
    Engine::SceneObject& CreatePOIFromData() const;
    // The writer side: the object's name and world position, the rest from its IPOIObject, flags as 1 or 0.
    // Throws ArgumentException when the object has no IPOIObject.
    void SerializablePOI(const Engine::SceneObject& poi);

    bool operator==(const SerializablePOIObject&) const = default;
};

}  // namespace Zyvo::Tools
