/*
 * Works out which canvas, camera and sorting order apply to a nested canvas, and fits a root
 * screen-space canvas to its view. Mode and camera come from the topmost canvas, while sorting
 * comes from the nearest one that overrides it. The group queries share one walk up the hierarchy
 * that a group can cut short.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/ui/CanvasView.hpp"

namespace Zyvo::Engine {

Camera* Canvas::EventCamera() const {
    const Canvas& root = *RootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root._worldCamera.Get()) return camera;
    // Only world space falls back to the main camera; a screen-space camera canvas without a
    // camera of its own gets null.
    return root.renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

namespace {
const Canvas* ParentCanvas(const Canvas& canvas) {
    // Starting at the parent keeps a canvas from finding itself.
    const Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

RenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()->renderMode; }

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // A canvas without an override under one that overrides with order 5 gets 5, whatever the
    // root's order is.
    while (!canvas->overrideSorting) {
        const Canvas* parent = ParentCanvas(*canvas);
        if (!parent) break;
        canvas = parent;
    }
    return canvas;
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }

void Canvas::Awake() {
    if (!GetComponent<CanvasView>()) GetSceneObject().AddComponent<CanvasView>();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // The walk goes on after a match, so the last one found is the topmost.
        if (auto* c = t->GetSceneObject().GetComponent<Canvas>()) root = c;
    }
    return root;
}

const Canvas* Canvas::RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

void Canvas::UpdateLayout() {
    // Nested and world-space canvases keep the placement they were given.
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    // Without a camera, a camera canvas is laid out over the screen like an overlay.
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    // A zero or negative factor counts as 1, since the sizes below are divided by it.
    float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    float width = static_cast<float>(camera ? camera->PixelWidth() : Screen::width());
    float height = static_cast<float>(camera ? camera->PixelHeight() : Screen::height());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // At 1920 by 1080 and a factor of 2 the rect is 960 by 540, and the local scale of 2 makes it
    // cover the full pixels again.
    rect->SetSizeDelta({width / scale, height / scale});
    if (!camera) {
        rect->SetPosition({width / 2, height / 2, 0});
        rect->SetRotation(Quaternion::Identity());
        rect->SetLocalScale({scale, scale, scale});
        return;
    }
    const Transform& eye = camera->GetTransform();
    // The height in view at the plane: for a 60 degree field of view at distance 100, 2 * 100 *
    // tan(30 degrees) is about 115.5.
    float worldHeight = camera->orthographic
                            ? 2 * camera->orthographicSize
                            : 2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: a view 10 high over 1000 pixels gives 0.01 at factor 1.
    float unit = worldHeight / height * scale;
    rect->SetPosition(eye.Position() + eye.Forward() * planeDistance);
    rect->SetRotation(eye.Rotation());
    rect->SetLocalScale({unit, unit, unit});
}

namespace {
template <class Test>
bool AllGroups(const SceneObject& object, Test test) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetSceneObject().GetComponents<CanvasGroup>()) {
            // A disabled group is passed over entirely, so its ignoreParentGroups does not stop
            // the walk either.
            if (!group->Enabled()) continue;
            if (!test(*group)) return false;
            // Comes after the group's own test: it shuts out its parents, not itself.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::Alpha(const SceneObject& object) {
    float alpha = 1.0f;
    AllGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        // Never refuses, so the walk multiplies on: two groups at 0.5 give 0.25, and no group
        // gives 1.
        return true;
    });
    return alpha;
}

}  // namespace Zyvo::Engine
