/*
 * Moves an interaction point between the live scene and its stored record. Loading instantiates a
 * blueprint and hands the record to its component; saving reads the component and the object's
 * transform back into the fields. For a video point, saving also pulls the whole file into memory,
 * so it can fail on disk access.
 */
#include "app/tools/SerializableIPObject.hpp"

#include <filesystem>
#include <vector>

#include "app/tools/FileBytes.hpp"
#include "app/tools/IInteractionPointObject.hpp"
#include "app/tools/ModelBlueprints.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Tools {

Engine::SceneObject& SerializableIPObject::CreateIPOFromData() const {
    auto [created, point] = InstantiateBlueprint<IInteractionPointObject>("InteractionPointObjectBlueprint");
    point.Initialize(*this);
    return created;
}

void SerializableIPObject::SerializeableIPO(const Engine::SceneObject& ip) {
    const auto* point = ip.GetComponent<IInteractionPointObject>();
    if (point == nullptr) throw ArgumentException("'" + ip.Name() + "' is no interaction point");
    _name = point->PointName();
    _showName = point->ShowName() ? 1.0f : 0.0f;
    _iPOType = point->Type();
    _tvHeightScale = point->TVHeightScale();
    _tvWidthScale = point->TVWidthScale();
    _tvPositionY = point->TVPositionY();
    // Only type 1 touches the video fields. Other types still get their pose below, whereas an
    // exception from the video read skips the pose as well.
    if (_iPOType == 1) {
        SerializeVideoParams(*point);
    } else if (_iPOType == 2) {
        Engine::Console::LogError("No function for Serializing Slideshow exists yet!");
    } else {
        Engine::Console::LogError("Error during type specific serializing of " + _name + "!");
    }
    _position = ip.GetTransform().Position();
    _rotation = ip.GetTransform().Rotation();
}

void SerializableIPObject::SerializeVideoParams(const IInteractionPointObject& ip) {
    std::string path = ip.VideoPath();
    _videoURL = path;
    if (!path.empty()) {
        std::error_code error;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // queried is handled like a missing file: logged, with the path kept.
        if (std::filesystem::exists(path, error)) {
            try {
                // A new array is made per read and the record's == compares this pointer by
                // identity, so two saves of the same video compare unequal.
                _videoByteArr = std::make_shared<const std::vector<std::uint8_t>>(ReadFileBytes(path));
            } catch (const std::exception& e) {
                Engine::Console::LogError("Trying to read from file " + path +
                                          " but something went wrong: " + e.what());
                throw;
            }
        } else {
            Engine::Console::Log("Couldn't find file at '" + path + "'");
        }
    }
    _loopVideo = ip.LoopVideo() ? 1.0f : 0.0f;
    _startVideoOnAwake = ip.StartVideoOnAwake() ? 1.0f : 0.0f;
}

}  // namespace Zyvo::Tools
