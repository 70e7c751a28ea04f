#include "engine/ui/CanvasView.hpp"

#include <algorithm>
#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/graphics/RenderContext.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/graphics/detail/FrameHook.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace Zyvo::Engine {
namespace {

bool Drawn(const Canvas* canvas) { return canvas && canvas->IsActiveAndEnabled(); }

// The canvases of a root's tree that draw their graphics apart (the root and those that override the
// sorting), lowest sorting order first and in hierarchy order among equals.
std::vector<const Canvas*> Batches(const Canvas& root) {
    std::vector<const Canvas*> batches;
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        const SceneObject& object = t.GetSceneObject();
        if (!object.ActiveInHierarchy()) return;
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!Drawn(canvas)) return;
            if (canvas == &root || canvas->overrideSorting) batches.push_back(canvas);
        }
        for (std::size_t i = 0; i < t.ChildCount(); ++i) walk(t.GetChild(i));
    };
    walk(root.GetTransform());
    std::stable_sort(batches.begin(), batches.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return batches;
}

// One batch: the graphics of the canvas and of nested canvases that keep its sorting, in hierarchy order.
void DrawBatch(const Canvas& batch, RenderContext& context) {
    const bool depthTest = batch.EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay;
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        const SceneObject& object = t.GetSceneObject();
        if (!object.ActiveInHierarchy()) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            Mesh mesh;
            graphic->PopulateMesh(mesh);
            if (mesh.vertices.empty()) continue;
            RenderContext::Surface surface = RenderContext::Resolve(graphic->GetMaterial(), nullptr);
            surface.color = surface.color * graphic->color;
            surface.color.a *= CanvasGroup::Alpha(object);
            surface.texture = graphic->MainTexture();
            surface.lit = false;
            surface.transparent = true;
            surface.cull = CullMode::Off;
            // Overlays lie over everything the cameras drew.
            surface.depthTest = depthTest;
            context.DrawMesh(mesh, 0, t.LocalToWorldMatrix(), surface);
        }
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const Transform& child = t.GetChild(i);
            // A nested canvas is drawn with this batch unless it is off or sorts apart.
            if (const Canvas* nested = child.GetSceneObject().GetComponent<Canvas>()) {
                if (!Drawn(nested) || nested->overrideSorting) continue;
            }
            walk(child);
        }
    };
    walk(batch.GetTransform());
}

}  // namespace

Bounds CanvasView::GetBounds() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return Renderer::GetBounds();
    auto corners = rect->GetWorldCorners();
    Bounds b(corners[0], Vector3::Zero());
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

void CanvasView::Render(RenderContext& context) {
    // A nested canvas is drawn by its root's view.
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return;
    DrawGraphics(context);
}

void CanvasView::DrawGraphics(RenderContext& context) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->RootCanvas()->UpdateLayout();
    for (const Canvas* batch : Batches(*canvas)) DrawBatch(*batch, context);
}

namespace {
Ref<Object> overlayHook;
}

void CanvasView::DrawOverlays() {
    if (!Screen::RenderingEnabled()) return;
    // Every batch of every overlay canvas, so a nested canvas sorts among all of them.
    std::vector<const Canvas*> batches;
    for (CanvasView* view : Object::FindObjectsOfType<CanvasView>()) {
        Canvas* canvas = view->GetComponent<Canvas>();
        if (view->IsActiveAndEnabled() && Drawn(canvas) &&
            canvas->renderMode == RenderMode::ScreenSpaceOverlay && canvas->IsRootCanvas()) {
            canvas->UpdateLayout();
            std::vector<const Canvas*> own = Batches(*canvas);
            batches.insert(batches.end(), own.begin(), own.end());
        }
    }
    if (batches.empty()) return;
    std::stable_sort(batches.begin(), batches.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    RenderTexture& screen = *Screen::Framebuffer();
    float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    // Screen pixels to clip space; depth is not tested.
    Matrix4x4 pixels = Matrix4x4::Ortho(0, w, 0, h, -1000, 1000);
    Rasterizer rasterizer(screen);
    RenderContext context(rasterizer, pixels, {w / 2, h / 2, -1000}, Vector3::Right(), Vector3::Up());
    for (const Canvas* batch : batches) DrawBatch(*batch, context);
}

void CanvasView::OnEnable() { detail::EnsureFrameHook(overlayHook, FramePhase::Render, DrawOverlays, 100); }

}  // namespace Zyvo::Engine
