#include "app/shell/menus/CrossSectionButtons.hpp"

#include "app/shell/NonXRController.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view UpdateTag = "UpdateVisibility";

// The camera of a screen front end (one with a non-XR controller), or null in VR.
Engine::Transform* ScreenCamera() {
    if (!Engine::Object::FindObjectOfType<NonXRController>()) return nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? &camera->GetTransform() : nullptr;
}
}  // namespace

void CrossSectionSlotButton::Awake() {
    MenuButtonBase::Awake();
    if (IToolsManager* tools = IToolsManager::Registered()) {
        auto update = [this] { UpdateVisibility(); };
        if (IsSphereSlot()) {
            tools->OnAddCullSphere().Add(this, UpdateTag, update);
            tools->OnRemoveCullSphere().Add(this, UpdateTag, update);
        } else {
            tools->OnAddCullPlane().Add(this, UpdateTag, update);
            tools->OnRemoveCullPlane().Add(this, UpdateTag, update);
        }
    }
    UpdateVisibility();
}

void CrossSectionSlotButton::OnDestroy() {
    IToolsManager* tools = IToolsManager::Registered();
    if (!tools) return;
    if (IsSphereSlot()) {
        tools->OnAddCullSphere().Remove(this, UpdateTag);
        tools->OnRemoveCullSphere().Remove(this, UpdateTag);
    } else {
        tools->OnAddCullPlane().Remove(this, UpdateTag);
        tools->OnRemoveCullPlane().Remove(this, UpdateTag);
    }
}

void CrossSectionSlotButton::UpdateVisibility() {
    IToolsManager* tools = IToolsManager::Registered();
    if (!tools) return;
    int count = IsSphereSlot() ? tools->CullSphereCount() : tools->CullPlaneCount();
    bool taken = SlotIndex() < count;
    GetSceneObject().SetActive(IsAddButton() ? !taken : taken);
}

void CSPlaneButton::OnButtonPressed() {
    IToolsManager* tools = IToolsManager::Registered();
    if (!tools) return;
    if (Engine::Transform* camera = ScreenCamera()) {
        tools->InstantiateCullPlane(camera->Position() + camera->Forward(), Engine::Quaternion::Identity(),
                                    Engine::Vector3::One());
    } else {
        tools->InstantiateCullPlane(GetTransform().Position(), GetTransform().Rotation(),
                                    Engine::Vector3::One());
    }
}

void CSSphereButton::OnButtonPressed() {
    IToolsManager* tools = IToolsManager::Registered();
    if (!tools) return;
    if (Engine::Transform* camera = ScreenCamera()) {
        tools->InstantiateCullSphere(camera->Position() + camera->Forward(), Engine::Quaternion::Identity(),
                                     Engine::Vector3::One());
    } else {
        tools->InstantiateCullSphere(GetTransform().Position() + GetTransform().Forward(),
                                     GetTransform().Rotation(), Engine::Vector3::One());
    }
}

void RemoveCullPlaneButton::OnButtonPressed() {
    if (IToolsManager* tools = IToolsManager::Registered()) tools->RemoveCullPlane(_buttonPlaneIndex);
    Engine::Console::Log("Clicked CullPlane Button!", this);
}

void RemoveCullSphereButton::OnButtonPressed() {
    if (IToolsManager* tools = IToolsManager::Registered()) tools->RemoveCullSphere(_buttonSphereIndex);
    Engine::Console::Log("Clicked RemoveCullSphere Button!", this);
}

void RemoveAllCSButton::OnButtonPressed() {
    if (IToolsManager* tools = IToolsManager::Registered()) tools->RemoveAllCulling();
}

}  // namespace Zyvo::Shell
