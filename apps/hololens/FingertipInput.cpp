/*
 * Decides when the touch module takes over from the next one and switches the event camera of the
 * registered canvases to match. The canvases and the hover distance come from the base class,
 * whose Awake runs before the first switch.
 */
#include "apps/hololens/FingertipInput.hpp"

#include <cmath>

#include "engine/RectTransform.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Hololens {

void FingertipInput::Awake() {
    CustomTouchInput::Awake();
    // The cursor's module acts first.
    SetEventCamera(_headsetCamera.Get());
}

bool FingertipInput::ShouldActivateModule() const {
    if (!IsActiveAndEnabled()) return false;
    for (const auto& canvasRef : _canvases) {
        const Engine::Canvas* canvas = canvasRef.Get();
        if (!canvas || !canvas->Enabled() || !canvas->GetSceneObject().ActiveInHierarchy()) continue;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&canvas->GetTransform());
        if (!rect) continue;
        for (const auto& tip : _fingertips) {
            if (!tip) continue;
            const Engine::Vector3 at = tip->Position();
            const Engine::Vector3 local = rect->InverseTransformPoint(at);
            if (!rect->GetRect().Contains({local.x, local.y})) continue;
            // Measured along the panel's normal with the sign dropped, so a tip 0.02 behind the
            // panel counts as near as one 0.02 before it. The rectangle test above has already
            // limited it sideways.
            const float distance = std::abs(Engine::Vector3::Dot(at - rect->Position(), rect->Forward()));
            if (distance <= HoverDistance()) return true;
        }
    }
    return false;
}

void FingertipInput::ActivateModule() { SetEventCamera(CameraCaster()); }

void FingertipInput::DeactivateModule() { SetEventCamera(_headsetCamera.Get()); }

void FingertipInput::SetEventCamera(Engine::Camera* camera) {
    for (const auto& canvas : _canvases) {
        if (canvas) canvas->SetWorldCamera(camera);
    }
}

}  // namespace Zyvo::Hololens
