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

Bounds CanvasView::GetBounds() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return Renderer::GetBounds();
    auto corners = rect->GetWorldCorners();
    Bounds b(corners[0], Vector3::Zero());
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

void CanvasView::Render(RenderContext& context) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return;
    DrawGraphics(context);
}

void CanvasView::DrawGraphics(RenderContext& context) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->RootCanvas()->UpdateLayout();
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        const SceneObject& object = t.GetSceneObject();
        if (!object.ActiveInHierarchy()) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->GetCanvas() != canvas) continue;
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
            surface.depthTest = canvas->RootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay;
            context.DrawMesh(mesh, 0, t.LocalToWorldMatrix(), surface);
        }
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const Transform& child = t.GetChild(i);
            // A nested canvas draws its own graphics.
            if (child.GetSceneObject().GetComponent<Canvas>()) continue;
            walk(child);
        }
    };
    walk(GetTransform());
}

namespace {
Ref<Object> overlayHook;
}

void CanvasView::DrawOverlays() {
    if (!Screen::RenderingEnabled()) return;
    std::vector<CanvasView*> overlays;
    for (CanvasView* view : Object::FindObjectsOfType<CanvasView>()) {
        const Canvas* canvas = view->GetComponent<Canvas>();
        if (view->IsActiveAndEnabled() && canvas && canvas->IsActiveAndEnabled() &&
            canvas->renderMode == RenderMode::ScreenSpaceOverlay && canvas->IsRootCanvas()) {
            overlays.push_back(view);
        }
    }
    if (overlays.empty()) return;
    std::stable_sort(overlays.begin(), overlays.end(), [](CanvasView* a, CanvasView* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    RenderTexture& screen = *Screen::Framebuffer();
    float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    // Screen pixels to clip space; depth is not tested.
    Matrix4x4 pixels = Matrix4x4::Ortho(0, w, 0, h, -1000, 1000);
    Rasterizer rasterizer(screen);
    RenderContext context(rasterizer, pixels, {w / 2, h / 2, -1000}, Vector3::Right(), Vector3::Up());
    for (CanvasView* view : overlays) view->DrawGraphics(context);
}

void CanvasView::OnEnable() { detail::EnsureFrameHook(overlayHook, FramePhase::Render, DrawOverlays, 100); }

}  // namespace Zyvo::Engine
