#include "apps/vr/LaserInputModule.hpp"

#include "app/shell/CurvedUIInputModule.hpp"
#include "engine/Quaternion.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::Vr {

void LaserInputModule::Awake() {
    Engine::SceneObject& object = Engine::SceneObject::Create("Laser caster");
    _caster = &object.AddComponent<Engine::Camera>([](Engine::Camera& c) {
        c.fieldOfView = 5;
        c.nearClipPlane = 0.01f;
        c.clearFlags = Engine::CameraClearFlags::Nothing;
    });
    _caster->SetEnabled(false);
}

Engine::PointerInputModule::MouseState& LaserInputModule::GetMousePointerEventData(int id) {
    MouseState& state = StandaloneInputModule::GetMousePointerEventData(id);
    Engine::Camera* caster = _caster.Get();
    if (!caster) return state;
    const Engine::Ray& ray = Shell::CurvedUIInputModule::CustomControllerRay();
    Engine::Transform& eye = caster->GetTransform();
    eye.SetPosition(ray.origin);
    if (ray.direction.SqrMagnitude() > 0)
        eye.SetRotation(Engine::Quaternion::LookRotation(ray.direction, Engine::Vector3::Up()));
    for (Engine::Canvas* canvas : Engine::Object::FindObjectsOfType<Engine::Canvas>()) {
        if (canvas->renderMode == Engine::RenderMode::WorldSpace && canvas->IsRootCanvas())
            canvas->SetWorldCamera(caster);
    }
    Engine::PointerEventData* data = nullptr;
    GetPointerData(kMouseLeftId, data, true);
    const Engine::Vector2 centre{static_cast<float>(caster->PixelWidth() / 2),
                                 static_cast<float>(caster->PixelHeight() / 2)};
    data->delta = centre - data->position;
    data->position = centre;
    GetEventSystem()->RaycastAll(*data, m_RaycastResultCache);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
    const bool pressed = Shell::CurvedUIInputModule::CustomControllerButtonState();
    const FramePressState edge = pressed == _wasPressed ? FramePressState::NotChanged
                                 : pressed              ? FramePressState::Pressed
                                                        : FramePressState::Released;
    _wasPressed = pressed;
    state.SetButtonState(Engine::PointerEventData::InputButton::Left, edge, data);
    return state;
}

}  // namespace Zyvo::Vr
