/*
 * Runs one model import at a time as a coroutine and places the result in the scene. A request
 * first marks the client's importer as busy, then lets it read or build the objects; BuildObjects
 * takes the finished list, starts up each root, moves it under the common parent and adds its
 * colliders to the bounds. The busy mark lives in the importer, which components with the same
 * client share, so every way out of an import has to clear it. The instance that claims INSTANCE
 * also registers itself with the services and installs the work step hooks.
 */
#include "app/review/ZyvoEDeserializer.hpp"

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/review/ObjectDataManager.hpp"
#include "app/review/ZyvoFormwrightImporter.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Shell::BaseUIController;

void ZyvoEDeserializer::Awake() {
    // A later component stays unregistered and leaves the first one's hooks alone, but it can
    // still run imports itself.
    if (!_instance.TryClaim(this)) return;
    Shell::IModelImporter::Register(this);
    Shell::IObjectDataManager::Register(this);
    Collaboration::IImportedModelRoot::Register(this);
    Work::WorkStepHooks::GetSceneObjectByIdentifier = [](const std::string& identifier) {
        return ObjectDataManager::GetSceneObjectByIdentifier(identifier);
    };
    // Looks the instance up at each call instead of capturing `this`, so the hook yields null once
    // no instance is left.
    Work::WorkStepHooks::CreatedObjectsParent = [] {
        ZyvoEDeserializer* importer = INSTANCE();
        return importer ? importer->CreatedObjectsParentTransform() : nullptr;
    };
}

void ZyvoEDeserializer::OnDestroy() {
    // Comes before the instance check because a component that is not INSTANCE may be importing
    // too. Without it the shared importer would stay busy and refuse every later import.
    if (_routine.IsRunning()) Importer().SetImporting(false);
    if (!_instance.Is(this)) return;
    Shell::IModelImporter::Unregister(this);
    Shell::IObjectDataManager::Unregister(this);
    Collaboration::IImportedModelRoot::Unregister(this);
    Work::WorkStepHooks::GetSceneObjectByIdentifier = nullptr;
    Work::WorkStepHooks::CreatedObjectsParent = nullptr;
    _instance.ClearIf(this);
}

Platform::Room::RoomClient& ZyvoEDeserializer::Client() const {
    return _client ? *_client : Platform::Room::RoomClient::Default();
}

ZyvoFormwrightImporter& ZyvoEDeserializer::Importer() const {
    return *ZyvoFormwrightImporter::ForClient(Client());
}

bool ZyvoEDeserializer::IsImporting() const { return Importer().IsImporting(); }

SceneObject* ZyvoEDeserializer::CreatedObjectsParent() const {
    Transform* parent = _createdObjectsParent.Get();
    return parent ? &parent->GetSceneObject() : nullptr;
}

Shell::ParameterFlags ZyvoEDeserializer::GetParameterFlags(SceneObject& object) {
    return ObjectDataManager::GetParameterFlags(object);
}

void ZyvoEDeserializer::AddParameterFlags(SceneObject& object, Shell::ParameterFlags flags) {
    ObjectDataManager::AddParameterFlags(object, flags);
}

void ZyvoEDeserializer::ImportZyvoEFile(std::filesystem::path path) {
    if (IsImporting()) {
        Console::LogError("A model is being imported; " + path.string() + " is not imported.", this);
        return;
    }
    // Set before the coroutine starts, so a second request in the same frame is already refused.
    Importer().SetImporting(true);
    _routine = StartCoroutine(ImportFile(std::move(path)));
}

void ZyvoEDeserializer::ImportZyvoEModel(SerializeRoot root) {
    if (IsImporting()) {
        Console::LogError("A model is being imported; the model graph is not built.", this);
        return;
    }
    Importer().SetImporting(true);
    _routine = StartCoroutine(ImportModel(std::move(root)));
}

Coroutine ZyvoEDeserializer::ImportFile(std::filesystem::path path) {
    BaseUIController* ui = BaseUIController::INSTANCE();
    if (ui) {
        ui->SetLoadingText("Reading file...");
        ui->StartHourglassAnimation();
    }
    ZyvoFormwrightImporter& importer = Importer();
    co_await importer.ImportModel(path);
    if (!importer.ReadError().empty()) {
        // Nothing was built: the loading screen says why, the spinner stops, the scene keeps what it had.
        if ((ui = BaseUIController::INSTANCE())) {
            ui->SetLoadingText("The model could not be loaded.");
            ui->StopHourglassAnimation();
        }
        importer.SetImporting(false);
        // A copy, since a handler may start the next import, and that clears the importer's own
        // error text. The busy mark is already off by then for the same reason.
        const std::string reason = importer.ReadError();
        OnLoadingFileFailed.Raise(reason);
        co_return;
    }
    co_await BuildObjects();
}

Coroutine ZyvoEDeserializer::ImportModel(SerializeRoot root) {
    if (BaseUIController* ui = BaseUIController::INSTANCE()) {
        ui->SetLoadingText("Reading file...");
        ui->StartHourglassAnimation();
    }
    // Leaves one frame for the loading text to appear before the build begins.
    co_await NextFrame{};
    co_await Importer().CreateObjectFromRoot(std::move(root));
    co_await BuildObjects();
}

Coroutine ZyvoEDeserializer::BuildObjects() {
    ZyvoFormwrightImporter& importer = Importer();
    // Empties the importer's list, so the next import cannot hand over these roots again.
    std::vector<Ref<SceneObject>> objects = std::move(importer.DeserializedSceneObjects);
    importer.DeserializedSceneObjects.clear();
    for (const Ref<SceneObject>& object : objects) {
        // Frames pass between the steps, so a root may have been destroyed in the meantime and
        // each step checks its reference anew.
        SceneObject* root = object.Get();
        auto* nested = root ? root->GetComponent<Collaboration::NestedObjectRoot>() : nullptr;
        // A refused root is only reported; it stays in the list and is still parented and shown
        // below.
        if (nested && !nested->Initialize()) {
            Console::LogError(
                "The model root " + root->Name() + " was refused; its parts are not synchronised.", this);
        }
    }
    co_await NextFrame{};
    for (const Ref<SceneObject>& object : objects) {
        SceneObject* root = object.Get();
        if (!root) continue;
        Transform& transform = root->GetTransform();
        transform.SetParent(_createdObjectsParent.Get(), true);
        // Every root lands exactly on the parent's origin, whatever pose it was built with.
        transform.SetLocalPosition(Vector3::Zero());
        transform.SetLocalRotation(Quaternion::Identity());
        GrowBounds(*root);
    }
    co_await NextFrame{};
    if (BaseUIController* ui = BaseUIController::INSTANCE()) ui->StopHourglassAnimation();
    // Cleared before the event, so a listener can start another import straight away.
    importer.SetImporting(false);
    _onFinishedLoadingFile.Raise();
}

void ZyvoEDeserializer::GrowBounds(SceneObject& root) {
    auto* nested = root.GetComponent<Collaboration::NestedObjectRoot>();
    if (!nested) return;
    // Only the part with id 0 counts towards the bounds; a root without that part, or a part
    // without colliders, leaves them unchanged.
    auto* first = nested->GetInfoFromID(0);
    auto* part = first ? first->_Object.Get() : nullptr;
    if (!part) return;
    for (const Ref<Collider>& collider : part->ColliderList()) {
        if (Collider* c = collider.Get()) _createdObjectsBounds.Encapsulate(c->GetBounds());
    }
}

}  // namespace Zyvo::Tools
