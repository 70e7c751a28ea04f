/*
 * Each frame places, sizes and tints a cursor at the touch module's raycast hit, or hides its
 * image when this pointer is not the one in use. OnEnable caches the module, and Update and
 * OnDisable work through that cached reference. When the module is gone, Update deactivates the
 * whole object.
 */
#include "app/shell/ui/CustomTouchPointer.hpp"

#include <algorithm>

#include "app/shell/ui/CustomTouchInput.hpp"

namespace Zyvo::Shell {

void CustomTouchPointer::OnEnable() {
    _inputSystem = CustomTouchInput::Instance();
    if (CustomTouchInput* input = _inputSystem.Get()) input->AddTouchPointer(*this);
}

void CustomTouchPointer::OnDisable() {
    if (CustomTouchInput* input = _inputSystem.Get()) input->RemoveTouchPointer(*this);
}

void CustomTouchPointer::Update() {
    CustomTouchInput* input = _inputSystem.Get();
    if (!input) {
        GetSceneObject().SetActive(false);
        return;
    }
    Engine::Image* image = _cursorImage.Get();
    const Engine::PointerEventData* data = input->EventData();
    // A distance equal to the limit still draws; only a greater one hides the image.
    if (!data || input->CurrentHoverDistance() > input->HoverDistance() || input->CurrentPointer() != this) {
        if (image) image->SetEnabled(false);
        return;
    }
    if (image) image->SetEnabled(true);
    Engine::SceneObject* cursor = _cursor.Get();
    if (!cursor) return;
    const Engine::RaycastResult& hit = data->pointerCurrentRaycast;
    cursor->GetTransform().SetPositionAndRotation(hit.worldPosition,
                                                  Engine::Quaternion::LookRotation(hit.worldNormal));
    float scale = 1.2f;
    Engine::Color color = _pressedColor;
    if (!input->IsPressed()) {
        // A limit of 0 gives 0 here instead of a division by zero.
        float relative =
            input->HoverDistance() > 0 ? input->CurrentHoverDistance() / input->HoverDistance() : 0;
        // With the linear curve, a quarter of the limit gives 1 - 0.25 = 0.75; the floor of 0
        // stops a curve above 1 from mirroring the cursor.
        scale = std::max(0.0f, 1 - (_curve ? _curve(relative) : 0));
        color = _normalColor;
    }
    cursor->GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
    if (image) image->color = color;
}

}  // namespace Zyvo::Shell
