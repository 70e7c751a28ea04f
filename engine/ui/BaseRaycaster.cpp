/*
 * Keeps the list of raycasters that the event system can ask, and hit-tests the graphics of one
 * canvas. OnEnable and OnDisable maintain the list, and Active hands out the usable entries. A
 * canvas raycast refreshes the layout first, filters and tests the graphics, then appends its hits
 * to the caller's results, front-most first.
 */
#include "engine/ui/BaseRaycaster.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {
namespace {
std::vector<Ref<BaseRaycaster>> raycasters;
}

std::vector<BaseRaycaster*> BaseRaycaster::Active() {
    std::vector<BaseRaycaster*> out;
    // Drops entries whose raycaster is gone, so the loop below can dereference each one.
    std::erase_if(raycasters, [](const Ref<BaseRaycaster>& r) { return !r; });
    for (const auto& r : raycasters) {
        if (r->IsActiveAndEnabled()) out.push_back(r.Get());
    }
    return out;
}

void BaseRaycaster::OnEnable() {
    // Enabling twice must not list a raycaster twice, or its hits would be reported twice.
    for (const auto& r : raycasters) {
        if (r.Get() == this) return;
    }
    raycasters.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(raycasters, [&](const Ref<BaseRaycaster>& r) { return r.Get() == this || !r; });
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay
               ? canvas->EffectiveSortingOrder()
               : 0;
}

int GraphicRaycaster::RenderOrderPriority() const { return SortOrderPriority(); }

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->RootCanvas()->UpdateLayout();
    const Camera* camera = EventCamera();
    // Outside overlay mode the pointer needs a camera to cast from, so without one nothing can be
    // hit.
    if (canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay && !camera) return;
    std::vector<RaycastResult> found;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->raycastTarget) continue;
        // Graphics under a nested canvas belong to that canvas and are left to a raycaster on it.
        if (graphic->GetCanvas() != canvas) continue;
        if (!CanvasGroup::AllowsRaycasts(graphic->GetSceneObject())) continue;
        float distance = 0;
        Vector3 world;
        if (!graphic->Raycast(eventData.position, camera, &distance, &world)) continue;
        // Facing the same way as the camera gives a positive dot product. A graphic turned by 180
        // degrees gives a negative one and an edge-on graphic 0; both are skipped.
        if (camera && ignoreReversedGraphics &&
            Vector3::Dot(camera->GetTransform().Forward(), graphic->GetTransform().Forward()) <= 0) {
            continue;
        }
        RaycastResult r;
        r.gameObject = &graphic->GetSceneObject();
        r.module = this;
        r.distance = distance;
        r.depth = graphic->Depth();
        r.sortingOrder = canvas->EffectiveSortingOrder();
        r.worldPosition = world;
        r.worldNormal = -graphic->GetTransform().Forward();
        r.screenPosition = eventData.position;
        found.push_back(r);
    }
    // Sorting a separate list leaves hits from other raycasters in place, and the stable sort
    // keeps equal depths in the order found.
    std::stable_sort(found.begin(), found.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (RaycastResult& r : found) {
        // Numbering continues across raycasters: with 3 results present, the first hit here gets
        // 3.
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

}  // namespace Zyvo::Engine
