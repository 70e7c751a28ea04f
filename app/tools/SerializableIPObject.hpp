#pragma once

#include <cstdint>
#include <string>

#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Tools {

class IInteractionPointObject;

// An interaction point (video screen) of a model file. The flags are floats; they read as true when not 0.
struct SerializableIPObject {
    std::string _name;
    float _showName = 0;
    // 1 video, 2 slideshow.
    std::int32_t _iPOType = 0;
    float _tvHeightScale = 0;
    float _tvWidthScale = 0;
    float _tvPositionY = 0;
    // The video's path on the authoring side; not empty: a video is attached.
    std::string _videoURL;
    ByteArray _videoByteArr;
    float _loopVideo = 0;
    float _startVideoOnAwake = 0;
    SerializableVector3 _position;
    SerializableQuaternion _rotation;

    const std::string& Name() const { return _name; }
    bool ShowName() const { return _showName != 0; }
    std::int32_t Type() const { return _iPOType; }
    float TVHeightScale() const { return _tvHeightScale; }
    float TVWidthScale() const { return _tvWidthScale; }
    float TVPositionY() const { return _tvPositionY; }
    const ByteArray& VideoByteArr() const { return _videoByteArr; }
    const std::string& VideoURL() const { return _videoURL; }
    bool LoopVideo() const { return _loopVideo != 0; }
    bool StartVideoOnAwake() const { return _startVideoOnAwake != 0; }
    Engine::Vector3 Position() const { return _position; }
    Engine::Quaternion Rotation() const { return _rotation; }

    // Instantiates the resource blueprint "InteractionPointObjectBlueprint" and initialises its
    // IInteractionPointObject with this record. Main thread. Throws InvalidOperationException when the
    // blueprint or its component is missing.
    Engine::SceneObject& CreateIPOFromData() const;
    // The writer side: name, flags, type and screen values from the object's IInteractionPointObject, the
    // video for type 1 (an error is logged for other types), then its world pose. Throws ArgumentException
    // when the object has no IInteractionPointObject.
    void SerializeableIPO(const Engine::SceneObject& ip);
    // Stores the point's video path, the video file's bytes when it exists (a failed read is logged and
    // thrown again, leaving the flags unset), and the loop and autostart flags.
    void SerializeVideoParams(const IInteractionPointObject& ip);

    bool operator==(const SerializableIPObject&) const = default;
};

}  // namespace Zyvo::Tools
