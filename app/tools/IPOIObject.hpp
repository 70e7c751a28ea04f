#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// What the model file needs of a point of interest. The collaboration layer's point-of-interest component
// implements it; the resource blueprint "POIObjectBlueprint" carries that component.
class IPOIObject {
public:
    virtual ~IPOIObject() = default;

    // Name plate, colour, size, orientation and world position of a point created from a model file.
    virtual void Initialize(const std::string& name, bool showName, Engine::Color color, float width,
                            float height, bool fixedOrientation, std::int32_t teleportOrientation,
                            Engine::Vector3 position) = 0;

    // What the writer side reads back.
    virtual Engine::Color POIColor() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual bool ShowName() const = 0;
    virtual bool UseFixedOrientation() const = 0;
    virtual std::int32_t TeleportOrientation() const = 0;
};

}  // namespace Zyvo::Tools
