#pragma once

#include <cstdint>
#include <string>

namespace Zyvo::Tools {

struct SerializableIPObject;

// What the model file needs of an interaction point (a video screen). The collaboration layer's
// interaction-point component implements it; the resource blueprint "InteractionPointObjectBlueprint"
// carries that component.
class IInteractionPointObject {
public:
    virtual ~IInteractionPointObject() = default;

    // Sets the point up from a model file's record (name plate, screen, video, pose, room hooks).
    virtual void Initialize(const SerializableIPObject& record) = 0;

    // What the writer side reads back. Type 1 is a video, 2 a slideshow.
    virtual std::string PointName() const = 0;
    virtual bool ShowName() const = 0;
    virtual std::int32_t Type() const = 0;
    virtual float TVHeightScale() const = 0;
    virtual float TVWidthScale() const = 0;
    virtual float TVPositionY() const = 0;
    virtual std::string VideoPath() const = 0;
    virtual bool LoopVideo() const = 0;
    virtual bool StartVideoOnAwake() const = 0;
};

}  // namespace Zyvo::Tools
