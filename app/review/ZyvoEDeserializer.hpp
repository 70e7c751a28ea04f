#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/collaboration/RoomSceneServices.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "app/tools/SerializeRoot.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Bounds.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Platform::Room {
class RoomClient;
}

namespace Zyvo::Tools {

class ZyvoFormwrightImporter;

// The scene's model import: builds a model file (or a graph already read) into networked nested objects under
// `_createdObjectsParent`, shows its progress on the loading screen, grows the model's bounds and raises
// OnFinishedLoadingFile. The first one created is INSTANCE and serves the shell, the room and the work steps.
class ZyvoEDeserializer : public Engine::SceneBehaviour,
                          public Shell::IModelImporter,
                          public Shell::IObjectDataManager,
                          public Collaboration::IImportedModelRoot {
    ZYVO_COMPONENT(ZyvoEDeserializer, Engine::SceneBehaviour)
public:
    ZyvoEDeserializer() = default;

    static ZyvoEDeserializer* INSTANCE() { return _instance.Get(); }

    // Set in the scene.
    Engine::Ref<Engine::Transform> _createdObjectsParent;
    // Grown by every import; never reset.
    NotCopied<Engine::Bounds> _createdObjectsBounds;

    // The room client whose room the imported roots join; the default client unless set before an import.
    void SetClient(Platform::Room::RoomClient& client) { _client = &client; }
    Platform::Room::RoomClient& Client() const;
    ZyvoFormwrightImporter& Importer() const;

    // Starts the import of a model file. Refused, with an error, while an import runs.
    void ImportZyvoEFile(std::filesystem::path path);
    // Starts the build of a graph whose meshes the importer holds already.
    void ImportZyvoEModel(SerializeRoot root);
    bool IsImporting() const;

    Engine::Transform* CreatedObjectsParentTransform() const { return _createdObjectsParent.Get(); }
    Engine::SceneObject* CreatedObjectsParent() const override;
    Engine::Bounds CreatedObjectsBounds() const { return _createdObjectsBounds; }

    Zyvo::Event<>& OnFinishedLoadingFile() override { return _onFinishedLoadingFile; }
    // Raised with the reason when a file could not be read; nothing was built and nothing changed.
    Zyvo::Event<const std::string&> OnLoadingFileFailed;

    Shell::ParameterFlags GetParameterFlags(Engine::SceneObject& object) override;
    void AddParameterFlags(Engine::SceneObject& object, Shell::ParameterFlags flags) override;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Coroutine ImportFile(std::filesystem::path path);
    Engine::Coroutine ImportModel(SerializeRoot root);
    Engine::Coroutine BuildObjects();
    void GrowBounds(Engine::SceneObject& root);

    Platform::Room::RoomClient* _client = nullptr;
    // The running import, so that destroying the component mid-way frees the importer.
    NotCopied<Engine::CoroutineHandle> _routine;
    Zyvo::Event<> _onFinishedLoadingFile;
    inline static Engine::StaticInstance<ZyvoEDeserializer> _instance;
};

}  // namespace Zyvo::Tools
