/*
 * Hands out the rig's scene references as pointers that may be null, and adjusts the controllers'
 * pointers after a model import. Awake claims the instance slot and subscribes to the importer;
 * OnDestroy undoes both.
 */
#include "app/shell/VRReferenceAssigner.hpp"

#include "platform/vr/toolkit/Pointer.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view ModelHandlerTag = "OnModelFileLoaded";

template <class T>
void DestroyIfPresent(Engine::SceneObject& object) {
    if (T* component = object.GetComponent<T>()) Engine::Object::Destroy(component);
}
}  // namespace

Engine::Transform* VRReferenceAssigner::PlayArea() const {
    Engine::SceneObject* area = _playArea.Get();
    return area ? &area->GetTransform() : nullptr;
}

Engine::Transform* VRReferenceAssigner::HeadTransform() const {
    Engine::SceneObject* head = _headTransform.Get();
    return head ? &head->GetTransform() : nullptr;
}

Engine::SceneObject* VRReferenceAssigner::GetEnabledCameraRigObject() {
    // Each link may be missing, so null passes down from manager to set-up to boundaries.
    Platform::Vr::Toolkit::SdkManager* manager = Platform::Vr::Toolkit::SdkManager::Instance();
    Platform::Vr::Toolkit::SdkSetup* setup = manager ? manager->LoadedSetup() : nullptr;
    return setup ? setup->boundaries.Get() : nullptr;
}

void VRReferenceAssigner::Awake() {
    _instance.TryClaim(this);
    // Looked up once: an importer registered after this point is not picked up.
    _importer = IModelImporter::Registered();
    if (_importer)
        _importer->OnFinishedLoadingFile().Add(this, ModelHandlerTag, [this] { OnModelFileLoaded(); });
}

void VRReferenceAssigner::OnDestroy() {
    // The stored pointer is raw and is compared with the registered one before use, because an
    // importer that has unregistered may already be destroyed.
    if (_importer && IModelImporter::Registered() == _importer)
        _importer->OnFinishedLoadingFile().Remove(this, ModelHandlerTag);
    _importer = nullptr;
    _instance.ClearIf(this);
}

void VRReferenceAssigner::OnModelFileLoaded() {
    // Each subscribed assigner runs this, yet the work is done on the instance's controllers, not
    // on its own.
    VRReferenceAssigner* active = _instance.Get();
    if (!active) return;
    if (Engine::SceneObject* right = active->GetRightController()) {
        DestroyIfPresent<Platform::Vr::Toolkit::UiPointer>(*right);
        DestroyIfPresent<Platform::Vr::Toolkit::Pointer>(*right);
        DestroyIfPresent<Platform::Vr::Toolkit::StraightPointerRenderer>(*right);
    }
    if (Engine::SceneObject* left = active->GetLeftController()) {
        if (auto* pointer = left->GetComponent<Platform::Vr::Toolkit::Pointer>())
            pointer->enableTeleport = true;
    }
}

}  // namespace Zyvo::Shell
